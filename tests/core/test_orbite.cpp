#include "core/orbite.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Angles, Conversions)
{
    EXPECT_DOUBLE_EQ(deg_vers_rad(180), PI);
    EXPECT_DOUBLE_EQ(rad_vers_deg(PI / 2), 90);
    EXPECT_DOUBLE_EQ(modulo_positif(-1, JOUR_SIDERAL), JOUR_SIDERAL - 1);
    EXPECT_DOUBLE_EQ(modulo_positif(25, 24), 1);
    EXPECT_TRUE(std::signbit(modulo_positif(-0.0, 24)));
    EXPECT_EQ(acos_borne(1 + 1e-07), 0.0);
    EXPECT_DOUBLE_EQ(acos_borne(-2), PI);
    EXPECT_TRUE(std::isnan(acos_borne(std::nan(""))));
}

TEST(Angles, AngleSideral)
{
    EXPECT_EQ(angle_sideral(8568), 0.0);
    EXPECT_NEAR(angle_sideral(8567), 344.959, 1e-3);
    for (double H : {0.0, 100.5, 8567.999, -5000.0}) {
        const double a = angle_sideral(H);
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 360);
    }
}

TEST(Kepler, BissectionRendLaBorneGauche)
{
    // M = 0: f(0) is exactly 0 and the bisection stops at once.
    EXPECT_EQ(resout_kepler(0, DEUX_PI, 0, 0.0167), 0.0);
    // Degenerate intervals return a unchanged.
    EXPECT_EQ(resout_kepler(1.5, -1, 1, 0.1), 1.5);
    EXPECT_EQ(resout_kepler(1.5, 7, 1, 0.1), 1.5);
    EXPECT_EQ(resout_kepler(1.5, 1e-8, 1, 0.1), 1.5);
    // Otherwise the root lies in [E, E + 2 pi / 2^30].
    for (double M : {0.3, 1.0, 3.0, 6.0}) {
        const double e = 0.0167;
        const double E = resout_kepler(0, DEUX_PI, M, e);
        const double largeur = DEUX_PI / (1 << 30);
        EXPECT_LE(E - M - std::sin(E) * e, 0) << M;
        EXPECT_GE(E + largeur - M - std::sin(E + largeur) * e, 0) << M;
    }
    // A NaN anomaly still ends after the 30 halvings.
    EXPECT_TRUE(std::isfinite(resout_kepler(0, DEUX_PI, std::nan(""), 0.0167)));
}

TEST(Orbite, PerihelieEtAphelie)
{
    const Torbite& o = orbite_terre;
    EXPECT_NEAR(o.excentricite(), 0.0167, 1e-4);
    EXPECT_NEAR(o.demi_grand_axe(), 1.496e11, 1e8);
    EXPECT_EQ(o.anomalie_excentrique(o.instant_perihelie), 0.0);

    const Point_orbite p = o.position(o.instant_perihelie);
    EXPECT_NEAR(std::hypot(p.x, p.y), o.perihelie, 1.0);
    // Half a period later, to within the bisection's width.
    const Point_orbite q = o.position(o.instant_perihelie + o.periode / 2);
    EXPECT_NEAR(std::hypot(q.x, q.y), o.aphelie, 10.0);

    const Torbite nulle{0, 0, 1, 0};
    EXPECT_EQ(nulle.excentricite(), 0.0);
}

TEST(Orbite, ReferenceSurLAxeX)
{
    // At the reference instant the Earth lies about -0.204 degree off +x.
    EXPECT_NEAR(orbite_terre.anomalie_excentrique(INSTANT_REFERENCE), 6.07, 0.01);
    const Point_orbite p = orbite_terre.position(INSTANT_REFERENCE);
    EXPECT_GT(p.x, 0);
    EXPECT_NEAR(std::atan2(p.y, p.x) * 180 / PI, -0.204, 0.001);
}

namespace {

// The bisection exactly as it reads, one sine per point, as the oracle
// for the quick walk.
double kepler_a_la_lettre(double a, double b, double M, double e)
{
    for (;;) {
        const double fa = a - M - std::sin(a) * e;
        if (b < 0 || b > DEUX_PI || fa == 0 || b <= 1e-08)
            return a;
        const double m = a + b * 0.5;
        const double fm = m - M - std::sin(m) * e;
        if (!(fa * fm <= 0))
            a = m;
        b = b * 0.5;
    }
}

} // namespace

TEST(Kepler, LaMarcheRapideDonneExactementLaBissection)
{
    const double e = orbite_terre.excentricite();
    int differents = 0;
    for (int i = 0; i <= 200000; ++i) {
        const double M = DEUX_PI * i / 200000.0;
        differents += resout_kepler(0, DEUX_PI, M, e) != kepler_a_la_lettre(0, DEUX_PI, M, e);
    }
    // Roots that land on or right beside a bisection point, and other eccentricities.
    for (double E : {0.5, 1.0, PI, 4.0}) {
        for (double ex : {e, 0.0, 0.5, -0.3, 0.99}) {
            const double M = E - std::sin(E) * ex;
            for (double dM : {0.0, 1e-15, -1e-15, 1e-12, 3e-9})
                differents += resout_kepler(0, DEUX_PI, M + dM, ex) != kepler_a_la_lettre(0, DEUX_PI, M + dM, ex);
        }
    }
    EXPECT_EQ(differents, 0);
}
