#include "core/ciel_clair.h"
#include "core/periode.h"
#include "core/soleil.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Periode : ::testing::Test
{
    const Modele_ciel_clair ciel;
    const Site_PV site;

    double production(const Date_PV& debut, const Date_PV& duree) const
    {
        return production_periode(debut, duree, ciel, site, Panneau_PV());
    }
};

// One watt every hour, counted as the model it stands for counts.
class Un_watt : public Modele_production
{
public:
    explicit Un_watt(Comptage c) : comptage_(c) {}
    const std::vector<Grandeur>& grandeurs() const override
    {
        static const std::vector<Grandeur> g{Grandeur::puissance_ac};
        return g;
    }
    Grandeur grandeur_energie() const override { return Grandeur::puissance_ac; }
    Comptage comptage() const override { return comptage_; }
    std::unique_ptr<Calcul_production> prepare(const Site_PV&, const Panneau_PV&) const override
    {
        struct Calcul : Calcul_production
        {
            Echantillon calcule(const Date_PV&) const override
            {
                Echantillon e;
                e[Grandeur::puissance_ac] = 1;
                return e;
            }
        };
        return std::make_unique<Calcul>();
    }

private:
    Comptage comptage_;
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
    EXPECT_NEAR(production(Date_PV(0, 0, 21, 6, 20), jour) / 1000, 22.9, 0.05);
    EXPECT_NEAR(production(Date_PV(0, 0, 21, 12, 20), jour) / 1000, 8.52, 0.005);
    // A null length: one sample at the start, counted for one hour.
    const Date_PV midi(0, 12, 21, 6, 20);
    EXPECT_EQ(production(midi, Date_duree_PV()), Panneau_prepare(site, Panneau_PV()).production(midi).puissance);
    // A negative length: nothing.
    EXPECT_EQ(production(midi, Date_duree_PV(0, -3, 0, 0, 0)), 0.0);
}

TEST_F(Periode, CommentLesHeuresComptent)
{
    // Hourly intervals count [debut, fin): a day from midnight is 24 hours,
    // a year of 365 days 8760; both ends included, one more.
    const struct
    {
        Date_PV debut;
        Date_duree_PV duree;
        double bornes_incluses;
        double debut_inclus;
    } cas[] = {
        {Date_PV(0, 0, 1, 1, 23), Date_duree_PV(0, 0, 1, 0, 0), 25, 24},
        {Date_PV(0, 0, 1, 1, 23), Date_duree_PV(0, 0, 0, 12, 0), 8761, 8760},
        {Date_PV(0, 0, 1, 1, 24), Date_duree_PV(0, 0, 0, 12, 0), 8785, 8784},
        {Date_PV(0, 5, 1, 1, 23), Date_duree_PV(), 1, 0},
    };
    const Un_watt inclus(Comptage::bornes_incluses), demi(Comptage::debut_inclus);
    for (const auto& c : cas) {
        EXPECT_EQ(production_periode(c.debut, c.duree, inclus, site, Panneau_PV()), c.bornes_incluses);
        EXPECT_EQ(production_periode(c.debut, c.duree, demi, site, Panneau_PV()), c.debut_inclus);
    }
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
    EXPECT_GE(production(debut, Date_duree_PV(0, 0, 0, 0, max)), 0.0);
}
