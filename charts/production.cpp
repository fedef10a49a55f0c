// The Rapport and Positions commands: the table appended in one piece, the
// curve and the axes of the plotting window.

#include "app/main_frame.h"
#include "charts/graphique.h"
#include "charts/tables_graphiques.h"
#include "settings/document_pv.h"

#include <wx/textctrl.h>
#include <wx/wupdlock.h>

void MainFrame::calcule_production(wxCommandEvent&)
{
    calcul_en_cours = true;
    graphique->efface_points();
    graphique->garde_fond = true;

    const Table_production t = table_production(document_courant.debut, document_courant.duree,
                                                document_courant.increment, document_courant.panneau);
    {
        // One append: line by line, the text control lays itself out each time.
        wxWindowUpdateLocker gel(zone_resultats);
        zone_resultats->AppendText(wxString(t.texte));
    }
    const std::int32_t n = static_cast<std::int32_t>(t.puissances.size());
    for (std::int32_t i = 0; i < n; ++i)
        graphique->fixe_point(0, i, t.puissances[std::size_t(i)]); // refused from x = 10000 on

    graphique->axe_y.maxi = entier_sature(t.cumul.puissance_max);
    graphique->axe_y.pas = entier_sature(t.cumul.puissance_max / 10.0);
    graphique->axe_x.maxi = n;
    graphique->axe_x.pas = n / 10;

    graphique->garde_fond = false;
    a_mettre_a_jour = true;
    Refresh(true);
    calcul_en_cours = false;
    a_mettre_a_jour = false;
}

void MainFrame::calcule_analemme(wxCommandEvent&)
{
    calcul_en_cours = true;
    graphique->efface_points();
    graphique->garde_fond = true;
    {
        wxWindowUpdateLocker gel(zone_resultats);
        zone_resultats->AppendText(wxString(table_analemme(document_courant.debut, document_courant.duree,
                                                           document_courant.increment, document_courant.panneau)));
    }
    calcul_en_cours = false;
    Refresh(true);
}
