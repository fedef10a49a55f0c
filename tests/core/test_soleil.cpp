#include "core/orbite.h"
#include "core/periode.h"
#include "core/soleil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Soleil : ::testing::Test
{
    void SetUp() override { base_site_et_date::longitude = 0; }
    void TearDown() override { base_site_et_date::longitude = 0; }
};

Panneau_PV panneau(int azimut, int pendage, int latitude)
{
    Panneau_PV p;
    p.azimut = azimut;
    p.pendage = pendage;
    p.latitude = latitude;
    return p;
}

// The zenith angle of the Sun, read off a flat panel.
double zenith(const Date_PV& d, int latitude)
{
    return calcule_instant(d, panneau(0, 0, latitude), true).incidence;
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
    for (const auto& c : cas) {
        const Mesure_PV m = calcule_instant(c.date, Panneau_PV(), true);
        EXPECT_NEAR(m.puissance / 1000, c.kw, 0.005) << c.date.mois;
        EXPECT_NEAR(m.incidence, c.incidence, 0.005) << c.date.mois;
    }
    EXPECT_NEAR(zenith(Date_PV(0, 12, 21, 6, 20), 45), 21.58, 0.005);
}

TEST_F(Soleil, NuitEtAnalemme)
{
    const Date_PV minuit(0, 0, 21, 6, 20);
    const Mesure_PV nuit = calcule_instant(minuit, Panneau_PV(), true);
    EXPECT_EQ(nuit.puissance, 0);
    EXPECT_EQ(nuit.incidence, -1);
    const Mesure_PV a_nuit = calcule_instant(minuit, Panneau_PV(), false);
    EXPECT_EQ(a_nuit.puissance, 0);
    EXPECT_EQ(a_nuit.incidence, 0);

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
        const Mesure_PV m = calcule_instant(c.date, Panneau_PV(), false);
        EXPECT_NEAR(m.incidence, c.x, 0.005) << c.date.mois;
        EXPECT_NEAR(m.puissance, c.y, 0.005) << c.date.mois;
    }
}

TEST_F(Soleil, PanneauAPlatVoitLeZenith)
{
    const Date_PV midi(0, 12, 21, 6, 20);
    const Mesure_PV plat = calcule_instant(midi, panneau(123, 0, 45), true);
    EXPECT_NEAR(plat.incidence, 21.58, 0.005);
    // Flat in analemma mode: U is East, V is North; at noon the Sun is due South.
    const Mesure_PV a = calcule_instant(midi, panneau(123, 0, 45), false);
    EXPECT_LT(a.puissance, 0);
    EXPECT_NEAR(a.incidence, 0, 2);
}

TEST_F(Soleil, HemisphereSud)
{
    const Date_PV midi(0, 12, 21, 6, 20);
    const Mesure_PV sud = calcule_instant(midi, panneau(180, 30, -45), true);
    EXPECT_EQ(sud.puissance, 0);
    EXPECT_EQ(sud.incidence, -1);
    const Mesure_PV nord = calcule_instant(midi, panneau(0, 30, -45), true);
    EXPECT_NEAR(nord.puissance / 1000, 1.32, 0.005);
    // Long days in December in the South.
    const Date_duree_PV jour(0, 0, 1, 0, 0);
    EXPECT_GT(production_periode(Date_PV(0, 0, 21, 12, 20), jour, panneau(0, 30, -45)),
              production_periode(Date_PV(0, 0, 21, 6, 20), jour, panneau(0, 30, -45)));
}

TEST_F(Soleil, ConventionsDOrientation)
{
    // East-facing panels get the morning, West-facing ones the afternoon.
    const Date_PV matin(0, 8, 21, 6, 20), soir(0, 16, 21, 6, 20);
    EXPECT_GT(calcule_instant(matin, panneau(90, 60, 45), true).puissance,
              calcule_instant(matin, panneau(270, 60, 45), true).puissance);
    EXPECT_LT(calcule_instant(soir, panneau(90, 60, 45), true).puissance,
              calcule_instant(soir, panneau(270, 60, 45), true).puissance);
    // Longitude counts toward the West: at 90 the Sun culminates near 18:00 GMT.
    base_site_et_date::longitude = 90;
    EXPECT_LT(zenith(Date_PV(0, 18, 21, 6, 20), 45), zenith(Date_PV(0, 17, 21, 6, 20), 45));
    EXPECT_LT(zenith(Date_PV(0, 18, 21, 6, 20), 45), zenith(Date_PV(0, 19, 21, 6, 20), 45));
}

TEST(Atmosphere, Diviseur)
{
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
    for (std::int32_t v : {max, min, 0, -1}) {
        Panneau_PV p = panneau(v, v, v);
        p.surface = v;
        p.nature = v;
        for (bool mode : {true, false}) {
            const Mesure_PV m = calcule_instant(midi, p, mode);
            EXPECT_FALSE(std::isnan(m.puissance)) << v;
            EXPECT_FALSE(std::isnan(m.incidence)) << v;
        }
    }
}
