// The chart's layout: values on the graduations, thinned where they would
// touch, the frame narrowed for them, the mark of the largest value, and the
// axes of a figure on equal scales. Texts are measured by a model of a font
// whose size follows the chart's as the window's does (taille_police at
// 96 dpi): a character 0.65 of the font's pixel size wide, a line 1.25 of it
// high, both rounded up; the expected steps were worked out by hand from it.

#include "presentation/mise_en_page_graphique.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

// Beside Tboite, for the test macros to find it.
static std::ostream& operator<<(std::ostream& o, const Tboite& b)
{
    return o << "{" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << "}";
}

namespace {

constexpr double nan_ = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();
const Tcadre base;

Taxe axe(std::int32_t pas, std::int32_t maxi, std::int32_t mini, const wchar_t* titre = L"", const wchar_t* unite = L"")
{
    Taxe a;
    a.pas = pas;
    a.maxi = maxi;
    a.mini = mini;
    a.titre = titre;
    a.unite = unite;
    return a;
}

// The model of the window's font for a chart of w x h pixels.
struct Police_modele
{
    int largeur_car;
    int hauteur;
};

Police_modele police(Ttaille ecran)
{
    const double px = taille_police(ecran.w, ecran.h, 96, 1.0f) * 96.0 / 72.0;
    return {static_cast<int>(std::ceil(px * 0.65)), static_cast<int>(std::ceil(px * 1.25))};
}

Mesure_texte mesure_modele(Ttaille ecran)
{
    const Police_modele p = police(ecran);
    return [p](const std::wstring& texte) { return Ttaille{int(texte.size()) * p.largeur_car, p.hauteur}; };
}

std::vector<std::wstring> textes(const std::vector<Tetiquette>& etiquettes)
{
    std::vector<std::wstring> t;
    for (const Tetiquette& e : etiquettes)
        t.push_back(e.texte);
    return t;
}

std::vector<std::wstring> nombres(std::initializer_list<long long> valeurs)
{
    std::vector<std::wstring> t;
    for (long long v : valeurs)
        t.push_back(std::to_wstring(v));
    return t;
}

bool memes(const Tboite& a, const Tboite& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Logical to pixel as the window maps it: truncated toward zero.
int px(double logique, int taille) { return static_cast<int>(logique / 10000 * taille); }

// What no layout may break, whatever the size: every text inside the chart,
// no two texts sharing a pixel, no text on a pixel an axis or a tick may
// colour; each value at its tick, the tick where its value lies.
void verifie_mise_en_page(const Tmise_en_page& m, Ttaille ecran)
{
    std::vector<Tetiquette> toutes{m.titre_x, m.titre_y};
    toutes.insert(toutes.end(), m.valeurs_x.begin(), m.valeurs_x.end());
    toutes.insert(toutes.end(), m.valeurs_y.begin(), m.valeurs_y.end());
    std::vector<Tboite> traits;
    for (const auto* segments : {&m.segments_x, &m.segments_y})
        for (const Tsegment& s : *segments) {
            const Tpixel p{px(s.p.x, ecran.w), px(s.p.y, ecran.h)};
            const Tpixel q{px(s.q.x, ecran.w), px(s.q.y, ecran.h)};
            // The 2-pixel pen and its shadow, one pixel right and down.
            traits.push_back({std::min(p.x, q.x) - 1, std::min(p.y, q.y) - 1, std::abs(p.x - q.x) + 3,
                              std::abs(p.y - q.y) + 3});
        }
    for (std::size_t i = 0; i < toutes.size(); ++i) {
        const Tboite& b = toutes[i].boite;
        SCOPED_TRACE(toutes[i].texte);
        if (i >= 2) {
            EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= ecran.w && b.y + b.h <= ecran.h) << b;
        }
        for (std::size_t j = i + 1; j < toutes.size(); ++j)
            EXPECT_FALSE(se_chevauchent(b, toutes[j].boite)) << b << " " << toutes[j].texte << toutes[j].boite;
        for (const Tboite& t : traits)
            EXPECT_FALSE(se_chevauchent(b, t)) << b << " " << t;
    }

    // Each value beside the tick of its value, the tick at its place on the axis.
    const Tcadre& c = m.cadre;
    // An axis without length has its one tick at the origin.
    const auto part = [](double v, const Taxe& a) { return a.maxi > a.mini ? (v - a.mini) / (a.maxi - a.mini) : 0.0; };
    for (const Tetiquette& e : m.valeurs_x) {
        const double v = std::stod(e.texte) / double(m.axe_x.facteur);
        const int x = px(c.origine.x + (c.extremite_x.x - c.origine.x) * part(v, m.axe_x), ecran.w);
        EXPECT_LE(std::abs(e.boite.x + e.boite.w / 2 - x), 1) << e.texte;
        EXPECT_GT(e.boite.y, px(c.origine.y, ecran.h)) << e.texte;
    }
    for (const Tetiquette& e : m.valeurs_y) {
        const double v = std::stod(e.texte);
        const int y = px(c.origine.y - (c.origine.y - c.sommet_y.y) * part(v, m.axe_y), ecran.h);
        EXPECT_LE(std::abs(e.boite.y + e.boite.h / 2 - y), 1) << e.texte;
        EXPECT_LT(e.boite.x + e.boite.w, px(c.origine.x, ecran.w)) << e.texte;
    }
}

// The production axes of twelve months hourly: 8761 samples, 3417 W.
Taxe axe_annee() { return axe(876, 8761, 0, L"heures ", L"  876 par graduation"); }
Taxe axe_puissance() { return axe(341, 3417, 0, L"Puissance", L"W"); }

} // namespace

TEST(MiseEnPage, Chevauchements)
{
    struct Cas
    {
        Tboite a, b;
        bool chevauchent;
    };
    const Cas cas[] = {
        {{0, 0, 10, 10}, {9, 9, 5, 5}, true},
        {{0, 0, 10, 10}, {2, 2, 3, 3}, true},
        {{0, 0, 10, 10}, {-5, 4, 30, 1}, true},
        // Side by side, corner to corner: no pixel shared.
        {{0, 0, 10, 10}, {10, 0, 5, 5}, false},
        {{0, 0, 10, 10}, {0, 10, 5, 5}, false},
        {{0, 0, 10, 10}, {10, 10, 5, 5}, false},
        {{0, 0, 10, 10}, {-5, -5, 5, 5}, false},
        // An empty box covers nothing.
        {{0, 0, 10, 10}, {5, 5, 0, 3}, false},
        {{0, 0, 10, 10}, {5, 5, 3, -1}, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(se_chevauchent(c.a, c.b), c.chevauchent) << c.a << " " << c.b;
        EXPECT_EQ(se_chevauchent(c.b, c.a), c.chevauchent) << c.b << " " << c.a;
    }
    // A line's box: a pixel before each end, two after (pen and shadow).
    EXPECT_TRUE(memes(boite_trait({{10, 20}, {10, 50}}), {9, 19, 3, 33}));
    EXPECT_TRUE(memes(boite_trait({{30, 5}, {10, 5}}), {9, 4, 23, 3}));
}

TEST(MiseEnPage, TextesDesValeurs)
{
    struct Cas
    {
        std::int64_t valeur, facteur;
        const wchar_t* texte;
    };
    const Cas cas[] = {
        {0, 1, L"0"},
        {876, 1, L"876"},
        {-150, 1, L"-150"},
        // Samples of 3 hours: the fourth tick of a pas of 4 is 12 samples in, 36 hours.
        {12, 3, L"36"},
        {24, 31, L"744"},
        {-7, -2, L"14"},
        // Beyond 64 bits: held at the ends.
        {int64_max / 2 + 1, 2, L"9223372036854775807"},
        {int64_min / 2 - 1, 2, L"-9223372036854775808"},
        {int64_min, -1, L"9223372036854775807"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(texte_graduation(c.valeur, c.facteur), c.texte) << c.valeur << " x " << c.facteur;

    // The mark: truncated as the tables write powers.
    EXPECT_EQ(texte_marque(3417.93, L"W"), L"3417 W");
    EXPECT_EQ(texte_marque(-0.4, L"W"), L"0 W");
    EXPECT_EQ(texte_marque(1708930.5, L"W"), L"1708930 W");
    EXPECT_EQ(texte_marque(12, L"unité"), L"12 unité");
}

TEST(MiseEnPage, ValeursEclaircies)
{
    using Indices = std::vector<std::size_t>;
    struct Cas
    {
        std::vector<Tintervalle> etendues;
        std::int64_t premier_rang;
        Indices montrees;
    };
    // n labels 30 wide, their centres d apart, 3 pixels to keep between.
    const auto suite = [](int n, int d) {
        std::vector<Tintervalle> e;
        for (int k = 0; k < n; ++k)
            e.push_back({k * d - 15, k * d + 15});
        return e;
    };
    const Indices toutes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const Cas cas[] = {
        {{}, 0, {}},
        {{{0, 500}}, 0, {0}},
        {suite(11, 40), 0, toutes},
        {suite(11, 33), 0, toutes},             // 3 pixels between: just enough
        {suite(11, 32), 0, {0, 2, 4, 6, 8, 10}}, // 2 between: every second
        {suite(11, 17), 0, {0, 2, 4, 6, 8, 10}}, // 34 apart for every second
        {suite(11, 15), 0, {0, 5, 10}},          // 30: every fifth
        {suite(11, 6), 0, {0, 10}},              // 60 apart for every tenth
        {suite(11, 3), 0, {0}},                  // not even that: the first alone
        {suite(21, 3), 0, {0, 20}},
        {suite(101, 1), 0, {0, 50, 100}},
        // Ranks from -3 (values from -3 pas): the shown ones about 0.
        {suite(7, 17), -3, {1, 3, 5}},
        {suite(7, 15), -3, {3}},
        // From rank 2, every fifth keeps rank 5 alone; from 11 to 14, none:
        // the first alone.
        {suite(7, 3), 2, {3}},
        {suite(4, 3), 11, {0}},
        // Along a vertical axis the values come upward, the pixels downward.
        {{{100, 115}, {85, 100}, {70, 85}}, 0, {0, 2}},
        {{{100, 115}, {82, 97}, {64, 79}}, 0, {0, 1, 2}},
        // A narrow label may sit closer than a wide one: each pair is checked.
        {{{0, 8}, {11, 35}, {38, 70}, {73, 105}}, 0, {0, 1, 2, 3}},
        {{{0, 8}, {11, 35}, {37, 70}, {73, 105}}, 0, {0, 2}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(etiquettes_montrees(c.etendues, 3, c.premier_rang), c.montrees)
            << c.etendues.size() << " labels from rank " << c.premier_rang;
}

TEST(MiseEnPage, CadreAgrandiPourLesTextes)
{
    struct Cas
    {
        Ttaille ecran;
        Tbesoins besoins;
        Tpoint origine, extremite_x, sommet_y;
        std::int32_t titre_x;
    };
    // Worked out in pixels, then in the smallest (or largest) logical unit
    // landing there: at 560 x 450 a logical x is 0.056 pixel, a y 0.045.
    const Cas cas[] = {
        // Left: 1 + 40 + 1 + 5 = 47 pixels to the tick's end, logical 840,
        // then the tick (350). Right: 560 - 1 - 15 (the last value's right
        // half) leaves 9600. Bottom: 450 - 1 - 2 x 20 - 2 x 5 - 2 = 397
        // pixels at most for the tick's end, logical 8844, less the tick
        // (430). Top: the title from 45 to 65, 5 apart, then half a line:
        // 80 pixels, logical 1778, below the base's 2000. The horizontal
        // title on the bottom line, from 429 (logical 9555).
        {{560, 450}, {20, 5, 40, 10, 30}, {1190, 8414}, {9600, 8414}, {1190, 2000}, 9555},
        // Small texts: the base frame, the title at the bottom all the same
        // (448 pixels, logical 9977).
        {{560, 450}, {1, 2, 0, 0, 0}, {1000, 9000}, {9600, 9000}, {1000, 2000}, 9977},
        // A wide first horizontal value: its left half needs 1 + 60 pixels
        // (logical 1090); a wide last one takes the right end in (560 - 1 -
        // 100 = 459 pixels, up to logical 8214).
        {{560, 450}, {1, 2, 0, 120, 200}, {1090, 9000}, {8214, 9000}, {1090, 2000}, 9977},
        // A tall line at 336 x 238: top 23 + 40 + 10 + 20 = 93 pixels
        // (logical 3908); bottom 238 - 1 - 80 - 20 - 2 = 135 (logical 5714,
        // less 430); the title from 197 (logical 8319).
        {{336, 238}, {40, 10, 8, 8, 8}, {1000, 5284}, {9600, 5284}, {1000, 3908}, 8319},
        // Values wider than the chart: 404 pixels (logical 24048 and the
        // tick), an area of one logical unit.
        {{168, 104}, {7, 2, 400, 8, 8}, {24398, 7646}, {24399, 7646}, {24398, 2212}, 9326},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.ecran.w) + "x" + std::to_string(c.ecran.h));
        const Tcadre r = cadre_pour_textes(base, c.ecran, c.besoins);
        EXPECT_EQ(r.origine.x, c.origine.x);
        EXPECT_EQ(r.origine.y, c.origine.y);
        EXPECT_EQ(r.extremite_x.x, c.extremite_x.x);
        EXPECT_EQ(r.extremite_x.y, c.extremite_x.y);
        EXPECT_EQ(r.sommet_y.x, c.sommet_y.x);
        EXPECT_EQ(r.sommet_y.y, c.sommet_y.y);
        EXPECT_EQ(r.ancre_titre_x.y, c.titre_x);
        EXPECT_EQ(r.ancre_titre_x.x, base.ancre_titre_x.x);
        EXPECT_EQ(r.ancre_titre_y.x, base.ancre_titre_y.x);
        EXPECT_EQ(r.ancre_titre_y.y, base.ancre_titre_y.y);
    }
}

TEST(MiseEnPage, ValeursDuRapportSelonLaTaille)
{
    // The chart at 560/1000 x 450/1000 of the main window's client area:
    // the smallest the window allows (300 x 300 with its bars), its first
    // size, 900 x 800, 1280 x 800, a whole 1920 x 1200 screen, and a narrow,
    // tall window. Twelve months hourly: values every 876 samples, up to
    // 3410 W.
    const std::vector<std::wstring> tous_x = nombres({0, 876, 1752, 2628, 3504, 4380, 5256, 6132, 7008, 7884, 8760});
    const std::vector<std::wstring> un_sur_deux_x = nombres({0, 1752, 3504, 5256, 7008, 8760});
    const std::vector<std::wstring> tous_y = nombres({0, 341, 682, 1023, 1364, 1705, 2046, 2387, 2728, 3069, 3410});
    const std::vector<std::wstring> un_sur_deux_y = nombres({0, 682, 1364, 2046, 2728, 3410});
    struct Cas
    {
        Ttaille ecran;
        std::vector<std::wstring> x, y;
    };
    const Cas cas[] = {
        // 10 px a value step, 4-digit values 16 wide: every second; lines
        // 7 high, 5.6 apart: every second.
        {{168, 104}, un_sur_deux_x, un_sur_deux_y},
        // 27 apart for 32 wide; 14 apart for 15 high.
        {{336, 238}, un_sur_deux_x, un_sur_deux_y},
        // 40.7 for 48; 19 for 22.
        {{504, 333}, un_sur_deux_x, un_sur_deux_y},
        // 60.3 for 52 + 6; 19.6 for 24 + 6.
        {{717, 351}, tous_x, un_sur_deux_y},
        // 91.3 for 72 + 8; 27.8 for 34 + 8.
        {{1075, 495}, tous_x, un_sur_deux_y},
        // Narrow: 11.5 apart for 28 + 3, every second still too close; lines
        // 12 high, 30.8 apart.
        {{168, 450}, nombres({0, 4380, 8760}), tous_y},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.ecran.w) + "x" + std::to_string(c.ecran.h));
        const Tmise_en_page m = met_en_page(axe_annee(), axe_puissance(), c.ecran, base, mesure_modele(c.ecran));
        EXPECT_EQ(textes(m.valeurs_x), c.x);
        EXPECT_EQ(textes(m.valeurs_y), c.y);
        EXPECT_EQ(m.titre_x.texte, L"heures (  876 par graduation)");
        EXPECT_EQ(m.titre_y.texte, L"Puissance(W)");
        EXPECT_EQ(m.ecart, std::max(2, police(c.ecran).hauteur / 4));
        verifie_mise_en_page(m, c.ecran);
    }
}

TEST(MiseEnPage, ValeursDuTempsEtCasLimites)
{
    const Ttaille grand{1075, 495};
    // Samples of 3 hours, a pas of 4: every 12 hours.
    Taxe x = axe(4, 41, 0, L"heures ", L"   12 par graduation");
    x.facteur = 3;
    Tmise_en_page m = met_en_page(x, axe(100, 1000, 0), grand, base, mesure_modele(grand));
    EXPECT_EQ(textes(m.valeurs_x), nombres({0, 12, 24, 36, 48, 60, 72, 84, 96, 108, 120}));
    verifie_mise_en_page(m, grand);

    // A period without light: a vertical axis from 0 to 0, one tick, one value.
    m = met_en_page(axe(1, 24, 0), axe(0, 0, 0), grand, base, mesure_modele(grand));
    EXPECT_EQ(m.axe_y.pas, 1);
    EXPECT_EQ(textes(m.valeurs_y), nombres({0}));
    verifie_mise_en_page(m, grand);

    // No sample: maxi below mini, no tick, no value.
    m = met_en_page(axe(1, 0, 0), axe(0, -1, 0), grand, base, mesure_modele(grand));
    EXPECT_TRUE(m.valeurs_y.empty());
    EXPECT_EQ(m.segments_y.size(), 1u);
    verifie_mise_en_page(m, grand);

    // Values of a megawatt panel: the frame makes room for them.
    m = met_en_page(axe_annee(), axe(170893, 1708930, 0), grand, base, mesure_modele(grand));
    ASSERT_FALSE(m.valeurs_y.empty());
    EXPECT_EQ(m.valeurs_y.back().texte, L"1708930");
    verifie_mise_en_page(m, grand);

    // Texts too tall for the chart: no frame leaves them room, and what
    // would overlap is left out rather than drawn over (the last horizontal
    // value, pushed onto the title's line).
    const Ttaille ecran{560, 450};
    m = met_en_page(axe(10, 100, 0), axe(10, 100, 0), ecran, base,
                    [](const std::wstring& t) { return Ttaille{10 * int(t.size()), 100}; });
    ASSERT_FALSE(m.valeurs_x.empty());
    EXPECT_NE(m.valeurs_x.back().texte, L"100");
    verifie_mise_en_page(m, ecran);
}

TEST(MiseEnPage, MarqueDeLaPlusGrandeValeur)
{
    struct Cas_max
    {
        std::map<std::int32_t, double> points;
        bool trouvee;
        std::int32_t x;
        double y;
    };
    const Cas_max maxima[] = {
        {{}, false, 0, 0},
        {{{0, 1}, {3, 5}, {7, 5}, {9, 2}}, true, 3, 5}, // the first x where it is reached
        {{{0, nan_}, {1, -2}, {2, -3}}, true, 1, -2},
        {{{0, nan_}}, false, 0, 0},
    };
    for (const Cas_max& c : maxima) {
        const auto m = plus_grande_valeur(c.points);
        ASSERT_EQ(m.has_value(), c.trouvee) << c.points.size();
        if (m) {
            EXPECT_EQ(m->first, c.x);
            EXPECT_EQ(m->second, c.y);
        }
    }

    // The base frame at 560 x 450: axes at columns 56 to 537 and rows 90 to
    // 405; clear of their pens from column 58 and above row 404.
    EXPECT_TRUE(memes(zone_de_trace(base, {560, 450}), {58, 90, 479, 314}));

    // Segments over boxes, pixel ends included.
    struct Cas_traverse
    {
        Tpixel p, q;
        bool traverse;
    };
    const Tboite b{10, 20, 5, 4}; // columns 10 to 14, rows 20 to 23
    const Cas_traverse traverses[] = {
        {{0, 21}, {30, 21}, true},   // across
        {{12, 0}, {12, 100}, true},  // down through it
        {{11, 21}, {13, 22}, true},  // inside
        {{0, 0}, {28, 40}, true},    // through the corner (14, 20)
        {{0, 0}, {30, 40}, false},   // by it: row 20 at column 15
        {{0, 24}, {30, 24}, false},  // the row under it
        {{15, 0}, {15, 100}, false}, // the column right of it
        {{0, 14}, {14, 28}, false},  // by the lower-left corner: (9, 23), (10, 24)
        {{0, 13}, {14, 27}, true},   // through it, (10, 23)
        {{9, 19}, {9, 19}, false},
        {{10, 20}, {10, 20}, true},  // a point on its corner
    };
    for (const Cas_traverse& c : traverses) {
        EXPECT_EQ(traverse(c.p, c.q, b), c.traverse) << c.p.x << "," << c.p.y << " " << c.q.x << "," << c.q.y;
        EXPECT_EQ(traverse(c.q, c.p, b), c.traverse) << c.q.x << "," << c.q.y << " " << c.p.x << "," << c.p.y;
    }
    EXPECT_FALSE(traverse({0, 0}, {30, 30}, {10, 10, 0, 5}));

    // Zone from (50, 20) to (250, 120); a square around the point, an
    // eighth of the text's height either side (2 pixels at least), the text
    // 3 pixels from it.
    const Tboite zone{50, 20, 200, 100};
    const std::vector<Tpixel> sous_le_haut{{50, 30}, {250, 30}};
    const std::vector<Tpixel> croisee{{110, 20}, {110, 120}, {70, 120}, {70, 20}, {50, 68}, {250, 68}};
    std::vector<Tpixel> remplie; // strokes up and down every 10 columns
    for (int x = 50; x <= 250; x += 10) {
        remplie.push_back({x, x % 20 == 10 ? 20 : 120});
        remplie.push_back({x, x % 20 == 10 ? 120 : 20});
    }
    struct Cas
    {
        Tpixel point;
        Ttaille texte;
        std::vector<Tpixel> courbe;
        int cote;
        bool avec_texte;
        Tboite boite;
    };
    const Cas cas[] = {
        // Nothing in the way: centred below the square.
        {{100, 20}, {40, 10}, {}, 5, true, {80, 26, 40, 10}},
        {{100, 50}, {40, 40}, {}, 11, true, {80, 59, 40, 40}}, // a taller text, a larger square
        // A line under the top: half a line lower, under it.
        {{100, 20}, {40, 10}, sous_le_haut, 5, true, {80, 31, 40, 10}},
        // ... on the right end, moved into the zone.
        {{240, 20}, {40, 10}, sous_le_haut, 5, true, {210, 31, 40, 10}},
        // A line straight down from under the point: beside it.
        {{100, 20}, {40, 10}, {{100, 25}, {100, 120}}, 5, true, {106, 20, 40, 10}},
        // ... and on the right end: the right would cover the square, so left.
        {{240, 20}, {40, 10}, {{240, 25}, {240, 120}}, 5, true, {195, 20, 40, 10}},
        // A narrow peak, straight down from its shoulders, the right one
        // reaching out: half a text width farther right.
        {{100, 20}, {40, 10}, {{90, 120}, {90, 26}, {96, 24}, {100, 20}, {104, 24}, {110, 26}, {120, 27}, {121, 120}},
         5, true, {126, 20, 40, 10}},
        // Low in the zone: below is moved up over the square, so right.
        {{60, 115}, {40, 10}, {}, 5, true, {66, 110, 40, 10}},
        // Crossed under it and beside it, clear half a width farther right.
        {{100, 60}, {40, 10}, croisee, 5, true, {126, 55, 40, 10}},
        // Crossed everywhere, as a year's curve fills the area: right under it.
        {{100, 60}, {40, 10}, remplie, 5, true, {80, 66, 40, 10}},
        // Low in the zone, below would cover the square; the sides are
        // crossed up to one and a half widths right, clear there.
        {{60, 115}, {40, 10}, croisee, 5, true, {126, 110, 40, 10}},
        // A zone the text's size, the point in it: no place leaves the
        // square clear.
        {{100, 25}, {200, 10}, {}, 5, false, {}},
        // The curve as a single point under it: half a line lower.
        {{100, 20}, {40, 10}, {{100, 30}}, 5, true, {80, 31, 40, 10}},
        // As large as the zone, it would cover the square; larger, it does
        // not fit: no text.
        {{100, 20}, {200, 100}, {}, 25, false, {}},
        {{100, 20}, {201, 10}, {}, 5, false, {}},
        {{100, 20}, {40, 101}, {}, 25, false, {}},
    };
    for (const Cas& c : cas) {
        const Tboite z = c.point.y == 25 ? Tboite{50, 20, 200, 10} : zone;
        const Tmarque m = place_marque(c.point, L"3417 W", c.texte, z, 3, c.courbe);
        const int demi = c.cote / 2;
        EXPECT_TRUE(memes(m.repere, {c.point.x - demi, c.point.y - demi, c.cote, c.cote})) << m.repere;
        ASSERT_EQ(m.valeur.has_value(), c.avec_texte) << c.point.x << " " << c.texte.w;
        if (m.valeur) {
            EXPECT_TRUE(memes(m.valeur->boite, c.boite)) << c.point.x << "," << c.point.y << " " << m.valeur->boite;
            EXPECT_EQ(m.valeur->texte, L"3417 W");
        }
    }
}

// The value axis of a curve reaches above its largest value: its top
// graduation is never under the peak (a 2438 W peak once sat above an axis
// ending at 2430 W), and raised where the mark's text needs room above it.
TEST(MiseEnPage, LAxeDepasseLaPlusGrandeValeur)
{
    // Ten graduations at most, of 1, 2 or 5 times a power of ten, the
    // first at or above the value ending the axis: worked out by hand.
    const struct
    {
        double valeur;
        std::int32_t maxi, pas;
    } rondes[] = {
        {2438.6, 2500, 500},  // 243.86 a tenth: 500, five graduations
        {3417.9, 3500, 500},
        {1000, 1000, 100},    // a round value is its own top graduation
        {1000.5, 1200, 200},  // 100 would give eleven
        {18342, 20000, 2000}, // a sunny day's energy in Wh
        {9.5, 10, 1},
        {0.4, 1, 1},
        {0, 0, 1},            // never lit
        {-1, -1, 1},          // no sample
        {nan_, 0, 1},
    };
    for (const auto& r : rondes) {
        Taxe a = axe(7, 7, 7);
        echelle_ronde(r.valeur, a);
        EXPECT_EQ(a.mini, 0) << r.valeur;
        EXPECT_EQ(a.maxi, r.maxi) << r.valeur;
        EXPECT_EQ(a.pas, r.pas) << r.valeur;
    }

    // The room a mark's text asks above its point: the square's half (an
    // eighth of the text's height, 2 pixels at least), the gap, the text,
    // a pixel for rounding.
    EXPECT_EQ(place_au_dessus_de_la_marque({40, 10}, 3), 2 + 3 + 10 + 1);
    EXPECT_EQ(place_au_dessus_de_la_marque({60, 24}, 6), 3 + 6 + 24 + 1);

    // Raised by whole pas until (maxi - value) / (maxi - mini) of the
    // height holds the room; at most to the value at mid-height.
    const struct
    {
        const char* nom;
        Taxe a;
        double valeur;
        int hauteur, place;
        std::int32_t maxi;
    } leves[] = {
        // 62 of 2500 is 7 pixels of 300: 2612 at least, so 3000 (56 pixels).
        {"sous le haut", axe(500, 2500, 0), 2438.6, 300, 20, 3000},
        {"assez de place", axe(500, 2500, 0), 2000, 300, 20, 2500},
        // 15 % of the height: 1176.5 at least.
        {"au haut", axe(100, 1000, 0), 1000, 200, 30, 1200},
        // 75 % asked of a tiny chart: the value at mid-height.
        {"graphique minuscule", axe(100, 1000, 0), 1000, 40, 30, 2000},
        // From a mini of 100, a quarter: 633.3 at least; 600 leaves 20 pixels.
        {"depuis un mini", axe(100, 500, 100), 500, 100, 25, 700},
        // Past the axis, the value is drawn at its end: left as it is.
        {"au-dela de l'axe", axe(10, 100, 0), 1e6, 300, 20, 100},
        {"sous le mini", axe(10, 100, 0), -5, 300, 20, 100},
        {"pas un nombre", axe(10, 100, 0), nan_, 300, 20, 100},
        {"axe sans longueur", axe(1, 0, 0), 0, 300, 20, 0},
    };
    for (const auto& l : leves) {
        const Taxe leve = axe_avec_place_au_dessus(l.a, l.valeur, l.hauteur, l.place);
        EXPECT_EQ(leve.maxi, l.maxi) << l.nom;
        EXPECT_EQ(leve.mini, l.a.mini) << l.nom;
        EXPECT_EQ(leve.pas, l.a.pas) << l.nom;
    }

    // With that room above its point, the text finds a place clear of a
    // curve that fills everything below the point: straight above it.
    const Tboite zone{50, 20, 200, 100};
    const int place = place_au_dessus_de_la_marque({40, 10}, 3);
    std::vector<Tpixel> dessous; // strokes from the point's row down, every 10 columns
    for (int x = 50; x <= 250; x += 10) {
        dessous.push_back({x, 20 + place});
        dessous.push_back({x, 120});
    }
    const Tmarque m = place_marque({100, 20 + place}, L"2438 W", {40, 10}, zone, 3, dessous);
    ASSERT_TRUE(m.valeur);
    EXPECT_TRUE(memes(m.valeur->boite, {80, 20 + place - 2 - 3 - 10, 40, 10})) << m.valeur->boite;

    // A point at either end of the axis: its square moved across into the zone.
    for (const auto& [x, gauche] : {std::pair{50, 50}, std::pair{249, 245}, std::pair{252, 245}}) {
        const Tmarque bord = place_marque({x, 60}, L"2438 W", {40, 10}, zone, 3, {});
        EXPECT_TRUE(memes(bord.repere, {gauche, 58, 5, 5})) << x << " " << bord.repere;
    }
}

TEST(EchelleEgale, AxesAutourDesPoints)
{
    struct Cas
    {
        std::optional<Tbornes> bornes;
        int largeur, hauteur;
        std::int32_t x_mini, x_maxi, y_mini, y_maxi, pas;
    };
    const Cas cas[] = {
        // An analemma, tall: margins 90/20 = 4.5, 1.687 pixels a unit from
        // the height; x widened to 290 / 1.687 = 171.9 units about 0. Four
        // graduations up: 20.
        {Tbornes{-8, 8, -45, 45}, 290, 167, -86, 86, -50, 50, 20},
        // Wide points in a tall area: 1 pixel a unit from the width; y
        // widened to 300 units about 15. Four graduations across: 20.
        {Tbornes{0, 100, 10, 20}, 110, 300, -5, 105, -135, 165, 20},
        // No point: (0, 0) with a unit of margin; 50 pixels a unit.
        {std::nullopt, 200, 100, -2, 2, -1, 1, 1},
        // One point: a unit around it, rounded outward.
        {Tbornes{3.3, 3.3, -7.7, -7.7}, 100, 100, 2, 5, -9, -6, 1},
        // No area: taken as one pixel each way.
        {Tbornes{-8, 8, -45, 45}, 0, 0, -50, 50, -50, 50, 20},
        // Far longer than high: 1.25 pixels a unit from the height, 800
        // units across. Four graduations up would be 2, four hundred across;
        // twenty across at most: 50.
        {Tbornes{0, 80, 0, 0}, 1000, 10, -360, 440, -4, 4, 50},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.largeur) + "x" + std::to_string(c.hauteur));
        Taxe x = axe(7, 7, 7, L"X", L"1/100");
        Taxe y = axe(7, 7, 7, L"Y", L"1/100");
        axes_egaux(c.bornes, c.largeur, c.hauteur, x, y);
        EXPECT_EQ(x.mini, c.x_mini);
        EXPECT_EQ(x.maxi, c.x_maxi);
        EXPECT_EQ(y.mini, c.y_mini);
        EXPECT_EQ(y.maxi, c.y_maxi);
        EXPECT_EQ(x.pas, c.pas);
        EXPECT_EQ(y.pas, c.pas);
        EXPECT_EQ(x.titre, L"X");
        EXPECT_EQ(y.unite, L"1/100");
    }
}

TEST(EchelleEgale, AutantDePixelsParUniteDansLesDeuxSens)
{
    struct Cas
    {
        std::int32_t etendue_x, etendue_y;
        Ttaille ecran;
        std::int32_t extremite_x, sommet_y;
    };
    // The base area is 8600 x 7000 logical units: at 560 x 450, 481.6 x 315
    // pixels.
    const Cas cas[] = {
        // 2.8 pixels a unit across, 3.15 up: the height shortened to 280
        // pixels, 6222 logical units.
        {172, 100, {560, 450}, 9600, 2778},
        // 24.08 across, 3.15 up: the width to 63 pixels, 1125 units.
        {20, 100, {560, 450}, 2125, 2000},
        // 144.48 x 72.8 pixels for a square: 72.8 across, 4333 units.
        {1, 1, {168, 104}, 5333, 2000},
        {300, 300, {1075, 495}, 4223, 2000},
        // A range without length: as it was.
        {0, 100, {560, 450}, 9600, 2000},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.etendue_x) + " x " + std::to_string(c.etendue_y));
        const Taxe x = axe(1, c.etendue_x - 10, -10);
        const Taxe y = axe(1, c.etendue_y + 3, 3);
        const Tcadre r = cadre_egal(base, c.ecran, x, y);
        EXPECT_EQ(r.origine.x, base.origine.x);
        EXPECT_EQ(r.origine.y, base.origine.y);
        EXPECT_EQ(r.extremite_x.x, c.extremite_x);
        EXPECT_EQ(r.sommet_y.y, c.sommet_y);
        if (c.etendue_x > 0) {
            const double par_unite_x = (r.extremite_x.x - r.origine.x) * c.ecran.w / 10000.0 / c.etendue_x;
            const double par_unite_y = (r.origine.y - r.sommet_y.y) * c.ecran.h / 10000.0 / c.etendue_y;
            // Within a tenth of a pixel over the longer axis.
            EXPECT_LT(std::abs(par_unite_x - par_unite_y) * std::max(c.etendue_x, c.etendue_y), 0.1);
        }
    }
}

TEST(EchelleEgale, FigureMiseEnPage)
{
    // An analemma's shape: a tall eight, 16 across and 90 up, off centre.
    Tfigure figure{L"X", L"Y", L"1/100", {{}, {}}};
    for (int k = 0; k <= 72; ++k) {
        const double t = k * 2 * 3.141592653589793 / 72;
        figure.troncons[k < 40 ? 0 : 1].push_back({3 + 8 * std::sin(2 * t), -20 + 45 * std::sin(t)});
    }
    figure.troncons[1].push_back({nan_, 0}); // not finite: ignored by the bounds
    for (const Ttaille ecran : {Ttaille{168, 104}, Ttaille{336, 238}, Ttaille{504, 333}, Ttaille{1075, 495},
                                Ttaille{168, 450}}) {
        SCOPED_TRACE(std::to_string(ecran.w) + "x" + std::to_string(ecran.h));
        const Tmise_en_page m = met_en_page_figure(figure, ecran, base, mesure_modele(ecran));
        EXPECT_EQ(m.titre_x.texte, L"X(1/100)");
        EXPECT_EQ(m.titre_y.texte, L"Y(1/100)");
        // Every point inside the axes, a unit of margin at least.
        EXPECT_LE(m.axe_x.mini, 3 - 8 - 1);
        EXPECT_GE(m.axe_x.maxi, 3 + 8 + 1);
        EXPECT_LE(m.axe_y.mini, -20 - 45 - 1);
        EXPECT_GE(m.axe_y.maxi, -20 + 45 + 1);
        // As many pixels a unit both ways.
        const Tcadre& c = m.cadre;
        const double etendue_x = double(m.axe_x.maxi) - m.axe_x.mini;
        const double etendue_y = double(m.axe_y.maxi) - m.axe_y.mini;
        const double par_unite_x = (c.extremite_x.x - c.origine.x) * ecran.w / 10000.0 / etendue_x;
        const double par_unite_y = (c.origine.y - c.sommet_y.y) * ecran.h / 10000.0 / etendue_y;
        EXPECT_LT(std::abs(par_unite_x - par_unite_y) * std::max(etendue_x, etendue_y), 0.1);
        // Values on multiples of the pas, none at the origin unless a multiple.
        ASSERT_FALSE(m.valeurs_x.empty());
        ASSERT_FALSE(m.valeurs_y.empty());
        for (const auto* valeurs : {&m.valeurs_x, &m.valeurs_y})
            for (const Tetiquette& e : *valeurs)
                EXPECT_EQ(std::stoll(e.texte) % m.axe_x.pas, 0) << e.texte;
        verifie_mise_en_page(m, ecran);
        // Every point drawn within the axes.
        for (const Ttroncon& t : figure.troncons)
            for (const Tpixel& p : pixels_troncon(t, m.axe_x, m.axe_y, ecran, c)) {
                EXPECT_GE(p.x, px(c.origine.x, ecran.w));
                EXPECT_LE(p.x, px(c.extremite_x.x, ecran.w));
                EXPECT_GE(p.y, px(c.sommet_y.y, ecran.h));
                EXPECT_LE(p.y, px(c.origine.y, ecran.h));
            }
    }
}
