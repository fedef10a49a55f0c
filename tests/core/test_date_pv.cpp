#include "core/date_pv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include <limits>

namespace {

struct Sommes : ::testing::Test
{
    Site_PV site; // offset 0, no summer time
};

void attend_date(const Date_PV& d, int minute, int heure, int jour, int mois, int annee)
{
    EXPECT_EQ(d.minute, minute);
    EXPECT_EQ(d.heure, heure);
    EXPECT_EQ(d.jour, jour);
    EXPECT_EQ(d.mois, mois);
    EXPECT_EQ(d.annee, annee);
}

struct CasSomme
{
    Date_PV a;
    Date_duree_PV b;
    bool soustraction;
    Date_PV attendu;
};

} // namespace

TEST_F(Sommes, RetenuesDuCalendrier)
{
    const CasSomme cas[] = {
        // month ends and leap years, backwards
        {{0, 0, 1, 3, 1}, {0, 0, 1, 0, 0}, true, {0, 0, 28, 2, 1}},
        {{0, 0, 1, 3, 4}, {0, 0, 1, 0, 0}, true, {0, 0, 29, 2, 4}},
        {{0, 0, 1, 1, 6}, {0, 1, 0, 0, 0}, true, {0, 23, 31, 12, 5}},
        // year end forwards
        {{0, 23, 31, 12, 5}, {0, 1, 0, 0, 0}, false, {0, 0, 1, 1, 6}},
        {{0, 0, 15, 1, 3}, {0, 0, 28, 0, 0}, false, {0, 0, 12, 2, 3}},
        {{0, 0, 15, 1, 3}, {0, 0, 0, 12, 0}, false, {0, 0, 15, 1, 4}},
        // months keep the day number, with no correction
        {{0, 0, 31, 1, 3}, {0, 0, 0, 1, 0}, false, {0, 0, 31, 2, 3}},
        {{0, 0, 1, 1, 99}, {0, 0, 0, 0, 1}, false, {0, 0, 1, 1, 100}},
        {{59, 23, 28, 2, 3}, {1, 0, 0, 0, 0}, false, {0, 0, 1, 3, 3}},
        {{0, 0, 1, 1, 0}, {1, 0, 0, 0, 0}, true, {59, 23, 31, 12, -1}},
    };
    for (const CasSomme& c : cas) {
        const Date_PV r = c.soustraction ? c.a - c.b : c.a + c.b;
        SCOPED_TRACE(::testing::Message() << c.a.jour << "/" << c.a.mois << "/" << c.a.annee);
        attend_date(r, c.attendu.minute, c.attendu.heure, c.attendu.jour, c.attendu.mois,
                    c.attendu.annee);
    }
}

TEST_F(Sommes, LeResultatGardeLesDrapeauxDuPremier)
{
    Date_PV a(0, 0, 1, 1, 3);
    a.saisie_valide = false;
    a.reserve = 7;
    const Date_PV r = a + Date_duree_PV(0, 1, 0, 0, 0);
    EXPECT_FALSE(r.saisie_valide);
    EXPECT_TRUE(r.affichage_legal);
    EXPECT_EQ(r.reserve, 0);
    Date_duree_PV d(0, 2, 0, 0, 0);
    d += Date_duree_PV(0, 3, 0, 0, 0);
    EXPECT_EQ(d.heure, 5);
    EXPECT_FALSE(d.affichage_legal);
}

TEST_F(Sommes, ValeursExtremesRestentDefinies)
{
    // A document may hold any 32-bit unit: the sums stay defined and the
    // year holds at the ends of its range.
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    const Date_PV debut(0, 0, 1, 1, 20);
    for (const Date_duree_PV& d :
         {Date_duree_PV(max, 0, 0, 0, 0), Date_duree_PV(0, max, 0, 0, 0), Date_duree_PV(0, 0, max, 0, 0),
          Date_duree_PV(0, 0, 0, max, 0), Date_duree_PV(0, 0, 0, 0, max), Date_duree_PV(min, 0, 0, 0, 0),
          Date_duree_PV(0, min, 0, 0, 0), Date_duree_PV(0, 0, min, 0, 0), Date_duree_PV(0, 0, 0, min, 0),
          Date_duree_PV(0, 0, 0, 0, min)}) {
        const Date_PV plus = debut + d;
        const Date_PV moins = debut - d;
        EXPECT_GE(plus.mois, 1);
        EXPECT_LE(plus.mois, 12);
        EXPECT_GE(moins.heure, 0);
        EXPECT_LT(moins.heure, 24);
        // Hours stay finite and in the order of the instants.
        const double h_debut = debut.nb_heures(), h_plus = plus.nb_heures(), h_moins = moins.nb_heures();
        ASSERT_TRUE(std::isfinite(d.nb_heures()) && std::isfinite(h_plus) && std::isfinite(h_moins));
        const bool en_avant = std::int64_t(d.minute) + d.heure + d.jour + d.mois + d.annee > 0;
        EXPECT_EQ(h_plus > h_debut, en_avant);
        EXPECT_EQ(h_moins < h_debut, en_avant);
        // Without months, a duration is its hours and days, whatever their size.
        if (d.mois == 0) {
            EXPECT_EQ(d.nb_heures(), d.heure + 24.0 * d.jour);
        }
    }
    EXPECT_EQ((Date_PV(0, 0, 1, 1, max) + Date_duree_PV(0, 0, 0, 0, 5)).annee, max);
    EXPECT_EQ((Date_PV(0, 0, 1, 1, min) - Date_duree_PV(0, 0, 0, 0, 5)).annee, min);
}

TEST(Calendrier, LongueursEtHeures)
{
    const Date_PV commune(0, 0, 1, 1, 1), bissextile(0, 0, 1, 1, 4);
    EXPECT_TRUE(Date_PV(0, 0, 1, 1, -4).bissextile());
    EXPECT_FALSE(Date_PV(0, 0, 1, 1, -1).bissextile());
    for (int m : {0, 13, -1, 2}) {
        EXPECT_EQ(commune.longueur_mois(m), 28) << m;
        EXPECT_EQ(bissextile.longueur_mois(m), 29) << m;
    }
    EXPECT_EQ(commune.longueur_mois(4), 30);
    EXPECT_EQ(commune.longueur_mois(12), 31);

    EXPECT_EQ(Date_PV().nb_heures(), 0.0);
    EXPECT_EQ(Date_PV(0, 0, 23, 12, 0).nb_heures(), 8568.0);
    EXPECT_EQ(Date_PV(0, 12, 4, 1, 14).nb_heures(), 442152000.0 / 3600);
    EXPECT_EQ(Date_PV(30, 0, 1, 1, 0).nb_heures(), 0.5);
    // 31 February counts as 3 March (2 March in a leap year).
    EXPECT_EQ(Date_PV(0, 0, 31, 2, 3).nb_heures(), Date_PV(0, 0, 3, 3, 3).nb_heures());
    EXPECT_EQ(Date_PV(0, 0, 31, 2, 4).nb_heures(), Date_PV(0, 0, 2, 3, 4).nb_heures());
    // A duration: months counted from January with February of year 0.
    EXPECT_EQ(Date_duree_PV(0, 5, 0, 0, 0).nb_heures(), 5.0);
    EXPECT_EQ(Date_duree_PV(0, 0, 0, 2, 0).nb_heures(), 24.0 * 60);
    EXPECT_EQ(Date_duree_PV(0, 0, 0, 12, 0).nb_heures(), 24.0 * 366);
    EXPECT_EQ(Date_duree_PV(30, 0, 0, 0, 3).nb_heures(), 0.0);
    // A copy of a duration is a date in every respect.
    const Date_duree_PV d(0, 0, 3, 0, 0);
    const Date_PV comme_date = d;
    EXPECT_EQ(d.nb_heures(), 72.0);
    EXPECT_EQ(comme_date.nb_heures(), 48.0);
}

TEST(Calendrier, Ordre)
{
    const Date_PV a(0, 10, 5, 3, 20), b(0, 11, 5, 3, 20), c(0, 0, 1, 1, 21);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b < c);
    EXPECT_TRUE(c > a);
    EXPECT_TRUE(a <= a);
    EXPECT_TRUE(a >= a);
    EXPECT_FALSE(a > a);
    Date_PV a2 = a;
    a2.reserve = 3;
    a2.saisie_valide = false;
    EXPECT_TRUE(a == a2);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(Date_PV(0, 0, 1, 1, -1) < Date_PV());
}

TEST(Calendrier, Validite)
{
    struct Cas
    {
        Date_PV d;
        bool valide;
    };
    const Cas cas[] = {
        {{60, 24, 1, 1, 0}, true},  {{61, 0, 1, 1, 0}, false}, {{0, 25, 1, 1, 0}, false},
        {{-1, 0, 1, 1, 0}, false},  {{0, -1, 1, 1, 0}, false}, {{0, 0, 0, 1, 0}, false},
        {{0, 0, 30, 2, 4}, false},  {{0, 0, 29, 2, 4}, true},  {{0, 0, 29, 2, 5}, false},
        {{0, 0, 1, 13, 0}, false},  {{0, 0, 1, 0, 0}, false},  {{0, 0, 1, 1, -1}, false},
        {{0, 0, 1, 1, 99}, true},   {{0, 0, 1, 1, 100}, false}, {{0, 0, 31, 2, 3}, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.d.est_valide(), c.valide)
            << c.d.minute << " " << c.d.heure << " " << c.d.jour << " " << c.d.mois << " " << c.d.annee;

    EXPECT_FALSE(Date_duree_PV(0, 2, 1, 0, 0).duree_valide());
    EXPECT_TRUE(Date_duree_PV(0, 0, -3, 0, 0).duree_valide());
    EXPECT_TRUE(Date_duree_PV().duree_valide());
    EXPECT_TRUE(Date_duree_PV(5, 0, 0, 0, 0).est_nulle());
    EXPECT_TRUE(Date_duree_PV(0, 0, 0, 0, 5).est_nulle());
    EXPECT_FALSE(Date_duree_PV(0, 0, 0, 1, 0).est_nulle());
}

TEST_F(Sommes, HeureLegale)
{
    site.heure_ete = true;
    EXPECT_FALSE(Date_PV(0, 0, 27, 3, 20).heure_ete_active(site));
    EXPECT_TRUE(Date_PV(0, 1, 27, 3, 20).heure_ete_active(site));
    EXPECT_TRUE(Date_PV(0, 23, 26, 10, 20).heure_ete_active(site));
    EXPECT_FALSE(Date_PV(0, 0, 27, 10, 20).heure_ete_active(site));
    site.heure_ete = false;
    EXPECT_FALSE(Date_PV(0, 12, 15, 6, 20).heure_ete_active(site));

    site.heure_ete = true;
    site.decalage = 1;
    const Date_PV gmt(0, 10, 15, 6, 20);
    EXPECT_EQ(gmt.ecart_legal(site).heure, 2);
    const Date_PV legale = gmt.vers_heure_legale(site);
    attend_date(legale, 0, 12, 15, 6, 20);
    EXPECT_EQ(gmt.vers_heure_legale(site).heure, 12);
    EXPECT_EQ(gmt.vers_heure_legale(site).jour, 15);
    EXPECT_EQ(gmt.vers_heure_legale(site).mois, 6);
    EXPECT_EQ(gmt.vers_heure_legale(site).annee, 20);
    attend_date(legale.vers_heure_gmt(site), 0, 10, 15, 6, 20);

    // Around the change days the GMT instant decides, both ways: legal
    // 00:00 on 27 October is 23:00 GMT (still summer) before it is 00:00 GMT;
    // legal 01:00 on 27 March does not exist, and reads as 01:00 GMT,
    // shown 02:00.
    site.decalage = 0;
    attend_date(Date_PV(0, 23, 26, 10, 20).vers_heure_legale(site), 0, 0, 27, 10, 20);
    attend_date(Date_PV(0, 0, 27, 10, 20).vers_heure_legale(site), 0, 0, 27, 10, 20);
    attend_date(Date_PV(0, 0, 27, 10, 20).vers_heure_gmt(site), 0, 23, 26, 10, 20);
    EXPECT_TRUE(Date_PV(0, 1, 27, 3, 20).heure_legale_sautee(site));
    attend_date(Date_PV(0, 1, 27, 3, 20).vers_heure_gmt(site), 0, 1, 27, 3, 20);
    attend_date(Date_PV(0, 0, 27, 3, 20).vers_heure_legale(site), 0, 0, 27, 3, 20);
    attend_date(Date_PV(0, 0, 27, 3, 20).vers_heure_gmt(site), 0, 0, 27, 3, 20);
    attend_date(Date_PV(0, 1, 27, 3, 20).vers_heure_legale(site), 0, 2, 27, 3, 20);

    site.heure_ete = false;
    site.decalage = -5;
    attend_date(Date_PV(0, 2, 1, 1, 20).vers_heure_legale(site), 0, 21, 31, 12, 19);
}

namespace {

// The change happens at 00:00 GMT on 27 March and on 27 October. In legal
// time (GMT + offset, + 1 h in summer) the spring change therefore skips
// 00:00 GMT + offset + 1 h on 27 March, and the autumn change repeats
// 00:00 GMT + offset on 27 October: first at 23:00 GMT on 26 October,
// then at 00:00 GMT on 27 October. Worked out by hand for year 24.
struct CasChangement
{
    std::int32_t decalage;
    Date_PV sautee;  // legal
    Date_PV repetee; // legal
};

const CasChangement changements[] = {
    {-12, Date_PV(0, 13, 26, 3, 24), Date_PV(0, 12, 26, 10, 24)},
    {-5, Date_PV(0, 20, 26, 3, 24), Date_PV(0, 19, 26, 10, 24)},
    {0, Date_PV(0, 1, 27, 3, 24), Date_PV(0, 0, 27, 10, 24)},
    {1, Date_PV(0, 2, 27, 3, 24), Date_PV(0, 1, 27, 10, 24)},
    {12, Date_PV(0, 13, 27, 3, 24), Date_PV(0, 12, 27, 10, 24)},
};

const Date_PV une_heure(0, 1, 0, 0, 0);

std::string texte(const Date_PV& d)
{
    return std::to_string(d.annee) + "-" + std::to_string(d.mois) + "-" + std::to_string(d.jour) + "T" +
           std::to_string(d.heure) + ":" + std::to_string(d.minute);
}

} // namespace

// Every legal hour of a leap year goes to GMT and back unchanged, but the
// skipped one; consecutive legal hours are one GMT hour apart, but across
// the repeated hour, whose second instant no typed start reaches.
TEST_F(Sommes, HeureLegaleAllerRetourSurUneAnnee)
{
    site.heure_ete = true;
    for (const CasChangement& c : changements) {
        SCOPED_TRACE(c.decalage);
        site.decalage = c.decalage;
        attend_date(c.repetee.vers_heure_gmt(site), 0, 23, 26, 10, 24);
        attend_date(Date_PV(0, 0, 27, 10, 24).vers_heure_legale(site), c.repetee.minute, c.repetee.heure,
                    c.repetee.jour, c.repetee.mois, c.repetee.annee);
        int sautees = 0;
        std::optional<double> gmt_precedent;
        Date_PV legal(0, 0, 1, 1, 24);
        for (int h = 0; h < 366 * 24; ++h, legal += une_heure) {
            SCOPED_TRACE(texte(legal));
            if (legal.heure_legale_sautee(site)) {
                ++sautees;
                EXPECT_EQ(legal, c.sautee);
                continue;
            }
            const Date_PV gmt = legal.vers_heure_gmt(site);
            EXPECT_EQ(gmt.vers_heure_legale(site), legal);
            if (gmt_precedent) {
                EXPECT_EQ(gmt.nb_heures() - *gmt_precedent, legal == c.repetee + une_heure ? 2.0 : 1.0);
            }
            gmt_precedent = gmt.nb_heures();
        }
        EXPECT_EQ(sautees, 1);
    }
}

TEST_F(Sommes, SansHeureEteAucuneHeureSauteeNiRepetee)
{
    for (const CasChangement& c : changements) {
        SCOPED_TRACE(c.decalage);
        site.decalage = c.decalage;
        for (const Date_PV& legal : {c.sautee, c.repetee}) {
            EXPECT_FALSE(legal.heure_legale_sautee(site));
            EXPECT_EQ(legal.vers_heure_gmt(site), legal - Date_PV(0, c.decalage, 0, 0, 0));
        }
    }
}

// Two starts typed the day before the autumn change that came back an hour
// off when legal time went to GMT by a legal-time window.
TEST_F(Sommes, DebutsPresDuChangementDAutomne)
{
    site.heure_ete = true;
    site.decalage = -5;
    // 20:00 legal is past the repeated 19:00: winter, 01:00 GMT.
    const Date_PV gmt = Date_PV(0, 20, 26, 10, 24).vers_heure_gmt(site);
    attend_date(gmt, 0, 1, 27, 10, 24);
    EXPECT_EQ(gmt.vers_heure_legale(site).heure, 20);

    site.decalage = 12;
    // 03:00 legal on 27 October comes before the repeated 12:00: summer, 13 h earlier.
    const Date_PV gmt12 = Date_PV(0, 3, 27, 10, 24).vers_heure_gmt(site);
    attend_date(gmt12, 0, 14, 26, 10, 24);
    EXPECT_EQ(gmt12.vers_heure_legale(site).heure, 3);
}

// Clocks of half an hour (a weather file's zone 5.5 or -3.5): the minutes
// go with the hours, summer time adds its hour on top; every instant goes
// to legal time and back. Worked out by hand.
TEST_F(Sommes, DecalageDeMinutes)
{
    const struct
    {
        std::int32_t decalage, minutes;
        bool ete;
        Date_PV gmt, legal;
    } cas[] = {
        {5, 30, false, Date_PV(30, 18, 31, 12, 22), Date_PV(0, 0, 1, 1, 23)},
        {-3, -30, false, Date_PV(0, 2, 1, 1, 23), Date_PV(30, 22, 31, 12, 22)},
        {-3, -30, false, Date_PV(15, 3, 1, 3, 24), Date_PV(45, 23, 29, 2, 24)},
        {1, 30, true, Date_PV(0, 10, 1, 7, 23), Date_PV(30, 12, 1, 7, 23)},
        {1, 30, true, Date_PV(0, 10, 1, 12, 23), Date_PV(30, 11, 1, 12, 23)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(texte(c.gmt));
        site.decalage = c.decalage;
        site.decalage_minutes = c.minutes;
        site.heure_ete = c.ete;
        const Date_PV legal = c.gmt.vers_heure_legale(site);
        attend_date(legal, c.legal.minute, c.legal.heure, c.legal.jour, c.legal.mois, c.legal.annee);
        EXPECT_EQ(c.legal.vers_heure_gmt(site), c.gmt);
        EXPECT_FALSE(c.legal.heure_legale_sautee(site));
    }
}
