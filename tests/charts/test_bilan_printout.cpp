#include "charts/bilan_printout.h"

#include "support/affichage_rapport.h"

#include "presentation/textes.h"
#include "core/periode.h"
#include "settings/dictionnaire.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <memory>

namespace {

// A printout that also keeps what it writes, cell by cell.
class BilanEnregistre : public BilanPrintout
{
public:
    using BilanPrintout::BilanPrintout;
    void ecrit_cellule(const std::wstring& texte, std::int32_t colonne, std::int32_t ligne) override
    {
        ecrits.push_back({texte, {colonne, ligne}});
        BilanPrintout::ecrit_cellule(texte, colonne, ligne);
    }
    std::vector<Texte_place> ecrits;
};

// A printout drawing into a bitmap as the preview does at 100 %: an A4 page
// at 600 dpi shown on a 96-dpi screen.
struct BilanDeTest : ::testing::Test
{
    void SetUp() override
    {
        langue_courante = 0;
        document_courant = Document_PV();
        // 10:00 GMT on 1 March of year 20, one day, every 6 hours, one hour east.
        document_courant.debut = Date_PV(0, 10, 1, 3, 20);
        document_courant.duree = Date_duree_PV(0, 0, 1, 0, 0);
        document_courant.increment = Date_duree_PV(0, 6, 0, 0, 0);
        base_site_et_date::decalage = 1;
        base_site_et_date::longitude = 0;
        base_site_et_date::heure_ete = false;
    }

    void TearDown() override
    {
        if (bilan)
            bilan->SetDC(nullptr);
        langue_courante = 0;
        document_courant = Document_PV();
        base_site_et_date::decalage = 0;
        base_site_et_date::longitude = 0;
        base_site_et_date::heure_ete = false;
    }

    // The printout is made from the settings in force at this call.
    void dessine_sur(int largeur, int hauteur, int largeur_page_imprimante = 4961, int ppp_imprimante = 600)
    {
        Document_PV document = document_courant;
        document.lit_site_commun();
        bilan = std::make_unique<BilanEnregistre>("Prévisualisation", document);
        image = wxBitmap(largeur, hauteur, 24);
        dc.SelectObject(image);
        bilan->SetDC(&dc);
        bilan->SetPageSizePixels(largeur_page_imprimante, largeur_page_imprimante * 297 / 210);
        bilan->SetPPIPrinter(ppp_imprimante, ppp_imprimante);
        bilan->SetPPIScreen(96, 96);
    }

    wxImage image_dessinee()
    {
        dc.SelectObject(wxNullBitmap);
        wxImage copie = image.ConvertToImage();
        dc.SelectObject(image);
        return copie;
    }

    std::unique_ptr<BilanEnregistre> bilan;
    wxBitmap image;
    wxMemoryDC dc;
};

// Whether a pixel of the rectangle is darker than the page's background.
bool encre_dans(const wxImage& im, int x0, int y0, int x1, int y1)
{
    for (int y = std::max(y0, 0); y < std::min(y1, im.GetHeight()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, im.GetWidth()); ++x)
            if (im.GetRed(x, y) < 160 && im.GetGreen(x, y) < 160 && im.GetBlue(x, y) < 160)
                return true;
    return false;
}

} // namespace

TEST_F(BilanDeTest, PageEntiere)
{
    // What the page must show, from the settings of the moment.
    const std::vector<Date_PV> instants = echantillons_periode(
        document_courant.debut, document_courant.duree, document_courant.increment);
    ASSERT_EQ(instants.size(), 5u);
    std::vector<std::wstring> puissances, incidences;
    for (const Date_PV& t : instants) {
        const Mesure_PV m = puissance_instant(t, document_courant.panneau);
        puissances.push_back(texte_tronque(m.puissance));
        incidences.push_back(texte_tronque(m.incidence));
    }
    const double energie =
        production_periode(document_courant.debut, document_courant.duree, document_courant.panneau);

    dessine_sur(794, 1123);
    // Edits after the printout was made change nothing in it.
    document_courant.increment = Date_duree_PV(0, 1, 0, 0, 0);
    document_courant.panneau.azimut = 90;
    base_site_et_date::decalage = 4;
    base_site_et_date::longitude = 60;

    bilan->OnPreparePrinting();
    EXPECT_EQ(bilan->nb_pages, 1);
    EXPECT_TRUE(bilan->HasPage(1));
    EXPECT_FALSE(bilan->HasPage(2));
    int mini = 0, maxi = 0, de = 0, a = 0;
    bilan->GetPageInfo(&mini, &maxi, &de, &a);
    EXPECT_EQ((std::vector<int>{mini, maxi, de, a}), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_GE(bilan->lignes_utiles(), 50); // an A4 page on the screen

    ASSERT_TRUE(bilan->OnPrintPage(1));
    std::vector<Texte_place> attendus = {
        {L"PAGE  1", {2, 3}}, {L"Puissance", {2, 4}}, {L"Incidence", {12, 4}},
        {L"heur", {22, 4}},   {L"jour", {27, 4}},     {L"mois", {32, 4}},
    };
    // Legal time: 11:00, 17:00, 23:00 on 1 March, 05:00 and 11:00 on 2 March.
    const wchar_t* heures[] = {L"11", L"17", L"23", L" 5", L"11"};
    const wchar_t* jours[] = {L" 1", L" 1", L" 1", L" 2", L" 2"};
    for (std::int32_t k = 0; k < 5; ++k) {
        const std::int32_t ligne = 6 + k;
        attendus.push_back({puissances[std::size_t(k)], {2, ligne}});
        attendus.push_back({incidences[std::size_t(k)], {12, ligne}});
        attendus.push_back({heures[k], {22, ligne}});
        attendus.push_back({jours[k], {27, ligne}});
        attendus.push_back({L" 3", {32, ligne}});
    }
    attendus.push_back(
        {L"Production sur la période" + formate_reel(L" = %6.1f", energie / 1000.0) + L" kWh", {2, 11}});
    EXPECT_EQ(bilan->ecrits, attendus);
    // 23:00 in March: no light.
    EXPECT_EQ(bilan->ecrits[6 + 2 * 5].texte, L" 0");
    EXPECT_EQ(bilan->ecrits[6 + 2 * 5 + 1].texte, L"-1");
    // The class-wide values are the edited ones again.
    EXPECT_EQ(base_site_et_date::decalage, 4);
    EXPECT_EQ(base_site_et_date::longitude, 60);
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
    // Title on row 3, titles on row 4, samples on rows 6 to 10, energy on 11.
    for (int ligne : {3, 4, 6, 10, 11})
        EXPECT_TRUE(encre_dans(im, 2 * w, ligne * h, 12 * w, (ligne + 1) * h)) << ligne;
    // Rows 0 to 2, row 5 and the rows after the energy stay blank, and so
    // does the right group, which this page does not reach.
    for (int ligne : {1, 2, 5, 12, 30})
        EXPECT_FALSE(encre_dans(im, 2 * w, ligne * h + 2, 70 * w, (ligne + 1) * h - 2)) << ligne;
    EXPECT_FALSE(encre_dans(im, 37 * w, 6 * h, 70 * w, 11 * h));
    // The month column of the first sample, and nothing left of the table.
    EXPECT_TRUE(encre_dans(im, 32 * w, 6 * h, 35 * w, 7 * h));
    EXPECT_FALSE(encre_dans(im, 3, 3 * h, 2 * w - 1, 12 * h));
}

TEST_F(BilanDeTest, SansContexte)
{
    BilanPrintout bilan("Impression", document_courant);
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
        // After the 6 titles, 5 texts a sample, then the energy on page 3.
        const std::size_t fin = bilan->ecrits.size() - (page == 3 ? 1 : 0);
        std::vector<Cellule> cellules;
        for (std::size_t k = 6; k < fin; k += 5)
            cellules.push_back(bilan->ecrits[k].cellule);
        const std::vector<Cellule> attendues =
            page < 3 ? std::vector<Cellule>{{37, 4}, {37, 5}} : std::vector<Cellule>{{37, 4}};
        EXPECT_EQ(cellules, attendues) << page;
    }
    EXPECT_EQ(bilan->ecrits.back().cellule, (Cellule{37, 5})); // the energy line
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
