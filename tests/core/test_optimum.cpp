#include "core/optimum.h"
#include "core/periode.h"

#include <gtest/gtest.h>

#include <chrono>

#include <algorithm>
#include <stdexcept>

namespace {

Panneau_PV tourne(Panneau_PV p, int azimut, int pendage)
{
    p.azimut = azimut;
    p.pendage = pendage;
    return p;
}

} // namespace

TEST(Optimum, ChaqueOrientationDonneLaProductionDeLaPeriode)
{
    // The search works the Sun out once an instant and each orientation
    // apart: every energy must be production_periode's, to the bit.
    const struct
    {
        int latitude;
        int longitude;
        Date_PV debut;
        Date_duree_PV duree;
        Grille_orientations grille;
    } cas[] = {
        {45, 0, Date_PV(0, 0, 21, 6, 24), Date_duree_PV(0, 0, 1, 0, 0), {{0, 359}, {88, 90}}},
        {45, 0, Date_PV(0, 0, 21, 6, 24), Date_duree_PV(0, 0, 1, 0, 0), {{175, 185}, {0, 90}}},
        // Across the end of a year, far East and South, from half past.
        {-60, -120, Date_PV(30, 5, 30, 12, 23), Date_duree_PV(0, 0, 3, 0, 0), {{0, 20}, {0, 90}}},
        {0, 45, Date_PV(0, 0, 21, 3, 24), Date_duree_PV(0, 0, 2, 0, 0), {{340, 359}, {0, 15}}},
        // The polar night: no instant in daylight.
        {89, 0, Date_PV(0, 0, 21, 12, 24), Date_duree_PV(0, 0, 2, 0, 0), {{0, 10}, {0, 90}}},
        // One instant.
        {30, 10, Date_PV(0, 11, 1, 5, 24), Date_duree_PV(), {{0, 359}, {40, 42}}},
    };
    for (const auto& c : cas) {
        base_site_et_date::longitude = c.longitude;
        Panneau_PV p;
        p.latitude = c.latitude;
        p.surface = 7;
        p.nature = 2;
        const std::vector<double> energies = energies_orientations(c.debut, c.duree, p, c.grille);
        ASSERT_EQ(energies.size(), c.grille.taille());
        std::size_t i = 0;
        for (int a = c.grille.azimuts.premier; a <= c.grille.azimuts.dernier; ++a)
            for (int b = c.grille.pendages.premier; b <= c.grille.pendages.dernier; ++b, ++i)
                ASSERT_EQ(energies[i], production_periode(c.debut, c.duree, tourne(p, a, b)))
                    << "latitude " << c.latitude << ", azimut " << a << ", pendage " << b;
    }
    base_site_et_date::longitude = 0;
}

TEST(Optimum, LePremierDesPlusGrands)
{
    const Date_PV debut(0, 0, 1, 7, 24);
    const Date_duree_PV duree(0, 0, 2, 0, 0);
    Panneau_PV p;
    p.latitude = 50;
    const struct
    {
        Grille_orientations grille;
        int azimut;  // by hand where the panels are the same: flat ones
        int pendage; // (-1: the first largest of production_periode's)
    } cas[] = {
        {{{150, 210}, {20, 60}}, -1, -1},
        {{{30, 40}, {0, 0}}, 30, 0},
        {{{123, 123}, {7, 7}}, 123, 7},
    };
    for (const auto& c : cas) {
        int azimut = c.azimut, pendage = c.pendage;
        double meilleure = -1;
        for (int a = c.grille.azimuts.premier; a <= c.grille.azimuts.dernier; ++a)
            for (int b = c.grille.pendages.premier; b <= c.grille.pendages.dernier; ++b) {
                const double e = production_periode(debut, duree, tourne(p, a, b));
                if (e > meilleure) {
                    meilleure = e;
                    if (c.azimut < 0) {
                        azimut = a;
                        pendage = b;
                    }
                }
            }
        const Orientation o = orientation_optimale(debut, duree, p, c.grille);
        EXPECT_EQ(o.azimut, azimut);
        EXPECT_EQ(o.pendage, pendage);
        EXPECT_EQ(o.energie, meilleure);
    }
    EXPECT_THROW(orientation_optimale(debut, duree, p, {{10, 9}, {0, 90}}), std::invalid_argument);
    EXPECT_TRUE(energies_orientations(debut, duree, p, {{0, 359}, {5, 4}}).empty());
}

TEST(Optimum, AvancementCroissantJusquAuBout)
{
    // Three months over the whole grid, reported at most ten times a second:
    // a search that took several tenths must have reported.
    std::vector<double> parts;
    const auto debut = std::chrono::steady_clock::now();
    orientation_optimale(Date_PV(0, 0, 1, 1, 24), Date_duree_PV(0, 0, 0, 3, 0), Panneau_PV(), Grille_orientations(),
                         [&](double fait) { parts.push_back(fait); });
    if (std::chrono::steady_clock::now() - debut < std::chrono::milliseconds(300))
        GTEST_SKIP() << "the search was too quick to report";
    ASSERT_FALSE(parts.empty());
    EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end()));
    EXPECT_GE(parts.front(), 0.0);
    EXPECT_LE(parts.back(), 1.0);
}
