// The results shown: what Rapport and Positions left in the results area,
// on the chart and for Exporter.... One rule for every change, whatever
// made it (a field, the weather, a document opened, the language): the
// results are those of the document and weather shown, their texts in the
// language shown, or they are gone, with the commands that would use them.

#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "app/main_frame.h"
#include "charts/graphique.h"
#include "presentation/barres_mensuelles.h"
#include "presentation/textes.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"
#include "settings/meteo_document.h"

#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

std::size_t fins_de_ligne(const std::wstring& texte)
{
    return std::size_t(std::count(texte.begin(), texte.end(), L'\n'));
}

} // namespace

bool MainFrame::resultats_du_document() const
{
    if (!resultats_ || resultats_->reglages != image_document(document_courant))
        return false;
    // A production depends on the weather too; the Sun's positions do not.
    const bool production = std::any_of(resultats_->tables.begin(), resultats_->tables.end(),
                                        [](const Table_affichee& t) { return t.nature == Nature_releve::production; });
    return !production || (resultats_->meteo == document_courant.meteo && resultats_->modele == meteo_);
}

void MainFrame::accorde_resultats()
{
    if (resultats_ && !resultats_du_document()) {
        efface_resultats();
        a_mettre_a_jour = true;
    }
}

void MainFrame::efface_resultats()
{
    resultats_.reset();
    // An empty chart as at the start: no scale of a curve that is gone.
    jours_a_l_ecran_ = false;
    graphique->efface_points();
    graphique->remet_les_echelles();
    increment_courbe_ = document_courant.increment;
    nomme_axes();
    graphique->Refresh();
}

void MainFrame::retient_resultat(Nature_releve nature, std::size_t entete, const std::wstring& texte, Releve releve)
{
    if (!resultats_) {
        resultats_.emplace();
        resultats_->reglages = image_document(document_courant);
        resultats_->meteo = document_courant.meteo;
        resultats_->modele = meteo_;
        resultats_->langue = langue_courante;
    }
    const std::size_t deja = std::size_t(std::max(zone_resultats->GetNumberOfLines(), 0));
    const std::wstring affiche = texte_affichable(texte, deja, entete, langue_courante);
    zone_resultats->AppendText(wxString(affiche));
    resultats_->tables.push_back({nature, entete, affiche});
    resultats_->releve = std::move(releve);
    resultats_->production.reset();
}

std::wstring MainFrame::texte_des_resultats(std::size_t deja)
{
    if (!resultats_)
        return std::wstring();
    if (resultats_->langue != langue_courante) {
        // The same samples, so the same numbers: only the texts are written again.
        wxBusyCursor sablier;
        for (Table_affichee& t : resultats_->tables) {
            t.texte = texte_affichable(texte_recalcule(t.nature), deja, t.entete, langue_courante);
            deja += fins_de_ligne(t.texte);
        }
        resultats_->langue = langue_courante;
    }
    std::wstring texte;
    for (const Table_affichee& t : resultats_->tables)
        texte += t.texte;
    return texte;
}

void MainFrame::montre_courbe()
{
    const Table_production& p = *resultats_->production;
    jours_a_l_ecran_ = !courbe_de_puissance_ && energies_par_jour_d_abord(p);
    if (jours_a_l_ecran_) {
        graphique->fixe_courbe(0, p.energies_jours);
        echelonne_axes_jours(p, graphique->axe_x, graphique->axe_y);
        increment_courbe_ = Date_duree_PV(0, 0, 1, 0, 0);
    } else {
        graphique->fixe_courbe(0, p.puissances);
        echelonne_axes(p, graphique->axe_x, graphique->axe_y);
        increment_courbe_ = resultats_->modele ? increment_fenetre_meteo(document_courant.increment)
                                               : document_courant.increment;
    }
    nomme_axes();
    // The graduations read the time from the start in the increment's unit:
    // a sample is as many of it as the label counts.
    graphique->axe_x.facteur = unites_par_echantillon(increment_courbe_);
    graphique->Refresh();
}

void MainFrame::nomme_axes()
{
    const Textes_axe_x x = textes_axe_x(increment_courbe_, graphique->axe_x.pas, langue_courante);
    graphique->axe_x.titre = x.titre;
    graphique->axe_x.unite = x.unite;
    graphique->axe_x.pas = x.pas;
    graphique->axe_y.titre = traduit(jours_a_l_ecran_ ? L"Énergie par jour" : L"Puissance", langue_courante);
    // The same symbols in both languages.
    graphique->axe_y.unite = jours_a_l_ecran_ ? L"Wh" : L"W";
    graphique->langue = langue_courante;
}

void MainFrame::bascule_courbe(wxCommandEvent&)
{
    courbe_de_puissance_ = !courbe_de_puissance_;
    GetMenuBar()->Check(ID_COURBE_PUISSANCE, courbe_de_puissance_);
    if (resultats_du_document() && resultats_->production)
        montre_courbe();
}

const Releve* MainFrame::table_exportable() const
{
    return resultats_du_document() ? &resultats_->releve : nullptr;
}

void MainFrame::grise_commandes()
{
    wxMenuBar* menus = GetMenuBar();
    const bool exportable = table_exportable() != nullptr;
    if (menus->IsEnabled(ID_EXPORTER) != exportable)
        menus->Enable(ID_EXPORTER, exportable);
    // The switch only changes a chart that shows daily energies by default.
    const bool bascule = exportable && resultats_->production && energies_par_jour_d_abord(*resultats_->production);
    if (menus->IsEnabled(ID_COURBE_PUISSANCE) != bascule)
        menus->Enable(ID_COURBE_PUISSANCE, bascule);
}
