// main() of the window benchmarks: the toolkit is started once, its log goes
// to standard error, then Google Benchmark runs.

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {

class Application_de_mesure : public wxApp
{
public:
    bool OnInit() override { return true; }
};

} // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new Application_de_mesure);
    int wx_argc = 1;
    char* wx_argv[] = {argv[0], nullptr};
    if (!wxEntryStart(wx_argc, wx_argv))
        return 1;
    wxTheApp->SetAppName("simpv");
    wxTheApp->CallOnInit();
    delete wxLog::SetActiveTarget(new wxLogStderr);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
