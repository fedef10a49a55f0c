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

TEST(RapportMeteo, ChaqueGroupeSousSesTitres)
{
    // By hand from the layout: with L rows, each group holds L - 3 samples
    // from row 7, below its names (row 4), units (5) and a blank row (6);
    // the left group first.
    const struct
    {
        std::int32_t page;
        std::int64_t n;
        std::int32_t l;
        std::vector<std::pair<std::int64_t, Cellule>> places;
    } cas[] = {
        {1, 8, 6, {{0, {2, 7}}, {1, {2, 8}}, {2, {2, 9}}, {3, {37, 7}}, {4, {37, 8}}, {5, {37, 9}}}},
        {2, 8, 6, {{6, {2, 7}}, {7, {2, 8}}}},
        {3, 8, 6, {}},
        {0, 8, 6, {}},
        {1, 0, 6, {}},
        // Below 4 rows a group keeps one row.
        {2, 5, 1, {{2, {2, 7}}, {3, {37, 7}}}},
    };
    for (const auto& c : cas) {
        std::vector<std::pair<std::int64_t, Cellule>> places;
        for (const Place_echantillon& p : dispose_page_meteo(c.page, c.n, c.l))
            places.push_back({p.indice, p.cellule});
        EXPECT_EQ(places, c.places) << "page " << c.page << " of " << c.n << " samples, L " << c.l;
    }
}

TEST(RapportMeteo, PlaceDesLignesApresLeTableauEtPages)
{
    // By hand from the layout: with L rows, a group's samples take rows 7 to
    // L + 3; lines after the table take rows 4 to L + 3 of a page of their
    // own, or follow a left group's last sample. Line k is the last of
    // k + 1, so its page is their page count.
    const struct
    {
        std::int64_t n, k;
        std::int32_t l, page, ligne;
    } cas[] = {
        {0, 0, 6, 1, 4},  {0, 5, 6, 1, 9},   {0, 6, 6, 2, 4},  {0, 12, 6, 3, 4},
        {2, 0, 6, 1, 9},  {2, 1, 6, 2, 4},   // two samples on rows 7 and 8
        {2, 13, 6, 4, 4},                    // the energy, a title and 12 months
        {3, 0, 6, 2, 4},                     // the left group full to the bottom
        {4, 0, 6, 2, 4},  {6, 0, 6, 2, 4},   // samples in the right group: a page of their own
        {7, 0, 6, 2, 8},  {7, 1, 6, 2, 9},  {7, 2, 6, 3, 4}, // one sample on page 2, at row 7
        // 8760 hours on 60 useful rows (114 a page): 77 pages, the last
        // holding 96 samples, 39 of them in its right group.
        {8760, 0, 60, 78, 4}, {8760, 59, 60, 78, 63}, {8760, 60, 60, 79, 4},
        // 238 hours: the third page's 10 in its left group, rows 7 to 16.
        {238, 0, 60, 3, 17}, {238, 46, 60, 3, 63}, {238, 47, 60, 4, 4},
        // Below 4 rows, as with L = 4: two samples a page, one a group.
        {3, 0, 1, 3, 4},
    };
    for (const auto& c : cas) {
        const Place_ligne p = place_ligne_fin(c.k, c.n, c.l);
        EXPECT_EQ(p.page, c.page) << c.n << " samples, line " << c.k;
        EXPECT_EQ(p.cellule, (Cellule{2, c.ligne})) << c.n << " samples, line " << c.k;
        EXPECT_EQ(compte_pages_meteo(c.n, c.k + 1, c.l), c.page) << c.n << " samples, line " << c.k;
    }
    // No line at all: the samples' pages, and one for none.
    EXPECT_EQ(compte_pages_meteo(20, 0, 6), 4);
    EXPECT_EQ(compte_pages_meteo(0, 0, 6), 1);
}

TEST(RapportMeteo, TextesDUnePageDansLesDeuxLangues)
{
    const Tableau_rapport_meteo t = tableau_a_la_main(2);
    const struct
    {
        std::int32_t langue;
        std::wstring heure, jour, mois, annee;
        std::vector<std::wstring> valeurs; // the two hours' power and temperature, the months' energies
        std::wstring energie, titre_parts;
    } cas[] = {
        {0, L"heure", L"jour", L"mois", L"a 23", {L"  812,3", L" 61,6", L"    0,0", L" -3,3", L" 101,0 kWh", L" 102,0 kWh"},
         L"Production AC sur la période = 1234,6 kWh (DC 1300,2 kWh, 1234,6 kWh/kWc, PR 81,2 %)",
         L"Production par mois"},
        {1, L"hour", L"day", L"month", L"y 23", {L"  812.3", L" 61.6", L"    0.0", L" -3.3", L" 101.0 kWh", L" 102.0 kWh"},
         L"AC yield over this period = 1234.6 kWh (DC 1300.2 kWh, 1234.6 kWh/kWp, PR 81.2 %)",
         L"Monthly production"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        // L = 60: both samples in the left group, rows 7 and 8; the lines from row 9.
        const auto cellules = par_cellule(textes_page_meteo(1, t, 60, c.langue));
        const std::map<std::pair<std::int32_t, std::int32_t>, std::wstring> attendus = {
            {{2, 3}, L"PAGE  1"},
            {{6, 4}, L"AC"},          {{11, 4}, L"POA"},        {{17, 4}, L"Tcel"},
            {{23, 4}, c.heure},       {{29, 4}, c.jour},        {{34, 4}, c.mois},
            {{6, 5}, L"W"},           {{11, 5}, L"W/m²"},       {{17, 5}, L"°C"},
            {{2, 7}, c.valeurs[0]},   {{11, 7}, L" 954"},       {{17, 7}, c.valeurs[1]},
            {{23, 7}, L"12"},         {{29, 7}, L"21"},         {{34, 7}, L" 6"},
            {{2, 8}, c.valeurs[2]},   {{11, 8}, L"   0"},       {{17, 8}, c.valeurs[3]},
            {{23, 8}, L"13"},         {{29, 8}, L"21"},         {{34, 8}, L" 6"},
            {{2, 9}, c.energie},
            {{2, 10}, c.titre_parts},
            {{7, 11}, L"m  1"}, {{12, 11}, c.annee}, {{18, 11}, c.valeurs[4]},
            {{7, 12}, L"m  2"}, {{12, 12}, c.annee}, {{18, 12}, c.valeurs[5]},
        };
        EXPECT_EQ(cellules, attendus);
    }
    // A day's line names its day first.
    Tableau_rapport_meteo jours = t;
    jours.parts = Parts_bilan::jours;
    jours.bilans.parts = {{23, 6, 21, {0, 0, 12.34, 0, 0}}};
    const auto cellules = par_cellule(textes_page_meteo(1, jours, 60, 1));
    EXPECT_EQ(cellules.at({2, 10}), L"Daily production");
    EXPECT_EQ(cellules.at({2, 11}), L"d 21");
    EXPECT_EQ(cellules.at({7, 11}), L"m  6");
    EXPECT_EQ(cellules.at({18, 11}), L"  12.3 kWh");
    // No split: the energy line alone.
    jours.parts = Parts_bilan::aucune;
    EXPECT_EQ(lignes_fin_meteo(jours, 0).size(), 1u);
}

TEST(RapportMeteo, LeGroupeDeDroiteASesTitres)
{
    // L = 6: five samples, three on the left, two on the right, each
    // group under its own titles; the first sample of each below them.
    Tableau_rapport_meteo t = tableau_a_la_main(0);
    const Echantillon_rapport_meteo midi = t.echantillons[0];
    t.echantillons.resize(5, midi);
    const auto cellules = par_cellule(textes_page_meteo(1, t, 6, 1));
    for (const std::int32_t bord : {2, 37}) {
        EXPECT_EQ(cellules.at({bord + 4, 4}), L"AC") << bord;
        EXPECT_EQ(cellules.at({bord + 9, 4}), L"POA") << bord;
        EXPECT_EQ(cellules.at({bord + 32, 4}), L"month") << bord;
        EXPECT_EQ(cellules.at({bord + 9, 5}), L"W/m²") << bord;
        EXPECT_EQ(cellules.count({bord, 6}), 0u) << bord; // the blank row
        EXPECT_EQ(cellules.at({bord, 7}), L"  812.3") << bord;
    }
    EXPECT_EQ(cellules.count({37, 9}), 0u); // two on the right
    EXPECT_EQ(cellules.at({37, 8}), L"  812.3");
    // A page whose samples are all on the left has no titles on the right.
    const auto gauche = par_cellule(textes_page_meteo(1, tableau_a_la_main(0), 6, 1));
    EXPECT_EQ(gauche.count({41, 4}), 0u);
}

TEST(RapportMeteo, LesMoisVontSurLesPagesSuivantes)
{
    // L = 6: two samples on rows 7 and 8, the energy on row 9, then six
    // rows a page, without column titles: the title and five months, six
    // months, the last month.
    const Tableau_rapport_meteo t = tableau_a_la_main(12);
    ASSERT_EQ(compte_pages_meteo(2, 14, 6), 4);
    std::multiset<std::wstring> ecrits;
    for (std::int32_t page = 1; page <= 4; ++page)
        for (const Texte_place& texte : textes_page_meteo(page, t, 6, 0))
            ecrits.insert(texte.texte);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(ecrits.count(formate_reel(L"%6.1f", 100.04 + m).replace(4, 1, L",") + L" kWh"), 1u) << m;

    const auto page2 = par_cellule(textes_page_meteo(2, t, 6, 0));
    EXPECT_EQ(page2.at({2, 3}), L"PAGE  2");
    EXPECT_EQ(page2.count({6, 4}) + page2.count({11, 4}), 0u); // no titles: the lines start at row 4
    EXPECT_EQ(page2.at({2, 4}), L"Production par mois");
    EXPECT_EQ(page2.at({7, 5}), L"m  1");
    EXPECT_EQ(page2.at({7, 9}), L"m  5");
    const auto page3 = par_cellule(textes_page_meteo(3, t, 6, 0));
    EXPECT_EQ(page3.at({7, 4}), L"m  6");
    EXPECT_EQ(page3.at({7, 9}), L"m 11");
    EXPECT_EQ(par_cellule(textes_page_meteo(4, t, 6, 0)).at({7, 4}), L"m 12");
    EXPECT_TRUE(textes_page_meteo(5, t, 6, 0).empty());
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

TEST(RapportMeteo, LaLegendeNommeCeQuiEstCalculeDansLaLangueDuRapport)
{
    // The caption with nothing to wrap it: the file's site and clock (the
    // samples' README: PVGIS 45 N 8 E 250 m on UTC, Sand Point 55.317 N
    // 160.517 W 7 m on UTC−9), not the document's 45° N 0°; the panel of
    // 3 kWp; the period; the file and every option in the report's
    // language; what the columns hold.
    Document_PV d = document_de_reference(Date_PV(0, 0, 21, 6, 23), Date_duree_PV(0, 0, 1, 0, 0));
    d.longitude = 0;
    const Noms_rapport noms{L"site.hdyn", L"Polycristallin"};
    Fichier_meteo pvgis;
    pvgis.format = Format_meteo::pvgis_csv;
    pvgis.site = {45, 8, 250, 0};
    Fichier_meteo sand_point;
    sand_point.format = Format_meteo::epw;
    sand_point.site = {55.317, -160.517, 7, -9};
    const struct
    {
        std::int32_t langue;
        Reglages_meteo reglages;
        const Fichier_meteo& fichier;
        std::vector<std::wstring> lignes;
    } cas[] = {
        // Nothing set: the chain's defaults, the DC limit the 3 kWp rated power.
        {0,
         {std::string("/données/pvgis_tmy.csv"), {}, {}, {}, {}, {}, {}, {}},
         pvgis,
         {L"site.hdyn \u2014 Site du fichier 45,000° Nord, 8,000° Est, altitude 250 m, horloge UTC",
          L"Azimut 180°, Pendage 35°, Surface 20 m², Polycristallin, 3 kWc",
          L"Début de mesure h 0 j 21 m 6 a 23, Durée de mesure j 1, Incrément h 1",
          L"Fichier météo pvgis_tmy.csv (PVGIS TMY (csv)) \u2014 transposition Perez ; albédo 0,2 ; montage châssis "
          L"ouvert, verre/verre ; IAM actif ; pertes 14,0757 % ; rendement de l'onduleur 96 % ; limite DC de "
          L"l'onduleur 3000 W",
          L"AC : puissance AC (W) ; POA : éclairement du plan (W/m²) ; Tcel : température des cellules (°C) ; "
          L"heure, jour et mois sur l'horloge du fichier"}},
        {1,
         {std::string("meteo/epw_703165_sandpoint_from_tmy3.epw"), Transposition_meteo::isotrope, 0.35,
          Montage_meteo::insulated, false, 10.5, 97.5, 2500000.0},
         sand_point,
         {L"site.hdyn \u2014 File's site 55.317° North, 160.517° West, elevation 7 m, clock UTC\u22129",
          L"Azimut 180°, Dip 35°, Surface 20 m², Polycristallin, 3 kWp",
          L"Starting hour h 0 d 21 m 6 y 23, Measurement length d 1, Increment h 1",
          L"Weather file epw_703165_sandpoint_from_tmy3.epw (EnergyPlus EPW) \u2014 transposition isotropic; "
          L"albedo 0.35; mounting insulated back, glass/polymer; IAM off; losses 10.5 %; inverter efficiency "
          L"97.5 %; inverter DC limit 2500000 W",
          L"AC: AC power (W); POA: plane irradiance (W/m²); Tcel: cell temperature (°C); hour, day and month on "
          L"the file's clock"}},
    };
    for (const auto& c : cas) {
        d.meteo = c.reglages;
        EXPECT_EQ(lignes_legende(articles_legende_meteo(d, noms, c.fichier, c.langue), 1e9,
                                 [](const std::wstring& t) { return double(t.size()); }),
                  c.lignes);
    }
}

TEST(RapportMeteo, LaLegendeSurAutantDeLignesQuIlFaut)
{
    // The caption of a narrow page: more lines, each within the room, and
    // nothing lost.
    const auto caracteres = [](const std::wstring& t) { return double(t.size()); };
    Document_PV d = document_de_reference(Date_PV(0, 0, 21, 6, 23), Date_duree_PV(0, 0, 1, 0, 0));
    d.meteo.fichier = "pvgis.csv";
    const std::vector<Article_legende> articles = articles_legende_meteo(d, {L"site.hdyn", L""}, pvgis_csv(), 0);
    std::size_t avant = 0;
    for (const double largeur : {1e9, 120.0, 80.0, 40.0}) {
        const std::vector<std::wstring> lignes = lignes_legende(articles, largeur, caracteres);
        EXPECT_GT(lignes.size(), avant) << largeur;
        avant = lignes.size();
        std::wstring tout;
        for (const std::wstring& l : lignes) {
            EXPECT_LE(caracteres(l), largeur) << testing::PrintToString(l);
            tout += l;
        }
        for (const wchar_t* attendu : {L"limite", L"3000", L"W", L"Tcel", L"fichier"})
            EXPECT_NE(tout.find(attendu), std::wstring::npos) << largeur;
    }
}

TEST(RapportMeteo, LaLegendeDuRapportPrepare)
{
    // The printout's caption is the file's, in the language asked.
    Document_PV d = document_de_reference(Date_PV(0, 0, 21, 6, 23), Date_duree_PV(0, 0, 0, 0, 0));
    d.meteo.fichier = "pvgis.csv";
    const Modele_meteo modele(pvgis_csv());
    const Rapport_meteo r = prepare_rapport_meteo(d, {L"site.hdyn", L""}, modele, 0);
    EXPECT_EQ(r.langue, 0);
    EXPECT_EQ(r.legende, articles_legende_meteo(d, {L"site.hdyn", L""}, pvgis_csv(), 0));
}
