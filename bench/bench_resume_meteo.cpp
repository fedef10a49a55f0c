// From a weather file chosen to the summary's lines shown, for the PVGIS
// csv sample: reading, the Sun of the year laid on the calendar, the site
// check and the texts. Goal: 100 ms.

#include "presentation/resume_meteo.h"
#include "settings/document_pv.h"
#include "settings/meteo_document.h"

#include <benchmark/benchmark.h>

namespace {

void BM_choix_meteo_jusqu_au_resume(benchmark::State& state)
{
    Document_PV document;
    Reglages_meteo reglages;
    reglages.fichier = std::string(SIMPV_ECHANTILLONS_METEO) + "/pvgis_tmy_45.000_8.000_2005_2023.csv";
    for (auto _ : state) {
        const Meteo_document meteo = lit_meteo_document(reglages, {}, 0);
        benchmark::DoNotOptimize(meteo.modele->annee(2023));
        benchmark::DoNotOptimize(texte_resume_meteo(document, meteo, 0));
    }
}
BENCHMARK(BM_choix_meteo_jusqu_au_resume)->Unit(benchmark::kMillisecond);

} // namespace
