#include "presentation/pages_rapport.h"

#include "support/affichage_rapport.h"
#include "presentation/textes.h"

#include "core/periode.h"
#include "core/soleil.h"
#include "core/ciel_clair.h"
#include "settings/dictionnaire.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>
#include <utility>

namespace {

using PagesRapport = ::testing::Test;

} // namespace

TEST(LignesDePage, LignesParPage)
{
    const struct
    {
        double h, c, y;
        std::int32_t lignes;
    } cas[] = {
        {10, 10, 1.0, 1},      // no device context
        {1088, 16, 1.0, 68},   // 1088 / 16 would be 68 rows, plus 1 without the 0.01
        {761.6, 16, 0.7, 68},  // the same page at 70 %
        {1122, 17, 1.0, 66},   // A4 on a 96-dpi screen
        {0, 16, 1.0, 1},       // an empty context
        {0, -1, 0.01, 1},      // 0 / 0
        {1e300, 1, 1, 2000000001}, // clamped, never an undefined conversion
    };
    for (const auto& c : cas)
        EXPECT_EQ(lignes_par_page(c.h, c.c, c.y), c.lignes) << c.h << " " << c.c << " " << c.y;
}

TEST(LignesDePage, LignesUtilesEtPages)
{
    EXPECT_EQ(lignes_utiles(68), 60);
    EXPECT_EQ(lignes_utiles(1), -7); // without a device context

    const struct
    {
        std::int64_t n;
        std::int32_t l;
        std::int64_t par_page;
        std::int32_t pages;
    } cas[] = {
        {0, 60, 118, 1},   {117, 60, 118, 1}, {118, 60, 118, 2}, {119, 60, 118, 2},
        {236, 60, 118, 3}, {8761, 60, 118, 75}, // twelve months hourly
        {4, 2, 2, 3},      {5, 2, 2, 3},
        // Below 10 rows a page is laid out as with L = 2.
        {5, 1, 2, 3},      {5, 0, 2, 3},      {5, -7, 2, 3},     {0, -7, 2, 1},
        {5, std::numeric_limits<std::int32_t>::min(), 2, 3},
        {5, std::numeric_limits<std::int32_t>::max(), 4294967292, 1},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(echantillons_par_page(c.l), c.par_page) << c.n << " " << c.l;
        EXPECT_EQ(compte_pages(c.n, c.l), c.pages) << c.n << " " << c.l;
    }
}

TEST(LignesDePage, EchellePage)
{
    // A4 at 600 dpi on a 96-dpi screen: a context as wide as the page on
    // the screen gives 1, at 70 % 0.7.
    EXPECT_NEAR(echelle_page(794, 4961, 600, 96), 1.0, 1e-3);
    EXPECT_NEAR(echelle_page(556, 4961, 600, 96), 0.7, 1e-3);
    EXPECT_FLOAT_EQ(echelle_page(794, 794, 96, 96), 1.0f);
    // A missing value leaves the scale at 1 rather than 0 or infinite.
    EXPECT_FLOAT_EQ(echelle_page(794, 0, 600, 96), 1.0f);
    EXPECT_FLOAT_EQ(echelle_page(794, 4961, 600, 0), 1.0f);
    EXPECT_FLOAT_EQ(echelle_page(0, 4961, 600, 96), 1.0f);
}

TEST(DispositionPage, CasDeReference)
{
    const std::optional<Cellule> sans;
    const struct
    {
        const char* nom;
        std::int32_t page;
        std::int64_t n;
        std::int32_t l;
        std::size_t nombre;
        std::int64_t premier;
        Cellule premiere, derniere;
        std::optional<Cellule> energie;
    } cas[] = {
        {"no sample (null increment)", 1, 0, 60, 0, 0, {}, {}, Cellule{2, 6}},
        {"118 samples, page 1", 1, 118, 60, 118, 0, {2, 6}, {37, 63}, sans},
        {"118 samples, page 2 carries the energy only", 2, 118, 60, 0, 0, {}, {}, Cellule{2, 6}},
        {"119 samples, page 2", 2, 119, 60, 1, 118, {2, 6}, {2, 6}, Cellule{2, 7}},
        {"last sample at the bottom of the left group", 1, 58, 60, 58, 0, {2, 6}, {2, 63}, Cellule{2, 64}},
        {"the same on page 2", 2, 176, 60, 58, 118, {2, 6}, {2, 63}, Cellule{2, 64}},
        {"last sample at the top of the right group", 1, 59, 60, 59, 0, {2, 6}, {37, 4}, Cellule{37, 5}},
        {"right group one short of full", 1, 117, 60, 117, 0, {2, 6}, {37, 62}, Cellule{37, 63}},
        {"middle page", 2, 300, 60, 118, 118, {2, 6}, {37, 63}, sans},
        // L = 2: no left group, two samples at the top of the right one.
        {"L = 2, page 1", 1, 4, 2, 2, 0, {37, 4}, {37, 5}, sans},
        {"L = 2, empty last page", 3, 4, 2, 0, 0, {}, {}, Cellule{37, 4}},
        // Below 10 rows, as with L = 2.
        {"L = 1, last page", 2, 3, 1, 1, 2, {37, 4}, {37, 4}, Cellule{37, 5}},
        {"L = -7, page 1", 1, 3, -7, 2, 0, {37, 4}, {37, 5}, sans},
        {"L = 0, null increment", 1, 0, 0, 0, 0, {}, {}, Cellule{2, 6}},
        {"page 0", 0, 119, 60, 0, 0, {}, {}, sans},
        {"page past the last", 3, 119, 60, 0, 0, {}, {}, sans},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Disposition_page d = dispose_page(c.page, c.n, c.l);
        ASSERT_EQ(d.echantillons.size(), c.nombre);
        if (c.nombre > 0) {
            EXPECT_EQ(d.echantillons.front().indice, c.premier);
            EXPECT_EQ(d.echantillons.front().cellule, c.premiere);
            EXPECT_EQ(d.echantillons.back().indice, c.premier + std::int64_t(c.nombre) - 1);
            EXPECT_EQ(d.echantillons.back().cellule, c.derniere);
        }
        EXPECT_EQ(d.porte_energie, c.energie.has_value());
        if (c.energie) {
            EXPECT_EQ(d.energie, *c.energie);
        }
    }
}

TEST(DispositionPage, PagePleineSansChevauchement)
{
    // Page 3 of 400 samples, L = 60: 58 rows on the left from row 6, 60 on
    // the right from row 4, in order and each on a cell of its own.
    const Disposition_page d = dispose_page(3, 400, 60);
    ASSERT_EQ(d.echantillons.size(), 118u);
    std::set<std::pair<std::int32_t, std::int32_t>> cellules;
    for (std::size_t k = 0; k < d.echantillons.size(); ++k) {
        const Place_echantillon& p = d.echantillons[k];
        EXPECT_EQ(p.indice, 236 + std::int64_t(k));
        const Cellule attendue = k < 58 ? Cellule{2, std::int32_t(6 + k)} : Cellule{37, std::int32_t(4 + k - 58)};
        EXPECT_EQ(p.cellule, attendue) << k;
        cellules.insert({p.cellule.colonne, p.cellule.ligne});
    }
    EXPECT_EQ(cellules.size(), 118u);
    EXPECT_FALSE(d.porte_energie);
}

TEST(TexteRapport, TexteTronque)
{
    const struct
    {
        double valeur;
        const wchar_t* texte;
    } cas[] = {
        {0.0, L" 0"},     {-0.0, L" 0"},    {-0.5, L" 0"},        {0.99, L" 0"},
        {-1.0, L"-1"},    {7.9, L" 7"},     {-12.7, L"-12"},      {123.4, L"123"},
        {2147483647.5, L"2147483647"},      {5e9, L"5000000000"}, {-3e10, L"-30000000000"},
        {1e20, L"100000000000000000000"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(texte_tronque(c.valeur), c.texte) << c.valeur;
}

TEST_F(PagesRapport, TextesDUnePage)
{
    Tableau_rapport tableau;
    tableau.echantillons = {{1234.9, 41.6, 11, 1, 3}, {0, -1, 23, 1, 3}, {87.2, 80.2, 5, 2, 3}};
    tableau.energie = 1234.56;

    const std::vector<Texte_place> titres_fr = {
        {L"PAGE  1", {2, 3}},   {L"Puissance", {2, 4}}, {L"Incidence", {12, 4}},
        {L"heur", {22, 4}},     {L"jour", {27, 4}},     {L"mois", {32, 4}},
    };
    std::vector<Texte_place> attendus = titres_fr;
    const std::vector<Texte_place> lignes = {
        {L"1234", {2, 6}},  {L"41", {12, 6}}, {L"11", {22, 6}}, {L" 1", {27, 6}}, {L" 3", {32, 6}},
        {L" 0", {2, 7}},    {L"-1", {12, 7}}, {L"23", {22, 7}}, {L" 1", {27, 7}}, {L" 3", {32, 7}},
        {L"87", {2, 8}},    {L"80", {12, 8}}, {L" 5", {22, 8}}, {L" 2", {27, 8}}, {L" 3", {32, 8}},
    };
    attendus.insert(attendus.end(), lignes.begin(), lignes.end());
    attendus.push_back({L"Production sur la période =    1.2 kWh", {2, 9}});
    EXPECT_EQ(textes_page(1, tableau, 60, 0), attendus);

    const std::vector<Texte_place> textes = textes_page(1, tableau, 60, 1);
    ASSERT_EQ(textes.size(), attendus.size());
    const wchar_t* titres_en[] = {L"PAGE  1", L"Power", L"Incidence", L"hour", L"day", L"mont"};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(textes[std::size_t(k)], (Texte_place{titres_en[k], titres_fr[std::size_t(k)].cellule}));
    EXPECT_EQ(textes.back(), (Texte_place{L"Yield over this period =    1.2 kWh", {2, 9}}));
}

TEST_F(PagesRapport, DernierePageSansEchantillon)
{
    // 118 samples at L = 60: page 2 has its titles and the energy line only.
    Tableau_rapport tableau;
    tableau.echantillons.resize(118);
    tableau.energie = 22897.04;
    const std::vector<Texte_place> textes = textes_page(2, tableau, 60, 0);
    ASSERT_EQ(textes.size(), 7u);
    EXPECT_EQ(textes.front(), (Texte_place{L"PAGE  2", {2, 3}}));
    EXPECT_EQ(textes.back(), (Texte_place{L"Production sur la période =   22.9 kWh", {2, 6}}));
    EXPECT_EQ(textes_page(1, tableau, 60, 0).size(), 6u + 5u * 118u);
}

TEST_F(PagesRapport, TableauAvecLeSiteDuDocument)
{
    // 10:00 GMT on 1 March, one day, every 6 hours, one hour east of GMT.
    Document_PV document;
    document.debut = Date_PV(0, 10, 1, 3, 20);
    document.duree = Date_duree_PV(0, 0, 1, 0, 0);
    document.increment = Date_duree_PV(0, 6, 0, 0, 0);
    document.decalage = 1;
    document.longitude = -15;
    document.heure_ete = false;

    // Other class-wide values are in force; the table uses the document's
    // and gives them back.
    const Tableau_rapport tableau = calcule_tableau_rapport(document);

    const std::int32_t heures[] = {11, 17, 23, 5, 11};
    const std::int32_t jours[] = {1, 1, 1, 2, 2};
    ASSERT_EQ(tableau.echantillons.size(), 5u);
    const std::vector<Date_PV> instants = echantillons_periode(document.debut, document.duree, document.increment);
    for (std::size_t k = 0; k < 5; ++k) {
        const Echantillon_rapport& e = tableau.echantillons[k];
        EXPECT_EQ(e.heure, heures[k]) << k;
        EXPECT_EQ(e.jour, jours[k]) << k;
        EXPECT_EQ(e.mois, 3) << k;
        const Production_ciel_clair m = Panneau_prepare(document.site(), document.panneau).production(instants[k]);
        EXPECT_EQ(e.puissance, m.puissance) << k;
        EXPECT_EQ(e.incidence, m.incidence) << k;
    }
    // 23:00 in March: the panel is not lit.
    EXPECT_EQ(tableau.echantillons[2].puissance, 0.0);
    EXPECT_EQ(tableau.echantillons[2].incidence, -1.0);
    EXPECT_GT(tableau.echantillons[0].puissance, 0.0);
    EXPECT_EQ(tableau.energie,
              production_periode(document.debut, document.duree, Modele_ciel_clair(), document.site(), document.panneau));
}

TEST_F(PagesRapport, TableauHeureEteEtIncrementNul)
{
    // 10:00 GMT on 1 July with daylight saving: 12:00 legal time.
    Document_PV document;
    document.debut = Date_PV(0, 10, 1, 7, 20);
    document.duree = Date_duree_PV(0, 0, 1, 0, 0);
    document.increment = Date_duree_PV(0, 0, 2, 0, 0);
    document.decalage = 1;
    document.heure_ete = true;
    const Tableau_rapport ete = calcule_tableau_rapport(document);
    ASSERT_EQ(ete.echantillons.size(), 1u);
    EXPECT_EQ(ete.echantillons[0].heure, 12);

    // A null increment: no sample, the energy of the period all the same.
    document.increment = Date_duree_PV(30, 0, 0, 0, 5);
    const Tableau_rapport nul = calcule_tableau_rapport(document);
    EXPECT_TRUE(nul.echantillons.empty());
    EXPECT_GT(nul.energie, 0.0);
}

TEST(LegendeRapport, CelluleSansChevauchementDansLaPage)
{
    // Pages of every height with characters 16 units high, filled or not:
    // the caption shares its row with no text of the page and sits on a
    // whole row of the page whenever the page has one.
    const double c = 16;
    const Marges_rapport defaut;
    const Marges_rapport marge_d_une_ligne{2, 5, 1, 2};
    const Marges_rapport sans_marge{2, 5, 0, 2};
    const struct
    {
        double h;
        Marges_rapport marges;
        Cellule legende;
    } cas[] = {
        {10, defaut, {2, 0}},   // not even one whole row
        {20, defaut, {2, 0}},   // one whole row
        {40, defaut, {2, 1}},   {60, defaut, {2, 1}},     {100, defaut, {2, 1}}, {160, defaut, {2, 1}},
        {786, defaut, {2, 1}},  {1123, defaut, {2, 1}},   {1587, defaut, {2, 1}},
        {1123, marge_d_une_ligne, {2, 0}},  // right above the page number
        {60, sans_marge, {19, 0}},          // on the title row, past "PAGE 2147483647"
        {1123, sans_marge, {19, 0}},
    };
    for (const auto& k : cas) {
        const std::int32_t lignes_page = lignes_par_page(k.h, c, 1.0);
        const std::int32_t l = lignes_utiles(lignes_page, k.marges);
        SCOPED_TRACE(testing::Message() << "h " << k.h << ", top margin " << k.marges.marge_haute);
        const Cellule legende = cellule_legende(lignes_page, k.marges);
        EXPECT_EQ(legende, k.legende);
        if (k.h >= c) {
            EXPECT_LE((legende.ligne + 1) * c, k.h);
        }
        EXPECT_GE(legende.ligne, 0);

        const std::int64_t par_page = echantillons_par_page(l, k.marges);
        for (std::int64_t n : {std::int64_t(0), std::int64_t(1), par_page - 1, par_page, 3 * par_page + 5}) {
            Tableau_rapport tableau;
            tableau.echantillons.assign(std::size_t(n), {12345.6, 89.9, 23, 31, 12});
            const std::int32_t pages = compte_pages(n, l, k.marges);
            for (std::int32_t page = 1; page <= pages; ++page)
                for (const Texte_place& t : textes_page(page, tableau, l, 0, k.marges))
                    EXPECT_TRUE(t.cellule.ligne != legende.ligne ||
                                t.cellule.colonne + std::int64_t(t.texte.size()) <= legende.colonne)
                        << "n " << n << ", page " << page << ": " << testing::PrintToString(t);
        }
    }
}

TEST(LegendeRapport, UneLegendeDePlusieursRangs)
{
    // A caption of r rows ends on the row before the blank one above the
    // page number; a short page pulls it up, never above row 0.
    const Marges_rapport cinq{2, 5, 5, 2};
    const struct
    {
        std::int32_t lignes_page;
        Marges_rapport marges;
        std::int32_t rangs;
        std::int32_t ligne;
    } cas[] = {
        {70, cinq, 3, 1}, {70, {2, 5, 3, 2}, 1, 1}, {70, {2, 5, 7, 2}, 3, 3}, {70, cinq, 0, 3},
        {4, cinq, 3, 0},  {6, cinq, 3, 1},         {2, cinq, 3, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(cellule_legende(c.lignes_page, c.marges, c.rangs), (Cellule{2, c.ligne}))
            << c.lignes_page << " rows, top margin " << c.marges.marge_haute << ", " << c.rangs << " rows";
}

TEST(LegendeRapport, LargeurDisponible)
{
    // From the caption's cell to a right margin of marge_gauche cells.
    EXPECT_DOUBLE_EQ(largeur_legende(794, 8, {2, 1}), 794 - 4 * 8);
    EXPECT_DOUBLE_EQ(largeur_legende(1123, 7.5, {19, 0}, {2, 5, 0, 2}), 1123 - 21 * 7.5);
    EXPECT_DOUBLE_EQ(largeur_legende(30, 8, {2, 1}), 0); // a page narrower than its margins
    EXPECT_DOUBLE_EQ(largeur_legende(0, 0, {2, 1}), 0);  // no device context
}
