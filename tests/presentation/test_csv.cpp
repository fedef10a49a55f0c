// The CSV export read back by an RFC 4180 reader of the test's own: every
// sample and every energy compared with values worked out in the test, the
// same samples as the window's table, headers in either language, fields
// and numbers as a spreadsheet reads them whatever the locale.

#include "calcul_a_la_main.h"

#include "core/periode.h"
#include "core/ciel_clair.h"
#include "presentation/csv.h"
#include "presentation/tables_graphiques.h"
#include "settings/dictionnaire.h"
#include "support/lecture_csv.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Enregistrement = Enregistrement_csv;

// Parses a whole field as a decimal integer with strtol; the check fails the test if any character
// trails the digits. An empty field passes the check and reads as 0.
std::int32_t entier(const std::string& champ)
{
    char* fin = nullptr;
    const long n = std::strtol(champ.c_str(), &fin, 10);
    EXPECT_EQ(fin, champ.c_str() + champ.size()) << champ;
    return std::int32_t(n);
}

// Formats one double with a wide printf format into a 64-character buffer. The current LC_NUMERIC
// locale applies, which is why these expectations are built in the C locale.
std::wstring format(const wchar_t* f, double x)
{
    wchar_t tampon[64];
    std::swprintf(tampon, 64, f, x);
    return tampon;
}

// A letter, a space, then the number right-aligned in two places: hour 5 gives "h  5", month 12
// gives "m 12".
std::wstring champ_date(const wchar_t* lettre, std::int32_t n)
{
    wchar_t tampon[16];
    std::swprintf(tampon, 16, L"%ls %2d", lettre, n);
    return tampon;
}

// A sample's line of the window's table, written by hand.
std::wstring ligne_a_la_main(bool production, double premiere, double seconde, const Date_PV& legal)
{
    // The expected text of one sample's line in the window's table, built from the very values the
    // export wrote.
    std::wstring ligne;
    if (production) {
        // Truncated toward zero, -0 shown as 0.
        const auto tronque = [](double x) { return std::trunc(x) == 0 ? 0.0 : std::trunc(x); };
        // Production shows whole watts and degrees: 3266.7 truncates to 3266, and -0.4 truncates
        // to -0.0, which compares equal to 0 and so prints as " 0" rather than "-0".
        ligne = format(L"%2.0f", tronque(premiere)) + L"\t" + format(L"%2.0f", tronque(seconde));
    } else {
        // Analemme coordinates keep two decimals: 8.25 stays "8.25".
        ligne = format(L"%3.2f", premiere) + L"\t" + format(L"%3.2f", seconde);
    }
    // The date columns, tab-separated like the values, in the order hour, day, month.
    ligne += L"\t" + champ_date(L"h", legal.heure) + L"\t" + champ_date(L"j", legal.jour) + L"\t" +
             champ_date(L"m", legal.mois);
    // The year column appears only for a year above 0, so the "un jour" case, set in year 0, ends
    // its lines at the month.
    if (legal.annee > 0)
        ligne += L"\t" + champ_date(L"a", legal.annee);
    return ligne;
}

// Splits on '\n' alone, leaving any '\r' in place. The piece after the last newline is always
// kept: "a\nb\n" gives "a", "b", "" and an empty text gives one empty line.
std::vector<std::wstring> lignes_de(const std::wstring& texte)
{
    std::vector<std::wstring> lignes;
    std::size_t debut = 0;
    for (std::size_t fin; (fin = texte.find(L'\n', debut)) != std::wstring::npos; debut = fin + 1)
        lignes.push_back(texte.substr(debut, fin - debut));
    lignes.push_back(texte.substr(debut));
    return lignes;
}

using Csv = ::testing::Test;

} // namespace

TEST_F(Csv, ChaqueEchantillonEtChaqueEnergieRelus)
{
    const struct
    {
        const char* nom;
        bool production;
        Date_PV debut;
        Date_duree_PV duree, increment;
        std::int32_t decalage;
        bool heure_ete;
        std::size_t echantillons; // counted by hand
        std::size_t heures;       // hourly samples of the energies
        std::size_t energies;     // by day up to 31 days, by month beyond
        const char* heure;        // the hour's title: the site's legal time (UTC minus sign U+2212)
    } cas[] = {
        // 24 March 14:00 legal (GMT - 10) to 27 March 15:00 (GMT - 9 in summer).
        {"trois jours, heure d'ete", true, Date_PV(0, 0, 25, 3, 21), Date_duree_PV(0, 0, 3, 0, 0),
         Date_duree_PV(0, 5, 0, 0, 0), -10, true, 15, 73, 4, "heure (UTC\u221210, heure d'été UTC\u22129)"},
        // 20 January to 29 February of leap year 20, three hours ahead.
        {"quarante jours par jour", true, Date_PV(0, 12, 20, 1, 20), Date_duree_PV(0, 0, 40, 0, 0),
         Date_duree_PV(0, 0, 1, 0, 0), 3, false, 41, 961, 2, "heure (UTC+3)"},
        {"sans pas", true, Date_PV(0, 0, 1, 6, 20), Date_duree_PV(0, 0, 2, 0, 0), Date_duree_PV(), 0, false, 0, 49,
         3, "heure (UTC)"},
        {"un jour", true, Date_PV(0, 6, 1, 6, 0), Date_duree_PV(0, 0, 1, 0, 0), Date_duree_PV(0, 1, 0, 0, 0), 1,
         false, 25, 25, 0, "heure (UTC+1)"},
        {"analemme", false, Date_PV(0, 12, 21, 6, 20), Date_duree_PV(0, 0, 0, 6, 0), Date_duree_PV(0, 0, 1, 0, 0),
         -4, true, 184, 0, 0, "heure (UTC\u22124, heure d'été UTC\u22123)"},
    };
    // One panel facing azimuth 200 at latitude 38 serves every case; each site copies that
    // latitude so the two agree.
    Panneau_PV panneau;
    panneau.azimut = 200;
    panneau.latitude = 38;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The site carries each case's UTC offset and daylight-saving flag, which the legal dates
        // and the hour's title must reflect.
        Site_PV site = site_de_test(c.decalage, c.heure_ete);
        site.latitude = panneau.latitude;
        const Modele_ciel_clair ciel;
        std::wstring table;
        Releve releve;
        // Both tables yield the window's text and the Releve the export writes, so the two can be
        // compared sample by sample.
        if (c.production) {
            const Table_production t = table_production(c.debut, c.duree, c.increment, ciel, site, panneau, 0);
            table = t.texte;
            releve = t.releve;
        } else {
            const Table_analemme t = table_analemme(c.debut, c.duree, c.increment, site, panneau, 0);
            table = t.texte;
            releve = t.releve;
        }
        EXPECT_EQ(releve.nature, c.production ? Nature_releve::production : Nature_releve::analemme);
        // The export in French, parsed back into records.
        const std::vector<Enregistrement> csv = lit_csv(texte_csv(releve, 0));
        // Header, samples, and, when there are energies, a blank line, their header and their
        // rows. "trois jours" gives 1 + 15 + 2 + 4 = 22 records; "analemme" gives 1 + 184 = 185.
        const std::size_t attendus = 1 + c.echantillons + (c.energies > 0 ? 2 + c.energies : 0);
        ASSERT_EQ(csv.size(), attendus);
        // The hour's title names the clock of the dates below it.
        EXPECT_EQ(csv[0], c.production ? Enregistrement({"année", "mois", "jour", c.heure, "minute", "puissance (W)",
                                                          "incidence (°)"})
                                       : Enregistrement({"année", "mois", "jour", c.heure, "minute", "X", "Y"}));

        // The window's table lists the same samples: its lines after the opening ones.
        const std::vector<std::wstring> lignes = lignes_de(table);
        // The window's table opens with a fixed number of header lines before its first sample.
        const std::size_t entete = c.production ? LIGNES_ENTETE_PRODUCTION : LIGNES_ENTETE_ANALEMME;
        ASSERT_GE(lignes.size(), entete + c.echantillons);

        // Sample instants recomputed by hand from the start and the step, independently of the
        // tables.
        const std::vector<Date_PV> instants = instants_a_la_main(c.debut, c.increment, c.echantillons);
        for (std::size_t k = 0; k < c.echantillons; ++k) {
            SCOPED_TRACE(k);
            const Enregistrement& e = csv[1 + k];
            ASSERT_EQ(e.size(), 7u);
            // The legal date the export must write, derived by hand from the instant and the
            // site's clock.
            const Date_PV legal = heure_legale_a_la_main(instants[k], site);
            EXPECT_EQ(entier(e[0]), legal.annee);
            EXPECT_EQ(entier(e[1]), legal.mois);
            EXPECT_EQ(entier(e[2]), legal.jour);
            EXPECT_EQ(entier(e[3]), legal.heure);
            EXPECT_EQ(entier(e[4]), legal.minute);
            double premiere, seconde;
            // The production or analemme point recomputed for this instant, so the test does not
            // rely on the values the table stored.
            const Panneau_prepare prepare(site, panneau);
            if (c.production) {
                const Production_ciel_clair m = prepare.production(instants[k]);
                premiere = m.puissance;
                seconde = m.incidence;
            } else {
                const Point_analemme m = prepare.analemme(instants[k]);
                premiere = m.x;
                seconde = m.y;
            }
            // Full precision: the very doubles.
            EXPECT_EQ(reel_csv(e[5]), premiere);
            EXPECT_EQ(reel_csv(e[6]), seconde);
            // The window's line for the same sample must hold the same values, formatted as
            // ligne_a_la_main writes them.
            EXPECT_EQ(lignes[entete + k], ligne_a_la_main(c.production, premiere, seconde, legal));
        }
        // Cases expecting no energy rows must leave the Releve's energies empty; the rest of the
        // loop checks rows that do not exist here.
        if (c.energies == 0) {
            EXPECT_TRUE(releve.energies.empty());
            continue;
        }

        // A blank line, then the energies with their own header.
        EXPECT_EQ(csv[1 + c.echantillons], Enregistrement{""});
        // Daily rows when the period splits by day: three days give 4 rows, while forty days give
        // 2 monthly rows, January and February.
        const bool par_jour = c.energies > 0 && decoupage_periode(c.debut, c.duree) == Decoupage::jours;
        EXPECT_EQ(csv[2 + c.echantillons], par_jour ? Enregistrement({"année", "mois", "jour", "énergie (kWh)"})
                                                    : Enregistrement({"année", "mois", "énergie (kWh)"}));
        // Energies integrated by hand from c.heures hourly samples, keyed by (year, month, day)
        // and visited in key order, which must match the export's row order.
        const auto energies = energies_a_la_main(c.debut, c.heures, par_jour, site, panneau);
        ASSERT_EQ(energies.size(), c.energies);
        double somme = 0;
        auto attendue = energies.begin();
        for (std::size_t k = 0; k < c.energies; ++k, ++attendue) {
            // Energy rows start after the header, the samples, the blank line and the energy
            // header.
            const Enregistrement& e = csv[3 + c.echantillons + k];
            ASSERT_EQ(e.size(), par_jour ? 4u : 3u);
            const auto [annee, mois, jour] = attendue->first;
            EXPECT_EQ(entier(e[0]), annee);
            EXPECT_EQ(entier(e[1]), mois);
            if (par_jour) {
                EXPECT_EQ(entier(e[2]), jour);
            }
            // In kWh, as the window shows them; computed here in Wh.
            const double energie = reel_csv(e.back()) * 1000;
            // Relative tolerance of 1e-9, with an absolute floor of 1e-9 Wh for energies below 1
            // Wh.
            EXPECT_NEAR(energie, attendue->second, 1e-9 * std::max(1.0, attendue->second));
            somme += energie;
        }
        // The rows together must account for the whole period's production.
        const double total = production_periode(c.debut, c.duree, ciel, site, panneau);
        EXPECT_NEAR(somme, total, 1e-9 * total);
    }
}

TEST_F(Csv, EntetesDansLaLangueCourante)
{
    const Date_releve date{20, 6, 21, 13, 0};
    const double valeurs[] = {3266.5, 8.25};
    // 22900.5 Wh must print as "22.9005" kWh. Monthly entries carry day 0, and their header drops
    // the day column: 700000 Wh becomes "700" and 0.125 Wh becomes "0.000125".
    const std::vector<Energie_datee> jours = {{20, 6, 21, 22900.5}};
    const std::vector<Energie_datee> mois = {{20, 6, 0, 700000}, {20, 7, 0, 0.125}};
    const struct
    {
        std::int32_t langue;
        Nature_releve nature;
        const std::vector<Energie_datee>* energies;
        const char* attendu;
    } cas[] = {
        {1, Nature_releve::production, &jours,
         "year,month,day,hour,minute,power (W),incidence (°)\r\n20,6,21,13,0,3266.5,8.25\r\n\r\n"
         "year,month,day,energy (kWh)\r\n20,6,21,22.9005\r\n"},
        {1, Nature_releve::analemme, nullptr, "year,month,day,hour,minute,X,Y\r\n20,6,21,13,0,3266.5,8.25\r\n"},
        {0, Nature_releve::production, &mois,
         "année,mois,jour,heure,minute,puissance (W),incidence (°)\r\n20,6,21,13,0,3266.5,8.25\r\n\r\n"
         "année,mois,énergie (kWh)\r\n20,6,700\r\n20,7,0.000125\r\n"},
    };
    for (const auto& c : cas) {
        Releve r;
        r.nature = c.nature;
        // Only production names its quantities; the analemme keeps its X and Y columns.
        if (c.nature == Nature_releve::production)
            r.grandeurs = {Grandeur::puissance, Grandeur::incidence};
        r.ajoute(date, valeurs);
        if (c.energies)
            r.energies = *c.energies;
        EXPECT_EQ(texte_csv(r, c.langue), c.attendu);
    }
    // No sample: the header alone.
    Releve vide;
    // A Releve with no sample still writes its header line.
    vide.nature = Nature_releve::analemme;
    EXPECT_EQ(texte_csv(vide, 1), "year,month,day,hour,minute,X,Y\r\n");
}

// The hour's title names the clock; under a weather file the hours are
// followed by the period's figures and those of its days or months, the
// texts of simpv-calc's energy command.
TEST_F(Csv, LHeureNommeSonHorlogeEtLaMeteoSesBilans)
{
    // A missing clock leaves the bare word. An offset of 5.5 prints as "+5:30", and -1 with
    // daylight saving prints its summer clock as plain "UTC", since -1 + 1 = 0.
    const struct
    {
        std::optional<Horloge_releve> horloge;
        std::int32_t langue;
        const wchar_t* attendu;
    } horloges[] = {
        {std::nullopt, 0, L"heure"},
        {std::nullopt, 1, L"hour"},
        {Horloge_releve{0, false}, 0, L"heure (UTC)"},
        {Horloge_releve{-9, false}, 1, L"hour (UTC\u22129)"},
        {Horloge_releve{5.5, false}, 1, L"hour (UTC+5:30)"},
        {Horloge_releve{1, true}, 0, L"heure (UTC+1, heure d'été UTC+2)"},
        {Horloge_releve{1, true}, 1, L"hour (UTC+1, daylight saving time UTC+2)"},
        {Horloge_releve{-1, true}, 1, L"hour (UTC\u22121, daylight saving time UTC)"},
    };
    for (const auto& h : horloges)
        EXPECT_EQ(titre_heure(h.horloge, h.langue), h.attendu);

    // One sample at 23:00 on 31 January of year 23.
    const Date_releve date{23, 1, 31, 23, 0};
    const double valeurs[] = {1250.5};
    // The period's figures are the two months summed: 10 + 2.5 = 12.5 and 3 + 1 = 4, and likewise
    // for the third field, 2.625 + 0.875 = 3.5. That third field is the AC energy, which the
    // export writes last, after specific yield and performance ratio.
    const Bilan_meteo periode{12.5, 4, 3.5, 1.25, 0.8};
    const Bilan_meteo janvier{10, 3, 2.625, 0.875, 0.7};
    const Bilan_meteo fevrier{2.5, 1, 0.875, 0.375, 0.3};
    const struct
    {
        std::int32_t langue;
        Horloge_releve horloge;
        std::vector<Part_bilan_meteo> parts;
        const char* attendu;
    } cas[] = {
        {1, {-9, false}, {{23, 1, 0, janvier}, {23, 2, 0, fevrier}},
         "year,month,day,hour (UTC\u22129),minute,AC power (W)\r\n23,1,31,23,0,1250.5\r\n\r\n"
         "plane irradiation (kWh/m²),DC energy (kWh),specific yield (kWh/kWp),performance ratio,AC energy (kWh)\r\n"
         "12.5,4,1.25,0.8,3.5\r\n\r\n"
         "year,month,plane irradiation (kWh/m²),DC energy (kWh),specific yield (kWh/kWp),performance ratio,AC energy "
         "(kWh)\r\n23,1,10,3,0.875,0.7,2.625\r\n23,2,2.5,1,0.375,0.3,0.875\r\n"},
        // A comma in the hour's title puts it between quotes.
        {0, {1, true}, {{23, 1, 31, janvier}},
         "année,mois,jour,\"heure (UTC+1, heure d'été UTC+2)\",minute,puissance AC (W)\r\n23,1,31,23,0,1250.5\r\n\r\n"
         "irradiation du plan (kWh/m²),énergie DC (kWh),productible (kWh/kWc),ratio de performance,énergie AC "
         "(kWh)\r\n12.5,4,1.25,0.8,3.5\r\n\r\n"
         "année,mois,jour,irradiation du plan (kWh/m²),énergie DC (kWh),productible (kWh/kWc),ratio de performance,"
         "énergie AC (kWh)\r\n23,1,31,10,3,0.875,0.7,2.625\r\n"},
        // A day: the period's figures alone.
        {1, {0, false}, {},
         "year,month,day,hour (UTC),minute,AC power (W)\r\n23,1,31,23,0,1250.5\r\n\r\n"
         "plane irradiation (kWh/m²),DC energy (kWh),specific yield (kWh/kWp),performance ratio,AC energy (kWh)\r\n"
         "12.5,4,1.25,0.8,3.5\r\n"},
    };
    // A part with a day (31) adds a day column to its rows; parts with day 0 are monthly, and an
    // empty list writes the period's figures alone.
    for (const auto& c : cas) {
        Releve r;
        r.grandeurs = {Grandeur::puissance_ac};
        r.ajoute(date, valeurs);
        r.horloge = c.horloge;
        // The AC energies the bars draw are not written again.
        r.energies = {{23, 1, 0, 2625}};
        r.bilans = Bilans_meteo{periode, c.parts};
        EXPECT_EQ(texte_csv(r, c.langue), c.attendu);
    }
}

// Fields holding a comma, a quote or a line break are quoted, with inner quotes doubled. Wide text
// is written as UTF-8, and a character beyond U+FFFF becomes four bytes.
TEST_F(Csv, ChampsEtNombres)
{
    const struct
    {
        std::wstring texte;
        std::string attendu;
    } champs[] = {
        {L"puissance (W)", "puissance (W)"},
        {L"", ""},
        {L"a,b", "\"a,b\""},
        {L"dit \"oui\"", "\"dit \"\"oui\"\"\""},
        {L"deux\r\nlignes", "\"deux\r\nlignes\""},
        {L"\u00e9nergie \u00b0 \u20ac \U0001F600", "\xc3\xa9nergie \xc2\xb0 \xe2\x82\xac \xf0\x9f\x98\x80"},
    };
    for (const auto& c : champs)
        EXPECT_EQ(champ_csv(c.texte), c.attendu);

    // The values include -0.0, the smallest subnormal, the largest double, and 3266.4999999999995,
    // which too few digits would round to 3266.5.
    const double nombres[] = {0.0,
                              -0.0,
                              0.1,
                              1.0 / 3.0,
                              3266.4999999999995,
                              -1e-300,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::max(),
                              12345678901234.5};
    // A French locale writes "0,1" with printf; the export never does.
    const bool francais = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
    // Formatted while the French locale is active, if the system provides it.
    std::vector<std::string> textes;
    for (const double x : nombres)
        textes.push_back(nombre_csv(x));
    // The C locale is restored before reading back, so reel_csv sees the same text in every run.
    std::setlocale(LC_NUMERIC, "C");
    for (std::size_t i = 0; i < std::size(nombres); ++i) {
        EXPECT_EQ(textes[i].find(','), std::string::npos) << textes[i];
        const double relu = reel_csv(textes[i]);
        EXPECT_EQ(relu, nombres[i]) << textes[i];
        // The sign is checked separately, since -0.0 == 0.0 would pass the equality above.
        EXPECT_EQ(std::signbit(relu), std::signbit(nombres[i])) << textes[i];
    }
    // No exponent over the range of the tables' values.
    EXPECT_EQ(textes[2], "0.1");
    EXPECT_EQ(textes[8], "12345678901234.5");
    // 700000 is written plainly, while 1e15 is written with an exponent.
    EXPECT_EQ(nombre_csv(700000), "700000");
    EXPECT_EQ(nombre_csv(-0.00015), "-0.00015");
    EXPECT_EQ(nombre_csv(1e15), "1e+15");
    // Without the French locale, the comma check ran in the C locale only; that is logged rather
    // than failed.
    if (!francais)
        GTEST_LOG_(INFO) << "no fr_FR.UTF-8 locale: read in the C locale only";
}
