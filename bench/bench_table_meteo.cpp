// The production table under a weather file for 12 months hourly of the
// PVGIS sample, with the Sun already known for the file: its text, curve,
// export samples and energies, the table's part of Rapport's 60 ms.

#include "meteo/lecture_meteo.h"
#include "presentation/table_meteo.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_table_meteo_annee(benchmark::State& state)
{
    const Modele_meteo modele(lit_fichier_meteo(
        std::filesystem::path(SIMPV_ECHANTILLONS_METEO) / "pvgis_tmy_45.000_8.000_2005_2023.csv", L"pvgis.csv"));
    const Date_PV debut = Date_PV(0, 0, 1, 1, 23).vers_heure_gmt(modele.site());
    const Date_duree_PV un_an(0, 0, 0, 12, 0), une_heure(0, 1, 0, 0, 0);
    const Panneau_PV panneau;
    modele.annee(2023); // the year's Sun worked out
    for (auto _ : state)
        benchmark::DoNotOptimize(table_meteo(debut, un_an, une_heure, modele, panneau, 0));
}
BENCHMARK(BM_table_meteo_annee)->Unit(benchmark::kMillisecond);

} // namespace
