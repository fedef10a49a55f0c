// The map of every orientation: percentages of the best, the whole turn
// laid out so that the best is never cut in two, contour lines by marching
// squares, and the colour scale. Expected values come from fields whose
// contours are known curves (a cone's circle, a paraboloid's ellipse, a
// plane's straight line) and from energies built in the test.

#include "presentation/carte_orientations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;

using Fonction = std::function<double(double, double)>;

// Values of f at whole degrees: colonnes azimuths from premier, rangs tilts from 0.
Champ_carte champ_de(std::int32_t premier, std::size_t colonnes, std::size_t rangs, const Fonction& f)
{
    Champ_carte c;
    c.azimut_premier = premier;
    c.colonnes = colonnes;
    c.rangs = rangs;
    for (std::size_t j = 0; j < rangs; ++j)
        for (std::size_t i = 0; i < colonnes; ++i)
            c.valeurs.push_back(f(double(premier) + double(i), double(j)));
    return c;
}

Champ_carte carte_entiere(const Fonction& f) { return champ_de(0, 361, 91, f); }

double longueur(const std::vector<Segment_carte>& segments)
{
    double l = 0;
    for (const Segment_carte& s : segments)
        l += std::hypot(s.q.azimut - s.p.azimut, s.q.pendage - s.p.pendage);
    return l;
}

// How many segments end at each point, the points rounded far below a cell.
std::map<std::pair<long long, long long>, int> bouts(const std::vector<Segment_carte>& segments)
{
    std::map<std::pair<long long, long long>, int> n;
    for (const Segment_carte& s : segments)
        for (const Point_carte& p : {s.p, s.q})
            ++n[{std::llround(p.azimut * 1e6), std::llround(p.pendage * 1e6)}];
    return n;
}

// A closed line: every end shared by exactly two segments.
bool fermee(const std::vector<Segment_carte>& segments)
{
    for (const auto& [point, n] : bouts(segments))
        if (n != 2)
            return false;
    return !segments.empty();
}

// The energies of the whole grid, azimuth after azimuth, tilt after tilt.
std::vector<double> energies_de(const Fonction& f)
{
    const Grille_orientations g;
    std::vector<double> e;
    for (std::size_t i = 0; i < g.taille(); ++i)
        e.push_back(f(g.azimut(i), g.pendage(i)));
    return e;
}

// The angle between two azimuths, the shorter way round.
double ecart_azimut(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// A paraboloid of energies with its top at (azimut, pendage): 100000 Wh
// there, less the squared distance, ten times steeper in tilt.
Fonction sommet(double azimut, double pendage)
{
    return [=](double a, double p) {
        const double da = ecart_azimut(a, azimut);
        return 100000 - da * da - 10 * (p - pendage) * (p - pendage);
    };
}

} // namespace

TEST(CarteOrientations, CourbeDeNiveauSurUneCourbeConnue)
{
    // Linear interpolation along a side is exact for a plane, and within a
    // hundredth of a degree of a cone's circle or a paraboloid's ellipse
    // of these sizes (its error is an eighth of the second derivative over
    // the first, a cell squared).
    const struct
    {
        const char* nom;
        Fonction f;
        double niveau;
        std::function<double(const Point_carte&)> ecart; // 0 on the expected curve
        double tolerance;
        double longueur;
        bool fermee;
    } cas[] = {
        {"cone", [](double a, double p) { return 100 - 0.5 * std::hypot(a - 180, p - 40); }, 90,
         [](const Point_carte& q) { return std::hypot(q.azimut - 180, q.pendage - 40) - 20; }, 0.02, 2 * PI * 20, true},
        // Ellipse of semi-axes 60 and 25: Ramanujan's perimeter, 278.47.
        {"paraboloide",
         [](double a, double p) { return 100 - 10 * (std::pow((a - 180) / 60, 2) + std::pow((p - 40) / 25, 2)); }, 90,
         [](const Point_carte& q) { return std::pow((q.azimut - 180) / 60, 2) + std::pow((q.pendage - 40) / 25, 2) - 1; },
         1e-3, PI * (3 * 85 - std::sqrt(205.0 * 135.0)), true},
        // The level met exactly on a row of values: the row belongs to the
        // side at or above, the line runs along it.
        {"plan", [](double, double p) { return 100 - 0.5 * p; }, 90,
         [](const Point_carte& q) { return q.pendage - 20; }, 1e-12, 360, false},
        {"diagonale", [](double a, double p) { return 100 - 0.25 * (a - 100) - 0.25 * p; }, 80,
         [](const Point_carte& q) { return q.azimut - 100 + q.pendage - 80; }, 1e-9, 90 * std::sqrt(2.0), false},
    };
    for (const auto& c : cas) {
        const std::vector<Segment_carte> segments = courbe_de_niveau(carte_entiere(c.f), c.niveau);
        ASSERT_FALSE(segments.empty()) << c.nom;
        for (const Segment_carte& s : segments)
            for (const Point_carte& p : {s.p, s.q})
                ASSERT_NEAR(c.ecart(p), 0, c.tolerance) << c.nom << " at " << p.azimut << ", " << p.pendage;
        EXPECT_NEAR(longueur(segments), c.longueur, c.longueur * 0.01) << c.nom;
        EXPECT_EQ(fermee(segments), c.fermee) << c.nom;
    }
}

TEST(CarteOrientations, LesColsSeTranchentParLaMoyenne)
{
    // One cell at level 50, its corners lower left, lower right, upper
    // right, upper left. Where opposite corners alone lie above, the mean
    // of the four says whether they are joined.
    const struct
    {
        double a, b, c, d;
        std::vector<std::pair<Point_carte, Point_carte>> attendus;
    } cas[] = {
        // a and c joined (mean 50): b and d cut off alone.
        {100, 0, 100, 0, {{{0.5, 0}, {1, 0.5}}, {{0.5, 1}, {0, 0.5}}}},
        // a and c apart (mean 40): a and c cut off alone.
        {100, 0, 60, 0, {{{0, 0.5}, {0.5, 0}}, {{1, 50.0 / 60}, {50.0 / 60, 1}}}},
        // b and d joined (mean 50): a and c cut off alone.
        {0, 100, 0, 100, {{{0, 0.5}, {0.5, 0}}, {{1, 0.5}, {0.5, 1}}}},
        // b alone above: cut off alone.
        {0, 100, 0, 0, {{{0.5, 0}, {1, 0.5}}}},
    };
    for (const auto& c : cas) {
        Champ_carte champ;
        champ.colonnes = 2;
        champ.rangs = 2;
        champ.valeurs = {c.a, c.b, c.d, c.c};
        const std::vector<Segment_carte> segments = courbe_de_niveau(champ, 50);
        ASSERT_EQ(segments.size(), c.attendus.size()) << c.a << ' ' << c.b << ' ' << c.c << ' ' << c.d;
        for (const auto& [p, q] : c.attendus) {
            bool trouve = false;
            for (const Segment_carte& s : segments) {
                const auto meme = [](Point_carte u, Point_carte v) {
                    return std::fabs(u.azimut - v.azimut) < 1e-12 && std::fabs(u.pendage - v.pendage) < 1e-12;
                };
                trouve = trouve || (meme(s.p, p) && meme(s.q, q)) || (meme(s.p, q) && meme(s.q, p));
            }
            EXPECT_TRUE(trouve) << c.a << ' ' << c.b << ' ' << c.c << ' ' << c.d << ": (" << p.azimut << ", "
                                << p.pendage << ") to (" << q.azimut << ", " << q.pendage << ")";
        }
    }
}

TEST(CarteOrientations, TraverseeDUneLigneOuDUneColonne)
{
    // The cone of slope 0.5 around (180, 40): level 90 lies 20° away.
    const Champ_carte cone =
        carte_entiere([](double a, double p) { return 100 - 0.5 * std::hypot(a - 180, p - 40); });
    const struct
    {
        std::size_t colonne, rang;
        int dx, dy;
        double niveau;
        std::optional<Point_carte> attendu;
    } cas[] = {
        {180, 40, -1, 0, 90, Point_carte{160, 40}},
        {180, 40, 1, 0, 90, Point_carte{200, 40}},
        {180, 40, 0, 1, 90, Point_carte{180, 60}},
        {180, 40, 0, -1, 90, Point_carte{180, 20}},
        {180, 40, 0, -1, 70, std::nullopt}, // the bottom edge comes first, at 80 %
        {180, 40, 1, 0, 0, std::nullopt},   // never below 0 on this field
        {100, 40, 1, 0, 90, std::nullopt},  // a start below the level
    };
    for (const auto& c : cas) {
        const std::optional<Point_carte> p = traversee(cone, c.colonne, c.rang, c.dx, c.dy, c.niveau);
        ASSERT_EQ(p.has_value(), c.attendu.has_value()) << c.dx << ' ' << c.dy << ' ' << c.niveau;
        if (p) {
            EXPECT_NEAR(p->azimut, c.attendu->azimut, 1e-9);
            EXPECT_NEAR(p->pendage, c.attendu->pendage, 1e-9);
        }
    }
}

TEST(CarteOrientations, PourcentagesDeLaMeilleureEtPlaceDuDocument)
{
    const struct
    {
        const char* nom;
        Fonction f;
        std::int32_t azimut_document, pendage_document;
        Orientation meilleure;
        Orientation document;
        std::int32_t gauche;
    } cas[] = {
        // Northern: the best faces South a little West.
        {"nord", sommet(182, 40), 180, 35, {182, 40, 100000}, {180, 35, 100000 - 4 - 250}, 0},
        // Southern: the best faces North a little East; the document's 360 is North.
        {"sud", sommet(3, 30), 360, 30, {3, 30, 100000}, {0, 30, 100000 - 9}, 180},
        // A best due East, on the edge of the South-centred layout.
        {"est", sommet(90, 60), 270, 0, {90, 60, 100000}, {270, 0, 100000 - 180 * 180 - 36000}, 0},
        // Facing North-West: the North-centred layout.
        {"nord-ouest", sommet(300, 50), 0, 90, {300, 50, 100000}, {0, 90, 100000 - 3600 - 16000}, 180},
        // Equal energies: the smallest azimuth, then tilt.
        {"egalite",
         [](double a, double p) { return (p == 10 && (a == 100 || a == 200)) || (a == 150 && p > 20) ? 2.0 : 1.0; }, 30,
         0, {100, 10, 2}, {30, 0, 1}, 0},
    };
    for (const auto& c : cas) {
        const std::vector<double> energies = energies_de(c.f);
        const std::optional<Carte_orientations> carte = carte_orientations(energies, c.azimut_document, c.pendage_document);
        ASSERT_TRUE(carte) << c.nom;
        EXPECT_EQ(carte->meilleure.azimut, c.meilleure.azimut) << c.nom;
        EXPECT_EQ(carte->meilleure.pendage, c.meilleure.pendage) << c.nom;
        EXPECT_EQ(carte->meilleure.energie, c.meilleure.energie) << c.nom;
        EXPECT_EQ(carte->document.azimut, c.document.azimut) << c.nom;
        EXPECT_EQ(carte->document.pendage, c.document.pendage) << c.nom;
        EXPECT_EQ(carte->document.energie, c.document.energie) << c.nom;
        EXPECT_EQ(carte->azimut_gauche, c.gauche) << c.nom;
        ASSERT_EQ(carte->pourcentages.size(), energies.size());
        for (std::size_t i = 0; i < energies.size(); i += 997)
            EXPECT_DOUBLE_EQ(carte->pourcentages[i], 100 * energies[i] / c.meilleure.energie) << c.nom << ' ' << i;
    }

    // No energy at all (a polar night), or not the whole grid: no map.
    EXPECT_FALSE(carte_orientations(energies_de([](double, double) { return 0.0; }), 180, 30));
    EXPECT_FALSE(carte_orientations(std::vector<double>(100, 1.0), 180, 30));
}

TEST(CarteOrientations, LeSudVoitSonOptimumEntierAuMilieu)
{
    // Under the southern best (3°, 30°), the map runs from South through
    // West, North and East to South: the 95 % line, where d² + 10 (p - 30)²
    // = 5000, the ellipse of semi-axes 70.7° and 22.4° around North, is
    // closed and whole in the middle, not cut in two at the edges as a map
    // from 0 to 360 would have it.
    const std::optional<Carte_orientations> carte = carte_orientations(energies_de(sommet(3, 30)), 180, 30);
    ASSERT_TRUE(carte);
    const Champ_carte champ = champ_carte(*carte);
    EXPECT_EQ(champ.azimut_premier, 180);
    ASSERT_EQ(champ.colonnes, 361u);
    ASSERT_EQ(champ.rangs, 91u);
    // Columns from South round to South again; North in the middle.
    EXPECT_DOUBLE_EQ(champ.valeur(0, 30), 100 - 100 * (177.0 * 177.0) / 100000);
    EXPECT_DOUBLE_EQ(champ.valeur(180, 30), 100 - 100 * 9.0 / 100000);
    EXPECT_DOUBLE_EQ(champ.valeur(360, 30), champ.valeur(0, 30));
    EXPECT_DOUBLE_EQ(champ.interpole({363, 30}), 100);

    const double demi_azimut = std::sqrt(5000.0);
    const double demi_pendage = std::sqrt(500.0);
    const std::vector<Segment_carte> ligne = courbe_de_niveau(champ, 95);
    EXPECT_TRUE(fermee(ligne));
    for (const Segment_carte& s : ligne)
        for (const Point_carte& p : {s.p, s.q})
            ASSERT_NEAR(std::pow((p.azimut - 363) / demi_azimut, 2) + std::pow((p.pendage - 30) / demi_pendage, 2), 1,
                        1e-3)
                << p.azimut << ", " << p.pendage;
}

TEST(CarteOrientations, InterpolationBilineaire)
{
    // Exact on a plane; a point outside takes its nearest edge's value.
    const Champ_carte plan = champ_de(180, 361, 91, [](double a, double p) { return 2 * a + 3 * p + 1; });
    const struct
    {
        Point_carte p;
        double attendu;
    } cas[] = {
        {{180, 0}, 361},         {{540, 90}, 1351},   {{200.25, 10.5}, 433},
        {{539.9, 89.9}, 1350.5}, {{100, -5}, 361},    {{600, 120}, 1351},
    };
    for (const auto& c : cas)
        EXPECT_NEAR(plan.interpole(c.p), c.attendu, 1e-9) << c.p.azimut << ", " << c.p.pendage;
}

TEST(CarteOrientations, EchelleDeCouleurs)
{
    // The stops, and halfway between two of them by hand.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double pourcentage;
        Couleur_rvb attendue;
    } cas[] = {
        {-5, {68, 1, 84}},     {nan, {68, 1, 84}},       {0, {68, 1, 84}},        {25, {64, 42, 112}},
        {70, {33, 145, 140}},  {85, {142, 212, 68}},     {95, {253, 231, 37}},    {97.5, {254, 241, 119}},
        {100, {255, 250, 200}}, {150, {255, 250, 200}},
    };
    for (const auto& c : cas) {
        const Couleur_rvb obtenue = couleur_pourcentage(c.pourcentage);
        EXPECT_TRUE(obtenue == c.attendue) << c.pourcentage << ": " << int(obtenue.r) << ' ' << int(obtenue.g) << ' '
                                           << int(obtenue.b);
    }
    // Lighter toward the best, so that the map reads at a glance in grey
    // too: the luminance (Rec. 709) grows with every percent.
    const auto luminance = [](Couleur_rvb c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; };
    for (int p = 1; p <= 100; ++p)
        EXPECT_GT(luminance(couleur_pourcentage(p)), luminance(couleur_pourcentage(p - 1))) << p;
}
