// The energies by day or by month of legal time: which split a period
// gets, the dates of its days or months, and energies that add up to the
// energy of the period, whatever the increment of the table.

#include "calcul_a_la_main.h"

#include "core/ciel_clair.h"
#include "core/periode.h"
#include "presentation/energies.h"
#include "presentation/tables_graphiques.h"
#include "presentation/textes.h"
#include "settings/dictionnaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <string>

namespace {

struct Energies : ::testing::Test
{
    const Modele_ciel_clair ciel;
};

const Date_duree_PV une_heure(0, 1, 0, 0, 0);

std::wstring kwh(double wh)
{
    wchar_t tampon[32];
    std::swprintf(tampon, 32, L"%6.1f", wh / 1000.0);
    return tampon;
}

} // namespace

TEST_F(Energies, ParJourOuParMoisEnHeureLegale)
{
    const struct
    {
        const char* nom;
        Date_PV debut;
        Date_duree_PV duree;
        std::int32_t decalage;
        bool heure_ete;
        std::size_t echantillons; // hourly, both ends included, counted by hand
        Decoupage decoupage;
        std::size_t parts;
        Cle_energie premiere, derniere; // legal dates, by hand
    } cas[] = {
        {"un jour", Date_PV(0, 0, 21, 6, 20), Date_duree_PV(0, 0, 1, 0, 0), 0, false, 25, Decoupage::aucun, 0, {},
         {}},
        {"25 heures", Date_PV(0, 0, 21, 6, 20), Date_duree_PV(0, 25, 0, 0, 0), 0, false, 26, Decoupage::jours, 2,
         {20, 6, 21}, {20, 6, 22}},
        // 1 July 02:00 to 1 August 02:00 legal.
        {"31 jours", Date_PV(0, 0, 1, 7, 20), Date_duree_PV(0, 0, 31, 0, 0), 2, false, 745, Decoupage::jours, 32,
         {20, 7, 1}, {20, 8, 1}},
        // A month of February is 28 days.
        {"un mois de fevrier", Date_PV(0, 0, 1, 2, 21), Date_duree_PV(0, 0, 0, 1, 0), 0, false, 673,
         Decoupage::jours, 29, {21, 2, 1}, {21, 3, 1}},
        {"32 jours", Date_PV(0, 0, 1, 7, 20), Date_duree_PV(0, 0, 32, 0, 0), 2, false, 769, Decoupage::mois, 2,
         {20, 7, 0}, {20, 8, 0}},
        // 1 January of year 21 01:00 to 1 January of year 22 01:00 legal.
        {"une annee", Date_PV(0, 0, 1, 1, 21), Date_duree_PV(0, 0, 0, 12, 0), 1, true, 8761, Decoupage::mois, 13,
         {21, 1, 0}, {22, 1, 0}},
        // 15 March 12:00 GMT to 15 May 12:00 GMT: 61 days; 07:00 and 08:00 legal.
        {"mi-mois", Date_PV(0, 12, 15, 3, 21), Date_duree_PV(0, 0, 0, 2, 0), -5, true, 1465, Decoupage::mois, 3,
         {21, 3, 0}, {21, 5, 0}},
        // 19 March 14:00 legal (GMT - 10), to 8 April 15:00 (GMT - 9 in summer).
        {"passage a l'heure d'ete", Date_PV(0, 0, 20, 3, 21), Date_duree_PV(0, 0, 20, 0, 0), -10, true, 481,
         Decoupage::jours, 21, {21, 3, 19}, {21, 4, 8}},
        // 25 October 01:00 legal, the autumn hour, to 29 October 00:00.
        {"retour a l'heure d'hiver", Date_PV(0, 0, 25, 10, 21), Date_duree_PV(0, 0, 4, 0, 0), 0, true, 97,
         Decoupage::jours, 5, {21, 10, 25}, {21, 10, 29}},
        // 31 December of year 20 20:00 GMT is 1 January of year 21 01:00 legal.
        {"nouvel an", Date_PV(0, 20, 31, 12, 20), Date_duree_PV(0, 0, 3, 0, 0), 5, false, 73, Decoupage::jours, 4,
         {21, 1, 1}, {21, 1, 4}},
    };
    const Panneau_PV panneau;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Site_PV site = site_de_test(c.decalage, c.heure_ete);
        EXPECT_EQ(decoupage_periode(c.debut, c.duree), c.decoupage);
        ASSERT_EQ(echantillons_periode(c.debut, c.duree, une_heure).size(), c.echantillons);

        const Bilan_energie bilan = bilan_energie(c.debut, c.duree, ciel, site, panneau);
        EXPECT_EQ(bilan.decoupage, c.decoupage);
        // The same walk as the energy line: the same value, to the bit.
        EXPECT_EQ(bilan.total, production_periode(c.debut, c.duree, ciel, site, panneau));
        ASSERT_EQ(bilan.parts.size(), c.parts);
        // Every legal day's energy beside the split, hour by hour as worked
        // out by hand; none without a split.
        const auto jours = c.parts == 0 ? decltype(energies_a_la_main(c.debut, 0, true, site, panneau)){}
                                        : energies_a_la_main(c.debut, c.echantillons, true, site, panneau);
        ASSERT_EQ(bilan.jours.size(), jours.size());
        auto jour = jours.begin();
        for (const Energie_datee& e : bilan.jours) {
            EXPECT_EQ(Cle_energie(e.annee, e.mois, e.jour), jour->first);
            EXPECT_NEAR(e.energie, jour->second, 1e-9 * std::max(1.0, jour->second));
            ++jour;
        }
        if (c.parts == 0)
            continue;
        const Energie_datee& premiere = bilan.parts.front();
        const Energie_datee& derniere = bilan.parts.back();
        EXPECT_EQ(Cle_energie(premiere.annee, premiere.mois, premiere.jour), c.premiere);
        EXPECT_EQ(Cle_energie(derniere.annee, derniere.mois, derniere.jour), c.derniere);

        const auto attendues =
            energies_a_la_main(c.debut, c.echantillons, c.decoupage == Decoupage::jours, site, panneau);
        ASSERT_EQ(attendues.size(), c.parts);
        double somme = 0;
        auto attendue = attendues.begin();
        for (const Energie_datee& e : bilan.parts) {
            EXPECT_EQ(Cle_energie(e.annee, e.mois, e.jour), attendue->first);
            EXPECT_NEAR(e.energie, attendue->second, 1e-9 * std::max(1.0, attendue->second));
            somme += e.energie;
            ++attendue;
        }
        EXPECT_NEAR(somme, bilan.total, 1e-9 * bilan.total);
        EXPECT_GT(bilan.total, 0);
    }
}

TEST_F(Energies, UnDecoupageChoisi)
{
    // A companion may ask for days over a longer period, or no split at all.
    const Date_PV debut(0, 0, 1, 1, 20);
    const Date_duree_PV trois_mois(0, 0, 0, 3, 0);
    const Site_PV site = site_de_test();
    const Bilan_energie jours = bilan_energie(debut, trois_mois, ciel, site, Panneau_PV(), Decoupage::jours);
    EXPECT_EQ(jours.parts.size(), 31u + 29 + 31 + 1);
    const Bilan_energie aucun = bilan_energie(debut, trois_mois, ciel, site, Panneau_PV(), Decoupage::aucun);
    EXPECT_TRUE(aucun.parts.empty());
    EXPECT_EQ(aucun.total, jours.total);
    // A period that starts past the end of the calendar: nothing at all.
    EXPECT_EQ(decoupage_periode(Date_PV(0, 0, 1, 1, 120), trois_mois), Decoupage::aucun);
    EXPECT_TRUE(
        bilan_energie(Date_PV(0, 0, 1, 1, 120), trois_mois, ciel, site, Panneau_PV(), Decoupage::mois).parts.empty());
}

TEST_F(Energies, LesLignesApresLEnergieDeLaPeriode)
{
    // Three days from 25 June of year 20, two hours ahead: energies of 25 to
    // 28 June; then 40 days from 15 December of year 0, with no year
    // column before year 1.
    const Site_PV site = site_de_test(2);
    const Panneau_PV panneau;
    const Date_PV juin(0, 0, 25, 6, 20);
    const auto jours = energies_a_la_main(juin, 73, true, site, panneau);
    ASSERT_EQ(jours.size(), 4u);
    std::vector<double> j;
    for (const auto& [cle, energie] : jours)
        j.push_back(energie);
    const Date_PV decembre(0, 0, 15, 12, 0);
    const auto mois = energies_a_la_main(decembre, 40 * 24 + 1, false, site, panneau);
    ASSERT_EQ(mois.size(), 2u);
    const double m12 = mois.begin()->second, m1 = mois.rbegin()->second;

    const struct
    {
        std::int32_t langue;
        std::wstring jours, mois;
    } cas[] = {
        {0,
         L"\nProduction par jour\nj 25\tm  6\ta 20\t" + kwh(j[0]) + L" kWh\nj 26\tm  6\ta 20\t" + kwh(j[1]) +
             L" kWh\nj 27\tm  6\ta 20\t" + kwh(j[2]) + L" kWh\nj 28\tm  6\ta 20\t" + kwh(j[3]) + L" kWh",
         L"\nProduction par mois\nm 12\t" + kwh(m12) + L" kWh\nm  1\ta  1\t" + kwh(m1) + L" kWh"},
        {1,
         L"\nDaily production\nd 25\tm  6\ty 20\t" + kwh(j[0]) + L" kWh\nd 26\tm  6\ty 20\t" + kwh(j[1]) +
             L" kWh\nd 27\tm  6\ty 20\t" + kwh(j[2]) + L" kWh\nd 28\tm  6\ty 20\t" + kwh(j[3]) + L" kWh",
         L"\nMonthly production\nm 12\t" + kwh(m12) + L" kWh\nm  1\ty  1\t" + kwh(m1) + L" kWh"},
    };
    for (const auto& c : cas) {
        const Table_production t =
            table_production(juin, Date_duree_PV(0, 0, 3, 0, 0), une_heure, ciel, site, panneau, c.langue);
        // The energy line is unchanged, and the energies by day follow it.
        const std::wstring fin =
            ligne_energie(production_periode(juin, Date_duree_PV(0, 0, 3, 0, 0), ciel, site, panneau), c.langue) +
            c.jours;
        ASSERT_GE(t.texte.size(), fin.size());
        EXPECT_EQ(t.texte.substr(t.texte.size() - fin.size()), fin);
        EXPECT_EQ(t.texte[t.texte.size() - fin.size() - 1], L'\n');
        EXPECT_EQ(
            lignes_energies(bilan_energie(decembre, Date_duree_PV(0, 0, 40, 0, 0), ciel, site, panneau), c.langue),
            c.mois);
    }
    EXPECT_EQ(lignes_energies(bilan_energie(juin, Date_duree_PV(0, 0, 1, 0, 0), ciel, site, panneau), 0), L"");
}

TEST_F(Energies, IndependantesDuPas)
{
    // The table's increment changes its lines, never its energies.
    const Site_PV site = site_de_test(-3, true);
    const Date_PV debut(0, 7, 10, 3, 21);
    const Date_duree_PV duree(0, 0, 0, 2, 0);
    const Bilan_energie attendu = bilan_energie(debut, duree, ciel, site, Panneau_PV());
    ASSERT_EQ(attendu.parts.size(), 3u);
    const std::wstring fin = ligne_energie(attendu.total, 0) + lignes_energies(attendu, 0);
    for (const Date_duree_PV& pas : {une_heure, Date_duree_PV(0, 5, 0, 0, 0), Date_duree_PV(0, 0, 1, 0, 0),
                                     Date_duree_PV(0, 0, 0, 1, 0), Date_duree_PV()}) {
        const Table_production t = table_production(debut, duree, pas, ciel, site, Panneau_PV(), 0);
        ASSERT_EQ(t.releve.energies.size(), attendu.parts.size());
        for (std::size_t i = 0; i < attendu.parts.size(); ++i)
            EXPECT_EQ(t.releve.energies[i].energie, attendu.parts[i].energie) << i;
        EXPECT_EQ(t.texte.substr(t.texte.size() - fin.size()), fin);
    }
}
