// main() of the window tests: the toolkit is started once for the whole run,
// its asserts become exceptions and its log goes to standard error, so that
// nothing opens a modal box in a headless run.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <stdexcept>

namespace {

class Application_de_test : public wxApp
{
public:
    bool OnInit() override { return true; }
};

void assert_en_exception(const wxString& fichier, int ligne, const wxString& fonction,
                         const wxString& condition, const wxString& message)
{
    throw std::logic_error((fichier + ":" + wxString::Format("%d", ligne) + " " + fonction + ": " +
                            condition + " " + message)
                               .ToStdString());
}

class Environnement_wx : public ::testing::Environment
{
public:
    void SetUp() override
    {
        wxApp::SetInstance(new Application_de_test);
        int argc = 1;
        static char nom[] = "simpv-tests";
        char* argv[] = {nom, nullptr};
        ASSERT_TRUE(wxEntryStart(argc, argv));
        wxTheApp->SetAppName("simpv");
        ASSERT_TRUE(wxTheApp->CallOnInit());
        wxSetAssertHandler(assert_en_exception);
        delete wxLog::SetActiveTarget(new wxLogStderr);
    }

    void TearDown() override
    {
        wxTheApp->OnExit();
        wxEntryCleanup();
    }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new Environnement_wx);
    return RUN_ALL_TESTS();
}
