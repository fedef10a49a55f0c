// The print command on a twelve-month hourly report (8761 samples, about 75
// pages): from the command to its first page, and a page turned to.

#include "fenetre_de_mesure.h"

#include "charts/bilan_printout.h"

#include <benchmark/benchmark.h>


// From the command to page 1 rendered: the window, both printouts, the
// samples of the period and the first page.
static void BM_previsualise_rapport_premiere_page(benchmark::State& state)
{
    Fenetre_de_mesure mesure;
    int pages = 0;
    for (auto _ : state) {
        wxPrintPreviewBase* apercu = mesure.imprime();
        if (!apercu || !apercu->RenderPage(1)) {
            state.SkipWithError("no preview");
            break;
        }
        state.PauseTiming();
        pages = apercu->GetMaxPage();
        Fenetre_de_mesure::ferme(Fenetre_de_mesure::cadre_apercu());
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_previsualise_rapport_premiere_page)->Unit(benchmark::kMillisecond);

// Turning to a page of an open preview: page 40, or the last one (0), which
// also carries the energy line.
static void BM_previsualise_rapport_page(benchmark::State& state)
{
    Fenetre_de_mesure mesure;
    wxPrintPreviewBase* apercu = mesure.imprime();
    if (!apercu || !apercu->RenderPage(1)) {
        state.SkipWithError("no preview");
        return;
    }
    const int page = state.range(0) > 0 ? int(state.range(0)) : apercu->GetMaxPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(apercu->RenderPage(page));
    state.counters["page"] = page;
    state.counters["pages"] = apercu->GetMaxPage();
}
BENCHMARK(BM_previsualise_rapport_page)->Arg(40)->Arg(0)->Unit(benchmark::kMillisecond);
