#include "core/ciel_clair.h"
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

Site_PV site(double latitude, double longitude = 0)
{
    Site_PV s;
    s.latitude = latitude;
    s.longitude = longitude;
    return s;
}

// The clear-sky model without its own search: the search every model has.
class Ciel_clair_generique : public Modele_production
{
public:
    const std::vector<Grandeur>& grandeurs() const override { return ciel_.grandeurs(); }
    Grandeur grandeur_energie() const override { return ciel_.grandeur_energie(); }
    Comptage comptage() const override { return ciel_.comptage(); }
    std::unique_ptr<Calcul_production> prepare(const Site_PV& s, const Panneau_PV& p) const override
    {
        return ciel_.prepare(s, p);
    }

private:
    Modele_ciel_clair ciel_;
};

} // namespace

TEST(Optimum, ChaqueOrientationDonneLaProductionDeLaPeriode)
{
    // The clear sky's search works the Sun out once an instant and each
    // orientation apart, the search of any model runs the model for each:
    // either way every energy must be production_periode's, to the bit.
    const Modele_ciel_clair ciel;
    const Ciel_clair_generique generique;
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
        const Site_PV s = site(c.latitude, c.longitude);
        Panneau_PV p;
        p.surface = 7;
        p.nature = 2;
        for (const Modele_production* modele : {static_cast<const Modele_production*>(&ciel),
                                                static_cast<const Modele_production*>(&generique)}) {
            const std::vector<double> energies = energies_orientations(c.debut, c.duree, *modele, s, p, c.grille);
            ASSERT_EQ(energies.size(), c.grille.taille());
            std::size_t i = 0;
            for (int a = c.grille.azimuts.premier; a <= c.grille.azimuts.dernier; ++a)
                for (int b = c.grille.pendages.premier; b <= c.grille.pendages.dernier; ++b, ++i)
                    ASSERT_EQ(energies[i], production_periode(c.debut, c.duree, ciel, s, tourne(p, a, b)))
                        << "latitude " << c.latitude << ", azimut " << a << ", pendage " << b;
        }
    }
}

TEST(Optimum, LePremierDesPlusGrands)
{
    const Date_PV debut(0, 0, 1, 7, 24);
    const Date_duree_PV duree(0, 0, 2, 0, 0);
    const Panneau_PV p;
    const Site_PV s = site(50);
    const Modele_ciel_clair ciel;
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
                const double e = production_periode(debut, duree, ciel, s, tourne(p, a, b));
                if (e > meilleure) {
                    meilleure = e;
                    if (c.azimut < 0) {
                        azimut = a;
                        pendage = b;
                    }
                }
            }
        const Orientation o = orientation_optimale(debut, duree, ciel, s, p, c.grille);
        EXPECT_EQ(o.azimut, azimut);
        EXPECT_EQ(o.pendage, pendage);
        EXPECT_EQ(o.energie, meilleure);
    }
    EXPECT_THROW(orientation_optimale(debut, duree, ciel, s, p, {{10, 9}, {0, 90}}), std::invalid_argument);
    EXPECT_TRUE(energies_orientations(debut, duree, ciel, s, p, {{0, 359}, {5, 4}}).empty());
}

TEST(Optimum, AvancementCroissantJusquAuBout)
{
    // Three months over the whole grid, reported at most ten times a second:
    // a search that took several tenths must have reported.
    std::vector<double> parts;
    const auto debut = std::chrono::steady_clock::now();
    orientation_optimale(Date_PV(0, 0, 1, 1, 24), Date_duree_PV(0, 0, 0, 3, 0), Modele_ciel_clair(), Site_PV(),
                         Panneau_PV(), Grille_orientations(), [&](double fait) { parts.push_back(fait); });
    if (std::chrono::steady_clock::now() - debut < std::chrono::milliseconds(300))
        GTEST_SKIP() << "the search was too quick to report";
    ASSERT_FALSE(parts.empty());
    EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end()));
    EXPECT_GE(parts.front(), 0.0);
    EXPECT_LE(parts.back(), 1.0);
}
