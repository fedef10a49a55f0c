// The update pass: the only place that writes texts, values and positions
// into the main window's controls.

#include "app/apropos.h"
#include "app/disposition.h"
#include "app/identifiants.h"
#include "app/etat_fenetre.h"
#include "app/main_frame.h"
#include "app/retraduction.h"
#include "presentation/resume_meteo.h"
#include "presentation/textes.h"
#include "presentation/utf8.h"
#include "charts/graphique.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"
#include "settings/meteo_document.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <optional>

namespace {

wxString tr(const wchar_t* texte) { return wxString(traduit(texte, langue_courante)); }

} // namespace

void MainFrame::met_a_jour()
{
    if (mise_a_jour_en_cours)
        return;
    mise_a_jour_en_cours = true;
    if (fenetre_prete) {
        // Every pass, whatever changed the document or the weather.
        if (!calcul_en_cours)
            accorde_resultats();
        // Frozen only while there is something to rewrite: thawing repaints
        // the window, and that paint must find nothing left to do.
        std::optional<wxWindowUpdateLocker> gel;
        if (a_mettre_a_jour || placement_a_refaire)
            gel.emplace(this);
        if (a_mettre_a_jour) {
            a_mettre_a_jour = false;
            retraduit_fenetres(this);
            apropos->ajuste_aux_textes();
            traduit_menus_et_outils();
            // The titles name the curve on screen.
            nomme_axes();
            graphique->Refresh();
            selectionne_nature();
            if (!calcul_en_cours)
                ecrit_resume(std::wstring(message_courant));
            champ_decalage->SetToolTip(tr(L"Décalage horaire entre l'heure GMT et l'heure légale (en heures)"));
            ecrit_champs();
            champ_en_saisie = nullptr;
            case_heure_ete->SetValue(document_courant.heure_ete);
        }
        if (placement_a_refaire) {
            placement_a_refaire = false;
            place_controles();
        }
        // Every pass: a chart command keeps its table without asking for a rewrite.
        grise_commandes();
        // Only after a rewrite: a repaint of the area repaints the window,
        // whose pass would ask for the next one, and so on for ever.
        if (gel)
            zone_resultats->Refresh();
    }
    mise_a_jour_en_cours = false;
}

void MainFrame::traduit_menus_et_outils()
{
    wxMenuBar* menus = GetMenuBar();
    for (std::size_t i = 0; i < menus->GetMenuCount(); ++i)
        menus->SetMenuLabel(i, wxString(retraduit(menus->GetMenuLabel(i).ToStdWstring(), langue_courante)));
    const std::pair<wxWindowID, const wchar_t*> articles[] = {
        {ID_ENREGISTRER_SOUS, L"Enregistrer sous..."}, {ID_OUVRIR, L"Ouvrir"},
        {ID_ENREGISTRER, L"Enregistrer"},              {ID_QUITTER, L"Quitter"},
        {ID_RAPPORT, L"Rapport"},                      {ID_IMPRESSION, L"Impression"},
        {ID_AVERTISSEMENT, L"Avertissement"},          {ID_APROPOS, L"À propos"},
        {ID_AIDE, L"Aide"},                            {ID_EXPORTER, L"Exporter..."},
        {ID_METEO, L"Météo..."},                      {ID_OPTIMUM, L"Orientation optimale..."},
        {ID_COURBE_PUISSANCE, L"Courbe de puissance"},
    };
    for (const auto& [id, texte] : articles)
        menus->SetLabel(id, tr(texte));
    menus->SetHelpString(ID_COURBE_PUISSANCE,
                         tr(L"Sur une longue période, la puissance de chaque heure plutôt que l'énergie de chaque jour"));
    menus->Check(ID_COURBE_PUISSANCE, courbe_de_puissance_);
    menus->SetLabel(ID_FRANCAIS, L"Français");
    menus->SetLabel(ID_ENGLISH, L"English");
    menus->Check(ID_FRANCAIS, langue_courante == 0);
    menus->Check(ID_ENGLISH, langue_courante != 0);

    wxToolBar* outils = GetToolBar();
    outils->ToggleTool(langue_courante == 0 ? ID_FRANCAIS : ID_ENGLISH, true);
    const std::pair<wxWindowID, const wchar_t*> bulles[] = {
        {ID_OUVRIR, L"Ouvrir"},   {ID_ENREGISTRER, L"Sauve le fichier en cours"},
        {ID_IMPRESSION, L"Impression"}, {ID_RAPPORT, L"Affiche le rapport"},
        {ID_AIDE, L"Aide"},       {ID_QUITTER, L"Quitter"},
    };
    for (const auto& [id, texte] : bulles)
        outils->SetToolShortHelp(id, tr(texte));
    menus->Refresh();
    outils->Refresh();
}

std::vector<MainFrame::Texte_champ> MainFrame::textes_champs() const
{
    const Date_PV debut = document_courant.debut.vers_heure_legale(document_courant.site());
    const bool debut_lu = debut.saisie_valide;
    const Date_duree_PV duree = document_courant.duree;
    const Date_duree_PV increment = document_courant.increment;
    const Panneau_PV& p = document_courant.panneau;
    return {
        {champ_debut_heure, debut_lu, texte_champ(debut.donne_heure())},
        {champ_debut_jour, debut_lu, texte_champ(debut.donne_jour())},
        {champ_debut_mois, debut_lu, texte_champ(debut.donne_mois())},
        {champ_annee, debut_lu, texte_champ(debut.annee)},
        {champ_duree_heure, duree.saisie_valide, texte_champ(duree.donne_heure())},
        {champ_duree_jour, duree.saisie_valide, texte_champ(duree.donne_jour())},
        {champ_duree_mois, duree.saisie_valide, texte_champ(duree.donne_mois())},
        {champ_increment_heure, increment.saisie_valide, texte_champ(increment.donne_heure())},
        {champ_increment_jour, increment.saisie_valide, texte_champ(increment.donne_jour())},
        {champ_increment_mois, increment.saisie_valide, texte_champ(increment.donne_mois())},
        {champ_azimut, p.saisie_valide, texte_champ(p.azimut)},
        {champ_pendage, p.saisie_valide, texte_champ(p.pendage)},
        {champ_longitude, p.saisie_valide, texte_champ(document_courant.longitude)},
        {champ_latitude, p.saisie_valide, texte_champ(p.latitude)},
        {champ_decalage, p.saisie_valide, texte_champ(document_courant.decalage)},
        {champ_surface, p.saisie_valide, texte_champ(p.surface)},
    };
}

void MainFrame::ecrit_champs()
{
    for (const Texte_champ& t : textes_champs())
        ecrit_champ(t.champ, t.accepte, t.texte);
}

void MainFrame::ecrit_champ(wxTextCtrl* champ, bool accepte, const wxString& texte)
{
    // A refused text stays, marked, until the user leaves the field.
    if (saisie_refusee(champ))
        return;
    // The field being typed in keeps its text and caret while it reads as
    // the value, or as no number yet: moving the caret mid-word would
    // scramble what comes next.
    if (champ == champ_en_saisie && (!accepte || meme_nombre(champ->GetValue().ToStdWstring(), texte.ToStdWstring())))
        return;
    if (accepte) {
        champ->Clear();
        champ->AppendText(texte);
    } else {
        // What the user typed stays; only the caret goes to its end.
        champ->SetInsertionPointEnd();
    }
}

void MainFrame::ecrit_resume(const std::wstring& message)
{
    // Lines as wide as the area's place (its size may not be set yet), less
    // its scroll bar, border and margins.
    const int place = taille_relative(places::zone_resultats.taille).x - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);
    const Mesure_ligne ligne{place - 2.0 * zone_resultats->GetCharWidth(),
                             [this](const std::wstring& t) { return double(zone_resultats->GetTextExtent(t).x); }};
    std::wstring texte = texte_resume(message, document_courant, choix_nature->GetStringSelection().ToStdWstring(),
                                      langue_courante, ligne) +
                         lignes_meteo();
    // The results shown stay under the summary, as many lines as GTK counts.
    texte += texte_des_resultats(std::size_t(std::count(texte.begin(), texte.end(), L'\n')) + 1);
    zone_resultats->ChangeValue(wxString(texte));
}

std::wstring MainFrame::lignes_meteo() const
{
    Meteo_document meteo;
    meteo.modele = meteo_;
    if (document_courant.meteo.fichier)
        meteo.nom = depuis_utf8(*document_courant.meteo.fichier);
    const std::wstring& refus = refus_meteo_[langue_courante == 0 ? 0 : 1];
    if (!meteo_ && !refus.empty())
        meteo.refus = refus;
    return texte_resume_meteo(document_courant, meteo, langue_courante);
}

void MainFrame::ajoute_message(const std::wstring& message)
{
    // The tables stay; the next rewrite of the summary opens with the message.
    message_courant = message;
    zone_resultats->AppendText(L"\n" + wxString(message));
}
