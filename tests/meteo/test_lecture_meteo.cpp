// The four sample files read: the site, the rows and the instants of their
// Sun by the rules of each format, the twins alike to the bit, the variants
// of the formats, the year laid on a calendar, and numbers whatever the
// locale. Expected values are the files' own text and instants worked out
// by hand from each format's clock (checked against instant_utc of the
// ref_*_days.csv references).

#include "echantillons_meteo.h"
#include "meteo/lecture_meteo.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <string>

using namespace echantillons;

namespace {

constexpr double H = 3600, J = 86400;

// Julian day of a Unix instant: 1970-01-01 00:00 UTC is Julian day 2440587.5.
double jour_julien(double secondes_unix)
{
    return 2440587.5 + secondes_unix / 86400;
}

Fichier_meteo lit(const std::string& texte)
{
    return lit_fichier_meteo(std::string_view(texte), L"meteo.dat"); // the name says nothing of the format
}

std::uint64_t bits(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

struct Ligne_attendue
{
    std::size_t rang;
    int mois, jour, heure;
    double secondes_utc, ghi, dni, dhi, temperature, vent;
};

void verifie_ligne(const Fichier_meteo& f, const Ligne_attendue& a)
{
    SCOPED_TRACE("row " + std::to_string(a.rang));
    const Heure_meteo& h = f.heures.at(a.rang);
    EXPECT_EQ(h.mois, a.mois);
    EXPECT_EQ(h.jour, a.jour);
    EXPECT_EQ(h.heure, a.heure);
    EXPECT_NEAR(h.secondes_utc, a.secondes_utc, 1e-6);
    EXPECT_EQ(h.ghi, a.ghi);
    EXPECT_EQ(h.dni, a.dni);
    EXPECT_EQ(h.dhi, a.dhi);
    EXPECT_EQ(h.temperature, a.temperature);
    EXPECT_EQ(h.vent, a.vent);
}

// Rows and site alike to the last bit.
void verifie_jumeaux(const Fichier_meteo& a, const Fichier_meteo& b)
{
    EXPECT_EQ(bits(a.site.latitude), bits(b.site.latitude));
    EXPECT_EQ(bits(a.site.longitude), bits(b.site.longitude));
    EXPECT_EQ(bits(a.site.altitude), bits(b.site.altitude));
    EXPECT_EQ(bits(a.site.fuseau), bits(b.site.fuseau));
    EXPECT_EQ(a.decalage_suppose, b.decalage_suppose);
    ASSERT_EQ(a.heures.size(), b.heures.size());
    for (std::size_t i = 0; i < a.heures.size(); ++i) {
        const Heure_meteo &x = a.heures[i], &y = b.heures[i];
        const bool pareilles = x.mois == y.mois && x.jour == y.jour && x.heure == y.heure &&
                               bits(x.secondes_utc) == bits(y.secondes_utc) && bits(x.ghi) == bits(y.ghi) &&
                               bits(x.dni) == bits(y.dni) && bits(x.dhi) == bits(y.dhi) &&
                               bits(x.temperature) == bits(y.temperature) && bits(x.vent) == bits(y.vent);
        ASSERT_TRUE(pareilles) << "row " << i;
    }
}

} // namespace

TEST(LectureMeteo, ChaqueEchantillonDonneSonSiteEtSesHeures)
{
    // PVGIS: stamps on UTC, Sun at stamp + 0.1761 h. Sand Point: hour H
    // ends at H:00 on UTC-9, Sun at H - 0.5 + 9 h UTC.
    const Ligne_attendue pvgis[] = {
        {0, 1, 1, 0, 0.1761 * H, 0, 0, 0, 2.04, 0.75},                      // 20180101:0000, DNI "-0.0"
        {12, 1, 1, 12, 12.1761 * H, 133.0, 5.48, 131.0, 7.8, 1.52},         // 20180101:1200
        {1404, 2, 28, 12, 58 * J + 12.1761 * H, 566.0, 640.36, 184.0, 14.48, 1.03}, // 20070228:1200
        {8759, 12, 31, 23, 364 * J + 23.1761 * H, 0.0, 0.0, 0.0, 2.1, 0.72}, // 20161231:2300
    };
    const Ligne_attendue sand_point[] = {
        {0, 1, 1, 1, 9.5 * H, 0, 0, 0, 4.0, 2.1},                     // 01/01 01:00
        {11, 1, 1, 12, 20.5 * H, 30, 0, 30, 6.0, 3.1},                // 01/01 12:00
        {8759, 12, 31, 24, 364 * J + 32.5 * H, 0, 0, 0, -6.0, 5.1},    // 12/31 24:00
    };
    const struct
    {
        std::string nom;
        Format_meteo format;
        Site_meteo site;
        const Ligne_attendue* lignes;
        std::size_t nombre;
    } cas[] = {
        {PVGIS_CSV, Format_meteo::pvgis_csv, {45.0, 8.0, 250.0, 0}, pvgis, 4},
        {PVGIS_JSON, Format_meteo::pvgis_json, {45.0, 8.0, 250.0, 0}, pvgis, 4},
        {TMY3, Format_meteo::tmy3, {55.317, -160.517, 7, -9}, sand_point, 3},
        {EPW, Format_meteo::epw, {55.317, -160.517, 7, -9}, sand_point, 3},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Fichier_meteo f = lit(texte(c.nom));
        EXPECT_EQ(f.format, c.format);
        EXPECT_EQ(f.site.latitude, c.site.latitude);
        EXPECT_EQ(f.site.longitude, c.site.longitude);
        EXPECT_EQ(f.site.altitude, c.site.altitude);
        EXPECT_EQ(f.site.fuseau, c.site.fuseau);
        EXPECT_FALSE(f.decalage_suppose);
        ASSERT_EQ(f.heures.size(), 8760u);
        for (std::size_t i = 0; i < c.nombre; ++i)
            verifie_ligne(f, c.lignes[i]);
    }
}

TEST(LectureMeteo, LesJumeauxSontPareilsAuBitPres)
{
    // The json writes "0.0" where the csv writes "-0.0".
    verifie_jumeaux(lit(texte(PVGIS_CSV)), lit(texte(PVGIS_JSON)));
    verifie_jumeaux(lit(texte(TMY3)), lit(texte(EPW)));
}

TEST(LectureMeteo, LAnneeTypePoseeSurUneAnneeCivile)
{
    // Julian days of 1 January 2023 and 2024 at 00:00 UTC: 2459945.5 and 2460310.5.
    const Fichier_meteo sand_point = lit(texte(TMY3));
    const Fichier_meteo pvgis = lit(texte(PVGIS_CSV));
    const struct
    {
        const Fichier_meteo* f;
        std::size_t rang;
        double jour_julien_attendu;
    } instants[] = {
        {&sand_point, 0, 2459945.5 + 9.5 / 24},               // 2023-01-01 00:30 local, 09:30 UTC
        {&sand_point, 8759, 2460310.5 + 8.5 / 24},            // 2023-12-31 23:30 local, 2024-01-01 08:30 UTC
        {&sand_point, 171 * 24, 2460116.5 + 9.5 / 24},        // 21 June 01:00: ref 2023-06-21T09:30:00
        {&pvgis, 171 * 24 + 12, 2460116.5 + 12.1761 / 24},    // 20060621:1200: ref 2023-06-21T12:10:33
    };
    for (const auto& i : instants)
        EXPECT_NEAR(jour_julien(instant_sur_annee(i.f->heures[i.rang], 2023)), i.jour_julien_attendu, 1e-9)
            << i.rang;

    // Unix time of 1 January 2000 and 2100 at 00:00 UTC: 946684800 and 4102444800.
    EXPECT_EQ(debut_annee_unix(2000), 946684800.0);
    EXPECT_EQ(debut_annee_unix(2100), 4102444800.0);
    EXPECT_EQ(pose_sur_annee(pvgis, 2100).size(), 8760u); // 2100 and 1900 are not leap years, 2000 is
    EXPECT_EQ(pose_sur_annee(pvgis, 1900).size(), 8760u);
    EXPECT_EQ(pose_sur_annee(pvgis, 2000).size(), 8784u);

    const std::vector<Heure_posee> commune = pose_sur_annee(sand_point, 2023);
    ASSERT_EQ(commune.size(), 8760u);
    EXPECT_EQ(commune[8759].rang, 8759u);
    EXPECT_NEAR(jour_julien(commune[8759].secondes_unix), 2460310.5 + 8.5 / 24, 1e-9);

    // 2024: 29 February repeats 28 February's rows under its own Sun, and
    // the rows from March come one day later. 29 February 2024 is Julian
    // day 2460369.5 at 00:00 UTC.
    const std::vector<Heure_posee> bissextile = pose_sur_annee(sand_point, 2024);
    ASSERT_EQ(bissextile.size(), 8784u);
    const Heure_posee& midi_29 = bissextile[59 * 24 + 11]; // 12:00 local, Sun at 11:30 local = 20:30 UTC
    EXPECT_EQ(midi_29.rang, 58u * 24 + 11);
    EXPECT_EQ(midi_29.mois, 2);
    EXPECT_EQ(midi_29.jour, 29);
    EXPECT_NEAR(jour_julien(midi_29.secondes_unix), 2460369.5 + 20.5 / 24, 1e-9);
    const Heure_posee& mars = bissextile[60 * 24];
    EXPECT_EQ(mars.rang, 59u * 24);
    EXPECT_EQ(mars.mois, 3);
    EXPECT_EQ(mars.jour, 1);
    EXPECT_NEAR(jour_julien(mars.secondes_unix), 2460370.5 + 9.5 / 24, 1e-9);
    EXPECT_NEAR(jour_julien(bissextile.back().secondes_unix), 2460676.5 + 8.5 / 24, 1e-9); // 2025-01-01 08:30
}

TEST(LectureMeteo, SolarAnywhereEcritMinuitLeLendemain)
{
    // The Sand Point TMY3 rewritten as SolarAnywhere writes it: 24:00 of D
    // becomes 00:00 of D + 1, the DNI column's name has its extra ')', and
    // line 1 has more fields and a Latin-1 byte.
    const std::string& tmy3 = texte(TMY3);
    std::string sa = "703165,\"SAND POINT \xAE\",AK,-9.0,55.317,-160.517,7,extra,1\n";
    sa += remplace_premier(ligne(tmy3, 2), "DNI (W/m^2),", "DNI (W/m^2)),") + "\n";
    const int longueurs[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (std::size_t i = debut_ligne(tmy3, 3); i < tmy3.size(); i = tmy3.find('\n', i) + 1) {
        std::string l = tmy3.substr(i, tmy3.find('\n', i) - i);
        if (l.compare(11, 5, "24:00") == 0) {
            unsigned m = unsigned(std::stoi(l.substr(0, 2))) % 13, d = unsigned(std::stoi(l.substr(3, 2))) % 32;
            if (++d > unsigned(longueurs[(m + 11) % 12])) {
                d = 1;
                m = m % 12 + 1;
            }
            l = std::to_string(m / 10) + std::to_string(m % 10) + "/" + std::to_string(d / 10) +
                std::to_string(d % 10) + l.substr(5, 6) + "00:00" + l.substr(16);
        }
        sa += l + "\n";
    }
    ASSERT_EQ(ligne(sa, 8762).substr(0, 16), "01/01/1998,00:00");
    const Fichier_meteo f = lit(sa);
    EXPECT_EQ(f.format, Format_meteo::tmy3_solaranywhere);
    verifie_jumeaux(f, lit(tmy3));
}

TEST(LectureMeteo, LesHorlogesDePvgisEtSonDecalage)
{
    const struct
    {
        const char* cas;
        std::string texte;
        Format_meteo format;
        bool suppose;
        double premier, dernier; // seconds_utc of rows 0 and 8759
    } cas[] = {
        // The EPW export: rows on UTC, Sun at H + c (c = -0.8239, or -1 without its line).
        {"EPW offset", remplace_ligne(texte(EPW), 7, "COMMENTS 2,Irradiance Time Offset (h):-0.8239"),
         Format_meteo::epw_pvgis, false, (1 - 0.8239) * H, 364 * J + (24 - 0.8239) * H},
        {"EPW ECMWF/ERA", remplace_ligne(texte(EPW), 1, "LOCATION,unknown,-,-,ECMWF/ERA,-,45.000,8.000,1.0,250.0"),
         Format_meteo::epw_pvgis, true, 0, 364 * J + 23 * H},
        // No offset line: the Sun at the stamp.
        {"csv", supprime_ligne(texte(PVGIS_CSV), 4), Format_meteo::pvgis_csv, true, 0, 364 * J + 23 * H},
        {"json", remplace_premier(texte(PVGIS_JSON), ", \"irradiance_time_offset\": 0.1761", ""),
         Format_meteo::pvgis_json, true, 0, 364 * J + 23 * H},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const Fichier_meteo f = lit(c.texte);
        EXPECT_EQ(f.format, c.format);
        EXPECT_EQ(f.decalage_suppose, c.suppose);
        EXPECT_EQ(f.site.fuseau, 0); // PVGIS rows are on UTC whatever LOCATION says
        EXPECT_NEAR(f.heures.front().secondes_utc, c.premier, 1e-6);
        EXPECT_NEAR(f.heures.back().secondes_utc, c.dernier, 1e-6);
    }
    EXPECT_EQ(message_decalage_suppose(L"a.csv", 1),
              L"Weather file a.csv: no irradiance time offset, the Sun is taken at the row's stamp");
}

TEST(LectureMeteo, BomFinsDeLigneEtDerniereLigneSansFin)
{
    std::string crlf;
    for (char c : texte(PVGIS_CSV))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    verifie_jumeaux(lit("\xEF\xBB\xBF" + crlf), lit(texte(PVGIS_CSV)));
    const std::string& tmy3 = texte(TMY3);
    verifie_jumeaux(lit(tmy3.substr(0, tmy3.size() - 1)), lit(tmy3));
    // A lone CR ends a line, as an old Mac wrote them.
    verifie_jumeaux(lit(fins_cr(texte(PVGIS_CSV))), lit(texte(PVGIS_CSV)));
    verifie_jumeaux(lit(fins_cr(texte(EPW))), lit(tmy3));
    verifie_jumeaux(lit(fins_cr(tmy3)), lit(tmy3));
}

TEST(LectureMeteo, LesValeursExtremesDUneVraieHeureSontLues)
{
    // The bounds themselves are values a file may hold: -90 and 60 °C,
    // 0 and 1500 W/m², 0 and 75 m/s (each row on the csv's own line).
    const std::string& csv = texte(PVGIS_CSV);
    std::string t = remplace_ligne(csv, 30, "20180101:1100,-90,50.0,1500,1500.0,1500,300.0,75,90.0,99800.0");
    t = remplace_ligne(t, 31, "20180101:1200,60.0,50.0,0,0.0,0,300.0,0,90.0,99800.0");
    const Fichier_meteo f = lit(t);
    verifie_ligne(f, {11, 1, 1, 11, 11.1761 * H, 1500, 1500, 1500, -90, 75});
    verifie_ligne(f, {12, 1, 1, 12, 12.1761 * H, 0, 0, 0, 60, 0});
}

TEST(LectureMeteo, UneLocaleFrancaiseNeChangePasLesNombres)
{
    const Fichier_meteo c = lit(texte(PVGIS_CSV));
    const std::string avant = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "fr_FR.UTF-8"), nullptr);
    const Fichier_meteo fr = lit(texte(PVGIS_CSV));
    const Fichier_meteo epw = lit(texte(EPW));
    std::setlocale(LC_ALL, avant.c_str());
    EXPECT_EQ(fr.heures[0].temperature, 2.04); // strtod would stop at the '.': 2
    verifie_jumeaux(fr, c);
    verifie_jumeaux(epw, lit(texte(TMY3)));
}
