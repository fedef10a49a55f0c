/*
 * Tests the clear-sky Sun model by building a Panneau_prepare from a site and a panel, then asking
 * it for one date. production gives the power and the angle of incidence, and analemme gives the
 * Sun's point in the panel's plane. The helpers set only azimuth, tilt, latitude and longitude,
 * and the site defaults to latitude 45. The cases cover the default panel, night, a flat panel,
 * the southern hemisphere, the orientation conventions, the atmospheric factor, and extreme int32
 * inputs, which must never give NaN.
 */
#include "core/ciel_clair.h"
#include "core/orbite.h"
#include "core/periode.h"
#include "core/soleil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Empty fixture that only groups the Sun tests under one name.
struct Soleil : ::testing::Test
{
};

// Every other panel field keeps the default of Panneau_PV.
Panneau_PV panneau(int azimut, int pendage)
{
    Panneau_PV p;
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

// A fresh Panneau_prepare is built for each call, so no state carries over from one case to the
// next.
Production_ciel_clair production(const Date_PV& d, const Panneau_PV& p, const Site_PV& s = site(45))
{
    return Panneau_prepare(s, p).production(d);
}

Point_analemme analemme(const Date_PV& d, const Panneau_PV& p, const Site_PV& s = site(45))
{
    return Panneau_prepare(s, p).analemme(d);
}

// The zenith angle of the Sun, read off a flat panel.
double zenith(const Date_PV& d, const Site_PV& s)
{
    // A flat panel's normal points straight up, so its incidence is the zenith angle; the azimuth
    // does not matter, as the test with azimuth 123 shows.
    return production(d, panneau(0, 0), s).incidence;
}

} // namespace

TEST_F(Soleil, ProductionDuPanneauParDefaut)
{
    const struct
    {
        Date_PV date;
        double kw;
        double incidence;
    } cas[] = {
        {{0, 12, 21, 6, 20}, 3.27, 8.43},
        {{0, 12, 21, 12, 20}, 1.40, 38.42},
    };
    // The date's month is streamed with each failure so that it shows which case failed.
    for (const auto& c : cas) {
        const Production_ciel_clair m = production(c.date, Panneau_PV());
        // puissance is in watts, so it is divided by 1000 to compare with the kW column within
        // 0.005.
        EXPECT_NEAR(m.puissance / 1000, c.kw, 0.005) << c.date.mois;
        EXPECT_NEAR(m.incidence, c.incidence, 0.005) << c.date.mois;
    }
    EXPECT_NEAR(zenith(Date_PV(0, 12, 21, 6, 20), site(45)), 21.58, 0.005);
}

TEST_F(Soleil, NuitEtAnalemme)
{
    // At hour 0 the model reports night: power 0, incidence -1 as a marker, and the analemma point
    // at the origin.
    const Date_PV minuit(0, 0, 21, 6, 20);
    const Production_ciel_clair nuit = production(minuit, Panneau_PV());
    EXPECT_EQ(nuit.puissance, 0);
    EXPECT_EQ(nuit.incidence, -1);
    const Point_analemme a_nuit = analemme(minuit, Panneau_PV());
    EXPECT_EQ(a_nuit.x, 0);
    EXPECT_EQ(a_nuit.y, 0);

    const struct
    {
        Date_PV date;
        double x;
        double y;
    } cas[] = {
        {{0, 12, 21, 6, 20}, 0.74, 26.67},
        {{0, 12, 21, 12, 20}, -1.62, -87.70},
    };
    for (const auto& c : cas) {
        const Point_analemme a = analemme(c.date, Panneau_PV());
        EXPECT_NEAR(a.x, c.x, 0.005) << c.date.mois;
        EXPECT_NEAR(a.y, c.y, 0.005) << c.date.mois;
    }
}

TEST_F(Soleil, PanneauAPlatVoitLeZenith)
{
    const Date_PV midi(0, 12, 21, 6, 20);
    // Tilt 0 with azimuth 123 gives the same 21.58 as zenith(), which uses azimuth 0.
    const Production_ciel_clair plat = production(midi, panneau(123, 0));
    EXPECT_NEAR(plat.incidence, 21.58, 0.005);
    // Flat in the analemma: U is East, V is North; at noon the Sun is due South.
    const Point_analemme a = analemme(midi, panneau(123, 0));
    EXPECT_LT(a.y, 0);
    EXPECT_NEAR(a.x, 0, 2);
}

TEST_F(Soleil, HemisphereSud)
{
    const Date_PV midi(0, 12, 21, 6, 20);
    // Facing South at latitude -45, the panel gets the same result as at night (power 0, incidence
    // -1).
    const Production_ciel_clair sud = production(midi, panneau(180, 30), site(-45));
    EXPECT_EQ(sud.puissance, 0);
    EXPECT_EQ(sud.incidence, -1);
    const Production_ciel_clair nord = production(midi, panneau(0, 30), site(-45));
    EXPECT_NEAR(nord.puissance / 1000, 1.32, 0.005);
    // Long days in December in the South.
    const Date_duree_PV jour(0, 0, 1, 0, 0);
    const Modele_ciel_clair ciel;
    EXPECT_GT(production_periode(Date_PV(0, 0, 21, 12, 20), jour, ciel, site(-45), panneau(0, 30)),
              production_periode(Date_PV(0, 0, 21, 6, 20), jour, ciel, site(-45), panneau(0, 30)));
}

TEST_F(Soleil, ConventionsDOrientation)
{
    // East-facing panels get the morning, West-facing ones the afternoon.
    const Date_PV matin(0, 8, 21, 6, 20), soir(0, 16, 21, 6, 20);
    // Azimuth 90 is East and 270 is West.
    EXPECT_GT(production(matin, panneau(90, 60)).puissance, production(matin, panneau(270, 60)).puissance);
    EXPECT_LT(production(soir, panneau(90, 60)).puissance, production(soir, panneau(270, 60)).puissance);
    // Longitude counts toward the West: at 90 the Sun culminates near 18:00 GMT.
    const Site_PV ouest = site(45, 90);
    // The zenith angle at 18:00 is below both neighbouring hours, so the minimum lies between
    // 17:00 and 19:00.
    EXPECT_LT(zenith(Date_PV(0, 18, 21, 6, 20), ouest), zenith(Date_PV(0, 17, 21, 6, 20), ouest));
    EXPECT_LT(zenith(Date_PV(0, 18, 21, 6, 20), ouest), zenith(Date_PV(0, 19, 21, 6, 20), ouest));
}

TEST(Atmosphere, Diviseur)
{
    // At 19.999 the factor is exactly 1.229, and at 20 it is already lower; the sign of the
    // argument does not change it (checked at ±30).
    EXPECT_EQ(facteur_atmospherique(19.999), 1.229);
    EXPECT_EQ(facteur_atmospherique(-30), facteur_atmospherique(30));
    EXPECT_LT(facteur_atmospherique(20), 1.229);
    EXPECT_NEAR(facteur_atmospherique(45), 1.561, 0.001);
    EXPECT_NEAR(facteur_atmospherique(90), 3.688, 0.001);
}

TEST_F(Soleil, ValeursExtremesDuPanneau)
{
    // A document may hold any panel value: the result stays a number.
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    const Date_PV midi(0, 12, 21, 6, 20);
    // Each of int32 max, min, 0 and -1 goes into azimuth, tilt, surface, nature and latitude at
    // once; only the absence of NaN is checked.
    for (std::int32_t v : {max, min, 0, -1}) {
        Panneau_PV p = panneau(v, v);
        p.surface = v;
        p.nature = v;
        const Production_ciel_clair m = production(midi, p, site(v));
        EXPECT_FALSE(std::isnan(m.puissance)) << v;
        EXPECT_FALSE(std::isnan(m.incidence)) << v;
        const Point_analemme a = analemme(midi, p, site(v));
        EXPECT_FALSE(std::isnan(a.x)) << v;
        EXPECT_FALSE(std::isnan(a.y)) << v;
    }
}
