#include "core/periode.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Periode : ::testing::Test
{
    void SetUp() override { base_site_et_date::longitude = 0; }
};

std::vector<int> heures(const std::vector<Date_PV>& dates)
{
    std::vector<int> h;
    for (const Date_PV& d : dates)
        h.push_back(d.heure);
    return h;
}

} // namespace

TEST_F(Periode, EnergieDUneJournee)
{
    const Date_duree_PV jour(0, 0, 1, 0, 0);
    EXPECT_NEAR(production_periode(Date_PV(0, 0, 21, 6, 20), jour, Panneau_PV()) / 1000, 22.9, 0.05);
    EXPECT_NEAR(production_periode(Date_PV(0, 0, 21, 12, 20), jour, Panneau_PV()) / 1000, 8.52, 0.005);
    // A null length: one sample at the start, counted for one hour.
    const Date_PV midi(0, 12, 21, 6, 20);
    EXPECT_EQ(production_periode(midi, Date_duree_PV(), Panneau_PV()),
              puissance_instant(midi, Panneau_PV()).puissance);
    // A negative length: nothing.
    EXPECT_EQ(production_periode(midi, Date_duree_PV(0, -3, 0, 0, 0), Panneau_PV()), 0.0);
}

TEST_F(Periode, EchantillonsDUnePeriode)
{
    const Date_PV debut(0, 10, 1, 3, 20);
    const Date_duree_PV jour(0, 0, 1, 0, 0);
    const std::vector<Date_PV> e = echantillons_periode(debut, jour, Date_duree_PV(0, 6, 0, 0, 0));
    EXPECT_EQ(heures(e), (std::vector<int>{10, 16, 22, 4, 10}));
    EXPECT_EQ(e.back().jour, 2);

    // 25 hourly samples over a day from midnight, both ends included.
    EXPECT_EQ(echantillons_periode(Date_PV(0, 0, 21, 6, 20), jour, Date_duree_PV(0, 1, 0, 0, 0)).size(), 25u);
    // Null increments give nothing, whatever their minutes or years hold.
    for (const Date_duree_PV& nul : {Date_duree_PV(), Date_duree_PV(5, 0, 0, 0, 0), Date_duree_PV(0, 0, 0, 0, 2)})
        EXPECT_TRUE(echantillons_periode(debut, jour, nul).empty());
    // An increment longer than the length: the start alone.
    EXPECT_EQ(echantillons_periode(debut, Date_duree_PV(0, 5, 0, 0, 0), jour).size(), 1u);
    // Twelve months hourly across a leap year.
    EXPECT_EQ(echantillons_periode(Date_PV(0, 0, 1, 1, 20), Date_duree_PV(0, 0, 0, 12, 0),
                                   Date_duree_PV(0, 1, 0, 0, 0)).size(), 8785u);
}

TEST_F(Periode, ToutParcoursSeTermine)
{
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    const Date_PV debut(0, 0, 1, 1, 99);
    // A step backwards never passes the end: the walk stops after the start.
    EXPECT_EQ(echantillons_periode(debut, Date_duree_PV(0, 0, 1, 0, 0), Date_duree_PV(0, -1, 0, 0, 0)).size(), 1u);
    // A length beyond the calendar stops at its end: monthly through years 99 and 100.
    const auto tres_long = echantillons_periode(debut, Date_duree_PV(0, 0, 0, 0, max), Date_duree_PV(0, 0, 0, 1, 0));
    EXPECT_EQ(tres_long.size(), 25u);
    EXPECT_EQ(tres_long.back().annee, 101);
    // Huge increments jump past the end at once.
    for (const Date_duree_PV& pas : {Date_duree_PV(0, max, 0, 0, 0), Date_duree_PV(0, 0, max, 0, 0),
                                     Date_duree_PV(0, 0, 0, max, 0)})
        EXPECT_EQ(echantillons_periode(debut, Date_duree_PV(0, 0, 0, 12, 0), pas).size(), 1u);
    // The energy of a length in years is bounded by the calendar too.
    EXPECT_GE(production_periode(debut, Date_duree_PV(0, 0, 0, 0, max), Panneau_PV()), 0.0);
}
