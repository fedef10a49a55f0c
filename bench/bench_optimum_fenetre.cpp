// Orientation optimale... under the PVGIS sample, a year hourly: from the
// command to its dialog shown with the map painted, every orientation's
// energy searched on the way (goal: 1 s); and the dialog alone, from a map
// already computed, to its map painted. The counter cpu_s is the CPU time
// of every thread of the process an iteration: on a busy machine, it and
// the two benchmarks tell the search's part from the drawing's.

#include "fenetre_de_mesure.h"

#include "app/dialogue_optimum.h"
#include "app/etat_fenetre.h"
#include "charts/dessin_carte.h"
#include "presentation/orientations_document.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/testing.h>

#include <sys/resource.h>

#include <chrono>
#include <filesystem>

namespace {

// Shows the dialog until its map has been painted once; whether it was.
bool montre_jusqu_a_la_carte(Dialogue_optimum& d)
{
    d.Show();
    wxGUIEventLoop boucle;
    wxEventLoopActivator active(&boucle);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!d.carte_affichee->donne_mise_en_page() && std::chrono::steady_clock::now() < fin)
        boucle.YieldFor(wxEVT_CATEGORY_ALL);
    d.Hide();
    return d.carte_affichee->donne_mise_en_page().has_value();
}

// The dialog the command opens, shown until its map is painted, then closed.
class Carte_peinte : public wxExpectModalBase<Dialogue_optimum>
{
public:
    explicit Carte_peinte(bool& peinte) : peinte_(peinte) {}

protected:
    int OnInvoked(Dialogue_optimum* d) const override
    {
        peinte_ = montre_jusqu_a_la_carte(*d);
        return wxID_CANCEL;
    }

private:
    bool& peinte_;
};

// CPU seconds of every thread of the process so far.
double cpu_processus()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

const std::filesystem::path PVGIS_CSV =
    std::filesystem::path(SIMPV_ECHANTILLONS_METEO) / "pvgis_tmy_45.000_8.000_2005_2023.csv";

void BM_orientation_optimale_jusqu_a_la_carte_affichee(benchmark::State& state)
{
    Fenetre_de_mesure mesure;
    if (!mesure.choisit_meteo(PVGIS_CSV)) {
        state.SkipWithError("the weather file was not read");
        return;
    }
    const double cpu = cpu_processus();
    for (auto _ : state) {
        bool peinte = false;
        wxTEST_DIALOG(
            {
                wxCommandEvent evenement(wxEVT_MENU, ID_OPTIMUM);
                evenement.SetEventObject(mesure.fenetre);
                mesure.fenetre->ProcessWindowEvent(evenement);
            },
            Carte_peinte(peinte));
        if (!peinte) {
            state.SkipWithError("the map was not painted");
            break;
        }
    }
    state.counters["cpu_s"] = benchmark::Counter((cpu_processus() - cpu) / double(state.iterations()));
}
BENCHMARK(BM_orientation_optimale_jusqu_a_la_carte_affichee)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_dialogue_optimum_jusqu_a_la_carte_affichee(benchmark::State& state)
{
    Fenetre_de_mesure mesure;
    if (!mesure.choisit_meteo(PVGIS_CSV)) {
        state.SkipWithError("the weather file was not read");
        return;
    }
    const std::optional<Carte_orientations> carte = carte_du_document(document_courant, mesure.fenetre->meteo().get());
    if (!carte) {
        state.SkipWithError("no map");
        return;
    }
    const double cpu = cpu_processus();
    for (auto _ : state) {
        Dialogue_optimum d(mesure.fenetre, *carte, true, L"PVGIS", 0);
        if (!montre_jusqu_a_la_carte(d)) {
            state.SkipWithError("the map was not painted");
            break;
        }
    }
    state.counters["cpu_s"] = benchmark::Counter((cpu_processus() - cpu) / double(state.iterations()));
}
BENCHMARK(BM_dialogue_optimum_jusqu_a_la_carte_affichee)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
