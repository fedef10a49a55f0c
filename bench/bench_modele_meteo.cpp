// The weather model over a year of the PVGIS sample (8760 hours, Perez,
// the modifier, SAPM, DC, AC): the year's production with the Sun already
// known (goal 2 ms) and with it (goal 10 ms), and the search over the full
// grid of 360 × 91 orientations for 12 months (goal 1 s on two cores).

#include "core/optimum.h"
#include "core/periode.h"
#include "meteo/lecture_meteo.h"
#include "meteo/modele_meteo.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const Fichier_meteo& pvgis()
{
    static const Fichier_meteo f = lit_fichier_meteo(
        std::filesystem::path(SIMPV_ECHANTILLONS_METEO) / "pvgis_tmy_45.000_8.000_2005_2023.csv", L"pvgis.csv");
    return f;
}

Panneau_PV panneau()
{
    Panneau_PV p;
    p.azimut = 180;
    p.pendage = 35;
    return p;
}

const Date_duree_PV un_an(0, 0, 0, 12, 0);

void BM_meteo_annee_soleil_connu(benchmark::State& state)
{
    const Modele_meteo modele(pvgis());
    const Site_PV site = modele.site();
    const Date_PV debut = Date_PV(0, 0, 1, 1, 23).vers_heure_gmt(site);
    production_periode(debut, un_an, modele, site, panneau()); // the year's Sun worked out
    for (auto _ : state)
        benchmark::DoNotOptimize(production_periode(debut, un_an, modele, site, panneau()));
}
BENCHMARK(BM_meteo_annee_soleil_connu)->Unit(benchmark::kMillisecond);

void BM_meteo_annee_avec_soleil(benchmark::State& state)
{
    const Site_PV site = site_du_fichier(pvgis().site);
    const Date_PV debut = Date_PV(0, 0, 1, 1, 23).vers_heure_gmt(site);
    for (auto _ : state) {
        const Modele_meteo modele(pvgis());
        benchmark::DoNotOptimize(production_periode(debut, un_an, modele, site, panneau()));
    }
}
BENCHMARK(BM_meteo_annee_avec_soleil)->Unit(benchmark::kMillisecond);

// The Sun included: a new model each time.
void BM_meteo_grille_complete(benchmark::State& state)
{
    const Site_PV site = site_du_fichier(pvgis().site);
    const Date_PV debut = Date_PV(0, 0, 1, 1, 23).vers_heure_gmt(site);
    for (auto _ : state) {
        const Modele_meteo modele(pvgis());
        benchmark::DoNotOptimize(orientation_optimale(debut, un_an, modele, site, panneau(), Grille_orientations{}));
    }
}
BENCHMARK(BM_meteo_grille_complete)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
