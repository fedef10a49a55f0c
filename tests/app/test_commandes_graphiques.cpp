// The Rapport and Positions commands: the tables they write, the curve and
// the axes they leave.

#include "support/fenetre_de_test.h"
#include "support/sablier_observe.h"

#include "app/identifiants.h"
#include "charts/graphique.h"
#include "presentation/tables_graphiques.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <wx/textctrl.h>

#include <algorithm>
#include <cwchar>
#include <vector>

namespace {

const Date_duree_PV une_heure(0, 1, 0, 0, 0);
const Date_duree_PV un_jour(0, 0, 1, 0, 0);

using Commandes = FenetreDeTest;

wxString texte(MainFrame* f) { return f->zone_resultats->GetValue(); }

// Lines of the results area, counted from its text rather than asked of GTK.
std::size_t lignes_zone(MainFrame* f)
{
    const std::wstring t = texte(f).ToStdWstring();
    return std::size_t(std::count(t.begin(), t.end(), L'\n')) + 1;
}

} // namespace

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
