/*
 * Builds the main window for each test inside a fresh temporary prefix. SetUp copies the chosen
 * data files there, points XDG_DATA_HOME at a user folder under it, resets shared state and builds
 * the window under a fixed locale. TearDown destroys the window, restores the environment and
 * deletes the prefix. The command helpers send menu and tool events straight to the window or its
 * toolbar, and laisse_vivre turns the event loop so a file dialog stub can wait for its path.
 */
#include "support/fenetre_de_test.h"

#include "app/etat_fenetre.h"
#include "app/formats.h"
#include "support/etat_commun.h"

#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/stdpaths.h>

#include <cstdlib>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

// The window's document and language, as a first start has them.
void remet_etat_fenetre()
{
    document_courant = Document_PV();
    langue_courante = 0;
}

// The comma expression runs the registration during static initialisation, before any test; the
// bool only gives it a place to run.
const bool remise_fenetre = (ajoute_remise_etat(&remet_etat_fenetre), true);

} // namespace

fs::path donnees_du_build()
{
    // Computed once per process: an executable at <build>/bin/tests gives <build>/share/simpv.
    static const fs::path chemin = [] {
        const fs::path exe = wxStandardPaths::Get().GetExecutablePath().ToStdString();
        return exe.parent_path().parent_path() / "share" / "simpv";
    }();
    return chemin;
}

void FenetreDeTest::SetUp()
{
    std::random_device alea;
    prefixe = fs::temp_directory_path() / ("simpv-test-" + std::to_string(alea()));
    donnees = prefixe / "share" / "simpv";
    fs::create_directories(donnees);
    for (const std::string& nom : fichiers_donnees())
        fs::copy_file(donnees_du_build() / nom, donnees / nom);
    fs::path xdg = prefixe / "utilisateur";
    if (!dossier_utilisateur_possible()) {
        // A folder cannot be made under a regular file, even by root.
        xdg = prefixe / "un-fichier" / "utilisateur";
        std::ofstream(prefixe / "un-fichier") << "x";
    }
    documents = xdg / "simpv";
    const char* xdg_avant = std::getenv("XDG_DATA_HOME");
    xdg_data_home_avant = xdg_avant ? std::optional<std::string>(xdg_avant) : std::nullopt;
    // Set before prepare_donnees and the window are called, so both see the test's user folder;
    // the earlier value is kept for TearDown.
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    prepare_donnees();
    wxStandardPaths::Get().SetInstallPrefix(prefixe.string());

    remet_etat_commun();
    enregistre_formats();
    // The tests are written in French, whatever the machine's language.
    const char* avant = std::getenv("LC_ALL");
    const std::string lc_all = avant ? avant : "";
    // LC_ALL is forced only while the window is built, then restored, so the rest of the test sees
    // the machine's own setting.
    setenv("LC_ALL", locale_au_demarrage(), 1);
    fenetre = new MainFrame;
    if (avant)
        setenv("LC_ALL", lc_all.c_str(), 1);
    else
        unsetenv("LC_ALL");
    fenetre->Show(true);
    peint();
}

void FenetreDeTest::TearDown()
{
    if (fenetre)
        fenetre->Destroy();
    // Destroy only schedules deletion of a top-level window; this idle pass lets it go before
    // shared state is reset.
    wxTheApp->ProcessIdle();
    remet_etat_commun();
    if (xdg_data_home_avant)
        setenv("XDG_DATA_HOME", xdg_data_home_avant->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    std::error_code ignore;
    fs::remove_all(prefixe, ignore);
}

void FenetreDeTest::peint() { fenetre->met_a_jour(); }

void FenetreDeTest::commande(wxWindowID id)
{
    wxCommandEvent evenement(wxEVT_MENU, id);
    evenement.SetEventObject(fenetre);
    fenetre->ProcessWindowEvent(evenement);
}

void FenetreDeTest::commande_du_menu(wxWindowID id)
{
    wxMenu* menu = nullptr;
    fenetre->GetMenuBar()->FindItem(id, &menu);
    // On failure ASSERT_NE returns from this helper, so no event is sent for an id missing from
    // the menu bar.
    ASSERT_NE(menu, nullptr) << id;
    wxCommandEvent evenement(wxEVT_MENU, id);
    evenement.SetEventObject(menu);
    fenetre->ProcessWindowEvent(evenement);
}

void FenetreDeTest::commande_de_la_barre(wxWindowID id)
{
    wxCommandEvent evenement(wxEVT_TOOL, id);
    evenement.SetEventObject(fenetre->GetToolBar());
    fenetre->GetToolBar()->ProcessWindowEvent(evenement);
}

void laisse_vivre(std::chrono::milliseconds duree)
{
    wxGUIEventLoop boucle;
    wxEventLoopActivator active(&boucle);
    const auto fin = std::chrono::steady_clock::now() + duree;
    while (std::chrono::steady_clock::now() < fin) {
        boucle.YieldFor(wxEVT_CATEGORY_ALL);
        wxMilliSleep(5);
    }
}

int Choix_de_fichier::OnInvoked(wxFileDialog* dialogue) const
{
    dialogue->SetPath(wxString(chemin_.string()));
    // Waits up to 200 turns of at least 10 ms each, about two seconds, for the dialog to report
    // the path set above.
    for (int essai = 0; essai < 200 && dialogue->GetPath().empty(); ++essai)
        laisse_vivre(std::chrono::milliseconds(10));
    return reponse_;
}
