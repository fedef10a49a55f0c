// The Rapport command over twelve months, hourly, and Positions over a year.
// "montree": from the command to the table and the chart drawn on screen,
// the curve with its values and the mark of its largest one (a run whose
// chart was not painted is an error).
// "mise_en_page_complete": until the text control has laid out every line,
// which GTK does after the drawing, in idle time, a chunk of lines at a time.
// The long periods (in months, up to the 99 years a document may ask for)
// show what the results area costs when a table outgrows what it can show.

#include "fenetre_de_mesure.h"

#include "charts/graphique.h"
#include "core/ciel_clair.h"
#include "presentation/tables_graphiques.h"

#include <benchmark/benchmark.h>

#include <wx/textctrl.h>

namespace {

// The area and the chart emptied, the chart painted so: what a timed
// command then paints can be told from what was there.
bool remet_a_vide(MainFrame* fenetre)
{
    fenetre->zone_resultats->ChangeValue("");
    fenetre->graphique->efface_points();
    fenetre->graphique->Refresh();
    fenetre->graphique->Update();
    wxTheApp->Yield(true);
    return !fenetre->graphique->donne_marque() && fenetre->graphique->donne_mise_en_page().axe_x.titre != L"X";
}

// One timed run of a chart command: the area and the chart emptied first,
// untimed, then the command as the menu sends it and its paint. False, with
// the reason given to the benchmark, when the chart could not be emptied.
bool lance_sur_vide(benchmark::State& state, MainFrame* fenetre, wxWindowID commande)
{
    state.PauseTiming();
    if (!remet_a_vide(fenetre)) {
        state.SkipWithError("the chart was not emptied");
        return false;
    }
    state.ResumeTiming();
    wxCommandEvent evenement(wxEVT_MENU, commande);
    fenetre->ProcessWindowEvent(evenement);
    fenetre->Update();
    return true;
}

// The values drawn on the chart's axes.
std::size_t valeurs_montrees(MainFrame* fenetre)
{
    const Tmise_en_page& m = fenetre->graphique->donne_mise_en_page();
    return m.valeurs_x.size() + m.valeurs_y.size();
}

// Over the window's twelve months, or over mois_depuis_l_an_0 months from
// year 0 (the only start from which 99 years fit in the calendar); under
// the weather file given, if any, the twelve months of 2023.
void mesure_rapport(benchmark::State& state, bool jusqu_a_la_mise_en_page, std::int32_t mois_depuis_l_an_0 = 0,
                    const std::filesystem::path& meteo = {})
{
    Fenetre_de_mesure mesure;
    MainFrame* fenetre = mesure.fenetre;
    if (mois_depuis_l_an_0 > 0) {
        document_courant.debut = Date_PV(0, 0, 1, 1, 0);
        document_courant.duree = Date_duree_PV(0, 0, 0, mois_depuis_l_an_0, 0);
    }
    if (!meteo.empty()) {
        document_courant.debut = Date_PV(0, 0, 1, 1, 23);
        if (!mesure.choisit_meteo(meteo)) {
            state.SkipWithError("the weather file was not read");
            return;
        }
    }
    wxTheApp->Yield(true);
    for (auto _ : state) {
        if (!lance_sur_vide(state, fenetre, ID_RAPPORT))
            break;
        if (jusqu_a_la_mise_en_page)
            wxTheApp->Yield(true);

        if (!fenetre->graphique->donne_marque()) {
            state.SkipWithError("the curve was not painted");
            break;
        }
        if (!meteo.empty() && !fenetre->graphique->donne_barres()) {
            state.SkipWithError("the months' bars were not painted");
            break;
        }
    }
    state.counters["lignes"] = fenetre->zone_resultats->GetNumberOfLines();
    state.counters["valeurs"] = double(valeurs_montrees(fenetre));
}

} // namespace

static void BM_calcule_production_12_mois_montree(benchmark::State& state) { mesure_rapport(state, false); }
BENCHMARK(BM_calcule_production_12_mois_montree)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_calcule_production_12_mois_mise_en_page_complete(benchmark::State& state)
{
    mesure_rapport(state, true);
}
BENCHMARK(BM_calcule_production_12_mois_mise_en_page_complete)->Unit(benchmark::kMillisecond)->Iterations(10);

// Under the PVGIS sample, twelve months hourly: the weather table, the AC
// curve and the months' bars, the Sun of the year worked out when the file
// was chosen.
static void BM_calcule_production_meteo_12_mois_montree(benchmark::State& state)
{
    mesure_rapport(state, false, 0,
                   std::filesystem::path(SIMPV_ECHANTILLONS_METEO) / "pvgis_tmy_45.000_8.000_2005_2023.csv");
}
BENCHMARK(BM_calcule_production_meteo_12_mois_montree)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_calcule_production_longue_montree(benchmark::State& state)
{
    mesure_rapport(state, false, std::int32_t(state.range(0)));
}
BENCHMARK(BM_calcule_production_longue_montree)
    ->ArgName("mois")
    ->Arg(60)
    ->Arg(1188)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

static void BM_calcule_production_longue_mise_en_page_complete(benchmark::State& state)
{
    mesure_rapport(state, true, std::int32_t(state.range(0)));
}
BENCHMARK(BM_calcule_production_longue_mise_en_page_complete)
    ->ArgName("mois")
    ->Arg(60)
    ->Arg(240)
    ->Arg(600)
    ->Arg(1188)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The 99-year table alone, without the window: every sample measured and
// every line of text written.
static void BM_table_production_99_ans(benchmark::State& state)
{
    const Date_PV debut(0, 0, 1, 1, 0);
    const Date_duree_PV duree(0, 0, 0, 1188, 0);
    const Date_duree_PV increment(0, 1, 0, 0, 0);
    const Panneau_PV panneau;
    for (auto _ : state)
        benchmark::DoNotOptimize(table_production(debut, duree, increment, Modele_ciel_clair(), Site_PV(), panneau, 0));
}
BENCHMARK(BM_table_production_99_ans)->Unit(benchmark::kMillisecond)->Iterations(2);

// Positions over a year at noon, every day: the table and the analemma
// drawn, on its axes of equal scales with their values.
static void BM_calcule_analemme_annee_journaliere_montree(benchmark::State& state)
{
    Fenetre_de_mesure mesure;
    MainFrame* fenetre = mesure.fenetre;
    document_courant.debut = Date_PV(0, 12, 1, 1, 20);
    document_courant.increment = Date_duree_PV(0, 0, 1, 0, 0);
    wxTheApp->Yield(true);
    for (auto _ : state) {
        if (!lance_sur_vide(state, fenetre, ID_POSITIONS))
            break;

        if (fenetre->graphique->donne_mise_en_page().axe_x.titre != L"X") {
            state.SkipWithError("the analemma was not painted");
            break;
        }
    }
    state.counters["lignes"] = fenetre->zone_resultats->GetNumberOfLines();
    state.counters["valeurs"] = double(valeurs_montrees(fenetre));
    const auto& figure = fenetre->graphique->donne_figure();
    state.counters["points"] = figure && !figure->troncons.empty() ? double(figure->troncons[0].size()) : 0;
}
BENCHMARK(BM_calcule_analemme_annee_journaliere_montree)->Unit(benchmark::kMillisecond)->Iterations(10);
