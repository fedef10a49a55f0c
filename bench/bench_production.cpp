// The Rapport command over twelve months, hourly.
// "montree": from the command to the table and the curve drawn on screen.
// "mise_en_page_complete": until the text control has laid out every line,
// which GTK does after the drawing, in idle time, a chunk of lines at a time.

#include "app/identifiants.h"
#include "app/main_frame.h"
#include "settings/document_pv.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/textctrl.h>

namespace {

void mesure_rapport(benchmark::State& state, bool jusqu_a_la_mise_en_page)
{
    auto* fenetre = new MainFrame;
    fenetre->Show(true);
    document_courant.debut = Date_PV(0, 0, 1, 1, 20);
    document_courant.duree = Date_duree_PV(0, 0, 0, 12, 0);
    document_courant.increment = Date_duree_PV(0, 1, 0, 0, 0);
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
    fenetre->Destroy();
    wxTheApp->ProcessIdle();
}

} // namespace

static void BM_calcule_production_12_mois_montree(benchmark::State& state) { mesure_rapport(state, false); }
BENCHMARK(BM_calcule_production_12_mois_montree)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_calcule_production_12_mois_mise_en_page_complete(benchmark::State& state)
{
    mesure_rapport(state, true);
}
BENCHMARK(BM_calcule_production_12_mois_mise_en_page_complete)->Unit(benchmark::kMillisecond)->Iterations(10);
