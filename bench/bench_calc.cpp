// simpv-calc's commands timed in process, from their command line to their
// text: the monthly energies of a year, and the best orientation over the
// whole grid (360 x 91 orientations, where one production_periode each
// would take some 150 s).

#include "cli/simpv_calc.h"
#include "core/ciel_clair.h"
#include "core/optimum.h"
#include "core/periode.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <sstream>

namespace {

template <std::size_t N>
void lance(benchmark::State& state, const char* const (&arguments)[N])
{
    for (auto _ : state) {
        std::ostringstream sortie, erreurs;
        if (simpv_calc(int(N), arguments, {sortie, erreurs, false}) != 0)
            state.SkipWithError(erreurs.str().c_str());
        benchmark::DoNotOptimize(sortie.str());
    }
}

} // namespace

// Goal: within 10 ms.
static void BM_simpv_calc_energie_mensuelle_12_mois(benchmark::State& state)
{
    const char* const arguments[] = {"simpv-calc", "energy",      "--by",    "month", "--debut",
                                     "24-01-01T00", "--duree", "12m",     "--lang", "en"};
    lance(state, arguments);
}
BENCHMARK(BM_simpv_calc_energie_mensuelle_12_mois)->Unit(benchmark::kMillisecond);

// Goal: within 1 s. The search runs on every core: wall-clock time counts.
static void BM_simpv_calc_optimum_grille_entiere_12_mois(benchmark::State& state)
{
    const char* const arguments[] = {"simpv-calc", "optimum", "--debut", "24-01-01T00",
                                     "--duree",    "12m",     "--lang",  "en"};
    lance(state, arguments);
}
BENCHMARK(BM_simpv_calc_optimum_grille_entiere_12_mois)->Unit(benchmark::kMillisecond)->UseRealTime();

// The search alone, checked against production_periode as it runs in this
// optimised build (the tests run unoptimised): the energies of the best
// orientation and of a few others must be the model's, to the bit.
static void BM_orientation_optimum_grille_entiere_12_mois(benchmark::State& state)
{
    const Date_PV debut(0, 0, 1, 1, 24);
    const Date_duree_PV duree(0, 0, 0, 12, 0);
    const Panneau_PV panneau;
    Site_PV site;
    site.latitude = 48;
    const Modele_ciel_clair ciel;
    Orientation o{};
    for (auto _ : state)
        benchmark::DoNotOptimize(o = orientation_optimale(debut, duree, ciel, site, panneau, Grille_orientations()));

    const std::vector<double> energies = energies_orientations(debut, duree, ciel, site, panneau, Grille_orientations());
    for (const auto& [azimut, pendage] : {std::pair{o.azimut, o.pendage}, {0, 0}, {97, 13}, {359, 90}, {181, 44}}) {
        Panneau_PV p = panneau;
        p.azimut = azimut;
        p.pendage = pendage;
        if (energies[std::size_t(azimut) * 91 + std::size_t(pendage)] != production_periode(debut, duree, ciel, site, p))
            state.SkipWithError("an energy of the search is not production_periode's");
    }
}
BENCHMARK(BM_orientation_optimum_grille_entiere_12_mois)->Unit(benchmark::kMillisecond)->UseRealTime();
