// The Rapport and Positions commands: the tables they write, the curve and
// the axes they leave, or the analemma.

#include "support/site_commun.h"
#include "support/fenetre_de_test.h"
#include "support/sablier_observe.h"

#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "charts/graphique.h"
#include "core/periode.h"
#include "presentation/tables_graphiques.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <vector>

namespace {

const Date_duree_PV une_heure(0, 1, 0, 0, 0);
const Date_duree_PV un_jour(0, 0, 1, 0, 0);

using Commandes = FenetreDeTest;

wxString texte(MainFrame* f) { return f->zone_resultats->GetValue(); }

// The chart drawn as at the main window's first size (or another); what it laid out.
Tmise_en_page dessine(Tgraphique* g, int largeur = 336, int hauteur = 238)
{
    wxBitmap image(largeur, hauteur, 24);
    wxMemoryDC dc(image);
    g->dessine(dc, 1.0f);
    return g->donne_mise_en_page();
}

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
    // A round scale above the 3266.5 W peak: a tenth of it is 326.7, the
    // next of 1, 2 or 5 times a power of ten 500, seven of them 3500.
    ASSERT_NEAR(plus_grande, 3266.5, 0.1);
    EXPECT_EQ(g->axe_y.maxi, 3500);
    EXPECT_EQ(g->axe_y.pas, 500);
    EXPECT_FALSE(g->garde_fond);
    EXPECT_FALSE(fenetre->calcul_en_cours);
    EXPECT_FALSE(fenetre->a_mettre_a_jour);

    // A second run appends a second table.
    commande(ID_RAPPORT);
    EXPECT_EQ(texte(fenetre), apres_un + apres_un.Mid(apres_un.Find(L"\n\nPuiss") + 1));

    // A field change rewrites the summary; the tables and the curve of the
    // settings before go with it, the chart's scales with the curve.
    fenetre->champ_latitude->SetValue("40");
    peint();
    EXPECT_TRUE(texte(fenetre).StartsWith(L"Latitude modifiée\n"));
    EXPECT_EQ(texte(fenetre).Find(L"Puiss"), wxNOT_FOUND);
    EXPECT_TRUE(g->donne_series()[0].points.empty());
    EXPECT_EQ(g->axe_y.maxi, 100);
    EXPECT_EQ(g->axe_x.titre, L"heures ");
    EXPECT_EQ(g->axe_x.unite, L"   10 par graduation");
}

TEST_F(Commandes, RapportSansPasEtAuDelaDeDixMillePoints)
{
    document_courant.increment = Date_duree_PV();
    commande(ID_RAPPORT);
    EXPECT_EQ(fenetre->graphique->axe_x.maxi, 0);
    EXPECT_EQ(fenetre->graphique->axe_y.maxi, -1);
    EXPECT_TRUE(fenetre->graphique->donne_series()[0].points.empty());

    // Fourteen months hourly from 1 January of year 20 (a leap year): 425
    // days, 10 201 samples, more than fixe_point takes. The chart shows the
    // energy of each day, 1 March of year 21 the last; asked for the power
    // curve, it holds every sample, as far as the axis goes.
    document_courant.debut = Date_PV(0, 0, 1, 1, 20);
    document_courant.duree = Date_duree_PV(0, 0, 0, 14, 0);
    document_courant.increment = une_heure;
    commande(ID_RAPPORT);
    Tgraphique* g = fenetre->graphique;
    EXPECT_EQ(g->donne_series()[0].points.size(), 426u);
    commande(ID_COURBE_PUISSANCE);
    EXPECT_EQ(g->axe_x.maxi, 10201);
    const auto& points = g->donne_series()[0].points;
    ASSERT_EQ(points.size(), 10201u);
    EXPECT_EQ(points.rbegin()->first, 10200);
    // Drawn a few points a pixel column, the last sample at the axis's end,
    // in the curve's part of the chart (the months' bars have the rest).
    const Tmise_en_page m = dessine(g);
    const Ttaille courbe = g->donne_taille_courbe();
    EXPECT_TRUE(g->donne_barres());
    const std::vector<Tpixel> traces =
        extremes_par_colonne(pixels_courbe(points, m.axe_x, m.axe_y, courbe, m.cadre));
    EXPECT_LE(traces.size(), 4u * unsigned(courbe.w));
    const Tpixel fin_axe = vers_pixels({double(m.cadre.extremite_x.x), 0}, courbe, m.cadre);
    EXPECT_LE(std::abs(traces.back().x - fin_axe.x), 1);
}

TEST_F(Commandes, DepuisLeMenuApresSaFermetureSousLeSablier)
{
    // The menu's event returns first, so that the menu closes; the command
    // then runs under the busy cursor. From the toolbar it runs at once.
    document_courant.debut = Date_PV(0, 0, 1, 6, 20);
    document_courant.duree = Date_duree_PV(0, 0, 2, 0, 0);
    document_courant.increment = une_heure;
    for (wxWindowID id : {ID_RAPPORT, ID_POSITIONS}) {
        const wxString avant = texte(fenetre);
        SablierObserve sablier(wxEVT_TEXT);
        commande_du_menu(id);
        EXPECT_EQ(texte(fenetre), avant) << id;
        wxTheApp->ProcessPendingEvents();
        EXPECT_TRUE(texte(fenetre).StartsWith(avant)) << id;
        EXPECT_GT(texte(fenetre).length(), avant.length()) << id;
        EXPECT_TRUE(sablier.toujours_occupe()) << id;
        EXPECT_FALSE(wxIsBusy());
    }
    const wxString avant = texte(fenetre);
    commande_de_la_barre(ID_RAPPORT);
    EXPECT_GT(texte(fenetre).length(), avant.length());
}

TEST_F(Commandes, LeTitreDuTempsEstCeluiDeLaCourbeAffichee)
{
    // A year hourly from 1 January of year 21: the energies of its 366 days,
    // 36 a graduation; as a power curve, 8761 samples, 876 a graduation.
    document_courant.debut = Date_PV(0, 0, 1, 1, 21);
    document_courant.duree = Date_duree_PV(0, 0, 0, 12, 0);
    document_courant.increment = une_heure;
    commande(ID_RAPPORT);
    Tgraphique* g = fenetre->graphique;
    ASSERT_EQ(g->axe_x.maxi, 366);
    EXPECT_EQ(g->axe_x.titre, L"jours ");
    EXPECT_EQ(g->axe_x.unite, L"   36 par graduation");
    commande(ID_COURBE_PUISSANCE);
    ASSERT_EQ(g->axe_x.maxi, 8761);
    EXPECT_EQ(g->axe_x.titre, L"heures ");
    EXPECT_EQ(g->axe_x.unite, L"  876 par graduation");

    // A monthly increment typed: the curve goes with its table, and the
    // chart is empty as at the start, its time axis that of the settings,
    // in either language.
    fenetre->champ_increment_mois->SetValue("1");
    ASSERT_EQ(document_courant.increment.mois, 1);
    ASSERT_EQ(document_courant.increment.heure, 0);
    peint();
    EXPECT_TRUE(g->donne_series()[0].points.empty());
    EXPECT_EQ(g->axe_x.maxi, 100);
    EXPECT_EQ(g->axe_x.titre, L"mois");
    EXPECT_EQ(g->axe_x.unite, L"   10 par graduation");
    commande(ID_ENGLISH);
    peint();
    EXPECT_EQ(g->axe_x.titre, L"months ");
    EXPECT_EQ(g->axe_x.unite, L"   10 per graduation");
    EXPECT_EQ(dessine(g).titre_x.texte, L"months (   10 per graduation)");

    // The next Rapport draws a monthly curve: 13 samples, one a graduation.
    commande(ID_RAPPORT);
    EXPECT_EQ(g->axe_x.titre, L"months ");
    EXPECT_EQ(g->axe_x.unite, L"    1 per graduation");
    commande(ID_FRANCAIS);
    peint();
    EXPECT_EQ(g->axe_x.titre, L"mois");
}

TEST_F(Commandes, PositionsTraceLAnalemmeLeRapportSaCourbe)
{
    // A year at noon, every day.
    document_courant.debut = Date_PV(0, 12, 21, 6, 20);
    document_courant.duree = Date_duree_PV(0, 0, 0, 12, 0);
    document_courant.increment = un_jour;
    commande(ID_RAPPORT);
    Tgraphique* g = fenetre->graphique;
    const Taxe x_rapport = g->axe_x;
    const Taxe y_rapport = g->axe_y;
    commande(ID_POSITIONS);
    EXPECT_FALSE(fenetre->calcul_en_cours);
    // The table as it was.
    EXPECT_NE(texte(fenetre).Find(L"\nAbaque pour analemme\nX\tY\theure\tjour\tmois\t\n0.74\t26.67\th 12\tj 21"),
              wxNOT_FOUND);
    EXPECT_NE(texte(fenetre).Find(L"\n-1.62\t-87.70\th 12\tj 21\tm 12\ta 20\n"), wxNOT_FOUND);

    // The figure instead of the curve: every day, the Sun always seen at
    // noon, in one run from the table's first line.
    ASSERT_TRUE(g->donne_figure());
    const Tfigure f = *g->donne_figure();
    ASSERT_EQ(f.troncons.size(), 1u);
    EXPECT_EQ(f.troncons[0].size(),
              echantillons_periode(document_courant.debut, document_courant.duree, un_jour).size());
    EXPECT_NEAR(f.troncons[0].front().x, 0.74, 0.005);
    EXPECT_NEAR(f.troncons[0].front().y, 26.67, 0.005);
    EXPECT_TRUE(g->donne_series()[0].points.empty());
    EXPECT_FALSE(g->garde_fond);
    // The production's axes are left to it.
    EXPECT_EQ(g->axe_x.maxi, x_rapport.maxi);
    EXPECT_EQ(g->axe_y.maxi, y_rapport.maxi);

    // Drawn on its own axes, about all its points (Y from -87.70 up to 26.67).
    const Tmise_en_page analemme = dessine(g);
    EXPECT_EQ(analemme.titre_x.texte, L"X(1/100)");
    EXPECT_EQ(analemme.titre_y.texte, L"Y(1/100)");
    EXPECT_LT(analemme.axe_y.mini, -88);
    EXPECT_GT(analemme.axe_y.maxi, 27);
    EXPECT_FALSE(g->donne_marque());
    // A field change takes the figure away with its table.
    fenetre->champ_latitude->SetValue("40");
    peint();
    EXPECT_FALSE(g->donne_figure());
    EXPECT_EQ(texte(fenetre).Find(L"Abaque pour analemme"), wxNOT_FOUND);

    // The next Rapport draws its curve on its axes from 0 again.
    commande(ID_RAPPORT);
    EXPECT_FALSE(g->donne_figure());
    EXPECT_EQ(g->donne_series()[0].points.size(), 366u);
    EXPECT_EQ(g->axe_x.mini, 0);
    EXPECT_EQ(g->axe_y.mini, 0);
    const Tmise_en_page rapport = dessine(g);
    EXPECT_EQ(rapport.titre_x.texte, L"jours (   36 par graduation)");
    EXPECT_EQ(rapport.titre_y.texte, L"Puissance(W)");
    ASSERT_FALSE(rapport.valeurs_x.empty());
    EXPECT_EQ(rapport.valeurs_x.front().texte, L"0");
    EXPECT_TRUE(g->donne_marque());
}

TEST_F(Commandes, ValeursDuTempsDepuisLeDebut)
{
    // Each graduation reads i x pas x the increment's count, in the unit the
    // title names; the chart drawn large enough to show every value.
    const struct
    {
        Date_duree_PV duree, increment;
        const wchar_t* titre;
        std::vector<long long> valeurs;
    } cas[] = {
        // 120 hours every 3: 41 samples, a pas of 4, 12 hours.
        {Date_duree_PV(0, 0, 5, 0, 0), Date_duree_PV(0, 3, 0, 0, 0), L"heures ",
         {0, 12, 24, 36, 48, 60, 72, 84, 96, 108, 120}},
        // June and July daily: 62 samples, a pas of 6 days.
        {Date_duree_PV(0, 0, 0, 2, 0), un_jour, L"jours ", {0, 6, 12, 18, 24, 30, 36, 42, 48, 54, 60}},
        // Two years monthly: 25 samples, a pas of 2 months.
        {Date_duree_PV(0, 0, 0, 24, 0), Date_duree_PV(0, 0, 0, 1, 0), L"mois",
         {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.titre);
        document_courant.debut = Date_PV(0, 0, 1, 6, 20);
        document_courant.duree = c.duree;
        document_courant.increment = c.increment;
        commande(ID_RAPPORT);
        const Tmise_en_page m = dessine(fenetre->graphique, 1075, 495);
        EXPECT_EQ(m.axe_x.titre, c.titre);
        std::vector<long long> lues;
        for (const Tetiquette& e : m.valeurs_x)
            lues.push_back(std::stoll(e.texte));
        EXPECT_EQ(lues, c.valeurs);
    }
}

TEST_F(Commandes, PuissanceEnWattsEtSonMaximum)
{
    // The update pass writes the title in the language, the unit the same in both.
    Tgraphique* g = fenetre->graphique;
    EXPECT_EQ(g->axe_y.titre, L"Puissance");
    EXPECT_EQ(g->axe_y.unite, L"W");
    commande(ID_ENGLISH);
    peint();
    EXPECT_EQ(g->axe_y.titre, L"Power");
    EXPECT_EQ(g->axe_y.unite, L"W");

    // A day hourly: its largest power marked, truncated as the table writes it.
    document_courant.debut = Date_PV(0, 0, 21, 6, 20);
    document_courant.duree = Date_duree_PV(0, 23, 0, 0, 0);
    document_courant.increment = une_heure;
    commande(ID_RAPPORT);
    double plus_grande = 0;
    for (const Date_PV& instant : echantillons_periode(document_courant.debut, document_courant.duree, une_heure))
        plus_grande = std::max(plus_grande, puissance_instant(document_courant, instant, document_courant.panneau).puissance);
    const Tmise_en_page m = dessine(g);
    EXPECT_EQ(m.titre_y.texte, L"Power(W)");
    ASSERT_TRUE(g->donne_marque() && g->donne_marque()->valeur);
    EXPECT_EQ(g->donne_marque()->valeur->texte, std::to_wstring(static_cast<long long>(plus_grande)) + L" W");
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
    // The table ends with the energy line and the energies of the 73 months
    // from January of year 20 to January of year 26: 74 more line ends.
    const std::wstring energie = [] {
        const std::wstring t = table_production(document_courant.debut, document_courant.duree,
                                                document_courant.increment, Modele_ciel_clair(),
                                                site_commun(document_courant, document_courant.panneau), document_courant.panneau, langue_courante)
                                   .texte;
        return t.substr(t.rfind(L"\nProduction sur la période = ") + 1);
    }();
    const std::size_t lignes_fin = std::size_t(std::count(energie.begin(), energie.end(), L'\n'));
    ASSERT_EQ(lignes_fin, 74u);

    commande(ID_RAPPORT);
    // Every day on the chart, 1 January of year 26 the last; the area full
    // to its last line.
    EXPECT_EQ(fenetre->graphique->axe_x.maxi, 2193);
    EXPECT_EQ(lignes_zone(fenetre), LIGNES_AFFICHABLES);
    EXPECT_EQ(std::size_t(fenetre->zone_resultats->GetNumberOfLines()), LIGNES_AFFICHABLES);
    const std::size_t omises = echantillons + 2 - (LIGNES_AFFICHABLES - resume - 1 - lignes_fin);
    ASSERT_TRUE(omises >= 1000 && omises < 1000000) << omises;
    wchar_t groupes[16];
    std::swprintf(groupes, 16, L"%zu %03zu", omises / 1000, omises % 1000);
    const std::wstring fin = L"\u2026 " + std::wstring(groupes) + L" lignes non affichées\n" + energie;
    EXPECT_TRUE(texte(fenetre).EndsWith(fin)) << omises;
    // The first samples come first, from 00:00 on 1 January.
    EXPECT_NE(texte(fenetre).Find(L"Puiss\tIncid\theure\tjour\tmois\t\n 0\t-1\th  0\tj  1\tm  1\ta 20\n"),
              wxNOT_FOUND);

    // A full area: a second run adds its blank line, header, omission line
    // and energies; Positions its blank line, title, header and omission line.
    commande(ID_RAPPORT);
    EXPECT_EQ(lignes_zone(fenetre), LIGNES_AFFICHABLES + 3 + lignes_fin);
    EXPECT_TRUE(texte(fenetre).EndsWith(L"\nPuiss\tIncid\theure\tjour\tmois\t\n\u2026 52 609 lignes non affichées\n" +
                                        energie));
    commande(ID_POSITIONS);
    EXPECT_TRUE(texte(fenetre).EndsWith(energie + L"\nAbaque pour analemme\nX\tY\theure\tjour\tmois\t\n"
                                                  L"\u2026 52 609 lignes non affichées\n"));

    // The next update pass rewrites the summary above the same tables.
    const std::size_t lignes = lignes_zone(fenetre);
    const wxString fin_tables = texte(fenetre).Mid(texte(fenetre).Find(L"\nPuiss"));
    fenetre->a_mettre_a_jour = true;
    peint();
    EXPECT_EQ(lignes_zone(fenetre), lignes);
    EXPECT_TRUE(texte(fenetre).EndsWith(fin_tables));
}

TEST_F(Commandes, RapportParMoisMontreSesBarresEtRienDAutre)
{
    Tgraphique* g = fenetre->graphique;
    document_courant.increment = une_heure;
    const struct
    {
        const char* nom;
        Date_PV debut;
        Date_duree_PV duree;
        std::size_t barres;
    } cas[] = {
        // A year from 1 January: its twelve months, and the next January
        // for the period's last instant, its midnight.
        {"a year from January", Date_PV(0, 0, 1, 1, 20), Date_duree_PV(0, 0, 0, 12, 0), 13},
        // From 15 March: both ends of the year cut a month, thirteen.
        {"a year from 15 March", Date_PV(0, 0, 15, 3, 20), Date_duree_PV(0, 0, 0, 12, 0), 13},
        // Three days: split by day, no bars.
        {"three days", Date_PV(0, 0, 21, 6, 20), Date_duree_PV(0, 0, 3, 0, 0), 0},
        // A day: no split.
        {"a day", Date_PV(0, 0, 21, 6, 20), Date_duree_PV(0, 23, 0, 0, 0), 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // After a year each time, so that a Rapport without months clears them.
        document_courant.debut = Date_PV(0, 0, 1, 1, 20);
        document_courant.duree = Date_duree_PV(0, 0, 0, 12, 0);
        commande(ID_RAPPORT);
        ASSERT_EQ(g->donne_energies_barres().size(), 13u);
        document_courant.debut = c.debut;
        document_courant.duree = c.duree;
        commande(ID_RAPPORT);
        ASSERT_EQ(g->donne_energies_barres().size(), c.barres);
        dessine(g, 800, 500);
        EXPECT_EQ(g->donne_barres().has_value(), c.barres > 0);
        if (c.barres == 0)
            continue;
        EXPECT_EQ(g->donne_barres()->barres.size(), c.barres);
        // The bars say the table's energies: kWh with one decimal, the last
        // lines of the table reading the same month by month.
        const std::wstring t = texte(fenetre).ToStdWstring();
        for (const Tbarre& b : g->donne_barres()->barres) {
            ASSERT_TRUE(b.valeur);
            EXPECT_NE(t.find(b.valeur->texte + L" kWh"), std::wstring::npos) << b.valeur->texte;
        }
        EXPECT_EQ(g->donne_energies_barres().front().mois, c.debut.donne_mois());
    }

    // Positions takes them away.
    commande(ID_POSITIONS);
    EXPECT_TRUE(g->donne_energies_barres().empty());
    dessine(g);
    EXPECT_FALSE(g->donne_barres());
}
