#include "presentation/trace_graphique.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace {

constexpr double nan_ = std::numeric_limits<double>::quiet_NaN();
constexpr double infini = std::numeric_limits<double>::infinity();
constexpr std::int32_t int_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int_min = std::numeric_limits<std::int32_t>::min();

// The main window's chart at its usual size.
constexpr Ttaille ecran{560, 450};
const Tcadre cadre;

Taxe axe(std::int32_t pas, std::int32_t maxi, std::int32_t mini)
{
    Taxe a;
    a.pas = pas;
    a.maxi = maxi;
    a.mini = mini;
    return a;
}

void attend_point(Tpoint_logique obtenu, double x, double y)
{
    EXPECT_NEAR(obtenu.x, x, 1e-6);
    EXPECT_NEAR(obtenu.y, y, 1e-6);
}

} // namespace

// Beside Tpixel, for the test macros to find them.
static bool operator==(Tpixel a, Tpixel b)
{
    return a.x == b.x && a.y == b.y;
}

static std::ostream& operator<<(std::ostream& o, Tpixel p)
{
    return o << "(" << p.x << ", " << p.y << ")";
}

TEST(TraceGraphique, AxeNeuf)
{
    const Taxe a;
    EXPECT_EQ(a.pas, 1000);
    EXPECT_EQ(a.maxi, 10000);
    EXPECT_EQ(a.mini, 0);
    EXPECT_EQ(a.facteur, 1);
    EXPECT_TRUE(a.titre.empty());
    EXPECT_TRUE(a.unite.empty());
}

TEST(TraceGraphique, VersPixels)
{
    struct Cas
    {
        Tpoint_logique p;
        Ttaille taille;
        Tpixel attendu;
    };
    const int limite = static_cast<int>(limite_pixels);
    const Cas cas[] = {
        {{0, 0}, ecran, {0, 0}},
        {{10000, 10000}, ecran, {560, 450}},
        {{9600, 9000}, ecran, {537, 405}}, // 537.6: truncated
        {{1000, 2000}, ecran, {56, 90}},
        {{5300, 5500}, ecran, {296, 247}},
        {{5300, 5500}, {1120, 900}, {593, 495}},
        // Toward zero, not downward: -0.225 gives 0.
        {{-1000, -5}, ecran, {-56, 0}},
        // Whatever the point holds, the pixel is an int.
        {{nan_, -nan_}, ecran, {0, 0}},
        {{infini, -infini}, ecran, {limite, -limite}},
        {{1e300, -1e300}, ecran, {limite, -limite}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(vers_pixels(c.p, c.taille, cadre), c.attendu) << c.p.x << ", " << c.p.y;
}

TEST(TraceGraphique, NombreDeGraduations)
{
    struct Cas
    {
        std::int32_t pas, maxi, mini;
        std::int32_t attendu;
        std::int32_t pas_apres;
    };
    const Cas cas[] = {
        {10, 100, 0, 10, 10},
        {98, 987, 0, 10, 98},
        {2, 24, 0, 12, 2},
        {10, 150, 50, 10, 10},
        // A pas of 0 or below counts as 1 and stays 1.
        {0, 1, 0, 1, 1},
        {-5, 3, 0, 3, 1},
        // maxi below mini: negative count, truncated toward zero.
        {10, -30, 0, -3, 10},
        {0, -1, 0, -1, 1},
        {10, -5, 0, 0, 10},
        // Shorter than one pas, or no length at all: no whole graduation.
        {10, 5, 0, 0, 10},
        {10, 0, 0, 0, 10},
        // The span of the extreme limits does not fit in 32 bits.
        {1, int_max, int_min, int_max, 1},
        {1, int_min, int_max, int_min, 1},
        {2, int_max, int_min, int_max, 2},
    };
    for (const Cas& c : cas) {
        Taxe a = axe(c.pas, c.maxi, c.mini);
        EXPECT_EQ(nb_graduations(a), c.attendu) << c.pas << " " << c.maxi << " " << c.mini;
        EXPECT_EQ(a.pas, c.pas_apres) << c.pas << " " << c.maxi << " " << c.mini;
    }
}

TEST(TraceGraphique, BorneRameneDansLesAxes)
{
    const Taxe x = axe(10, 110, 10);
    const Taxe y = axe(10, 50, -50);
    struct Cas
    {
        std::int32_t x;
        double y;
        float x_attendu, y_attendu;
    };
    const Cas cas[] = {
        {60, 0, 50, 50},
        {10, -50, 0, 0},
        {110, 50, 100, 100},
        {60, 12.5, 50, 62.5},
        // Below mini: the origin of the axis; above maxi: its far end.
        {-20, -75, 0, 0},
        {500, 75, 100, 100},
        {int_min, -1e300, 0, 0},
        {int_max, 1e300, 100, 100},
        // Not numbers: a NaN sits at the origin, infinities at the ends.
        {60, nan_, 50, 0},
        {60, infini, 50, 100},
        {60, -infini, 50, 0},
    };
    for (const Cas& c : cas) {
        const Tvaleur_bornee v = borne(c.x, c.y, x, y);
        EXPECT_EQ(v.x, c.x_attendu) << c.x << " " << c.y;
        EXPECT_EQ(v.y, c.y_attendu) << c.x << " " << c.y;
    }
    // The y is narrowed to single precision.
    EXPECT_EQ(borne(0, 0.1, x, axe(10, 100, 0)).y, 0.1f);
}

TEST(TraceGraphique, VersLogique)
{
    const Taxe a = axe(10, 100, 0);
    attend_point(vers_logique({0, 0}, a, a, cadre), 1000, 9000);
    attend_point(vers_logique({100, 100}, a, a, cadre), 9600, 2000);
    attend_point(vers_logique({50, 50}, a, a, cadre), 5300, 5500);
    // With mini not at 0 the values arrive already shifted by borne.
    const Taxe b = axe(1, 20, 10);
    attend_point(vers_logique(borne(15, 12, b, b), b, b, cadre), 5300, 7600);
}

TEST(TraceGraphique, AxeSansEtendueToutALOrigine)
{
    // An axis whose maxi equals its mini (a period without light gives a
    // vertical axis from 0 to 0): every value of it lands on the origin,
    // and nothing infinite comes out.
    const Taxe plat = axe(10, 0, 0);
    const Taxe sept = axe(10, 7, 7);
    const Taxe normal = axe(10, 100, 0);
    for (double y : {0.0, 7.0, -3.0, 1e9, nan_, infini}) {
        const Tpoint_logique p = vers_logique(borne(50, y, normal, plat), normal, plat, cadre);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << y;
        attend_point(p, 5300, 9000);
        attend_point(vers_logique(borne(50, y, normal, sept), normal, sept, cadre), 5300, 9000);
    }
    for (std::int32_t x : {-1, 0, 1, 9999}) {
        const Tpoint_logique p = vers_logique(borne(x, 50, plat, normal), plat, normal, cadre);
        attend_point(p, 1000, 5500);
    }
    // maxi below mini: the same, finite, at the origin.
    const Taxe renverse = axe(10, -5, 5);
    attend_point(vers_logique(borne(0, 3, renverse, renverse), renverse, renverse, cadre), 1000, 9000);
}

TEST(TraceGraphique, TailleDePolice)
{
    struct Cas
    {
        int w, h, dpi;
        float echelle;
        int attendu;
    };
    const Cas cas[] = {
        {560, 450, 96, 1, 18}, // 18.75
        {450, 560, 96, 1, 18}, // the smaller side
        {1120, 900, 96, 1, 37},
        {560, 450, 96, 2, 9},
        {560, 450, 192, 1, 9},
        // Below 3 x dpi / 4 pixels: still 3 points.
        {71, 450, 96, 1, 3},
        {72, 450, 96, 1, 3},
        {96, 450, 96, 1, 4},
        {0, 0, 96, 1, 3},
        {-10, 450, 96, 1, 3},
        // A zero resolution or scale gives a bounded size, not an infinity.
        {560, 450, 0, 1, taille_police_maxi},
        {560, 450, 96, 0, taille_police_maxi},
        {0, 0, 0, 1, taille_police_mini},
        {560, 450, 96, std::numeric_limits<float>::quiet_NaN(), taille_police_mini},
        {560, 450, 96, -1, taille_police_mini},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(taille_police(c.w, c.h, c.dpi, c.echelle), c.attendu)
            << c.w << "x" << c.h << " " << c.dpi << " dpi, " << c.echelle;
}

TEST(TraceGraphique, Etiquettes)
{
    Taxe a;
    EXPECT_EQ(etiquette(a), L"()");
    a.titre = L"Puissance";
    a.unite = L"u.a";
    EXPECT_EQ(etiquette(a), L"Puissance(u.a)");
    a.titre = L"heures ";
    a.unite = L"   10 par graduation";
    EXPECT_EQ(etiquette(a), L"heures (   10 par graduation)");

    // The horizontal label ends at the right edge, the vertical one starts at its anchor.
    EXPECT_EQ(place_etiquette(true, 100, ecran, cadre), (Tpixel{460, 418}));
    EXPECT_EQ(place_etiquette(true, 0, ecran, cadre), (Tpixel{560, 418}));
    EXPECT_EQ(place_etiquette(false, 100, ecran, cadre), (Tpixel{39, 45}));
}

TEST(TraceGraphique, SegmentsDesAxes)
{
    // Horizontal: the line from the origin to the right end, then 11 ticks
    // 430 units long pointing down, one every 860 units.
    Taxe x = axe(10, 100, 0);
    const std::vector<Tsegment> h = segments_axe(x, true, cadre);
    ASSERT_EQ(h.size(), 12u);
    attend_point(h[0].p, 1000, 9000);
    attend_point(h[0].q, 9600, 9000);
    for (std::size_t k = 0; k <= 10; ++k) {
        attend_point(h[k + 1].p, 1000 + 860.0 * k, 9000);
        attend_point(h[k + 1].q, 1000 + 860.0 * k, 9430);
    }
    // Vertical: from the top down to the origin, ticks 350 long pointing left,
    // from the origin up, each where its value lies: 980 is 7 units short of
    // the top, 7/987 of 7000.
    Taxe y = axe(98, 987, 0);
    const std::vector<Tsegment> v = segments_axe(y, false, cadre);
    ASSERT_EQ(v.size(), 12u);
    attend_point(v[0].p, 1000, 2000);
    attend_point(v[0].q, 1000, 9000);
    for (std::size_t k = 0; k <= 10; ++k) {
        const double y_k = 9000 - 7000.0 * 98 * k / 987;
        attend_point(v[k + 1].p, 1000, y_k);
        attend_point(v[k + 1].q, 650, y_k);
    }
    attend_point(v[11].p, 1000, 2000 + 7000.0 * 7 / 987);

    // An axis across 0: ticks on the multiples of pas, the origin none.
    Taxe z = axe(25, 96, -95);
    const std::vector<Tsegment> t = segments_axe(z, true, cadre);
    ASSERT_EQ(t.size(), 8u);
    for (std::size_t k = 0; k < 7; ++k)
        attend_point(t[k + 1].p, 1000 + 8600.0 * (20 + 25.0 * k) / 191, 9000);
}

TEST(TraceGraphique, ValeursDesGraduations)
{
    struct Cas
    {
        std::int32_t pas, maxi, mini;
        std::vector<std::int64_t> valeurs;
        std::int32_t pas_apres;
    };
    const Cas cas[] = {
        {10, 100, 0, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 10},
        {98, 987, 0, {0, 98, 196, 294, 392, 490, 588, 686, 784, 882, 980}, 98},
        {25, 96, -95, {-75, -50, -25, 0, 25, 50, 75}, 25},
        {10, -5, -27, {-20, -10}, 10},
        {20, 60, 20, {20, 40, 60}, 20},
        {0, 3, 0, {0, 1, 2, 3}, 1},
        // No length: a tick where mini is a multiple of pas, else none.
        {10, 0, 0, {0}, 10},
        {10, 7, 7, {}, 10},
        {10, 5, 0, {0}, 10},
        // maxi below mini: none.
        {10, -30, 0, {}, 10},
        {10, -5, 0, {}, 10},
        // The extreme limits, without overflow.
        {int_max, int_max, int_min, {-int_max + 0LL, 0, int_max}, int_max},
    };
    for (const Cas& c : cas) {
        Taxe a = axe(c.pas, c.maxi, c.mini);
        EXPECT_EQ(valeurs_graduations(a), c.valeurs) << c.pas << " " << c.maxi << " " << c.mini;
        EXPECT_EQ(a.pas, c.pas_apres);
    }
}

TEST(TraceGraphique, PixelsDUnTroncon)
{
    // A figure's points are reals, across 0; out of the axes they are held
    // at their ends, a NaN at the origin.
    const Taxe x = axe(25, 100, -100);
    const Taxe y = axe(25, 50, -50);
    const Ttroncon troncon{{0, 0}, {-100, -50}, {100, 50}, {50.5, -25.25}, {300, -300}, {nan_, infini}};
    // x: 1000 + 8600 (v + 100) / 200 units, times 0.056; y: 9000 - 7000 (v + 50) / 100, times 0.045.
    EXPECT_EQ(pixels_troncon(troncon, x, y, ecran, cadre),
              (std::vector<Tpixel>{{296, 247}, {56, 405}, {537, 90}, {418, 327}, {537, 405}, {56, 90}}));
    EXPECT_TRUE(pixels_troncon({}, x, y, ecran, cadre).empty());
}

TEST(TraceGraphique, NombreDeTraitsDesAxes)
{
    struct Cas
    {
        std::int32_t pas, maxi, mini;
        std::size_t segments; // the line and the ticks
        std::int32_t pas_apres;
    };
    const Cas cas[] = {
        {2, 24, 0, 14, 2},
        {0, 3, 0, 5, 1},
        {-4, 3, 0, 5, 1},
        // maxi below mini: the line without ticks.
        {10, -30, 0, 1, 10},
        {0, -1, 0, 1, 1},
        // Shorter than one pas, or no length: a single tick at the start.
        {10, 5, 0, 2, 10},
        {10, 0, 0, 2, 10},
    };
    for (bool horizontal : {true, false}) {
        for (const Cas& c : cas) {
            Taxe a = axe(c.pas, c.maxi, c.mini);
            const std::vector<Tsegment> s = segments_axe(a, horizontal, cadre);
            EXPECT_EQ(s.size(), c.segments) << horizontal << " " << c.pas << " " << c.maxi << " " << c.mini;
            EXPECT_EQ(a.pas, c.pas_apres);
        }
    }
    // The single tick marks 0: at the origin, on either axis.
    Taxe court = axe(10, 5, 0);
    const std::vector<Tsegment> h = segments_axe(court, true, cadre);
    attend_point(h[1].p, 1000, 9000);
    attend_point(h[1].q, 1000, 9430);
    const std::vector<Tsegment> v = segments_axe(court, false, cadre);
    attend_point(v[1].p, 1000, 9000);
    attend_point(v[1].q, 650, 9000);
}

TEST(TraceGraphique, OmbreDUnSegment)
{
    const Tsegment s{{1000, 9000}, {9600, 9000}};
    const Tsegment_pixels principal = pixels_segment(s, false, ecran, cadre);
    EXPECT_EQ(principal.p, (Tpixel{56, 405}));
    EXPECT_EQ(principal.q, (Tpixel{537, 405}));
    const Tsegment_pixels ombre = pixels_segment(s, true, ecran, cadre);
    EXPECT_EQ(ombre.p, (Tpixel{57, 406}));
    EXPECT_EQ(ombre.q, (Tpixel{538, 406}));
}

TEST(TraceGraphique, PixelsDUneCourbe)
{
    const Taxe a = axe(10, 100, 0);
    EXPECT_TRUE(pixels_courbe({}, a, a, ecran, cadre).empty());
    EXPECT_EQ(pixels_courbe({{50, 50}}, a, a, ecran, cadre), (std::vector<Tpixel>{{296, 247}}));

    // In ascending x; values out of range on the edges of the plotting area:
    // x below mini on the vertical axis, above maxi at the right end of the
    // horizontal axis, y above maxi on the top edge, below mini on the
    // horizontal axis.
    const std::map<std::int32_t, double> points{
        {200, 50}, {-10, 50}, {20, 300}, {30, -300}, {40, 1e300}, {60, nan_}, {70, -infini},
    };
    EXPECT_EQ(pixels_courbe(points, a, a, ecran, cadre),
              (std::vector<Tpixel>{{56, 247}, {152, 90}, {200, 405}, {248, 90}, {344, 405}, {393, 405}, {537, 247}}));

    // A vertical axis from 0 to 0: the curve lies on the horizontal axis.
    const Taxe plat = axe(10, 0, 0);
    EXPECT_EQ(pixels_courbe({{0, 0}, {50, 0}, {100, 5}}, a, plat, ecran, cadre),
              (std::vector<Tpixel>{{56, 405}, {296, 405}, {537, 405}}));
}

TEST(TraceGraphique, ExtremesParColonne)
{
    using P = std::vector<Tpixel>;
    const struct
    {
        const char* nom;
        P pixels, gardes;
    } cas[] = {
        {"vide", {}, {}},
        {"un pixel", {{5, 10}}, {{5, 10}}},
        {"une colonne chacun", {{1, 5}, {2, 6}, {3, 7}}, {{1, 5}, {2, 6}, {3, 7}}},
        // First, the lowest (largest y) met before the highest, then the last.
        {"une colonne", {{4, 10}, {4, 30}, {4, 2}, {4, 20}, {4, 15}}, {{4, 10}, {4, 30}, {4, 2}, {4, 15}}},
        {"le premier est un extreme", {{4, 2}, {4, 9}, {4, 5}}, {{4, 2}, {4, 9}, {4, 5}}},
        {"le dernier est un extreme", {{4, 5}, {4, 9}, {4, 7}, {4, 1}}, {{4, 5}, {4, 9}, {4, 1}}},
        {"plat", {{3, 8}, {3, 8}, {3, 8}}, {{3, 8}}},
        {"deux colonnes puis une", {{1, 5}, {1, 8}, {1, 6}, {2, 3}, {2, 1}, {2, 2}, {3, 4}},
         {{1, 5}, {1, 8}, {1, 6}, {2, 3}, {2, 1}, {2, 2}, {3, 4}}},
        {"le retour a une colonne", {{1, 5}, {2, 9}, {1, 4}}, {{1, 5}, {2, 9}, {1, 4}}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(extremes_par_colonne(c.pixels), c.gardes) << c.nom;
}

TEST(TraceGraphique, ExtremesParColonneCouvrentLaCourbe)
{
    // 100 000 samples of a wave with a spike over 300 columns: each column
    // keeps its first and last pixel, its extremes, at most four pixels.
    std::vector<Tpixel> pixels;
    for (int i = 0; i < 100000; ++i)
        pixels.push_back({i / 333, 200 + int(150 * std::sin(i * 0.01)) + (i == 54321 ? -180 : 0)});
    const std::vector<Tpixel> gardes = extremes_par_colonne(pixels);
    std::map<int, std::vector<int>> tous, reduits;
    for (const Tpixel& p : pixels)
        tous[p.x].push_back(p.y);
    for (const Tpixel& p : gardes)
        reduits[p.x].push_back(p.y);
    ASSERT_EQ(reduits.size(), tous.size());
    for (const auto& [x, ys] : tous) {
        const std::vector<int>& r = reduits[x];
        EXPECT_LE(r.size(), 4u) << x;
        EXPECT_EQ(r.front(), ys.front()) << x;
        EXPECT_EQ(r.back(), ys.back()) << x;
        EXPECT_EQ(*std::min_element(r.begin(), r.end()), *std::min_element(ys.begin(), ys.end())) << x;
        EXPECT_EQ(*std::max_element(r.begin(), r.end()), *std::max_element(ys.begin(), ys.end())) << x;
    }
    EXPECT_EQ(*std::min_element(reduits[163].begin(), reduits[163].end()),
              *std::min_element(tous[163].begin(), tous[163].end()));
}
