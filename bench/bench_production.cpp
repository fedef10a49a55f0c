// The Rapport command over twelve months, hourly.
// "montree": from the command to the table and the curve drawn on screen.
// "mise_en_page_complete": until the text control has laid out every line,
// which GTK does after the drawing, in idle time, a chunk of lines at a time.

#include "fenetre_de_mesure.h"

#include <benchmark/benchmark.h>

#include <wx/textctrl.h>

namespace {

void mesure_rapport(benchmark::State& state, bool jusqu_a_la_mise_en_page)
{
    Fenetre_de_mesure mesure;
    MainFrame* fenetre = mesure.fenetre;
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
}

} // namespace

static void BM_calcule_production_12_mois_montree(benchmark::State& state) { mesure_rapport(state, false); }
BENCHMARK(BM_calcule_production_12_mois_montree)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_calcule_production_12_mois_mise_en_page_complete(benchmark::State& state)
{
    mesure_rapport(state, true);
}
BENCHMARK(BM_calcule_production_12_mois_mise_en_page_complete)->Unit(benchmark::kMillisecond)->Iterations(10);
