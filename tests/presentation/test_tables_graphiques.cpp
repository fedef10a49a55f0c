// The production and analemma tables as the results area shows them, and
// what the area keeps of a table too long for it.

#include "core/entiers.h"
#include "presentation/tables_graphiques.h"
#include "core/ciel_clair.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <vector>

namespace {

const Date_duree_PV une_heure(0, 1, 0, 0, 0);
const Date_duree_PV un_jour(0, 0, 1, 0, 0);

using Tables = ::testing::Test;

} // namespace

TEST_F(Tables, ProductionLigneParLigne)
{
    // Noon then the two hours after it, 21 June of year 20, shown one hour ahead.
    Site_PV une_heure_d_avance;
    une_heure_d_avance.decalage = 1;
    const Table_production t = table_production(Date_PV(0, 12, 21, 6, 20), Date_duree_PV(0, 1, 0, 0, 0), une_heure,
                                                Modele_ciel_clair(), une_heure_d_avance, Panneau_PV(), 0);
    const std::wstring attendu_debut = L"\nPuiss\tIncid\theure\tjour\tmois\t\n"
                                       L"3266\t 8\th 13\tj 21\tm  6\ta 20\n";
    EXPECT_EQ(t.texte.substr(0, attendu_debut.size()), attendu_debut);
    ASSERT_EQ(t.puissances.size(), 2u);
    EXPECT_NEAR(t.puissances[0], 3266.5, 0.1);
    EXPECT_GE(t.puissance_max, t.puissances[1]);
    EXPECT_NEAR(t.puissance_max, t.puissances[0], 0.01);
    // The energy line ends the table, with no line end.
    const std::wstring fin = L"Production sur la période =    6.4 kWh";
    EXPECT_EQ(t.texte.substr(t.texte.size() - fin.size()), fin);

    const Table_production anglais =
        table_production(Date_PV(0, 0, 1, 1, 0), Date_duree_PV(), une_heure, Modele_ciel_clair(), une_heure_d_avance,
                         Panneau_PV(), 1);
    // At night: no power, an unlit panel; year 0 has no year column.
    EXPECT_EQ(anglais.texte, L"\nPower\tIncid\thour\tday\tmonth\t\n"
                             L" 0\t-1\th  1\td  1\tm  1\n"
                             L"Yield over this period =    0.0 kWh");
}

TEST_F(Tables, CasLimitesDuPas)
{
    const Date_PV debut(0, 0, 21, 6, 20);
    // A null increment: the header and the energy line only.
    const Table_production nul = table_production(debut, un_jour, Date_duree_PV(), Modele_ciel_clair(), Site_PV(), Panneau_PV(), 0);
    EXPECT_TRUE(nul.puissances.empty());
    EXPECT_EQ(nul.puissance_max, -1);
    EXPECT_EQ(nul.texte, L"\nPuiss\tIncid\theure\tjour\tmois\t\nProduction sur la période =   22.9 kWh");
    // An increment longer than the length: the start alone.
    EXPECT_EQ(table_production(debut, une_heure, un_jour, Modele_ciel_clair(), Site_PV(), Panneau_PV(), 0).puissances.size(), 1u);
    EXPECT_EQ(table_analemme(debut, un_jour, Date_duree_PV(), Site_PV(), Panneau_PV(), 0).texte,
              L"\nAbaque pour analemme\nX\tY\theure\tjour\tmois\t\n");
}

TEST_F(Tables, Analemme)
{
    const std::wstring t =
        table_analemme(Date_PV(0, 12, 21, 6, 20), Date_duree_PV(0, 0, 0, 6, 0), un_jour, Site_PV(), Panneau_PV(), 0).texte;
    const std::wstring debut = L"\nAbaque pour analemme\nX\tY\theure\tjour\tmois\t\n0.74\t26.67\th 12\tj 21\tm  6\ta 20\n";
    EXPECT_EQ(t.substr(0, debut.size()), debut);
    const std::wstring derniere = t.substr(t.rfind(L'\n', t.size() - 2) + 1);
    EXPECT_EQ(derniere, L"-1.62\t-87.70\th 12\tj 21\tm 12\ta 20\n");
    // At night both coordinates are 0.00.
    const std::wstring nuit =
        table_analemme(Date_PV(0, 0, 21, 6, 20), Date_duree_PV(), un_jour, Site_PV(), Panneau_PV(), 0).texte;
    EXPECT_NE(nuit.find(L"\n0.00\t0.00\th  0\t"), std::wstring::npos);
}

// Over a long period sampled more than once a day, the chart shows the
// energy of each day: its points are the days of the energies, its axes a
// day a step and a round scale of Wh above the sunniest day.
TEST_F(Tables, LesJoursDUneLonguePeriode)
{
    const struct
    {
        const char* nom;
        Date_PV debut;
        Date_duree_PV duree, increment;
        bool jours;
        std::size_t nombre; // the legal days the energies count, by hand
    } cas[] = {
        // 1 January of year 21 to 1 January of year 22, both 00:00: 366 days.
        {"une annee horaire", Date_PV(0, 0, 1, 1, 21), Date_duree_PV(0, 0, 0, 12, 0), une_heure, true, 366},
        {"une annee toutes les 12 h", Date_PV(0, 0, 1, 1, 21), Date_duree_PV(0, 0, 0, 12, 0),
         Date_duree_PV(0, 12, 0, 0, 0), true, 366},
        // One sample a day already reads as a curve.
        {"une annee a midi", Date_PV(0, 12, 1, 1, 21), Date_duree_PV(0, 0, 0, 12, 0), un_jour, false, 366},
        {"32 jours", Date_PV(0, 0, 1, 7, 20), Date_duree_PV(0, 0, 32, 0, 0), une_heure, true, 33},
        // Up to 31 days the curve is drawn: a day is a few pixels wide at least.
        {"31 jours", Date_PV(0, 0, 1, 7, 20), Date_duree_PV(0, 0, 31, 0, 0), une_heure, false, 32},
        {"une annee sans pas", Date_PV(0, 0, 1, 1, 21), Date_duree_PV(0, 0, 0, 12, 0), Date_duree_PV(), false, 366},
        {"un jour", Date_PV(0, 0, 21, 6, 20), un_jour, une_heure, false, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Table_production t =
            table_production(c.debut, c.duree, c.increment, Modele_ciel_clair(), Site_PV(), Panneau_PV(), 0);
        EXPECT_EQ(energies_par_jour_d_abord(t), c.jours);
        ASSERT_EQ(t.energies_jours.size(), c.nombre);
        if (c.nombre == 0)
            continue;
        const float plus_grande = *std::max_element(t.energies_jours.begin(), t.energies_jours.end());
        EXPECT_NEAR(t.energie_jour_max, plus_grande, 1e-3 * plus_grande);
        Taxe x, y;
        echelonne_axes_jours(t, x, y);
        EXPECT_EQ(x.mini, 0);
        EXPECT_EQ(x.maxi, std::int32_t(c.nombre));
        EXPECT_EQ(x.pas, std::int32_t(c.nombre) / 10);
        EXPECT_EQ(y.mini, 0);
        EXPECT_GE(y.maxi, t.energie_jour_max);
        EXPECT_LE(y.maxi / y.pas, 10);
        EXPECT_EQ(y.maxi % y.pas, 0);
    }

    // The power curve's axis too reaches above the largest power.
    const Table_production jour = table_production(Date_PV(0, 0, 21, 6, 20), un_jour, une_heure, Modele_ciel_clair(),
                                                   Site_PV(), Panneau_PV(), 0);
    Taxe x, y;
    echelonne_axes(jour, x, y);
    EXPECT_EQ(x.maxi, 25);
    EXPECT_GE(y.maxi, jour.puissance_max);
    EXPECT_LT(y.maxi - y.pas, jour.puissance_max);
}

TEST(Conversions, EntiersSatures)
{
    EXPECT_EQ(entier_sature(987.6), 987);
    EXPECT_EQ(entier_sature(-0.5), 0);
    EXPECT_EQ(entier_sature(1e300), 2147483647);
    EXPECT_EQ(entier_sature(-1e300), -2147483647 - 1);
    EXPECT_EQ(entier_sature(std::nan("")), 0);
}

TEST(CoupeAffichage, LignesGardeesEtOmises)
{
    const std::size_t C = LIGNES_AFFICHABLES;
    const struct
    {
        std::size_t deja, lignes, entete, gardees, omises;
    } cas[] = {
        {9, 8787, 2, 8787, 0},              // a year hourly after the summary
        {9, C - 9, 2, C - 9, 0},            // fills the area exactly
        {9, C - 8, 2, C - 10, 2},           // one over: the omission line takes a line as well
        {9, 867843, 2, C - 10, 867853 - C}, // 99 years hourly
        {C - 1, 1000, 3, 3, 997},           // no room left: the opening lines
        {C, 1000, 2, 2, 998},
        {3 * C, 1000, 2, 2, 998},           // several tables already appended
        {C, 3, 2, 3, 0},                    // would leave one line out: kept whole
        {C, 2, 3, 2, 0},                    // shorter than its opening lines
        {C, 0, 2, 0, 0},
        {0, C + 1, 2, C - 1, 2},
    };
    for (const auto& c : cas) {
        const Coupe_affichage coupe = coupe_affichage(c.deja, c.lignes, c.entete);
        EXPECT_EQ(coupe.gardees, c.gardees) << c.deja << " " << c.lignes;
        EXPECT_EQ(coupe.omises, c.omises) << c.deja << " " << c.lignes;
    }
}

TEST_F(Tables, LigneOmission)
{
    const struct
    {
        std::size_t omises;
        const wchar_t *francais, *anglais;
    } cas[] = {
        {2, L"\u2026 2 lignes non affichées\n", L"\u2026 2 lines not shown\n"},
        {999, L"\u2026 999 lignes non affichées\n", L"\u2026 999 lines not shown\n"},
        {1000, L"\u2026 1 000 lignes non affichées\n", L"\u2026 1 000 lines not shown\n"},
        {767841, L"\u2026 767 841 lignes non affichées\n", L"\u2026 767 841 lines not shown\n"},
        {1234567, L"\u2026 1 234 567 lignes non affichées\n", L"\u2026 1 234 567 lines not shown\n"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(ligne_omission(c.omises, 0), c.francais);
        EXPECT_EQ(ligne_omission(c.omises, 1), c.anglais);
    }
}

TEST_F(Tables, TexteAffichable)
{
    // Opening lines, rows r0 to r9, and a last line without a line end.
    std::wstring table = L"\nEntete\n";
    for (int i = 0; i < 10; ++i)
        table += L"r" + std::to_wstring(i) + L"\n";
    const std::wstring production = table + L"Production = 1 kWh";
    const std::size_t C = LIGNES_AFFICHABLES;

    EXPECT_EQ(texte_affichable(production, 9, 2, 0), production);
    EXPECT_EQ(texte_affichable(production, C - 12, 2, 0), production);
    // Room for five lines: the two opening ones, r0, r1, the omission line.
    EXPECT_EQ(texte_affichable(production, C - 5, 2, 0),
              L"\nEntete\nr0\nr1\n\u2026 8 lignes non affichées\nProduction = 1 kWh");
    EXPECT_EQ(texte_affichable(production, C, 2, 0), L"\nEntete\n\u2026 10 lignes non affichées\nProduction = 1 kWh");
    // The analemma ends with a line end: nothing follows the omission line.
    EXPECT_EQ(texte_affichable(table, C, 2, 0), L"\nEntete\n\u2026 10 lignes non affichées\n");

    // A production's end, from its energy line on, is kept whole, and its
    // lines count as lines of the area: 12 + 3 fill it exactly.
    const struct
    {
        std::int32_t langue;
        std::wstring fin, omission;
    } cas[] = {
        {0, L"Production sur la période =    1.0 kWh\nProduction par jour\nj  1\tm  1\t   0.4 kWh\nj  2\tm  1\t   0.6 kWh",
         L"\u2026 2 lignes non affichées\n"},
        {1, L"Yield over this period =    1.0 kWh\nDaily production\nd  1\tm  1\t   0.4 kWh\nd  2\tm  1\t   0.6 kWh",
         L"\u2026 2 lines not shown\n"},
        // Under a weather file.
        {0, L"Production AC sur la période =    1.0 kWh (DC 1.2 kWh, 0.3 kWh/kWc, PR 80.0 %)\nProduction par jour\n"
            L"j  1\tm  1\t   0.4 kWh\nj  2\tm  1\t   0.6 kWh",
         L"\u2026 2 lignes non affichées\n"},
        {1, L"AC yield over this period =    1.0 kWh (DC 1.2 kWh, 0.3 kWh/kWp, PR 80.0 %)\nDaily production\n"
            L"d  1\tm  1\t   0.4 kWh\nd  2\tm  1\t   0.6 kWh",
         L"\u2026 2 lines not shown\n"},
    };
    for (const auto& c : cas) {
        const std::wstring avec_parts = table + c.fin;
        EXPECT_EQ(texte_affichable(avec_parts, C - 15, 2, c.langue), avec_parts);
        EXPECT_EQ(texte_affichable(avec_parts, C - 14, 2, c.langue),
                  L"\nEntete\nr0\nr1\nr2\nr3\nr4\nr5\nr6\nr7\n" + c.omission + c.fin);
    }
}
