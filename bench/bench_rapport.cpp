// The print command on a twelve-month hourly report (8761 samples, about 75
// pages): from the command to its first page, and a page turned to.

#include "app/identifiants.h"
#include "app/main_frame.h"
#include "charts/bilan_printout.h"
#include "settings/document_pv.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/print.h>
#include <wx/stdpaths.h>

#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;

// A main window in a data directory of its own, set to 00:00 on 1 January
// of year 20, twelve months, every hour.
class Fenetre_de_mesure
{
public:
    Fenetre_de_mesure()
    {
        std::random_device alea;
        prefixe_ = fs::temp_directory_path() / ("simpv-bench-" + std::to_string(alea()));
        fs::create_directories(prefixe_ / "share" / "simpv");
        wxStandardPaths::Get().SetInstallPrefix(prefixe_.string());
        document_courant = Document_PV();
        base_site_et_date::decalage = 0;
        base_site_et_date::longitude = 0;
        base_site_et_date::heure_ete = false;
        fenetre = new MainFrame;
        fenetre->Show(true);
        document_courant.debut = Date_PV(0, 0, 1, 1, 20);
        document_courant.duree = Date_duree_PV(0, 0, 0, 12, 0);
        document_courant.increment = Date_duree_PV(0, 1, 0, 0, 0);
    }

    ~Fenetre_de_mesure()
    {
        while (wxPreviewFrame* cadre = cadre_apercu())
            ferme(cadre);
        fenetre->Destroy();
        wxTheApp->ProcessIdle();
        std::error_code ignore;
        fs::remove_all(prefixe_, ignore);
    }

    Fenetre_de_mesure(const Fenetre_de_mesure&) = delete;
    Fenetre_de_mesure& operator=(const Fenetre_de_mesure&) = delete;

    // The Impression command, as the menu sends it; gives the preview.
    wxPrintPreviewBase* imprime()
    {
        wxCommandEvent evenement(wxEVT_MENU, ID_IMPRESSION);
        evenement.SetEventObject(fenetre);
        fenetre->ProcessWindowEvent(evenement);
        wxPreviewFrame* cadre = cadre_apercu();
        return cadre ? cadre->GetControlBar()->GetPrintPreview() : nullptr;
    }

    static wxPreviewFrame* cadre_apercu()
    {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* cadre = dynamic_cast<wxPreviewFrame*>(w))
                if (!cadre->IsBeingDeleted())
                    return cadre;
        return nullptr;
    }

    static void ferme(wxPreviewFrame* cadre)
    {
        cadre->Close(true);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    MainFrame* fenetre = nullptr;

private:
    fs::path prefixe_;
};

} // namespace

// From the command to page 1 rendered: the window, both printouts, the
// samples of the period and the first page.
static void BM_previsualise_rapport_premiere_page(benchmark::State& state)
{
    Fenetre_de_mesure mesure;
    int pages = 0;
    for (auto _ : state) {
        wxPrintPreviewBase* apercu = mesure.imprime();
        if (!apercu || !apercu->RenderPage(1)) {
            state.SkipWithError("no preview");
            break;
        }
        state.PauseTiming();
        pages = apercu->GetMaxPage();
        Fenetre_de_mesure::ferme(Fenetre_de_mesure::cadre_apercu());
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_previsualise_rapport_premiere_page)->Unit(benchmark::kMillisecond);

// Turning to a page of an open preview: page 40, or the last one (0), which
// also carries the energy line.
static void BM_previsualise_rapport_page(benchmark::State& state)
{
    Fenetre_de_mesure mesure;
    wxPrintPreviewBase* apercu = mesure.imprime();
    if (!apercu || !apercu->RenderPage(1)) {
        state.SkipWithError("no preview");
        return;
    }
    const int page = state.range(0) > 0 ? int(state.range(0)) : apercu->GetMaxPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(apercu->RenderPage(page));
    state.counters["page"] = page;
    state.counters["pages"] = apercu->GetMaxPage();
}
BENCHMARK(BM_previsualise_rapport_page)->Arg(40)->Arg(0)->Unit(benchmark::kMillisecond);
