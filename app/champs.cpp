// The fields' change handlers: each reads its field, changes one setting
// through the settings' own rules, and leaves a message for the summary.

#include "app/identifiants.h"
#include "app/main_frame.h"
#include "settings/document_pv.h"
#include "settings/modifications.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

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
    {&ID_ANNEE, &MainFrame::champ_annee, debut, &Date_PV::saisit_annee, L"Année modifiée"},
    {&ID_DEBUT_HEURE, &MainFrame::champ_debut_heure, debut, &Date_PV::saisit_heure, L"Heure modifiée"},
    {&ID_DEBUT_JOUR, &MainFrame::champ_debut_jour, debut, &Date_PV::saisit_jour, L"Jour modifié"},
    {&ID_DEBUT_MOIS, &MainFrame::champ_debut_mois, debut, &Date_PV::saisit_mois, L"Mois modifié"},
    {&ID_DUREE_HEURE, &MainFrame::champ_duree_heure, duree, &Date_PV::saisit_heure, L"Heure modifiée"},
    {&ID_DUREE_JOUR, &MainFrame::champ_duree_jour, duree, &Date_PV::saisit_jour, L"Jour modifié"},
    {&ID_DUREE_MOIS, &MainFrame::champ_duree_mois, duree, &Date_PV::saisit_mois, L"Mois modifié"},
    {&ID_INCREMENT_HEURE, &MainFrame::champ_increment_heure, increment, &Date_PV::saisit_heure, L"Heure modifiée"},
    {&ID_INCREMENT_JOUR, &MainFrame::champ_increment_jour, increment, &Date_PV::saisit_jour, L"Jour modifié"},
    {&ID_INCREMENT_MOIS, &MainFrame::champ_increment_mois, increment, &Date_PV::saisit_mois, L"Mois modifié"},
};

struct Champ_site
{
    const wxWindowID* id;
    wxTextCtrl* MainFrame::*champ;
    Saisie_panneau saisie;
    const wchar_t* succes;
};

const Champ_site champs_site[] = {
    {&ID_AZIMUT, &MainFrame::champ_azimut, &Panneau_PV::saisit_azimut, L"Azimut modifié"},
    {&ID_LATITUDE, &MainFrame::champ_latitude, &Panneau_PV::saisit_latitude, L"Latitude modifiée"},
    {&ID_LONGITUDE, &MainFrame::champ_longitude, &Panneau_PV::saisit_longitude, L"Longitude modifiée"},
    {&ID_SURFACE, &MainFrame::champ_surface, &Panneau_PV::saisit_surface, L"Surface modifiée"},
    {&ID_PENDAGE, &MainFrame::champ_pendage, &Panneau_PV::saisit_pendage, L"Pendage modifié"},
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

void MainFrame::change_champ_date(wxCommandEvent& evenement)
{
    if (!champs_a_l_ecoute())
        return;
    for (const Champ_date& c : champs_dates)
        if (*c.id == evenement.GetId())
            signale(::change_date(c.date(document_courant), c.saisie, texte(this, c.champ), c.succes), this->*c.champ);
}

void MainFrame::change_champ_site(wxCommandEvent& evenement)
{
    if (!champs_a_l_ecoute())
        return;
    for (const Champ_site& c : champs_site)
        if (*c.id == evenement.GetId())
            signale(::change_site(document_courant.panneau, c.saisie, texte(this, c.champ), c.succes), this->*c.champ);
}

void MainFrame::change_champ_decalage(wxCommandEvent&)
{
    if (!champs_a_l_ecoute())
        return;
    signale(::change_decalage(document_courant, champ_decalage->GetValue().ToStdWstring()), champ_decalage);
}

void MainFrame::change_heure_ete(wxCommandEvent&)
{
    signale(::change_heure_ete(document_courant, case_heure_ete->GetValue()));
}

void MainFrame::change_nature(wxCommandEvent&)
{
    signale(::change_nature(document_courant, choix_nature->GetSelection()));
}
