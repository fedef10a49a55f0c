// The Rapport and Positions commands: the table appended in one piece, the
// curve and the axes of the plotting window, or the analemma.

#include "app/main_frame.h"
#include "presentation/textes.h"
#include "charts/graphique.h"
#include "presentation/figure_analemme.h"
#include "presentation/tables_graphiques.h"
#include "settings/document_pv.h"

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
    zone->AppendText(wxString(texte_affichable(table, deja, entete)));
}

} // namespace

void MainFrame::calcule_production(wxCommandEvent&)
{
    // A 99-year hourly document takes seconds.
    wxBusyCursor sablier;
    calcul_en_cours = true;
    graphique->efface_points();
    graphique->garde_fond = true;

    const Table_production t = table_production(document_courant.debut, document_courant.duree,
                                                document_courant.increment, document_courant.panneau);
    ajoute_table(zone_resultats, t.texte, LIGNES_ENTETE_PRODUCTION);
    retient_table(t.releve);
    for (std::size_t i = 0; i < t.puissances.size() && i < 10000; ++i)
        graphique->fixe_point(0, std::int32_t(i), t.puissances[i]); // refused from x = 10000 on

    echelonne_axes(t, graphique->axe_x, graphique->axe_y);
    // The label follows the new graduations now: the update pass that would
    // rewrite it is called off below.
    const Textes_axe_x x = textes_axe_x(document_courant.increment, graphique->axe_x.pas);
    graphique->axe_x.titre = x.titre;
    graphique->axe_x.unite = x.unite;
    graphique->axe_x.pas = x.pas;
    // The graduations read the time from the start in the increment's unit:
    // a sample is as many of it as the label counts.
    graphique->axe_x.facteur = unites_par_echantillon(document_courant.increment);

    graphique->garde_fond = false;
    a_mettre_a_jour = true;
    Refresh(true);
    calcul_en_cours = false;
    a_mettre_a_jour = false;
}

void MainFrame::calcule_analemme(wxCommandEvent&)
{
    wxBusyCursor sablier;
    calcul_en_cours = true;
    graphique->efface_points();
    graphique->garde_fond = true;
    const Table_analemme t = table_analemme(document_courant.debut, document_courant.duree,
                                            document_courant.increment, document_courant.panneau);
    ajoute_table(zone_resultats, t.texte, LIGNES_ENTETE_ANALEMME);
    retient_table(t.releve);
    // The same samples as the table, drawn on the chart's own background.
    graphique->montre_figure(figure_analemme(document_courant.debut, document_courant.duree,
                                             document_courant.increment, document_courant.panneau),
                             palette()[5]);
    graphique->garde_fond = false;
    calcul_en_cours = false;
    Refresh(true);
}
