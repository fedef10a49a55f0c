// Météo... with the PVGIS csv sample, from OK in the dialog to the summary
// shown in the window: the file read, the Sun of the twelve months laid on
// the file's clock, the site checked, the summary rewritten. Goal: 100 ms.

#include "fenetre_de_mesure.h"

#include <benchmark/benchmark.h>

#include <wx/textctrl.h>

#include <filesystem>

namespace {

void BM_choix_meteo_jusqu_au_resume_affiche(benchmark::State& state)
{
    Fenetre_de_mesure mesure;
    const std::filesystem::path chemin =
        std::filesystem::path(SIMPV_ECHANTILLONS_METEO) / "pvgis_tmy_45.000_8.000_2005_2023.csv";
    for (auto _ : state) {
        if (!mesure.choisit_meteo(chemin)) {
            state.SkipWithError("the weather file was not read");
            break;
        }
        // The paint that follows the command.
        mesure.fenetre->met_a_jour();
        if (!mesure.fenetre->zone_resultats->GetValue().Contains("PVGIS TMY (csv)")) {
            state.SkipWithError("no weather lines in the summary");
            break;
        }
    }
}
BENCHMARK(BM_choix_meteo_jusqu_au_resume_affiche)->Unit(benchmark::kMillisecond);

} // namespace
