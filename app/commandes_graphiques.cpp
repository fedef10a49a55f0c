// The Rapport and Positions commands: the table appended in one piece, the
// curve and the axes of the plotting window, or the analemma.

#include "app/etat_fenetre.h"
#include "app/main_frame.h"
#include "presentation/textes.h"
#include "charts/graphique.h"
#include "core/ciel_clair.h"
#include "meteo/modele_meteo.h"
#include "presentation/table_meteo.h"
#include "presentation/tables_graphiques.h"
#include "settings/document_pv.h"
#include "settings/meteo_document.h"

#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <algorithm>

namespace {

// Rapport's table: under a weather file, its hours from the document's start
// read on the file's clock, at the file's site; else the clear sky at the
// document's site.
Table_production table_du_rapport(const Document_PV& d, const Modele_meteo* meteo, std::int32_t langue)
{
    if (meteo != nullptr)
        return table_meteo(debut_sur_horloge_du_fichier(d, *meteo), d.duree, increment_fenetre_meteo(d.increment),
                           *meteo, d.panneau, langue);
    return table_production(d.debut, d.duree, d.increment, Modele_ciel_clair(), d.site(), d.panneau, langue);
}

Table_analemme table_des_positions(const Document_PV& d, std::int32_t langue)
{
    return table_analemme(d.debut, d.duree, d.increment, d.site(), d.panneau, langue);
}

// A menu keeps its grab, and the cursor its shape, until its event returns:
// the command runs after, once the menu is closed.
bool vient_d_un_menu(const wxCommandEvent& evenement)
{
    return dynamic_cast<wxMenu*>(evenement.GetEventObject()) != nullptr;
}

} // namespace

void MainFrame::calcule_production(wxCommandEvent& evenement)
{
    if (vient_d_un_menu(evenement))
        CallAfter(&MainFrame::produit_rapport);
    else
        produit_rapport();
}

void MainFrame::calcule_analemme(wxCommandEvent& evenement)
{
    if (vient_d_un_menu(evenement))
        CallAfter(&MainFrame::produit_positions);
    else
        produit_positions();
}

void MainFrame::imprime(wxCommandEvent& evenement)
{
    if (!saisie_refusee_dite())
        previsualise_rapport(evenement);
}

std::wstring MainFrame::texte_recalcule(Nature_releve nature) const
{
    if (nature == Nature_releve::production)
        return table_du_rapport(document_courant, meteo_.get(), langue_courante).texte;
    return table_des_positions(document_courant, langue_courante).texte;
}

void MainFrame::commence_resultats()
{
    // Results of other settings go before the new table comes under the summary.
    if (!resultats_ || resultats_du_document())
        return;
    efface_resultats();
    ecrit_resume(message_courant);
}

void MainFrame::produit_rapport()
{
    if (saisie_refusee_dite())
        return;
    // A 99-year hourly document takes seconds.
    wxBusyCursor sablier;
    calcul_en_cours = true;
    commence_resultats();
    graphique->efface_points();
    graphique->garde_fond = true;

    Table_production t = table_du_rapport(document_courant, meteo_.get(), langue_courante);
    // A period split by month shows its months as bars too (efface_points
    // took away those of the last run).
    graphique->montre_barres(energies_mensuelles(t.releve.energies));
    {
        // One append: line by line, the text control lays itself out each time.
        wxWindowUpdateLocker gel(zone_resultats);
        retient_resultat(Nature_releve::production, meteo_ ? LIGNES_ENTETE_METEO : LIGNES_ENTETE_PRODUCTION, t.texte,
                         std::move(t.releve));
    }
    // The curves stay for the switch; the text is in the area.
    t.texte.clear();
    t.texte.shrink_to_fit();
    resultats_->production = std::move(t);
    // The label follows the new graduations now: the update pass that would
    // rewrite it is called off below.
    montre_courbe();

    graphique->garde_fond = false;
    a_mettre_a_jour = true;
    Refresh(true);
    calcul_en_cours = false;
    a_mettre_a_jour = false;
}

void MainFrame::produit_positions()
{
    if (saisie_refusee_dite())
        return;
    wxBusyCursor sablier;
    calcul_en_cours = true;
    commence_resultats();
    graphique->efface_points();
    jours_a_l_ecran_ = false;
    graphique->garde_fond = true;
    Table_analemme t = table_des_positions(document_courant, langue_courante);
    {
        wxWindowUpdateLocker gel(zone_resultats);
        retient_resultat(Nature_releve::analemme, LIGNES_ENTETE_ANALEMME, t.texte, std::move(t.releve));
    }
    // The same samples as the table, drawn on the chart's own background.
    graphique->montre_figure(t.figure, palette()[5]);
    graphique->garde_fond = false;
    calcul_en_cours = false;
    Refresh(true);
}
