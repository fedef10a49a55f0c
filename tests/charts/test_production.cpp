// The Rapport and Positions commands: the tables they write, the curve and
// the axes they leave.

#include "../app/fenetre_de_test.h"
#include "sablier_observe.h"

#include "app/identifiants.h"
#include "charts/graphique.h"
#include "charts/tables_graphiques.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <wx/textctrl.h>

#include <algorithm>
#include <cwchar>
#include <vector>

namespace {

const Date_duree_PV une_heure(0, 1, 0, 0, 0);
const Date_duree_PV un_jour(0, 0, 1, 0, 0);

struct Tables : ::testing::Test
{
    void SetUp() override { base_site_et_date::longitude = 0; }
    void TearDown() override
    {
        langue_courante = 0;
        base_site_et_date::decalage = 0;
    }
};

using Commandes = FenetreDeTest;

wxString texte(MainFrame* f) { return f->zone_resultats->GetValue(); }

// Lines of the results area, counted from its text rather than asked of GTK.
std::size_t lignes_zone(MainFrame* f)
{
    const std::wstring t = texte(f).ToStdWstring();
    return std::size_t(std::count(t.begin(), t.end(), L'\n')) + 1;
}

} // namespace

TEST_F(Tables, ProductionLigneParLigne)
{
    // Noon then the two hours after it, 21 June of year 20, shown one hour ahead.
    base_site_et_date::decalage = 1;
    const Table_production t =
        table_production(Date_PV(0, 12, 21, 6, 20), Date_duree_PV(0, 1, 0, 0, 0), une_heure, Panneau_PV());
    const std::wstring attendu_debut = L"\nPuiss\tIncid\theure\tjour\tmois\t\n"
                                       L"3266\t 8\th 13\tj 21\tm  6\ta 20\n";
    EXPECT_EQ(t.texte.substr(0, attendu_debut.size()), attendu_debut);
    ASSERT_EQ(t.puissances.size(), 2u);
    EXPECT_NEAR(t.puissances[0], 3266.5, 0.1);
    EXPECT_GE(t.cumul.puissance_max, t.cumul.puissance);
    EXPECT_NEAR(t.cumul.puissance_max, t.puissances[0], 0.01);
    // The energy line ends the table, with no line end.
    const std::wstring fin = L"Production sur la période =    6.4 kWh";
    EXPECT_EQ(t.texte.substr(t.texte.size() - fin.size()), fin);

    langue_courante = 1;
    const Table_production anglais =
        table_production(Date_PV(0, 0, 1, 1, 0), Date_duree_PV(), une_heure, Panneau_PV());
    // At night: no power, an unlit panel; year 0 has no year column.
    EXPECT_EQ(anglais.texte, L"\nPower\tIncid\thour\tday\tmonth\t\n"
                             L" 0\t-1\th  1\td  1\tm  1\n"
                             L"Yield over this period =    0.0 kWh");
}

TEST_F(Tables, CasLimitesDuPas)
{
    const Date_PV debut(0, 0, 21, 6, 20);
    // A null increment: the header and the energy line only.
    const Table_production nul = table_production(debut, un_jour, Date_duree_PV(), Panneau_PV());
    EXPECT_TRUE(nul.puissances.empty());
    EXPECT_EQ(nul.cumul.puissance_max, -1);
    EXPECT_EQ(nul.texte, L"\nPuiss\tIncid\theure\tjour\tmois\t\nProduction sur la période =   22.9 kWh");
    // An increment longer than the length: the start alone.
    EXPECT_EQ(table_production(debut, une_heure, un_jour, Panneau_PV()).puissances.size(), 1u);
    EXPECT_EQ(table_analemme(debut, un_jour, Date_duree_PV(), Panneau_PV()),
              L"\nAbaque pour analemme\nX\tY\theure\tjour\tmois\t\n");
}

TEST_F(Tables, Analemme)
{
    const std::wstring t =
        table_analemme(Date_PV(0, 12, 21, 6, 20), Date_duree_PV(0, 0, 0, 6, 0), un_jour, Panneau_PV());
    const std::wstring debut = L"\nAbaque pour analemme\nX\tY\theure\tjour\tmois\t\n0.74\t26.67\th 12\tj 21\tm  6\ta 20\n";
    EXPECT_EQ(t.substr(0, debut.size()), debut);
    const std::wstring derniere = t.substr(t.rfind(L'\n', t.size() - 2) + 1);
    EXPECT_EQ(derniere, L"-1.62\t-87.70\th 12\tj 21\tm 12\ta 20\n");
    // At night both coordinates are 0.00.
    const std::wstring nuit = table_analemme(Date_PV(0, 0, 21, 6, 20), Date_duree_PV(), un_jour, Panneau_PV());
    EXPECT_NE(nuit.find(L"\n0.00\t0.00\th  0\t"), std::wstring::npos);
}

TEST(Conversions, EntiersSatures)
{
    EXPECT_EQ(entier_sature(987.6), 987);
    EXPECT_EQ(entier_sature(-0.5), 0);
    EXPECT_EQ(entier_sature(1e300), 2147483647);
    EXPECT_EQ(entier_sature(-1e300), -2147483647 - 1);
    EXPECT_EQ(entier_sature(std::nan("")), 0);
}

TEST_F(Commandes, RapportRemplitLaTableLaCourbeEtLesAxes)
{
    document_courant.debut = Date_PV(0, 0, 21, 6, 20);
    document_courant.duree = Date_duree_PV(0, 23, 0, 0, 0);
    document_courant.increment = une_heure;
    commande(ID_RAPPORT);
    const wxString apres_un = texte(fenetre);
    EXPECT_TRUE(apres_un.StartsWith("defaut.hdyn\n"));
    EXPECT_NE(apres_un.Find(L"\n\nPuiss\tIncid\theure\tjour\tmois\t\n"), wxNOT_FOUND);
    EXPECT_TRUE(apres_un.EndsWith(" kWh"));

    Tgraphique* g = fenetre->graphique;
    const auto& points = g->donne_series()[0].points;
    ASSERT_EQ(points.size(), 24u);
    EXPECT_EQ(points.begin()->first, 0);
    EXPECT_EQ(points.rbegin()->first, 23);
    double plus_grande = 0;
    for (const auto& [x, y] : points)
        plus_grande = std::max(plus_grande, y);
    EXPECT_EQ(g->axe_x.maxi, 24);
    EXPECT_EQ(g->axe_x.pas, 2);
    // The points are single precision, the axes come from the exact powers.
    EXPECT_NEAR(g->axe_y.maxi, plus_grande, 1);
    EXPECT_NEAR(g->axe_y.pas, plus_grande / 10, 1);
    EXPECT_FALSE(g->garde_fond);
    EXPECT_FALSE(fenetre->calcul_en_cours);
    EXPECT_FALSE(fenetre->a_mettre_a_jour);

    // A second run appends a second table.
    commande(ID_RAPPORT);
    EXPECT_EQ(texte(fenetre), apres_un + apres_un.Mid(apres_un.Find(L"\n\nPuiss") + 1));

    // A field change rewrites the summary and the axis texts, and keeps the curve.
    fenetre->champ_latitude->SetValue("40");
    peint();
    EXPECT_TRUE(texte(fenetre).StartsWith(L"Latitude modifiée\n"));
    EXPECT_EQ(texte(fenetre).Find(L"Puiss"), wxNOT_FOUND);
    EXPECT_EQ(g->donne_series()[0].points.size(), 24u);
    EXPECT_EQ(g->axe_x.titre, L"heures ");
    EXPECT_EQ(g->axe_x.unite, L"    2 par graduation");
}

TEST_F(Commandes, RapportSansPasEtAuDelaDeDixMillePoints)
{
    document_courant.increment = Date_duree_PV();
    commande(ID_RAPPORT);
    EXPECT_EQ(fenetre->graphique->axe_x.maxi, 0);
    EXPECT_EQ(fenetre->graphique->axe_y.maxi, -1);
    EXPECT_TRUE(fenetre->graphique->donne_series()[0].points.empty());

    // A document may ask for more samples than the curve holds: the table lists them all.
    document_courant.debut = Date_PV(0, 0, 1, 1, 20);
    document_courant.duree = Date_duree_PV(0, 0, 0, 14, 0);
    document_courant.increment = une_heure;
    commande(ID_RAPPORT);
    const std::int32_t n = fenetre->graphique->axe_x.maxi;
    EXPECT_GT(n, 10000);
    EXPECT_EQ(fenetre->graphique->donne_series()[0].points.size(), 10000u);
}

TEST_F(Commandes, PositionsVideLaCourbe)
{
    document_courant.debut = Date_PV(0, 12, 21, 6, 20);
    document_courant.duree = Date_duree_PV(0, 0, 2, 0, 0);
    document_courant.increment = un_jour;
    commande(ID_RAPPORT);
    const std::int32_t maxi_x = fenetre->graphique->axe_x.maxi;
    commande(ID_POSITIONS);
    EXPECT_TRUE(fenetre->graphique->donne_series()[0].points.empty());
    EXPECT_TRUE(fenetre->graphique->garde_fond);
    EXPECT_EQ(fenetre->graphique->axe_x.maxi, maxi_x);
    EXPECT_FALSE(fenetre->calcul_en_cours);
    EXPECT_NE(texte(fenetre).Find(L"\nAbaque pour analemme\nX\tY\theure\tjour\tmois\t\n0.74\t26.67\th 12\tj 21"),
              wxNOT_FOUND);
}

TEST_F(Commandes, EtiquetteDuTempsDesLeRapport)
{
    // The label counts what one graduation holds (samples / 10) as soon as
    // the command ends, before any update pass.
    const struct
    {
        Date_duree_PV duree, increment;
        std::size_t echantillons;
        const wchar_t *titre, *unite;
    } cas[] = {
        {Date_duree_PV(0, 23, 0, 0, 0), une_heure, 24, L"heures ", L"    2 par graduation"},
        {Date_duree_PV(0, 24, 0, 0, 0), une_heure, 25, L"heures ", L"    2 par graduation"},
        {Date_duree_PV(0, 0, 7, 0, 0), une_heure, 169, L"heures ", L"   16 par graduation"},
        {Date_duree_PV(0, 0, 7, 0, 0), Date_duree_PV(0, 3, 0, 0, 0), 57, L"heures ", L"   15 par graduation"},
        {Date_duree_PV(0, 0, 0, 2, 0), un_jour, 62, L"jours ", L"    6 par graduation"},
        // Fewer than ten samples: one a graduation.
        {Date_duree_PV(0, 4, 0, 0, 0), une_heure, 5, L"heures ", L"    1 par graduation"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.unite);
        document_courant.debut = Date_PV(0, 0, 1, 6, 20);
        document_courant.duree = c.duree;
        document_courant.increment = c.increment;
        commande(ID_RAPPORT);
        Tgraphique* g = fenetre->graphique;
        ASSERT_EQ(g->donne_series()[0].points.size(), c.echantillons);
        EXPECT_EQ(g->axe_x.titre, c.titre);
        EXPECT_EQ(g->axe_x.unite, c.unite);
        EXPECT_EQ(g->axe_x.pas, std::max<std::int32_t>(std::int32_t(c.echantillons) / 10, 1));
        // The next update pass leaves it as it is.
        fenetre->a_mettre_a_jour = true;
        peint();
        EXPECT_EQ(g->axe_x.unite, c.unite);
    }
}

TEST_F(Commandes, SablierPendantLesCommandes)
{
    document_courant.debut = Date_PV(0, 0, 1, 6, 20);
    document_courant.duree = Date_duree_PV(0, 0, 2, 0, 0);
    document_courant.increment = une_heure;
    for (wxWindowID id : {ID_RAPPORT, ID_POSITIONS}) {
        // The table is written into the results area once computed.
        SablierObserve sablier(wxEVT_TEXT);
        commande(id);
        EXPECT_TRUE(sablier.toujours_occupe()) << id;
        EXPECT_FALSE(wxIsBusy());
    }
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
        langue_courante = 0;
        EXPECT_EQ(ligne_omission(c.omises), c.francais);
        langue_courante = 1;
        EXPECT_EQ(ligne_omission(c.omises), c.anglais);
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

    EXPECT_EQ(texte_affichable(production, 9, 2), production);
    EXPECT_EQ(texte_affichable(production, C - 12, 2), production);
    // Room for five lines: the two opening ones, r0, r1, the omission line.
    EXPECT_EQ(texte_affichable(production, C - 5, 2),
              L"\nEntete\nr0\nr1\n\u2026 8 lignes non affichées\nProduction = 1 kWh");
    EXPECT_EQ(texte_affichable(production, C, 2), L"\nEntete\n\u2026 10 lignes non affichées\nProduction = 1 kWh");
    // The analemma ends with a line end: nothing follows the omission line.
    EXPECT_EQ(texte_affichable(table, C, 2), L"\nEntete\n\u2026 10 lignes non affichées\n");
}

TEST_F(Commandes, RapportTropLongPourLaZone)
{
    // Six years hourly from 1 January of year 20 (two leap years):
    // 2192 days, 52 609 samples, 52 611 lines with the opening ones.
    document_courant.debut = Date_PV(0, 0, 1, 1, 20);
    document_courant.duree = Date_duree_PV(0, 0, 0, 72, 0);
    document_courant.increment = une_heure;
    const std::size_t echantillons = 52609;
    const std::size_t resume = lignes_zone(fenetre);
    const std::wstring energie = [] {
        const std::wstring t = table_production(document_courant.debut, document_courant.duree,
                                                document_courant.increment, document_courant.panneau)
                                   .texte;
        return t.substr(t.rfind(L'\n') + 1);
    }();
    ASSERT_EQ(energie.rfind(L"Production sur la période = ", 0), 0u);

    commande(ID_RAPPORT);
    // Every sample on the curve; the area full to its last line.
    EXPECT_EQ(fenetre->graphique->axe_x.maxi, std::int32_t(echantillons));
    EXPECT_EQ(lignes_zone(fenetre), LIGNES_AFFICHABLES);
    EXPECT_EQ(std::size_t(fenetre->zone_resultats->GetNumberOfLines()), LIGNES_AFFICHABLES);
    const std::size_t omises = echantillons + 2 - (LIGNES_AFFICHABLES - resume - 1);
    ASSERT_TRUE(omises >= 1000 && omises < 1000000) << omises;
    wchar_t groupes[16];
    std::swprintf(groupes, 16, L"%zu %03zu", omises / 1000, omises % 1000);
    const std::wstring fin = L"\u2026 " + std::wstring(groupes) + L" lignes non affichées\n" + energie;
    EXPECT_TRUE(texte(fenetre).EndsWith(fin)) << omises;
    // The first samples come first, from 00:00 on 1 January.
    EXPECT_NE(texte(fenetre).Find(L"Puiss\tIncid\theure\tjour\tmois\t\n 0\t-1\th  0\tj  1\tm  1\ta 20\n"),
              wxNOT_FOUND);

    // A full area: a second run adds its blank line, header, omission line
    // and energy; Positions its blank line, title, header and omission line.
    commande(ID_RAPPORT);
    EXPECT_EQ(lignes_zone(fenetre), LIGNES_AFFICHABLES + 3);
    EXPECT_TRUE(texte(fenetre).EndsWith(L"\nPuiss\tIncid\theure\tjour\tmois\t\n\u2026 52 609 lignes non affichées\n" +
                                        energie));
    commande(ID_POSITIONS);
    EXPECT_TRUE(texte(fenetre).EndsWith(energie + L"\nAbaque pour analemme\nX\tY\theure\tjour\tmois\t\n"
                                                  L"\u2026 52 609 lignes non affichées\n"));

    // The next update pass gives the area back its summary alone.
    fenetre->a_mettre_a_jour = true;
    peint();
    EXPECT_EQ(lignes_zone(fenetre), resume);
}
