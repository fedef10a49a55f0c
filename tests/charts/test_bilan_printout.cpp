#include "charts/bilan_printout.h"

#include "bilan_enregistre.h"

#include "support/site_commun.h"
#include "support/affichage_rapport.h"

#include "presentation/textes.h"
#include "core/periode.h"
#include "settings/dictionnaire.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cmath>
#include <memory>

namespace {

// A printout drawing into a bitmap as the preview does at 100 %: an A4 page
// at 600 dpi shown on a 96-dpi screen.
struct BilanDeTest : ::testing::Test
{
    // The settings a printout is made from.
    Document_PV reglages;

    void SetUp() override
    {
        // 10:00 GMT on 1 March of year 20, one day, every 6 hours, one hour east.
        reglages.debut = Date_PV(0, 10, 1, 3, 20);
        reglages.duree = Date_duree_PV(0, 0, 1, 0, 0);
        reglages.increment = Date_duree_PV(0, 6, 0, 0, 0);
        reglages.decalage = 1;
        reglages.longitude = 0;
        reglages.heure_ete = false;
        reglages.panneau.nature = 1; // monocrystalline, as the caption's names say
    }

    void TearDown() override
    {
        if (bilan)
            bilan->SetDC(nullptr);
    }

    // The printout is made from the settings in force at this call.
    void dessine_sur(int largeur, int hauteur, int largeur_page_imprimante = 4961, int ppp_imprimante = 600)
    {
        bilan = std::make_unique<BilanEnregistre>("Prévisualisation", reglages, 0, noms);
        image = wxBitmap(largeur, hauteur, 24);
        dc.SelectObject(image);
        bilan->SetDC(&dc);
        bilan->SetPageSizePixels(largeur_page_imprimante, largeur_page_imprimante * 297 / 210);
        bilan->SetPPIPrinter(ppp_imprimante, ppp_imprimante);
        bilan->SetPPIScreen(96, 96);
    }

    wxImage image_dessinee() { return copie_dessinee(dc, image); }

    // The caption of the settings of SetUp, written out: the panel's 20 m²
    // of monocrystalline cells at 20 % make 4 kWp.
    const Noms_rapport noms{L"essai.hdyn", L"Monocristallin"};
    const std::vector<std::wstring> legende = {
        L"essai.hdyn \u2014 Latitude 45°, Longitude 0°, Décalage 1 h, Heure d'été Inactive",
        L"Azimut 180°, Pendage 30°, Surface 20 m², Monocristallin, 4 kWc",
        L"Début de mesure h 11 j 1 m 3 a 20, Durée de mesure j 1, Incrément h 6"};

    // The top margin of a caption of n lines: rows 1 to r, a blank row,
    // then the page number on row r + 2; r the rows of the table's font the
    // lines of the caption's take.
    int marge_haute_pour(std::size_t n)
    {
        const int h_legende = hauteur_legende(dc), h = cellule_de(dc).y;
        return int(std::ceil(double(n) * h_legende / h - 1e-9)) + 2;
    }

    std::unique_ptr<BilanEnregistre> bilan;
    wxBitmap image;
    wxMemoryDC dc;
};

} // namespace

TEST_F(BilanDeTest, PageEntiere)
{
    // What the page must show, from the settings of the moment.
    const std::vector<Date_PV> instants = echantillons_periode(
        reglages.debut, reglages.duree, reglages.increment);
    ASSERT_EQ(instants.size(), 5u);
    std::vector<std::wstring> puissances, incidences;
    for (const Date_PV& t : instants) {
        const Production_ciel_clair m = puissance_instant(reglages, t, reglages.panneau);
        puissances.push_back(texte_tronque(m.puissance));
        incidences.push_back(texte_tronque(m.incidence));
    }
    const double energie =
        production_periode(reglages, reglages.debut, reglages.duree, reglages.panneau);

    dessine_sur(794, 1123);
    // Edits after the printout was made change nothing in it.
    reglages.increment = Date_duree_PV(0, 1, 0, 0, 0);
    reglages.panneau.azimut = 90;
    reglages.decalage = 4;
    reglages.longitude = 60;

    bilan->OnPreparePrinting();
    EXPECT_EQ(bilan->nb_pages, 1);
    EXPECT_TRUE(bilan->HasPage(1));
    EXPECT_FALSE(bilan->HasPage(2));
    int mini = 0, maxi = 0, de = 0, a = 0;
    bilan->GetPageInfo(&mini, &maxi, &de, &a);
    EXPECT_EQ((std::vector<int>{mini, maxi, de, a}), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_GE(bilan->lignes_utiles(), 50); // an A4 page on the screen

    ASSERT_TRUE(bilan->OnPrintPage(1));
    // The caption in the top margin from row 1: an A4 page across holds
    // each of its three lines whole.
    ASSERT_EQ(bilan->legende.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(bilan->legende[k], (Texte_place{legende[k], {2, 1}})) << k;
    // The page number below it and a blank row.
    const std::int32_t m = marge_haute_pour(3);
    EXPECT_EQ(bilan->marge_haute, m);
    std::vector<Texte_place> attendus = {
        {L"PAGE  1", {2, m}}, {L"Puissance", {2, m + 1}}, {L"Incidence", {12, m + 1}},
        {L"heur", {22, m + 1}},   {L"jour", {27, m + 1}},     {L"mois", {32, m + 1}},
    };
    // Legal time: 11:00, 17:00, 23:00 on 1 March, 05:00 and 11:00 on 2 March.
    const wchar_t* heures[] = {L"11", L"17", L"23", L" 5", L"11"};
    const wchar_t* jours[] = {L" 1", L" 1", L" 1", L" 2", L" 2"};
    for (std::int32_t k = 0; k < 5; ++k) {
        const std::int32_t ligne = m + 3 + k;
        attendus.push_back({puissances[std::size_t(k)], {2, ligne}});
        attendus.push_back({incidences[std::size_t(k)], {12, ligne}});
        attendus.push_back({heures[k], {22, ligne}});
        attendus.push_back({jours[k], {27, ligne}});
        attendus.push_back({L" 3", {32, ligne}});
    }
    attendus.push_back(
        {L"Production sur la période" + formate_reel(L" = %6.1f", energie / 1000.0) + L" kWh", {2, m + 8}});
    EXPECT_EQ(bilan->ecrits, attendus);
    // 23:00 in March: no light.
    EXPECT_EQ(bilan->ecrits[6 + 2 * 5].texte, L" 0");
    EXPECT_EQ(bilan->ecrits[6 + 2 * 5 + 1].texte, L"-1");
    // Printing left the edited settings as they are.
    EXPECT_EQ(reglages.decalage, 4);
    EXPECT_EQ(reglages.longitude, 60);
}

TEST_F(BilanDeTest, EncreALaPlaceDesCellules)
{
    dessine_sur(794, 1123);
    bilan->OnPreparePrinting();
    ASSERT_TRUE(bilan->OnPrintPage(1));
    const wxImage im = image_dessinee();

    wxCoord largeur = 0, hauteur = 0;
    dc.GetTextExtent(L"QQQMMMWWWChiffres Lettres AQlWX0123456", &largeur, &hauteur);
    const int w = largeur / 38, h = hauteur;
    ASSERT_GT(w, 0);
    // The user scale is about 1: a logical unit is a pixel of the bitmap.
    double sx = 0, sy = 0;
    dc.GetUserScale(&sx, &sy);
    ASSERT_NEAR(sx, 1.0, 1e-3);

    // Background everywhere but the frame and the texts.
    EXPECT_EQ(im.GetRed(400, 1000), 254);
    EXPECT_EQ(im.GetGreen(400, 1000), 255);
    // The caption's three lines from row 1, each a line of its font below
    // the one before; the title on row m, titles on m + 1, samples on m + 3
    // to m + 7, energy on m + 8.
    const int m = marge_haute_pour(3), hl = hauteur_legende(dc);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(encre_dans(im, 2 * w, h + k * hl, 12 * w, h + (k + 1) * hl)) << k;
    for (int ligne : {m, m + 1, m + 3, m + 7, m + 8})
        EXPECT_TRUE(encre_dans(im, 2 * w, ligne * h, 12 * w, (ligne + 1) * h)) << ligne;
    // Row 0, the rows between the caption and the title, row m + 2 and the
    // rows after the energy stay blank, and so does the right group, which
    // this page does not reach.
    EXPECT_FALSE(encre_dans(im, 2 * w, 2, 70 * w, h - 2));
    EXPECT_FALSE(encre_dans(im, 2 * w, h + 3 * hl + 2, 70 * w, m * h - 2));
    for (int ligne : {m + 2, m + 9, 30})
        EXPECT_FALSE(encre_dans(im, 2 * w, ligne * h + 2, 70 * w, (ligne + 1) * h - 2)) << ligne;
    EXPECT_FALSE(encre_dans(im, 37 * w, (m + 3) * h, 70 * w, (m + 8) * h));
    // The month column of the first sample, and nothing left of the table.
    EXPECT_TRUE(encre_dans(im, 32 * w, (m + 3) * h, 35 * w, (m + 4) * h));
    EXPECT_FALSE(encre_dans(im, 3, 3 * h, 2 * w - 1, (m + 9) * h));
}

TEST_F(BilanDeTest, SansContexte)
{
    BilanPrintout bilan("Impression", reglages, 0);
    EXPECT_EQ(bilan.lignes_par_page(), 1);
    EXPECT_EQ(bilan.lignes_utiles(), -7);
    EXPECT_TRUE(bilan.HasPage(1));
    EXPECT_FALSE(bilan.HasPage(2));
    bilan.prepare_page();
    EXPECT_FALSE(bilan.OnPrintPage(1));
    // Without a context a page holds two samples.
    bilan.OnPreparePrinting();
    EXPECT_EQ(bilan.nb_pages, 3);
}

TEST_F(BilanDeTest, PageTropPetite)
{
    // 60 pixels high: fewer than 10 rows, so L is below 2.
    dessine_sur(700, 60);
    bilan->OnPreparePrinting();
    ASSERT_LT(bilan->lignes_utiles(), 2);
    ASSERT_EQ(bilan->nb_pages, 3);
    for (int page = 1; page <= 3; ++page) {
        bilan->ecrits.clear();
        ASSERT_TRUE(bilan->OnPrintPage(page));
        // After the 6 titles, 5 texts a sample, then the energy on page 3;
        // both samples at the top of the right group, below the caption.
        const std::int32_t m = bilan->marge_haute;
        const std::size_t fin = bilan->ecrits.size() - (page == 3 ? 1 : 0);
        std::vector<Cellule> cellules;
        for (std::size_t k = 6; k < fin; k += 5)
            cellules.push_back(bilan->ecrits[k].cellule);
        const std::vector<Cellule> attendues =
            page < 3 ? std::vector<Cellule>{{37, m + 1}, {37, m + 2}} : std::vector<Cellule>{{37, m + 1}};
        EXPECT_EQ(cellules, attendues) << page;
        EXPECT_FALSE(bilan->legende.empty());
    }
    EXPECT_EQ(bilan->ecrits.back().cellule, (Cellule{37, bilan->marge_haute + 2})); // the energy line
}

TEST_F(BilanDeTest, EchelleDuZoom)
{
    // The same page at 70 %: the scale follows, the rows do not.
    dessine_sur(794, 1123);
    bilan->prepare_page();
    const std::int32_t lignes = bilan->lignes_par_page();
    dessine_sur(556, 786);
    bilan->prepare_page();
    double sx = 0, sy = 0;
    dc.GetUserScale(&sx, &sy);
    EXPECT_NEAR(sx, 0.7, 1e-3);
    EXPECT_NEAR(sy, 0.7, 1e-3);
    EXPECT_NEAR(bilan->lignes_par_page(), lignes, 1);
}

TEST_F(BilanDeTest, LaLegendeSurAutantDeLignesQueLaPageEnDemande)
{
    // Pages of every width at a scale of 1: A4 across and along, A5 across
    // and a strip. The caption takes as many lines as the room from its
    // cell to the right margin needs, none wider, nothing left out; the
    // table starts below it, on every page.
    const struct
    {
        int largeur, hauteur, largeur_imprimante;
    } cas[] = {{1123, 794, 7016}, {794, 1123, 4961}, {559, 794, 3496}, {256, 600, 1600}};
    // Twelve days hourly, 289 samples: a few pages.
    reglages.duree = Date_duree_PV(0, 0, 12, 0, 0);
    reglages.increment = Date_duree_PV(0, 1, 0, 0, 0);
    std::wstring tout;
    for (std::wstring ligne : legende) {
        const std::size_t periode = ligne.find(L"j 1, Incrément h 6");
        if (periode != std::wstring::npos)
            ligne.replace(periode, 18, L"j 12, Incrément h 1");
        for (const wchar_t c : ligne)
            if (c != L' ')
                tout += c;
    }
    std::size_t lignes_avant = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.largeur);
        dessine_sur(c.largeur, c.hauteur, c.largeur_imprimante);
        bilan->OnPreparePrinting();
        ASSERT_GE(bilan->nb_pages, 2);
        const wxSize cellule = cellule_de(dc);
        const int w = cellule.x, h = cellule.y, hl = hauteur_legende(dc);
        const double place = c.largeur - 4 * w;
        for (int page : {1, bilan->nb_pages}) {
            bilan->ecrits.clear();
            ASSERT_TRUE(bilan->OnPrintPage(page));
            ASSERT_GE(bilan->legende.size(), 3u);
            std::wstring lu;
            for (const Texte_place& l : bilan->legende) {
                EXPECT_EQ(l.cellule, (Cellule{2, 1}));
                EXPECT_LE(largeur_en_legende(dc, l.texte), place) << testing::PrintToString(l.texte);
                for (const wchar_t car : l.texte)
                    if (car != L' ')
                        lu += car;
            }
            EXPECT_EQ(lu, tout);
            // The page number below the caption's rows and a blank one.
            EXPECT_EQ(bilan->marge_haute, marge_haute_pour(bilan->legende.size()));
            EXPECT_EQ(bilan->ecrits.front(), (Texte_place{formate(L"PAGE %2lld", page), {2, bilan->marge_haute}}));
        }
        // Narrower pages, more lines.
        EXPECT_GE(bilan->legende.size(), lignes_avant);
        lignes_avant = bilan->legende.size();
        // Ink on the caption's lines from its cell, none past the right
        // margin (the page's frame aside), none above it or between it and
        // the page number.
        const wxImage im = image_dessinee();
        const int n = int(bilan->legende.size());
        EXPECT_TRUE(encre_dans(im, 2 * w, h, 2 * w + 40, h + hl));
        EXPECT_TRUE(encre_dans(im, 2 * w, h + (n - 1) * hl, c.largeur - 2 * w, h + n * hl));
        EXPECT_FALSE(encre_dans(im, c.largeur - 2 * w + 1, h, c.largeur - 3, h + n * hl));
        EXPECT_FALSE(encre_dans(im, 3, 2, c.largeur - 3, h - 1));
        EXPECT_FALSE(encre_dans(im, 3, h + n * hl + 1, c.largeur - 3, bilan->marge_haute * h - 1));
    }
    EXPECT_GT(lignes_avant, 3u); // the strip
}

TEST(ZoneDansLesMarges, LesMargesEnMillimetresSurLePapier)
{
    const struct
    {
        Zone_page papier;
        double largeur_mm, hauteur_mm;
        Marges_papier marges;
        Zone_page attendue;
    } cas[] = {
        // A4 in millimetres, the default 15 mm all round.
        {{0, 0, 210, 297}, 210, 297, {}, {15, 15, 180, 267}},
        // Two units a millimetre, the paper starting left of and above the
        // printable page's origin, as a printer with hard margins gives it.
        {{-10, -20, 420, 594}, 210, 297, {15, 20, 25, 30}, {20, 20, 340, 494}},
        // Margins wider than the paper: an empty zone, not a negative one.
        {{0, 0, 100, 100}, 100, 100, {60, 60, 60, 60}, {60, 60, 0, 0}},
        {{0, 0, 100, 100}, 100, 100, {150, 0, 0, 150}, {100, 0, 0, 0}},
        // No size in millimetres: the whole paper.
        {{0, 0, 794, 1123}, 0, 297, {}, {0, 0, 794, 1123}},
    };
    for (const auto& c : cas) {
        const Zone_page z = zone_dans_les_marges(c.papier, c.largeur_mm, c.hauteur_mm, c.marges);
        EXPECT_EQ((std::vector<double>{z.x, z.y, z.largeur, z.hauteur}),
                  (std::vector<double>{c.attendue.x, c.attendue.y, c.attendue.largeur, c.attendue.hauteur}));
    }
}

TEST_F(BilanDeTest, LeTexteResteDansLesMargesDeLaMiseEnPage)
{
    // An A4 page at 600 dpi shown at 100 % on a 96-dpi screen: 794 x 1123
    // pixels, 3.78 pixels a millimetre. The ink of the caption and of the
    // table starts at the margins, and stays inside them, on every page.
    reglages.duree = Date_duree_PV(0, 0, 12, 0, 0);
    reglages.increment = Date_duree_PV(0, 1, 0, 0, 0);
    const double pixels_par_mm = 794.0 / 210.0;
    for (int marge : {15, 25, 0}) {
        SCOPED_TRACE(marge);
        dessine_sur(794, 1123);
        bilan->SetPageSizeMM(210, 297);
        bilan->SetPaperRectPixels(wxRect(0, 0, 4961, 4961 * 297 / 210));
        if (marge != 15) {
            wxPageSetupDialogData mise_en_page;
            mise_en_page.SetMarginTopLeft(wxPoint(marge, marge));
            mise_en_page.SetMarginBottomRight(wxPoint(marge, marge));
            bilan->suit_la_mise_en_page(mise_en_page);
        }
        bilan->OnPreparePrinting();
        ASSERT_GE(bilan->nb_pages, 2);
        for (int page : {1, bilan->nb_pages}) {
            ASSERT_TRUE(bilan->OnPrintPage(page));
            const wxImage im = image_dessinee();
            // The page's frame is on its edge: from 3 pixels in, only text.
            const int bord = std::max(3, int(marge * pixels_par_mm) - 1);
            EXPECT_FALSE(encre_dans(im, 3, 3, bord, 1120)) << page;
            EXPECT_FALSE(encre_dans(im, 3, 3, 791, bord)) << page;
            EXPECT_FALSE(encre_dans(im, 794 - bord, 3, 791, 1120)) << page;
            EXPECT_FALSE(encre_dans(im, 3, 1123 - bord, 791, 1120)) << page;
            // And text close to the top-left margin: within 3 mm of it.
            const int pres = int((marge + 3) * pixels_par_mm);
            EXPECT_TRUE(encre_dans(im, bord, bord, pres, 1120)) << page;
            EXPECT_TRUE(encre_dans(im, bord, bord, 791, pres)) << page;
        }
    }
}
