// The Rapport and Positions commands: the tables they write, the curve and
// the axes they leave.

#include "../app/fenetre_de_test.h"

#include "app/identifiants.h"
#include "charts/graphique.h"
#include "charts/tables_graphiques.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <wx/textctrl.h>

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
