// Reading a year of PVGIS TMY csv (8760 hours, 576 kB): goal 15 ms, from
// the file as from its bytes already in memory; the other formats beside it.

#include "meteo/lecture_meteo.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Resolves a sample's name in the directory that SIMPV_ECHANTILLONS_METEO names at build time.
std::filesystem::path echantillon(const char* nom)
{
    return std::filesystem::path(SIMPV_ECHANTILLONS_METEO) / nom;
}

std::string octets(const char* nom)
{
    std::ifstream f(echantillon(nom), std::ios::binary);
    // Reads the whole file as raw bytes; if the file cannot be opened, the string is empty.
    return {std::istreambuf_iterator<char>(f), {}};
}

void BM_lecture_pvgis_csv_fichier(benchmark::State& state)
{
    const auto chemin = echantillon("pvgis_tmy_45.000_8.000_2005_2023.csv");
    // The path is opened and read in every iteration, so the file's input is timed along with the
    // parsing.
    for (auto _ : state)
        benchmark::DoNotOptimize(lit_fichier_meteo(chemin, L"pvgis.csv"));
}
BENCHMARK(BM_lecture_pvgis_csv_fichier)->Unit(benchmark::kMillisecond);

void BM_lecture_meteo_memoire(benchmark::State& state, const char* nom)
{
    const std::string texte = octets(nom);
    // The bytes are loaded once before the loop, so only parsing is timed; the gap from the file
    // version is the cost of input.
    for (auto _ : state)
        benchmark::DoNotOptimize(lit_fichier_meteo(std::string_view(texte), L"meteo"));
}
// Each capture registers one benchmark per sample, named after its format.
BENCHMARK_CAPTURE(BM_lecture_meteo_memoire, pvgis_csv, "pvgis_tmy_45.000_8.000_2005_2023.csv")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_lecture_meteo_memoire, pvgis_json, "pvgis_tmy_45.000_8.000_2005_2023.json")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_lecture_meteo_memoire, tmy3, "tmy3_703165TY_sandpoint.csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_lecture_meteo_memoire, epw, "epw_703165_sandpoint_from_tmy3.epw")
    ->Unit(benchmark::kMillisecond);

} // namespace
