// The weather chain over a year of 8760 hours with the Sun known: the whole
// chain (each hour prepared, then one plane), and the part the search for
// the best orientation repeats for each plane, per hour and plane.

#include "meteo/chaine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr double DEGRE = 3.141592653589793 / 180;

// A plausible year at 45° N: the Sun by declination and hour angle, clear
// skies dimmed by a fixed pseudo-random cloudiness, mild days and some wind.
std::vector<Heure_entree> annee_synthetique()
{
    std::vector<Heure_entree> heures;
    std::uint32_t alea = 12345;
    const double latitude = 45 * DEGRE;
    for (int jour = 1; jour <= 365; ++jour) {
        const double declinaison = 23.45 * DEGRE * std::sin(2 * M_PI * (284 + jour) / 365);
        for (int h = 0; h < 24; ++h) {
            alea = alea * 1664525u + 1013904223u;
            const double nuages = (alea >> 8) / double(1u << 24);
            const double angle_horaire = 15 * DEGRE * (h + 0.5 - 12);
            const double cos_z = std::sin(latitude) * std::sin(declinaison)
                                 + std::cos(latitude) * std::cos(declinaison) * std::cos(angle_horaire);
            Heure_entree e;
            e.zenith = std::acos(cos_z) / DEGRE;
            e.azimut_soleil = std::fmod(
                180 + std::atan2(std::sin(angle_horaire),
                                 std::cos(angle_horaire) * std::sin(latitude) - std::tan(declinaison) * std::cos(latitude))
                          / DEGRE,
                360);
            if (cos_z > 0) {
                e.dni = 950 * std::exp(-0.15 / std::max(cos_z, 0.05)) * nuages;
                e.dhi = 40 + 200 * (1 - nuages) * cos_z;
                e.ghi = e.dni * cos_z + e.dhi;
            }
            e.temperature_air = 12 + 10 * std::sin(2 * M_PI * (jour - 100) / 365) + 5 * std::sin(angle_horaire);
            e.vent = 1 + 4 * nuages;
            e.jour_annee = jour;
            heures.push_back(e);
        }
    }
    return heures;
}

std::vector<Heure_preparee> prepare(const std::vector<Heure_entree>& entrees, const Options_meteo& options)
{
    std::vector<Heure_preparee> heures;
    heures.reserve(entrees.size());
    for (const Heure_entree& e : entrees)
        heures.push_back(prepare_heure(e, options));
    return heures;
}

const Options_meteo OPTIONS; // Perez, modifier, open rack, PVWatts losses and inverter
const Panneau_meteo PANNEAU{3000, -0.004};

} // namespace

// The whole year for one plane: goal 2 ms.
static void BM_chaine_annee(benchmark::State& state)
{
    const std::vector<Heure_entree> entrees = annee_synthetique();
    const Installation_meteo plan = installe(oriente_plan(180, 35), PANNEAU, OPTIONS);
    for (auto _ : state) {
        const std::vector<Heure_preparee> heures = prepare(entrees, OPTIONS);
        benchmark::DoNotOptimize(somme_heures(heures.data(), heures.data() + heures.size(), plan));
    }
    state.counters["heures"] = double(entrees.size());
}
BENCHMARK(BM_chaine_annee)->Unit(benchmark::kMicrosecond);

// The preparation alone, once a year whatever the number of planes.
static void BM_chaine_preparation(benchmark::State& state)
{
    const std::vector<Heure_entree> entrees = annee_synthetique();
    for (auto _ : state)
        benchmark::DoNotOptimize(prepare(entrees, OPTIONS));
}
BENCHMARK(BM_chaine_preparation)->Unit(benchmark::kMicrosecond);

// The per-plane part: the AC energy of a year for one plane, every hour
// (argument 0) or the lit hours only (argument 1). items_per_second counts
// hours × planes.
static void BM_chaine_par_orientation(benchmark::State& state)
{
    std::vector<Heure_preparee> heures = prepare(annee_synthetique(), OPTIONS);
    if (state.range(0) == 1)
        heures.erase(std::remove_if(heures.begin(), heures.end(), heure_sombre), heures.end());
    std::int32_t n = 0;
    for (auto _ : state) {
        const Installation_meteo plan = installe(oriente_plan(n % 360, n % 91), PANNEAU, OPTIONS);
        benchmark::DoNotOptimize(energie_ac_wh(heures.data(), heures.data() + heures.size(), plan));
        ++n;
    }
    state.counters["heures"] = double(heures.size());
    state.SetItemsProcessed(state.iterations() * std::int64_t(heures.size()));
}
BENCHMARK(BM_chaine_par_orientation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same lit hours by columns, as the search over planes runs them.
static void BM_chaine_par_orientation_colonnes(benchmark::State& state)
{
    const Heures_eclairees heures = heures_eclairees(prepare(annee_synthetique(), OPTIONS));
    std::int32_t n = 0;
    for (auto _ : state) {
        const Installation_meteo plan = installe(oriente_plan(n % 360, n % 91), PANNEAU, OPTIONS);
        benchmark::DoNotOptimize(energie_ac_wh(heures, plan));
        ++n;
    }
    state.counters["heures"] = double(heures.size());
    state.SetItemsProcessed(state.iterations() * std::int64_t(heures.size()));
}
BENCHMARK(BM_chaine_par_orientation_colonnes)->Unit(benchmark::kMicrosecond);

// The whole grid of the search, 360 azimuths × 91 tilts, on one core: the
// search shares it among the cores.
static void BM_chaine_grille_complete(benchmark::State& state)
{
    const Heures_eclairees heures = heures_eclairees(prepare(annee_synthetique(), OPTIONS));
    for (auto _ : state) {
        double meilleure = 0;
        for (std::int32_t azimut = 0; azimut < 360; ++azimut)
            for (std::int32_t pendage = 0; pendage <= 90; ++pendage)
                meilleure = std::max(meilleure, energie_ac_wh(heures, installe(oriente_plan(azimut, pendage),
                                                                                 PANNEAU, OPTIONS)));
        benchmark::DoNotOptimize(meilleure);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(heures.size()) * 360 * 91);
}
BENCHMARK(BM_chaine_grille_complete)->Unit(benchmark::kMillisecond);
