// main() of the window tests: the toolkit is started once for the whole run,
// its asserts become exceptions and its log goes to standard error, so that
// nothing opens a modal box in a headless run.

#include "support/etat_commun.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/modalhook.h>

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

// A modal dialog no test expected (wxTEST_DIALOG) would wait for ever in a
// headless run: it fails the test and is answered at once.
class Dialogue_inattendu : public wxModalDialogHook
{
    int Enter(wxDialog* dialogue) override
    {
        ADD_FAILURE() << "unexpected modal dialog: " << dialogue->GetTitle().ToStdString();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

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
        garde.Register();
    }

    void TearDown() override
    {
        garde.Unregister();
        wxTheApp->OnExit();
        wxEntryCleanup();
    }

    Dialogue_inattendu garde;
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    remet_etat_commun_autour_de_chaque_test();
    ::testing::AddGlobalTestEnvironment(new Environnement_wx);
    return RUN_ALL_TESTS();
}
