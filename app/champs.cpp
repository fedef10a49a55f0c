// The fields' change handlers: each reads its field, changes one setting
// through the settings' own rules, and leaves a message for the summary.
// The site's and the panel's fields apply their declared settings.

#include "app/apparence.h"
#include "app/identifiants.h"
#include "app/etat_fenetre.h"
#include "app/main_frame.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"
#include "settings/modifications.h"
#include "settings/reglages.h"

#include <wx/checkbox.h>
#include <wx/colour.h>
#include <wx/combobox.h>
#include <wx/event.h>
#include <wx/textctrl.h>

#include <map>

namespace {

// Fields of the start, the length and the increment. Durations are dates
// too: their setters are virtual, so each applies its own rules.
struct Champ_date
{
    const wxWindowID* id;
    wxTextCtrl* MainFrame::*champ;
    Date_PV& (*date)(Document_PV&);
    Saisie_date saisie;
    const wchar_t* succes;
};

Date_PV& debut(Document_PV& d) { return d.debut; }
Date_PV& duree(Document_PV& d) { return d.duree; }
Date_PV& increment(Document_PV& d) { return d.increment; }

const Champ_date champs_dates[] = {
    {&ID_ANNEE, &MainFrame::champ_annee, debut, &saisit_annee, L"Année modifiée"},
    {&ID_DEBUT_HEURE, &MainFrame::champ_debut_heure, debut, &saisit_heure, L"Heure modifiée"},
    {&ID_DEBUT_JOUR, &MainFrame::champ_debut_jour, debut, &saisit_jour, L"Jour modifié"},
    {&ID_DEBUT_MOIS, &MainFrame::champ_debut_mois, debut, &saisit_mois, L"Mois modifié"},
    {&ID_DUREE_HEURE, &MainFrame::champ_duree_heure, duree, &saisit_heure, L"Heure modifiée"},
    {&ID_DUREE_JOUR, &MainFrame::champ_duree_jour, duree, &saisit_jour, L"Jour modifié"},
    {&ID_DUREE_MOIS, &MainFrame::champ_duree_mois, duree, &saisit_mois, L"Mois modifié"},
    {&ID_INCREMENT_HEURE, &MainFrame::champ_increment_heure, increment, &saisit_heure, L"Heure modifiée"},
    {&ID_INCREMENT_JOUR, &MainFrame::champ_increment_jour, increment, &saisit_jour, L"Jour modifié"},
    {&ID_INCREMENT_MOIS, &MainFrame::champ_increment_mois, increment, &saisit_mois, L"Mois modifié"},
};

// Fields of the site and the panel, each with its declared setting.
struct Champ_site
{
    const wxWindowID* id;
    wxTextCtrl* MainFrame::*champ;
    Reglage reglage;
};

const Champ_site champs_site[] = {
    {&ID_AZIMUT, &MainFrame::champ_azimut, Reglage::azimut},
    {&ID_LATITUDE, &MainFrame::champ_latitude, Reglage::latitude},
    {&ID_LONGITUDE, &MainFrame::champ_longitude, Reglage::longitude},
    {&ID_DECALAGE, &MainFrame::champ_decalage, Reglage::decalage},
    {&ID_SURFACE, &MainFrame::champ_surface, Reglage::surface},
    {&ID_PENDAGE, &MainFrame::champ_pendage, Reglage::pendage},
};

std::wstring texte(MainFrame* f, wxTextCtrl* MainFrame::*champ) { return (f->*champ)->GetValue().ToStdWstring(); }

} // namespace

bool MainFrame::champs_a_l_ecoute() const
{
    // While the window is built, or the update pass rewrites the fields,
    // their text events are not the user's.
    return fenetre_prete && !mise_a_jour_en_cours;
}

void MainFrame::signale(const std::wstring& message, wxTextCtrl* champ)
{
    champ_en_saisie = champ;
    a_mettre_a_jour = true;
    message_courant = message;
    Refresh();
}

void MainFrame::signale_saisie(wxTextCtrl* champ, const Resultat_saisie& resultat)
{
    // A refusal is told in the language of the moment it was made.
    const std::wstring message = resultat.accepte ? resultat.message : traduit(resultat.message, langue_courante);
    if (resultat.accepte) {
        saisies_refusees_.erase(champ);
        champ->SetBackgroundColour(wxNullColour);
    } else {
        saisies_refusees_[champ] = message;
        champ->SetBackgroundColour(couleur_refus());
    }
    signale(message, champ);
}

void MainFrame::ecoute_sorties_de_champs()
{
    for (const Texte_champ& t : textes_champs())
        t.champ->Bind(wxEVT_KILL_FOCUS, &MainFrame::quitte_champ, this);
}

void MainFrame::cesse_d_ecouter_les_champs()
{
    // The fields lose the focus once more as the window goes.
    for (const Texte_champ& t : textes_champs())
        t.champ->Unbind(wxEVT_KILL_FOCUS, &MainFrame::quitte_champ, this);
}

void MainFrame::quitte_champ(wxFocusEvent& evenement)
{
    // The toolkit moves the focus on its own.
    evenement.Skip();
    auto* champ = dynamic_cast<wxTextCtrl*>(evenement.GetEventObject());
    if (champ == nullptr || !saisie_refusee(champ))
        return;
    saisies_refusees_.erase(champ);
    champ->SetBackgroundColour(wxNullColour);
    for (const Texte_champ& t : textes_champs())
        if (t.champ == champ)
            champ->ChangeValue(t.texte); // no text event: nothing is typed
    champ_en_saisie = nullptr;
    champ->Refresh();
}

bool MainFrame::saisie_refusee_dite()
{
    if (saisies_refusees_.empty())
        return false;
    // The refused field keeps its text: the update pass leaves it alone.
    signale(saisies_refusees_.begin()->second);
    return true;
}

void MainFrame::change_champ_date(wxCommandEvent& evenement)
{
    if (!champs_a_l_ecoute())
        return;
    for (const Champ_date& c : champs_dates)
        if (*c.id == evenement.GetId())
            signale_saisie(this->*c.champ, ::change_date(c.date(document_courant), document_courant.site(), c.saisie, texte(this, c.champ),
                                                       c.succes));
}

void MainFrame::change_champ_site(wxCommandEvent& evenement)
{
    if (!champs_a_l_ecoute())
        return;
    for (const Champ_site& c : champs_site)
        if (*c.id == evenement.GetId())
            signale_saisie(this->*c.champ, declaration(c.reglage).applique(document_courant, texte(this, c.champ)));
}

// The offset's field moves the start too: its declared setter does it.
void MainFrame::change_champ_decalage(wxCommandEvent& evenement) { change_champ_site(evenement); }

void MainFrame::change_heure_ete(wxCommandEvent&)
{
    signale(::change_heure_ete(document_courant, case_heure_ete->GetValue()).message);
}

void MainFrame::change_nature(wxCommandEvent&)
{
    signale(::change_nature(document_courant, choix_nature->GetSelection()).message);
}
