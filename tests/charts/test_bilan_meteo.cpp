#include "charts/bilan_printout.h"

#include "bilan_enregistre.h"

#include "charts/previsualisation.h"
#include "support/apercus.h"

#include "presentation/textes.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/frame.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// n hours of a made-up weather table and its 12 months, with a caption of
// one short line: what the printout is given, independent of any file.
Rapport_meteo rapport_a_la_main(std::size_t n, std::int32_t langue)
{
    Rapport_meteo r;
    for (std::size_t i = 0; i < n; ++i)
        r.tableau.echantillons.push_back(
            {99999.9 - double(i), 1000.4, -12.34, std::int32_t(i % 24), std::int32_t(1 + i / 24), 1});
    r.tableau.parts = Parts_bilan::mois;
    r.tableau.bilans.periode = {1700, 1500.04, 1300.04, 1300.04, 0.7654};
    for (std::int32_t m = 1; m <= 12; ++m)
        r.tableau.bilans.parts.push_back({23, m, 0, {0, 0, 100.04 + m, 0, 0}});
    r.legende = {{L"essai.hdyn", L""}, {L"pvgis.csv", L" \u2014 "}, {L"perez", L", "}};
    r.langue = langue;
    return r;
}

// A page as the preview draws it at 100 %: A4 at 600 dpi on a 96-dpi screen.
struct BilanMeteo : ::testing::Test
{
    void dessine(Rapport_meteo rapport)
    {
        bilan = std::make_unique<BilanEnregistre>("Prévisualisation", Document_PV(), std::move(rapport));
        image = wxBitmap(794, 1123, 24);
        dc.SelectObject(image);
        bilan->SetDC(&dc);
        bilan->SetPageSizePixels(4961, 4961 * 297 / 210);
        bilan->SetPPIPrinter(600, 600);
        bilan->SetPPIScreen(96, 96);
    }
    void TearDown() override
    {
        if (bilan)
            bilan->SetDC(nullptr);
    }
    wxImage image_dessinee() { return copie_dessinee(dc, image); }

    std::unique_ptr<BilanEnregistre> bilan;
    wxBitmap image;
    wxMemoryDC dc;
};

} // namespace

TEST_F(BilanMeteo, ChaquePageEcritCeQueDitLaMiseEnPage)
{
    for (const std::int32_t langue : {0, 1}) {
        SCOPED_TRACE(langue);
        // A whole page of samples, then 5 more: the months run past them.
        const Rapport_meteo rapport = rapport_a_la_main(0, langue);
        dessine(rapport);
        bilan->OnPreparePrinting();
        const std::int32_t l = bilan->lignes_utiles();
        ASSERT_GE(l, 50); // an A4 page on the screen
        // The caption of one line: the page number on row 3.
        ASSERT_EQ(bilan->marge_haute, 3);
        const std::size_t n = std::size_t(2 * (l - 3) + 5);
        dessine(rapport_a_la_main(n, langue));
        bilan->OnPreparePrinting();
        ASSERT_EQ(bilan->lignes_utiles(), l);
        // Page 1 full; page 2: 5 samples in its left group, then the
        // energy, the title and 12 months below them.
        EXPECT_EQ(bilan->nb_pages, 2);
        EXPECT_FALSE(bilan->HasPage(3));
        const Tableau_rapport_meteo& tableau = rapport_a_la_main(n, langue).tableau;
        for (int page = 1; page <= 2; ++page) {
            bilan->ecrits.clear();
            ASSERT_TRUE(bilan->OnPrintPage(page));
            ASSERT_FALSE(bilan->ecrits.empty());
            // The caption at its cell, on one line.
            EXPECT_EQ(bilan->legende, (std::vector<Texte_place>{{L"essai.hdyn \u2014 pvgis.csv, perez", {2, 1}}}));
            EXPECT_EQ(bilan->ecrits, textes_page_meteo(page, tableau, l, langue)) << page;
        }
        // The last month's line, on page 2 at the 16th row after the samples' first (row 7).
        const Texte_place decembre = bilan->ecrits.back();
        EXPECT_EQ(decembre, (Texte_place{langue == 0 ? L" 112,0 kWh" : L" 112.0 kWh", {18, 7 + 5 + 2 + 11}}));
        const std::wstring energie = langue == 0 ? L"Production AC sur la période" : L"AC yield over this period";
        EXPECT_NE(std::find_if(bilan->ecrits.begin(), bilan->ecrits.end(),
                               [&](const Texte_place& t) {
                                   return t.texte.rfind(energie, 0) == 0 && t.cellule == Cellule{2, 12};
                               }),
                  bilan->ecrits.end());
    }
}

TEST_F(BilanMeteo, EncreALaPlaceDesCellules)
{
    // Three hours: the names on row 4, the units on 5, the hours on rows
    // 7 to 9; the energy on row 10, the months' title on 11, January to
    // December on 12 to 23.
    dessine(rapport_a_la_main(3, 0));
    bilan->OnPreparePrinting();
    ASSERT_EQ(bilan->nb_pages, 1);
    ASSERT_TRUE(bilan->OnPrintPage(1));
    const wxImage im = image_dessinee();

    const wxSize cellule = cellule_de(dc);
    const int w = cellule.x, h = cellule.y;
    ASSERT_GT(w, 0);

    for (int ligne : {1, 3, 4, 5, 7, 9, 10, 11, 12, 23})
        EXPECT_TRUE(encre_dans(im, 2 * w, ligne * h, 12 * w, (ligne + 1) * h)) << ligne;
    for (int ligne : {0, 2, 6, 24, 40})
        EXPECT_FALSE(encre_dans(im, 2 * w, ligne * h + 2, 70 * w, (ligne + 1) * h - 2)) << ligne;
    // Each of the six columns of a sample, below its title: the first
    // sample's row is under the titles, not beside them.
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(encre_dans(im, (2 + colonnes_meteo[k]) * w, 7 * h, (2 + colonnes_meteo[k] + 4) * w, 8 * h)) << k;
        EXPECT_TRUE(encre_dans(im, (2 + colonnes_titres_meteo[k]) * w, 4 * h, (2 + colonnes_titres_meteo[k] + 3) * w,
                               5 * h))
            << k;
    }
    // The right group holds nothing: neither samples nor titles (the left
    // group's "mois" may reach its edge, never its first title at 41).
    EXPECT_FALSE(encre_dans(im, 39 * w, 3 * h + 2, 70 * w, 10 * h - 2));
    // The energy line reaches well past one group's width.
    EXPECT_TRUE(encre_dans(im, 40 * w, 10 * h, 70 * w, 11 * h));
}

TEST(ApercuMeteo, LesPagesEtLesTitresDuRapportMeteo)
{
    // A year hourly would take 75 pages in the clear sky; the three hours
    // of the weather report given take one, in English.
    Document_PV annee;
    annee.debut = Date_PV(0, 0, 1, 1, 23);
    annee.duree = Date_duree_PV(0, 0, 0, 12, 0);
    annee.increment = Date_duree_PV(0, 1, 0, 0, 0);
    auto* parent = new wxFrame(nullptr, wxID_ANY, "parent");
    ASSERT_TRUE(ouvre_previsualisation(parent, annee, wxPrintData(), rapport_a_la_main(3, 1)));
    wxPreviewFrame* cadre = cadre_apercu();
    ASSERT_NE(cadre, nullptr);
    EXPECT_EQ(cadre->GetTitle(), "Report");
    wxPrintPreviewBase* apercu = cadre->GetControlBar()->GetPrintPreview();
    EXPECT_EQ(apercu->GetPrintout()->GetTitle(), "Preview");
    EXPECT_EQ(apercu->GetPrintoutForPrinting()->GetTitle(), "Print");
    EXPECT_EQ(apercu->GetMaxPage(), 1);
    ferme_apercus();
    parent->Destroy();
    wxTheApp->ProcessIdle();
}

TEST_F(BilanMeteo, LesTitresDesDeuxGroupesAuDessusDeLeursHeures)
{
    // A full page: each group's names on row 4, units on row 5, nothing on
    // row 6, its first hour on row 7; the left group's last title ends
    // before the right group's first.
    for (const std::int32_t langue : {0, 1}) {
        SCOPED_TRACE(langue);
        dessine(rapport_a_la_main(200, langue));
        bilan->OnPreparePrinting();
        ASSERT_TRUE(bilan->OnPrintPage(1));
        const wxImage im = image_dessinee();
        const wxSize cellule = cellule_de(dc);
        const int w = cellule.x, h = cellule.y;
        for (const int bord : {2, 37}) {
            EXPECT_TRUE(encre_dans(im, bord * w, 4 * h, (bord + 34) * w, 5 * h)) << bord;
            EXPECT_TRUE(encre_dans(im, bord * w, 5 * h, (bord + 20) * w, 6 * h)) << bord;
            EXPECT_FALSE(encre_dans(im, bord * w, 6 * h + 2, (bord + 34) * w, 7 * h - 2)) << bord;
            EXPECT_TRUE(encre_dans(im, bord * w, 7 * h, (bord + 34) * w, 8 * h)) << bord;
        }
        // Each title ends before the next one starts, in the table's font;
        // "mois" or "month" before the right group's "AC".
        const wchar_t* const titres[2][6] = {{L"AC", L"POA", L"Tcel", L"heure", L"jour", L"mois"},
                                             {L"AC", L"POA", L"Tcel", L"hour", L"day", L"month"}};
        const auto fin = [&](int k, int bord) {
            wxCoord largeur = 0, hauteur = 0;
            dc.GetTextExtent(titres[langue][k], &largeur, &hauteur);
            return (bord + colonnes_titres_meteo[k]) * w + largeur;
        };
        // A blank of half a cell at least, so that the words read apart.
        for (int k = 0; k < 5; ++k)
            EXPECT_LT(fin(k, 2) + w / 2, (2 + colonnes_titres_meteo[k + 1]) * w) << titres[langue][k];
        EXPECT_LT(fin(5, 2) + w / 2, (37 + colonnes_titres_meteo[0]) * w);
    }
}
