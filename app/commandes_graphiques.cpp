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

// One append: line by line, the text control lays itself out each time.
// Cut to what the area can show (texte_affichable).
void ajoute_table(wxTextCtrl* zone, const std::wstring& table, std::size_t entete)
{
    const std::size_t deja = std::size_t(std::max(zone->GetNumberOfLines(), 0));
    wxWindowUpdateLocker gel(zone);
    zone->AppendText(wxString(texte_affichable(table, deja, entete, langue_courante)));
}

// Rapport's table: under a weather file, its hours from the document's start
// read on the file's clock, at the file's site; else the clear sky at the
// document's site.
Table_production table_du_rapport(const Document_PV& d, const Modele_meteo* meteo)
{
    if (meteo != nullptr)
        return table_meteo(debut_sur_horloge_du_fichier(d, *meteo), d.duree, d.increment, *meteo, d.panneau,
                           langue_courante);
    return table_production(d.debut, d.duree, d.increment, Modele_ciel_clair(), d.site(), d.panneau, langue_courante);
}

} // namespace

namespace {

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

void MainFrame::nomme_axe_du_temps()
{
    const Textes_axe_x x = textes_axe_x(increment_courbe_, graphique->axe_x.pas, langue_courante);
    graphique->axe_x.titre = x.titre;
    graphique->axe_x.unite = x.unite;
    graphique->axe_x.pas = x.pas;
}

void MainFrame::produit_rapport()
{
    if (saisie_refusee_dite())
        return;
    // A 99-year hourly document takes seconds.
    wxBusyCursor sablier;
    calcul_en_cours = true;
    graphique->efface_points();
    graphique->garde_fond = true;

    const Table_production t = table_du_rapport(document_courant, meteo_.get());
    ajoute_table(zone_resultats, t.texte, meteo_ ? LIGNES_ENTETE_METEO : LIGNES_ENTETE_PRODUCTION);
    retient_table(t.releve);
    graphique->fixe_courbe(0, t.puissances);
    // A period split by month shows its months as bars too (efface_points
    // took away those of the last run).
    graphique->montre_barres(energies_mensuelles(t.releve.energies));

    echelonne_axes(t, graphique->axe_x, graphique->axe_y);
    // The label follows the new graduations now: the update pass that would
    // rewrite it is called off below.
    increment_courbe_ = document_courant.increment;
    nomme_axe_du_temps();
    // The graduations read the time from the start in the increment's unit:
    // a sample is as many of it as the label counts.
    graphique->axe_x.facteur = unites_par_echantillon(document_courant.increment);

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
    graphique->efface_points();
    graphique->garde_fond = true;
    const Document_PV& d = document_courant;
    const Table_analemme t = table_analemme(d.debut, d.duree, d.increment, d.site(), d.panneau, langue_courante);
    ajoute_table(zone_resultats, t.texte, LIGNES_ENTETE_ANALEMME);
    retient_table(t.releve);
    // The same samples as the table, drawn on the chart's own background.
    graphique->montre_figure(t.figure, palette()[5]);
    graphique->garde_fond = false;
    calcul_en_cours = false;
    Refresh(true);
}
