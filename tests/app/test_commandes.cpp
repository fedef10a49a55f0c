/*
 * Runs the help, disclaimer and language commands with data directories that lack or hold their
 * files. SansFichiers builds the window with no copied files, while AvecFichiers copies both help
 * books and both disclaimer pictures. Each test sends commands, then looks at the top-level splash
 * windows, the help controller's frame and book, and the toolkit's translations.
 */
#include "support/fenetre_de_test.h"

#include "app/identifiants.h"
#include "settings/dictionnaire.h"

#include <wx/app.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/splash.h>

namespace {

// Counts the splash screens still alive; one already destroyed but waiting for idle deletion is
// not counted.
int fenetres_eclair()
{
    int n = 0;
    for (wxWindow* w : wxTopLevelWindows)
        n += dynamic_cast<wxSplashScreen*>(w) != nullptr && !w->IsBeingDeleted();
    return n;
}

void ferme_aide(MainFrame* f)
{
    // Destroy only schedules a top-level window's deletion, so idle processing runs to finish it
    // before the next command or test.
    if (wxFrame* cadre = f->aide->GetFrame())
        cadre->Destroy();
    wxTheApp->ProcessIdle();
}

struct SansFichiers : FenetreDeTest
{
};

struct AvecFichiers : FenetreDeTest
{
    std::vector<std::string> fichiers_donnees() const override
    {
        return {"heliodynfrahlp.zip", "heliodynenghlp.zip", "DisclaimimageFra.png", "DisclaimimageEng.png"};
    }
};

} // namespace

TEST_F(SansFichiers, NiAideNiAvertissementNeBloquent)
{
    commande(ID_AVERTISSEMENT);
    // Without its picture, no splash screen opens and nothing waits for the user.
    EXPECT_EQ(fenetres_eclair(), 0);
    // Without its books the help still opens, empty, and asks nothing.
    commande(ID_AIDE);
    ASSERT_NE(fenetre->aide->GetFrame(), nullptr);
    EXPECT_TRUE(fenetre->aide->GetFrame()->IsShown());
    EXPECT_TRUE(fenetre->aide->GetHelpWindow()->GetData()->GetBookRecArray().empty());
    ferme_aide(fenetre);
}

TEST_F(AvecFichiers, AvertissementDansLaLangueCourante)
{
    commande(ID_AVERTISSEMENT);
    EXPECT_EQ(fenetres_eclair(), 1);
    // The English picture is looked for in English: without it, nothing shows.
    std::filesystem::remove(donnees / "DisclaimimageEng.png");
    commande(ID_ENGLISH);
    commande(ID_AVERTISSEMENT);
    // Still one: the English command opens no new splash, since its picture was removed.
    EXPECT_EQ(fenetres_eclair(), 1);
    for (wxWindow* w : wxTopLevelWindows)
        if (dynamic_cast<wxSplashScreen*>(w))
            w->Destroy();
    wxTheApp->ProcessIdle();
}

TEST_F(AvecFichiers, AideOuverteSurLeLivreDeLaLangue)
{
    for (std::int32_t langue : {0, 1}) {
        commande(langue == 0 ? ID_FRANCAIS : ID_ENGLISH);
        commande(ID_AIDE);
        wxHtmlHelpWindow* aide = fenetre->aide->GetHelpWindow();
        ASSERT_NE(aide, nullptr);
        const wxString page = aide->GetHtmlWindow()->GetOpenedPage();
        // Each language opens its own book, at that book's index page.
        EXPECT_TRUE(page.Contains(langue == 0 ? "heliodynfrahlp.zip" : "heliodynenghlp.zip")) << page;
        EXPECT_TRUE(page.EndsWith("index.html")) << page;
        ferme_aide(fenetre);
    }
}

TEST_F(SansFichiers, LaBoiteAOutilsParleLaLangueDuProgramme)
{
    // The toolkit's own texts: the preview's and the help window's buttons.
    const struct
    {
        wxWindowID commande;
        const wchar_t *fermer, *contenu;
    } cas[] = {
        {ID_ENGLISH, L"Close", L"Contents"},
        {ID_FRANCAIS, L"Fermer", L"Table des matières"},
        {ID_ENGLISH, L"Close", L"Contents"},
    };
    for (const auto& c : cas) {
        commande(c.commande);
        // The toolkit's texts follow the program's language: Close becomes Fermer in French. The
        // third row shows that switching back to English undoes this.
        EXPECT_EQ(wxGetTranslation("Close"), wxString(c.fermer));
        EXPECT_EQ(wxGetTranslation("Contents"), wxString(c.contenu));
    }
}
