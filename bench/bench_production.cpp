// The Rapport command over twelve months, hourly.
// "montree": from the command to the table and the curve drawn on screen.
// "mise_en_page_complete": until the text control has laid out every line,
// which GTK does after the drawing, in idle time, a chunk of lines at a time.
// The long periods (in months, up to the 99 years a document may ask for)
// show what the results area costs when a table outgrows what it can show.

#include "fenetre_de_mesure.h"

#include "presentation/tables_graphiques.h"

#include <benchmark/benchmark.h>

#include <wx/textctrl.h>

namespace {

// Over the window's twelve months, or over mois_depuis_l_an_0 months from
// year 0 (the only start from which 99 years fit in the calendar).
void mesure_rapport(benchmark::State& state, bool jusqu_a_la_mise_en_page, std::int32_t mois_depuis_l_an_0 = 0)
{
    Fenetre_de_mesure mesure;
    MainFrame* fenetre = mesure.fenetre;
    if (mois_depuis_l_an_0 > 0) {
        document_courant.debut = Date_PV(0, 0, 1, 1, 0);
        document_courant.duree = Date_duree_PV(0, 0, 0, mois_depuis_l_an_0, 0);
    }
    wxTheApp->Yield(true);
    for (auto _ : state) {
        state.PauseTiming();
        fenetre->zone_resultats->ChangeValue("");
        wxTheApp->Yield(true);
        state.ResumeTiming();

        wxCommandEvent rapport(wxEVT_MENU, ID_RAPPORT);
        fenetre->ProcessWindowEvent(rapport);
        fenetre->Update();
        if (jusqu_a_la_mise_en_page)
            wxTheApp->Yield(true);
    }
    state.counters["lignes"] = fenetre->zone_resultats->GetNumberOfLines();
}

} // namespace

static void BM_calcule_production_12_mois_montree(benchmark::State& state) { mesure_rapport(state, false); }
BENCHMARK(BM_calcule_production_12_mois_montree)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_calcule_production_12_mois_mise_en_page_complete(benchmark::State& state)
{
    mesure_rapport(state, true);
}
BENCHMARK(BM_calcule_production_12_mois_mise_en_page_complete)->Unit(benchmark::kMillisecond)->Iterations(10);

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
        benchmark::DoNotOptimize(table_production(debut, duree, increment, panneau));
}
BENCHMARK(BM_table_production_99_ans)->Unit(benchmark::kMillisecond)->Iterations(2);
