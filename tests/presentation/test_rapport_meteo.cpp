#include "presentation/rapport_meteo.h"

#include "meteo/lecture_meteo.h"
#include "presentation/textes.h"
#include "settings/dictionnaire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

// A table of two hours, split by month: what the layout is given, made by hand.
Tableau_rapport_meteo tableau_a_la_main(std::size_t mois)
{
    Tableau_rapport_meteo t;
    t.echantillons = {{812.34, 954.4, 61.58, 12, 21, 6}, {0, 0, -3.26, 13, 21, 6}};
    t.bilans.periode = {1500, 1300.24, 1234.56, 1234.56, 0.8123};
    t.parts = Parts_bilan::mois;
    for (std::size_t m = 1; m <= mois; ++m)
        t.bilans.parts.push_back({23, std::int32_t(m), 0, {0, 0, 100.04 + double(m), 0, 0}});
    return t;
}

// Every text a page writes at a cell, looked up by its cell.
std::map<std::pair<std::int32_t, std::int32_t>, std::wstring> par_cellule(const std::vector<Texte_place>& textes)
{
    std::map<std::pair<std::int32_t, std::int32_t>, std::wstring> cellules;
    for (const Texte_place& t : textes)
        EXPECT_TRUE(cellules.emplace(std::pair(t.cellule.colonne, t.cellule.ligne), t.texte).second)
            << "two texts at one cell";
    return cellules;
}

const Fichier_meteo& pvgis_csv()
{
    static const Fichier_meteo f = [] {
        std::ifstream flux(std::string(SIMPV_ECHANTILLONS) + "/pvgis_tmy_45.000_8.000_2005_2023.csv",
                           std::ios::binary);
        const std::string octets{std::istreambuf_iterator<char>(flux), {}};
        return lit_fichier_meteo(std::string_view(octets), L"pvgis.csv");
    }();
    return f;
}

// The settings of the pvlib references of the samples' README: a south
// panel tilted 35°, polycrystalline (-0.4 %/°C) of 20 m², so 3 kWp, on the
// file's UTC clock; the Sun with delta T 67 s.
Document_PV document_de_reference(const Date_PV& debut, const Date_duree_PV& duree)
{
    Document_PV d;
    d.debut = debut;
    d.duree = duree;
    d.increment = Date_duree_PV(0, 1, 0, 0, 0);
    d.decalage = 0;
    d.heure_ete = false;
    d.longitude = -8;
    d.panneau.azimut = 180;
    d.panneau.pendage = 35;
    d.panneau.surface = 20;
    d.panneau.nature = 0;
    return d;
}

Options_meteo isotrope()
{
    Options_meteo o;
    o.transposition = Transposition::isotrope;
    return o;
}

} // namespace

TEST(RapportMeteo, PlaceDesLignesApresLeTableauEtPages)
{
    // By hand from the layout: with L rows, the left group holds L - 2
    // samples from row 6, the right one L from row 4, to row L + 3; lines
    // after the table take rows 4 to L + 3 of a page of their own, or follow
    // a left group's last sample. Line k is the last of k + 1, so its page
    // is their page count.
    const struct
    {
        std::int64_t n, k;
        std::int32_t l, page, ligne;
    } cas[] = {
        {0, 0, 6, 1, 4},  {0, 5, 6, 1, 9},   {0, 6, 6, 2, 4},  {0, 12, 6, 3, 4},
        {2, 1, 6, 1, 9},  {2, 2, 6, 2, 4},   // two samples on rows 6 and 7
        {2, 13, 6, 3, 9},                    // the energy, a title and 12 months
        {3, 0, 6, 1, 9},  {3, 1, 6, 2, 4},   // after row 8 of the left group, row 9 is left
        {4, 0, 6, 2, 4},                     // the left group full to the bottom
        {5, 0, 6, 2, 4},  {10, 0, 6, 2, 4},  // samples in the right group: a page of their own
        {11, 0, 6, 2, 7}, {11, 3, 6, 3, 4},  // one sample on page 2, at row 6
        {20, 0, 6, 3, 4},
        // 8760 hours on 60 useful rows (118 a page): 75 pages, the last
        // holding 28 samples in its left group (rows 6 to 33), then the lines.
        {8760, 13, 60, 75, 47}, {8760, 29, 60, 75, 63}, {8760, 30, 60, 76, 4},
        // Below 10 rows, as with L = 2: two samples a page, both on the right.
        {3, 0, 1, 3, 4},
    };
    for (const auto& c : cas) {
        const Place_ligne p = place_ligne_fin(c.k, c.n, c.l);
        EXPECT_EQ(p.page, c.page) << c.n << " samples, line " << c.k;
        EXPECT_EQ(p.cellule, (Cellule{2, c.ligne})) << c.n << " samples, line " << c.k;
        EXPECT_EQ(compte_pages_meteo(c.n, c.k + 1, c.l), c.page) << c.n << " samples, line " << c.k;
    }
    // No line at all: the samples' pages, and one for none.
    EXPECT_EQ(compte_pages_meteo(20, 0, 6), 2);
    EXPECT_EQ(compte_pages_meteo(0, 0, 6), 1);
}

TEST(RapportMeteo, TextesDUnePageDansLesDeuxLangues)
{
    const Tableau_rapport_meteo t = tableau_a_la_main(2);
    const struct
    {
        std::int32_t langue;
        std::wstring heure, jour, mois, energie, titre_parts;
    } cas[] = {
        {0, L"heur", L"jour", L"mois",
         L"Production AC sur la période = 1234.6 kWh (DC 1300.2 kWh, 1234.6 kWh/kWc, PR 81.2 %)",
         L"Production par mois"},
        {1, L"hour", L"day", L"mont", L"AC yield over this period = 1234.6 kWh (DC 1300.2 kWh, 1234.6 kWh/kWp, PR 81.2 %)",
         L"Monthly production"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        // L = 60: both samples in the left group, rows 6 and 7; the lines from row 8.
        const auto cellules = par_cellule(textes_page_meteo(1, t, 60, c.langue));
        const std::map<std::pair<std::int32_t, std::int32_t>, std::wstring> attendus = {
            {{2, 3}, L"PAGE  1"},
            {{2, 4}, L"AC (W)"}, {{11, 4}, L"W/m²"}, {{17, 4}, L"°C"},
            {{23, 4}, c.heure},  {{28, 4}, c.jour},  {{33, 4}, c.mois},
            {{2, 6}, L"  812.3"}, {{11, 6}, L" 954"}, {{17, 6}, L" 61.6"},
            {{23, 6}, L"12"},     {{28, 6}, L"21"},   {{33, 6}, L" 6"},
            {{2, 7}, L"    0.0"}, {{11, 7}, L"   0"}, {{17, 7}, L" -3.3"},
            {{23, 7}, L"13"},     {{28, 7}, L"21"},   {{33, 7}, L" 6"},
            {{2, 8}, c.energie},
            {{2, 9}, c.titre_parts},
            {{7, 10}, L"m  1"}, {{12, 10}, c.langue == 0 ? L"a 23" : L"y 23"}, {{18, 10}, L" 101.0 kWh"},
            {{7, 11}, L"m  2"}, {{12, 11}, c.langue == 0 ? L"a 23" : L"y 23"}, {{18, 11}, L" 102.0 kWh"},
        };
        EXPECT_EQ(cellules, attendus);
    }
    // A day's line names its day first.
    Tableau_rapport_meteo jours = t;
    jours.parts = Parts_bilan::jours;
    jours.bilans.parts = {{23, 6, 21, {0, 0, 12.34, 0, 0}}};
    const auto cellules = par_cellule(textes_page_meteo(1, jours, 60, 1));
    EXPECT_EQ(cellules.at({2, 9}), L"Daily production");
    EXPECT_EQ(cellules.at({2, 10}), L"d 21");
    EXPECT_EQ(cellules.at({7, 10}), L"m  6");
    EXPECT_EQ(cellules.at({18, 10}), L"  12.3 kWh");
    // No split: the energy line alone.
    jours.parts = Parts_bilan::aucune;
    EXPECT_EQ(lignes_fin_meteo(jours, 0).size(), 1u);
}

TEST(RapportMeteo, LesMoisVontSurLesPagesSuivantes)
{
    // L = 6: two samples on rows 6 and 7, the energy and the title on rows
    // 8 and 9, six months a page after that, without column titles.
    const Tableau_rapport_meteo t = tableau_a_la_main(12);
    ASSERT_EQ(compte_pages_meteo(2, 14, 6), 3);
    std::multiset<std::wstring> ecrits;
    for (std::int32_t page = 1; page <= 3; ++page)
        for (const Texte_place& texte : textes_page_meteo(page, t, 6, 0))
            ecrits.insert(texte.texte);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(ecrits.count(formate_reel(L"%6.1f", 100.04 + m) + L" kWh"), 1u) << m;

    const auto page2 = par_cellule(textes_page_meteo(2, t, 6, 0));
    EXPECT_EQ(page2.at({2, 3}), L"PAGE  2");
    EXPECT_EQ(page2.count({2, 4}) + page2.count({11, 4}), 0u); // no titles: the months start at row 4
    EXPECT_EQ(page2.at({7, 4}), L"m  1");
    EXPECT_EQ(page2.at({7, 9}), L"m  6");
    const auto page3 = par_cellule(textes_page_meteo(3, t, 6, 0));
    EXPECT_EQ(page3.at({7, 4}), L"m  7");
    EXPECT_EQ(page3.at({7, 9}), L"m 12");
    EXPECT_TRUE(textes_page_meteo(4, t, 6, 0).empty());
    EXPECT_TRUE(textes_page_meteo(0, t, 6, 0).empty());
}

TEST(RapportMeteo, HeuresEtMoisDuFichierPvgis)
{
    // 21 June of the PVGIS file, on its UTC clock: the hour stamped 12:00
    // against pvlib's poa_global and temp_cell (ref_pvgis_csv_days.csv,
    // 180/35 isotropic: 954.514786 W/m², 61.578084 °C).
    const Modele_meteo modele(pvgis_csv(), isotrope(), 67.0);
    const Tableau_rapport_meteo jour =
        calcule_tableau_meteo(document_de_reference(Date_PV(0, 0, 21, 6, 23), Date_duree_PV(0, 0, 1, 0, 0)), modele);
    // The hours of [start, end), as the weather model counts them: 00:00 to 23:00 of 21.
    ASSERT_EQ(jour.echantillons.size(), 24u);
    EXPECT_EQ(jour.echantillons.back().jour, 21);
    EXPECT_EQ(jour.echantillons.back().heure, 23);
    const Echantillon_rapport_meteo& midi = jour.echantillons[12];
    EXPECT_EQ(midi.heure, 12);
    EXPECT_EQ(midi.jour, 21);
    EXPECT_EQ(midi.mois, 6);
    EXPECT_NEAR(midi.eclairement_plan, 954.514786, 1e-4 * 954.5);
    EXPECT_NEAR(midi.temperature_cellule, 61.578084, 1e-4 * 61.6);
    EXPECT_EQ(jour.parts, Parts_bilan::aucune);

    // Twelve months split by month, against pvlib's ac_kwh (per kWp, Perez,
    // IAM on, 14.0757 % losses, inverter 96 % limited to the rated power)
    // of ref_pvgis_csv_monthly.csv, times 3 kWp.
    const double ac_kwh_par_kwc[12] = {72.096436,  83.101034,  122.949471, 102.926511, 115.462132, 153.893275,
                                       149.584601, 143.295029, 127.722706, 100.086506, 87.325795,  76.972669};
    const Modele_meteo perez(pvgis_csv(), {}, 67.0);
    const Tableau_rapport_meteo annee =
        calcule_tableau_meteo(document_de_reference(Date_PV(0, 0, 1, 1, 23), Date_duree_PV(0, 0, 0, 12, 0)), perez);
    EXPECT_EQ(annee.echantillons.size(), 8760u);
    ASSERT_EQ(annee.parts, Parts_bilan::mois);
    ASSERT_EQ(annee.bilans.parts.size(), 12u);
    for (std::size_t m = 0; m < 12; ++m) {
        EXPECT_EQ(annee.bilans.parts[m].mois, std::int32_t(m + 1));
        EXPECT_NEAR(annee.bilans.parts[m].bilan.ac_kwh, 3 * ac_kwh_par_kwc[m], 1e-3 * 3 * ac_kwh_par_kwc[m]) << m + 1;
    }
}

TEST(RapportMeteo, FormesDeLaLegende)
{
    Document_PV d = document_de_reference(Date_PV(0, 0, 21, 6, 23), Date_duree_PV(0, 0, 1, 0, 0));
    const Noms_rapport noms{L"site.hdyn", L""};
    const struct
    {
        std::int32_t langue;
        Reglages_meteo reglages;
        std::wstring longue, courte;
    } cas[] = {
        // Nothing set: the chain's defaults, the DC limit the 3 kWp rated power.
        {0,
         {std::string("/données/pvgis_tmy.csv"), {}, {}, {}, {}, {}, {}, {}},
         L"fichier météo pvgis_tmy.csv, transposition perez, albédo 0.2, montage open-rack, IAM on, "
         L"pertes 14.0757 %, rendement de l'onduleur 96 %, limite DC de l'onduleur 3000 W",
         L"pvgis_tmy.csv, perez, alb. 0.2, open-rack, IAM on, pertes 14.1 %, ond. 96 %, DC 3000 W"},
        {1,
         {std::string("meteo/epw_703165_sandpoint_from_tmy3.epw"), Transposition_meteo::isotrope, 0.35,
          Montage_meteo::insulated, false, 10.5, 97.5, 2500000.0},
         L"weather file epw_703165_sandpoint_from_tmy3.epw, transposition isotropic, albedo 0.35, "
         L"mounting insulated, IAM off, losses 10.5 %, inverter efficiency 97.5 %, inverter DC limit 2500000 W",
         L"epw_703165_sand\u2026nt_from_tmy3.epw, isotropic, alb. 0.35, insulated, IAM off, losses 10.5 %, "
         L"inv. 97.5 %, DC 2500000 W"},
    };
    for (const auto& c : cas) {
        d.meteo = c.reglages;
        // The document's own caption is formes_legende's, in the same language.
        const std::vector<std::wstring> document_seul = formes_legende(d, noms, c.langue);
        const std::wstring tiret = L" \u2014 ";
        // The compact form's name, then the weather, then the rest of it.
        const std::wstring nom = L"site.hdyn";
        ASSERT_EQ(document_seul[1].substr(0, nom.size() + tiret.size()), nom + tiret);
        EXPECT_EQ(formes_legende_meteo(d, noms, c.langue),
                  (std::vector<std::wstring>{document_seul[0] + tiret + c.longue, document_seul[1] + tiret + c.longue,
                                             nom + tiret + c.courte + document_seul[1].substr(nom.size())}));
    }
}

TEST(RapportMeteo, LegendeAjusteeALaLargeur)
{
    const auto caracteres = [](const std::wstring& t) { return double(t.size()); };
    Document_PV d = document_de_reference(Date_PV(0, 0, 21, 6, 23), Date_duree_PV(0, 0, 1, 0, 0));
    d.meteo.fichier = "pvgis.csv";
    const Noms_rapport noms{L"site.hdyn", L""};
    const std::vector<std::wstring> formes = formes_legende_meteo(d, noms, 0);
    ASSERT_EQ(formes.size(), 3u);
    ASSERT_GT(formes[0].size(), formes[1].size());
    ASSERT_GT(formes[1].size(), formes[2].size());
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(texte_legende_meteo(d, noms, 0, double(formes[k].size()), caracteres), formes[k]);
        EXPECT_NE(texte_legende_meteo(d, noms, 0, double(formes[k].size()) - 1, caracteres), formes[k]);
    }
    // Narrower than the compact form: cut after its last whole item.
    const std::wstring coupe = texte_legende_meteo(d, noms, 0, double(formes[2].size()) - 1, caracteres);
    EXPECT_EQ(coupe, formes[2].substr(0, formes[2].rfind(L", ")) + L"\u2026");
    // Room up to the document's site keeps the file and the options whole.
    const std::size_t site = formes[2].find(L" \u2014 Lat.");
    ASSERT_NE(formes[2].find(L"pvgis.csv, perez"), std::wstring::npos);
    ASSERT_LT(formes[2].find(L"pvgis.csv, perez"), site);
    EXPECT_EQ(texte_legende_meteo(d, noms, 0, double(site) + 1, caracteres), formes[2].substr(0, site) + L"\u2026");
    for (int largeur = 1; largeur < int(formes[2].size()); largeur += 7)
        EXPECT_LE(caracteres(texte_legende_meteo(d, noms, 0, largeur, caracteres)), largeur) << largeur;
}
