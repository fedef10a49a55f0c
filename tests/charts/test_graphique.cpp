/*
 * Tests the chart widget through the GraphiqueDeTest fixture, which provides the chart as
 * graphique and its parent window as cadre_parent. The checks cover the eight-colour palette, the
 * chart's state when created, the limit of four series, and which points are accepted or refused.
 * They also check that points are kept ordered by x, that clearing empties the points but keeps
 * the series, and that resetting the axes restores the default scales while leaving their texts
 * alone.
 */
#include "graphique_de_test.h"

#include "settings/dictionnaire.h"

#include <wx/tooltip.h>

#include <limits>
#include <vector>

namespace {

using Graphique = GraphiqueDeTest;

// Gathers the x of each point in the order the series stores them, so a test can compare both the
// set of abscissas and their order with one vector.
std::vector<std::int32_t> abscisses(const Tserie& serie)
{
    std::vector<std::int32_t> x;
    for (const auto& point : serie.points)
        x.push_back(point.first);
    return x;
}

} // namespace

TEST(Palette, HuitCouleurs)
{
    const std::array<wxColour, 8> p = palette();
    // Expected red, green and blue for each palette index; each colour is also checked to be fully
    // opaque (alpha 255).
    const unsigned char rvb[8][3] = {{128, 128, 128}, {255, 251, 240}, {0, 255, 255}, {192, 192, 192},
                                     {255, 0, 0},     {0, 0, 0},       {255, 255, 0}, {0, 255, 0}};
    for (std::size_t i = 0; i < p.size(); ++i)
        EXPECT_EQ(p[i], wxColour(rvb[i][0], rvb[i][1], rvb[i][2], 255)) << i;
}

TEST_F(Graphique, EtatDeCreation)
{
    EXPECT_EQ(graphique->GetName(), "Productions");
    EXPECT_EQ(graphique->nom, L"Productions");
    ASSERT_NE(graphique->GetToolTip(), nullptr);
    EXPECT_EQ(graphique->GetToolTip()->GetTip(), "Graphique des productions");
    EXPECT_TRUE(graphique->HasFlag(wxBORDER_SUNKEN));
    EXPECT_TRUE(graphique->HasFlag(wxFULL_REPAINT_ON_RESIZE));
    EXPECT_EQ(graphique->GetParent(), cadre_parent);

    EXPECT_FALSE(graphique->garde_fond);
    EXPECT_TRUE(graphique->donne_series().empty());
    EXPECT_EQ(graphique->couleur_fond, wxColour(192, 192, 192));
    EXPECT_EQ(graphique->couleur_axes, wxColour(255, 255, 0));
    EXPECT_EQ(graphique->couleur_ombre, wxColour(128, 128, 128));

    struct Cas
    {
        const Taxe& axe;
        const wchar_t* titre;
    };
    // Both axes start with the same scale (step 10, from 0 to 100) and differ only in their title.
    for (const Cas& c : {Cas{graphique->axe_x, L"Abscisse"}, Cas{graphique->axe_y, L"Ordonnée"}}) {
        EXPECT_EQ(c.axe.titre, c.titre);
        EXPECT_EQ(c.axe.unite, L"unité");
        EXPECT_EQ(c.axe.pas, 10);
        EXPECT_EQ(c.axe.maxi, 100);
        EXPECT_EQ(c.axe.mini, 0);
    }
}

TEST_F(Graphique, QuatreSeriesAuPlus)
{
    // The first four series take the first four palette colours; the fifth call returns false and
    // must leave the count at four.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(graphique->ajoute_serie(L"S" + std::to_wstring(i), palette()[i]));
    EXPECT_FALSE(graphique->ajoute_serie(L"cinquième", palette()[4]));
    ASSERT_EQ(graphique->donne_series().size(), 4u);
    EXPECT_EQ(graphique->donne_series()[3].nom, L"S3");
    EXPECT_EQ(graphique->donne_series()[3].couleur, palette()[3]);
}

TEST_F(Graphique, SerieSansNom)
{
    // "sans titre" has no English entry: the same text in both languages.
    for (std::int32_t langue : {0, 1}) {
        graphique->langue = langue;
        EXPECT_TRUE(graphique->ajoute_serie(L"", palette()[5]));
        EXPECT_EQ(graphique->donne_series().back().nom, L"sans titre");
    }
}

TEST_F(Graphique, PointsAcceptesEtRefuses)
{
    ASSERT_TRUE(graphique->ajoute_serie(L"Defaut", palette()[5]));
    struct Cas
    {
        std::int32_t s, x;
        bool accepte;
    };
    // With one series, x from the int32 minimum up to 9999 is accepted, and 10000 or more is
    // refused. A series index of 1 or -1 is out of range and refused too.
    const Cas cas[] = {
        {0, 0, true},      {0, 9999, true},  {0, -5, true},  {0, std::numeric_limits<std::int32_t>::min(), true},
        {0, 10000, false}, {0, 12345, false}, {1, 0, false}, {-1, 0, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(graphique->fixe_point(c.s, c.x, 1.5f), c.accepte) << c.s << " " << c.x;
    // Refused points leave no trace, and the accepted ones come back in ascending x with the
    // minimum first.
    EXPECT_EQ(abscisses(graphique->donne_series()[0]),
              (std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::min(), -5, 0, 9999}));
}

TEST_F(Graphique, PointsRangesEnXDerniereValeurGardee)
{
    ASSERT_TRUE(graphique->ajoute_serie(L"Defaut", palette()[5]));
    ASSERT_TRUE(graphique->ajoute_serie(L"Autre", palette()[4]));
    // Points are given out of order, as 7, 2, 9, 4. Setting x 2 a second time replaces its value
    // rather than adding a fifth point.
    for (std::int32_t x : {7, 2, 9, 4})
        ASSERT_TRUE(graphique->fixe_point(0, x, static_cast<float>(x)));
    ASSERT_TRUE(graphique->fixe_point(0, 2, 0.1f));
    const Tserie& serie = graphique->donne_series()[0];
    EXPECT_EQ(abscisses(serie), (std::vector<std::int32_t>{2, 4, 7, 9}));
    // The last y set at x 2, widened from single precision.
    EXPECT_EQ(serie.points.at(2), static_cast<double>(0.1f));
    // A point goes only to the series whose index it names.
    EXPECT_TRUE(graphique->donne_series()[1].points.empty());
}

TEST_F(Graphique, EffacerGardeLesSeries)
{
    ASSERT_TRUE(graphique->ajoute_serie(L"Defaut", palette()[5]));
    ASSERT_TRUE(graphique->ajoute_serie(L"Autre", palette()[4]));
    ASSERT_TRUE(graphique->fixe_point(0, 1, 2.0f));
    ASSERT_TRUE(graphique->fixe_point(1, 3, 4.0f));
    // efface_points empties every series but keeps each one's name and colour.
    graphique->efface_points();
    ASSERT_EQ(graphique->donne_series().size(), 2u);
    for (const Tserie& serie : graphique->donne_series())
        EXPECT_TRUE(serie.points.empty());
    EXPECT_EQ(graphique->donne_series()[1].nom, L"Autre");
    EXPECT_EQ(graphique->donne_series()[1].couleur, palette()[4]);
    // Points can be set again afterwards.
    EXPECT_TRUE(graphique->fixe_point(0, 1, 5.0f));

    // The scales of a curve gone go back to a new chart's, the titles stay.
    graphique->axe_x = {876, L"heures ", L"  876 par graduation", 8760, 0, 1};
    graphique->axe_y = {500, L"Puissance", L"W", 3000, -500, 3};
    graphique->remet_les_echelles();
    for (const Taxe* axe : {&graphique->axe_x, &graphique->axe_y}) {
        EXPECT_EQ(axe->pas, 10);
        EXPECT_EQ(axe->maxi, 100);
        EXPECT_EQ(axe->mini, 0);
        EXPECT_EQ(axe->facteur, 1);
    }
    // A unit text that described the old graduation still survives the reset unchanged.
    EXPECT_EQ(graphique->axe_x.unite, L"  876 par graduation");
    EXPECT_EQ(graphique->axe_y.titre, L"Puissance");
}
