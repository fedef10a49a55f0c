// The export of twelve months hourly (8785 samples and 13 monthly
// energies): the CSV text alone, then written to a file with the care of a
// document save (temporary file, fsync, rename). The table is measured
// once, as the Rapport command leaves it; then that table itself.

#include "core/ciel_clair.h"
#include "presentation/csv.h"
#include "presentation/tables_graphiques.h"
#include "settings/document_fichier.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

Releve releve_12_mois()
{
    return table_production(Date_PV(0, 0, 1, 1, 20), Date_duree_PV(0, 0, 0, 12, 0), Date_duree_PV(0, 1, 0, 0, 0),
                            Modele_ciel_clair(), Site_PV(), Panneau_PV(), 0)
        .releve;
}

} // namespace

static void BM_exporte_csv_12_mois(benchmark::State& state)
{
    const Releve r = releve_12_mois();
    std::size_t octets = 0;
    for (auto _ : state) {
        const std::string texte = texte_csv(r, 0);
        octets = texte.size();
        benchmark::DoNotOptimize(texte.data());
    }
    state.counters["lignes"] = double(r.taille() + r.energies.size());
    state.counters["octets"] = double(octets);
}
BENCHMARK(BM_exporte_csv_12_mois)->Unit(benchmark::kMillisecond);

static void BM_exporte_fichier_12_mois(benchmark::State& state)
{
    const Releve r = releve_12_mois();
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("simpv-bench-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(dossier);
    for (auto _ : state) {
        if (!enregistre_fichier(dossier / "simpv.csv", texte_csv(r, 0)))
            state.SkipWithError("the export failed");
    }
    state.counters["lignes"] = double(r.taille() + r.energies.size());
    std::error_code ignore;
    std::filesystem::remove_all(dossier, ignore);
}
BENCHMARK(BM_exporte_fichier_12_mois)->Unit(benchmark::kMillisecond);

// What Rapport computes before the window shows it: the samples, their
// text, the energy of the period and of each month.
static void BM_table_production_12_mois_par_mois(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(releve_12_mois());
}
BENCHMARK(BM_table_production_12_mois_par_mois)->Unit(benchmark::kMillisecond);
