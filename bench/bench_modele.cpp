// The model's hot paths: one instant, and the energy of twelve months hourly.

#include "core/ciel_clair.h"
#include "core/periode.h"
#include "core/soleil.h"

#include <benchmark/benchmark.h>

static void BM_puissance_instant(benchmark::State& state)
{
    const Date_PV midi(0, 12, 21, 6, 20);
    const Panneau_PV panneau;
    for (auto _ : state)
        benchmark::DoNotOptimize(Panneau_prepare(Site_PV(), panneau).production(midi));
}
BENCHMARK(BM_puissance_instant);

static void BM_production_periode_12_mois(benchmark::State& state)
{
    const Date_PV debut(0, 0, 1, 1, 20);
    const Date_duree_PV duree(0, 0, 0, 12, 0);
    const Panneau_PV panneau;
    for (auto _ : state)
        benchmark::DoNotOptimize(production_periode(debut, duree, Modele_ciel_clair(), Site_PV(), panneau));
    // A fixed count written by hand, not read from the result; it must follow the period above.
    state.counters["instants"] = 8785;
}
BENCHMARK(BM_production_periode_12_mois)->Unit(benchmark::kMillisecond);
