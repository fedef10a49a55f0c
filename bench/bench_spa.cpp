// The Sun of a weather year: 8760 hourly instants by SPA, every instant by
// the whole algorithm, and by the daily interpolation.

#include "meteo/spa.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The middle of each hour of 2023 (UTC), at the PVGIS sample's site.
void soleil_annee(benchmark::State& state, Calcul_soleil calcul)
{
    std::vector<double> instants;
    for (int h = 0; h < 8760; ++h)
        instants.push_back(1672531200 + 1800 + 3600.0 * h);
    const Site_spa site{45, 8, 250, pression_altitude(250), 12};
    for (auto _ : state)
        benchmark::DoNotOptimize(positions_soleil(instants, site, 67, calcul));
    state.counters["instants"] = 8760;
}

} // namespace

static void BM_soleil_annee_exact(benchmark::State& state)
{
    soleil_annee(state, Calcul_soleil::exact);
}
BENCHMARK(BM_soleil_annee_exact)->Unit(benchmark::kMillisecond);

static void BM_soleil_annee_interpole(benchmark::State& state)
{
    soleil_annee(state, Calcul_soleil::interpole);
}
BENCHMARK(BM_soleil_annee_interpole)->Unit(benchmark::kMillisecond);
