/*
 * Tests the print command's preview window. Each test sets the period of the shared
 * document_courant and sends ID_IMPRESSION through the fixture's commande. It then reaches the
 * preview frame with cadre_apercu, and through the frame's control bar the wxPrintPreviewBase and
 * its two BilanPrintout objects, one shown and one for printing. The document and langue_courante
 * are globals the program also reads, so a test sets them before the command that reads them.
 * TearDown closes any preview still open before the base fixture's own teardown.
 */
#include "support/apercus.h"
#include "support/fenetre_de_test.h"
#include "support/sablier_observe.h"

#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "charts/bilan_printout.h"
#include "charts/previsualisation.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/cmndata.h>
#include <wx/print.h>

namespace {

// The main window with the print command at hand. A preview the toolkit
// cannot make would open a message box, which fails the test (no modal
// dialog may open unexpected in the tests).
class ApercuDeTest : public FenetreDeTest
{
protected:
    // Closing the previews first means a test that stops on a failed ASSERT still leaves no
    // preview frame for the next test.
    void TearDown() override
    {
        ferme_apercus();
        FenetreDeTest::TearDown();
    }

    // The preview is reached only through the frame's control bar, so the frame must be non-null
    // and fully built before this is called.
    static wxPrintPreviewBase* apercu(wxPreviewFrame* cadre) { return cadre->GetControlBar()->GetPrintPreview(); }

    // The start is the same in every test, so the number of samples and pages depends only on the
    // duration and the increment given here.
    void periode(const Date_duree_PV& duree, const Date_duree_PV& increment)
    {
        document_courant.debut = Date_PV(0, 0, 1, 6, 20);
        document_courant.duree = duree;
        document_courant.increment = increment;
    }
};

} // namespace

// Each case gives the language, the three expected titles (frame, shown printout, printed
// printout), the increment, and whether exactly one page is expected.
TEST_F(ApercuDeTest, OuvreLeRapport)
{
    const struct
    {
        std::int32_t langue;
        const wchar_t *titre, *apercu, *impression;
        Date_duree_PV increment;
        bool une_page;
    } cas[] = {
        {0, L"Rapport", L"Prévisualisation", L"Impression", Date_duree_PV(0, 1, 0, 0, 0), false},
        {1, L"Report", L"Preview", L"Print", Date_duree_PV(0, 1, 0, 0, 0), false},
        {0, L"Rapport", L"Prévisualisation", L"Impression", Date_duree_PV(), true}, // null increment
    };
    // Each pass opens its own preview and closes it at the end of the body, because cadre_apercu
    // must find no frame before the next command.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.titre);
        // The titles are chosen when the preview opens, so the language is set before the command:
        // 0 gives the French texts and 1 the English ones.
        langue_courante = c.langue;
        // Ten days hourly: 241 samples, more than one page of any A4.
        periode(Date_duree_PV(0, 0, 10, 0, 0), c.increment);
        commande(ID_IMPRESSION);

        wxPreviewFrame* cadre = cadre_apercu();
        ASSERT_NE(cadre, nullptr);
        EXPECT_EQ(cadre->GetTitle(), c.titre);
        EXPECT_EQ(cadre->GetParent(), fenetre);
        EXPECT_EQ(cadre->GetName(), "frame");
        EXPECT_TRUE(cadre->HasFlag(wxFRAME_FLOAT_ON_PARENT));
        EXPECT_TRUE(cadre->IsShown());

        wxPrintPreviewBase* a = apercu(cadre);
        ASSERT_TRUE(a->IsOk());
        // The preview must hold two distinct printouts of the report type: one draws the pages on
        // screen, the other is handed to the printer.
        auto* bilan = dynamic_cast<BilanPrintout*>(a->GetPrintout());
        auto* bilan_impression = dynamic_cast<BilanPrintout*>(a->GetPrintoutForPrinting());
        ASSERT_NE(bilan, nullptr);
        ASSERT_NE(bilan_impression, nullptr);
        EXPECT_NE(bilan, bilan_impression);
        EXPECT_EQ(bilan->GetTitle(), c.apercu);
        EXPECT_EQ(bilan_impression->GetTitle(), c.impression);
        // Page numbers are enabled so that the print dialog offers a range of pages.
        EXPECT_TRUE(a->GetPrintDialogData().GetEnablePageNumbers());
        // The way to the toolkit's print dialog.
        EXPECT_NE(dynamic_cast<wxButton*>(cadre->GetControlBar()->FindWindow(wxID_PREVIEW_PRINT)), nullptr);

        // Page 1 is rendered before the page count is compared with the printout's own nb_pages.
        // The last page is then rendered as well, so the count reaches a page that exists.
        ASSERT_TRUE(a->RenderPage(1));
        EXPECT_EQ(a->GetMaxPage(), bilan->nb_pages);
        // With a null increment the report fits on one page. Ten hourly days give 241 samples (10
        // × 24 steps plus the start), which need at least two.
        if (c.une_page)
            EXPECT_EQ(a->GetMaxPage(), 1);
        else
            EXPECT_GE(a->GetMaxPage(), 2);
        EXPECT_TRUE(a->RenderPage(a->GetMaxPage()));

        // The paper stays A4, whatever size the record holds.
        EXPECT_EQ(fenetre->donnees_impression->GetPaperId(), wxPAPER_A4);
        EXPECT_EQ(fenetre->donnees_impression->GetPaperSize(), wxSize(200, 500));
        EXPECT_EQ(a->GetPrintDialogData().GetPrintData().GetPaperId(), wxPAPER_A4);

        // Close(true) forces the close. Pending events and then idle processing are run so the
        // frame is really destroyed before cadre_apercu is asked again. The main window must also
        // be enabled again.
        cadre->Close(true);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        EXPECT_EQ(cadre_apercu(), nullptr);
        EXPECT_TRUE(fenetre->IsEnabled());
    }
}

// Shows that the printouts hold the report as it stood at the command. The expected table is
// computed from a copy of the document taken before the preview opens.
TEST_F(ApercuDeTest, GardeSesReglages)
{
    periode(Date_duree_PV(0, 0, 3, 0, 0), Date_duree_PV(0, 1, 0, 0, 0));
    document_courant.decalage = 1;
    document_courant.longitude = -10;
    document_courant.heure_ete = true;
    // The copy keeps the settings in force at the command, and the expected table is computed from
    // it.
    Document_PV reglages = document_courant;
    const Tableau_rapport attendu = calcule_tableau_rapport(reglages);

    commande(ID_IMPRESSION);
    wxPreviewFrame* cadre = cadre_apercu();
    ASSERT_NE(cadre, nullptr);

    // Every setting changes while the preview is open.
    document_courant.debut = Date_PV(0, 0, 1, 12, 20);
    document_courant.increment = Date_duree_PV(0, 5, 0, 0, 0);
    document_courant.panneau.azimut = 90;
    document_courant.panneau.latitude = -30;
    document_courant.decalage = -6;
    document_courant.longitude = 120;
    document_courant.heure_ete = false;

    wxPrintPreviewBase* a = apercu(cadre);
    ASSERT_TRUE(a->RenderPage(1));
    ASSERT_TRUE(a->RenderPage(a->GetMaxPage()));
    // Both printouts are checked because each holds its own table.
    for (wxPrintout* printout : {a->GetPrintout(), a->GetPrintoutForPrinting()}) {
        auto* bilan = dynamic_cast<BilanPrintout*>(printout);
        ASSERT_NE(bilan, nullptr);
        const Tableau_rapport& obtenu = bilan->tableau();
        ASSERT_EQ(obtenu.echantillons.size(), attendu.echantillons.size());
        for (std::size_t k = 0; k < obtenu.echantillons.size(); ++k) {
            const Echantillon_rapport &o = obtenu.echantillons[k], &e = attendu.echantillons[k];
            EXPECT_EQ(o.puissance, e.puissance) << k;
            EXPECT_EQ(o.incidence, e.incidence) << k;
            // Hour, day and month are compared as one vector, so a failure shows all three
            // together.
            EXPECT_EQ((std::vector<int>{o.heure, o.jour, o.mois}), (std::vector<int>{e.heure, e.jour, e.mois})) << k;
        }
        EXPECT_EQ(obtenu.energie, attendu.energie);
    }
    // The edits stay in force for the rest of the program.
    EXPECT_EQ(document_courant.decalage, -6);
    EXPECT_EQ(document_courant.longitude, 120);
    EXPECT_FALSE(document_courant.heure_ete);
}

TEST_F(ApercuDeTest, SablierJusquALaPremierePage)
{
    // The preview window shows once its pages are counted and the first drawn.
    periode(Date_duree_PV(0, 0, 10, 0, 0), Date_duree_PV(0, 1, 0, 0, 0));
    // The observer is tied to wxEVT_SHOW. The test expects it to report the busy state at the
    // frame's show, and wxIsBusy to be false once the command returns.
    SablierObserve sablier(wxEVT_SHOW);
    commande(ID_IMPRESSION);
    ASSERT_NE(cadre_apercu(), nullptr);
    EXPECT_TRUE(sablier.toujours_occupe());
    EXPECT_FALSE(wxIsBusy());
}
