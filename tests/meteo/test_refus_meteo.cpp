// Damaged copies of the samples, one or more a rule a reader must refuse,
// each with its exact message: the file, the line, the column and the
// value, in French and in English.

#include "echantillons_meteo.h"
#include "meteo/lecture_meteo.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using namespace echantillons;

namespace {

// The refusal a text gets, or none.
bool refuse(const std::string& texte, const std::wstring& nom, Refus_meteo& refus)
{
    // The text goes to the reader under the given name. A Refus_meteo is copied into refus and the
    // call returns true. Any other exception passes through. A read that succeeds returns false
    // and leaves refus as it was, so a refus reused across calls still holds the last refusal.
    try {
        // The result is discarded: only whether the read throws matters here.
        lit_fichier_meteo(std::string_view(texte), nom);
    } catch (const Refus_meteo& r) {
        refus = r;
        return true;
    }
    return false;
}

// Each byte becomes one wide character of the same value. This puts a line quoted from the file
// into an expected wide message.
std::wstring large(const std::string& s)
{
    return std::wstring(s.begin(), s.end());
}

// The byte column (1-based) of the first quoi in the one-line json.
std::wstring colonne_json(const std::string& quoi, const std::string& apres = "")
{
    // When apres is given, the search for quoi starts at apres's first occurrence. For example,
    // "0.0" after "\"G(h)\"" finds the first hour's G(h) value. The sample json is a single line,
    // so a byte offset plus one is its column.
    const std::string& t = texte(PVGIS_JSON);
    return std::to_wstring(t.find(quoi, apres.empty() ? 0 : t.find(apres)) + 1);
}

// The byte column (1-based) of quoi in a one-line json.
std::wstring colonne_de(const std::string& t, const std::string& quoi)
{
    // The offset of quoi's first occurrence plus one is its 1-based column, because t has no line
    // breaks before it.
    return std::to_wstring(t.find(quoi) + 1);
}

// ASCII text as UTF-16 (little-endian, with its byte order mark).
std::string utf16(const std::string& t)
{
    // FF FE is the little-endian byte order mark. Each ASCII character is then followed by a NUL
    // byte, and those NULs are what the reader refuses as pas_du_texte.
    std::string u = "\xFF\xFE";
    for (char c : t)
        u += std::string{c, '\0'};
    return u;
}

// The json's hour k (0-based) with its G(h) written x, each hour on its
// own line after a lone CR; and where that x is: line k + 2 (the inputs
// on line 1), its byte column in that line.
struct Json_cr
{
    // The damaged json, with a lone CR before each hour object.
    std::string texte;
    // The "ligne N, colonne M" part of the expected message, written in the reader's French.
    std::wstring ligne_colonne;
};
Json_cr json_cr(std::size_t k)
{
    std::string t = texte(PVGIS_JSON);
    std::size_t heure = t.find("{\"time(UTC)\"");
    for (std::size_t i = 0; i < k; ++i)
        heure = t.find("{\"time(UTC)\"", heure + 1);
    // The value starts 8 bytes after the key: the quote, G, (, h, ), quote, the colon and the
    // space.
    const std::size_t ghi = t.find("\"G(h)\": ", heure) + 8;
    // Everything up to the next comma is the G(h) value, and it becomes the non-numeric x.
    t.replace(ghi, t.find(',', ghi) - ghi, "x");
    const std::wstring ou = L"ligne " + std::to_wstring(k + 2) + L", colonne " + std::to_wstring(ghi - heure + 1);
    // Every hour object, hour 0 included, now starts after a lone CR. This is the line break the
    // expected position counts.
    return {remplace_tous(t, "{\"time(UTC)\"", "\r{\"time(UTC)\""), ou};
}

// A json of PVGIS's members whose hours are n zeros.
std::string json_de_zeros(std::size_t n)
{
    // The first 0 is already in the prefix, so the loop adds n - 1 more. For n = 3 the array is
    // [0,0,0]: numbers where PVGIS has hour objects, under PVGIS's member names.
    std::string t = "{\"inputs\": {\"location\": {}}, \"outputs\": {\"tmy_hourly\": [0";
    for (std::size_t i = 1; i < n; ++i)
        t += ",0";
    return t + "]}}";
}

// One refusal case: a name for the trace, the rule the reader must report, the bytes it is given,
// and the exact French message expected.
struct Cas_refus
{
    const char* cas;
    Regle_meteo regle;
    std::string texte;
    std::wstring message;
};

// Each case is built from one of the four samples' texts, changed by one damage, or is a text
// written out whole.
std::vector<Cas_refus> cas_refus()
{
    const std::string &csv = texte(PVGIS_CSV), &json = texte(PVGIS_JSON), &tmy3 = texte(TMY3), &epw = texte(EPW);
    // This prefix is for refusals placed in the file. Messages with no position use " : " after
    // the name instead of ", ".
    const std::wstring debut = L"Fichier météo refusé : m.txt, ";
    const std::string fin_tmy3 = ligne(tmy3, 8762);
    // The cut keeps the '[' that opens tmy_hourly. The parser then runs out of text at the next
    // byte, column coupure_json + 1.
    const std::size_t coupure_json = json.find('[', json.find("tmy_hourly")) + 1;
    // The key is repeated within the first hour object. The expected column is that of the second
    // copy, the one with 30.0.
    const std::string t2m_deux_fois = remplace_premier(json, "\"T2m\": 2.04,", "\"T2m\": 2.04, \"T2m\": 30.0,");
    // The same repeat, in the site's location object rather than in an hour.
    const std::string latitude_deux_fois =
        remplace_premier(json, "\"latitude\": 45.0,", "\"latitude\": 45.0, \"latitude\": -45.0,");
    const Json_cr cr = json_cr(2);
    return {
        // A file of no known format may be any file (a password file): it
        // is named, and none of its text is shown.
        {"none of the formats", Regle_meteo::format_inconnu, remplace_ligne(csv, 1, "Lattitude (decimal degrees): 45"),
         L"Fichier météo refusé : m.txt : ni EPW, ni TMY3, ni PVGIS csv ou json"},
        {"a password file", Regle_meteo::format_inconnu,
         "root:$6$Zq1v$secret:19700:0:99999:7:::\ndaemon:*:19700:0:99999:7:::\n",
         L"Fichier météo refusé : m.txt : ni EPW, ni TMY3, ni PVGIS csv ou json"},
        {"TMY3 without its date column", Regle_meteo::format_inconnu,
         remplace_premier(tmy3, "Date (MM/DD/YYYY)", "Date (DD/MM/YYYY)"),
         L"Fichier météo refusé : m.txt : ni EPW, ni TMY3, ni PVGIS csv ou json"},
        {"json without tmy_hourly", Regle_meteo::format_inconnu, remplace_premier(json, "tmy_hourly", "tmy_daily"),
         L"Fichier météo refusé : m.txt : ni EPW, ni TMY3, ni PVGIS csv ou json"},
        {"a json of other keys", Regle_meteo::format_inconnu, "{\"password\": \"hunter2\"}\n",
         L"Fichier météo refusé : m.txt : ni EPW, ni TMY3, ni PVGIS csv ou json"},
        // Far more values than a year of hours has: no PVGIS file, refused
        // before its tree of values is built whole.
        {"a json of 600 000 values", Regle_meteo::format_inconnu, json_de_zeros(600000),
         L"Fichier météo refusé : m.txt : ni EPW, ni TMY3, ni PVGIS csv ou json"},
        {"json cut short", Regle_meteo::json_invalide, json.substr(0, coupure_json),
         debut + L"ligne 1, colonne " + std::to_wstring(coupure_json + 1) + L" : JSON non valide"},
        {"json: a key given twice", Regle_meteo::cle_en_double, t2m_deux_fois,
         debut + L"ligne 1, colonne " + colonne_de(t2m_deux_fois, "\"T2m\": 30.0") +
             L" : clé « T2m » donnée deux fois"},
        {"json: the site's latitude given twice", Regle_meteo::cle_en_double, latitude_deux_fois,
         debut + L"ligne 1, colonne " + colonne_de(latitude_deux_fois, "\"latitude\": -45.0") +
             L" : clé « latitude » donnée deux fois"},
        // No text: nothing, blanks, UTF-16 (every ASCII character has a
        // NUL byte), a program.
        {"empty", Regle_meteo::fichier_vide, "", L"Fichier météo refusé : m.txt : le fichier est vide"},
        {"blank lines and a BOM", Regle_meteo::fichier_vide, "\xEF\xBB\xBF \r\n\t\n\r",
         L"Fichier météo refusé : m.txt : le fichier est vide"},
        {"UTF-16", Regle_meteo::pas_du_texte, utf16(csv.substr(0, 2000)),
         L"Fichier météo refusé : m.txt : ce n'est pas un fichier texte"},
        {"UTF-16 big-endian without NUL", Regle_meteo::pas_du_texte, "\xFE\xFF\x4E\x2D\x65\x87",
         L"Fichier météo refusé : m.txt : ce n'est pas un fichier texte"},
        {"a program", Regle_meteo::pas_du_texte, std::string("\x7F" "ELF\x02\x01\x01\0\0\0LOCATION,", 18),
         L"Fichier météo refusé : m.txt : ce n'est pas un fichier texte"},
        {"a NUL byte in a year", Regle_meteo::pas_du_texte, remplace_champ(epw, 5000, 7, std::string("4\0", 2)),
         L"Fichier météo refusé : m.txt : ce n'est pas un fichier texte"},
        {"EPW header out of place", Regle_meteo::entete_absent, remplace_ligne(epw, 3, "GROUND TEMPERATURES,0"),
         debut + L"ligne 3, colonne 1 (TYPICAL/EXTREME PERIODS) : "
                 L"ligne d'en-tête absente ou déplacée : « GROUND TEMPERATURES,0 »"},
        {"PVGIS key line missing", Regle_meteo::entete_absent, supprime_ligne(csv, 2),
         debut + L"ligne 2 (Longitude (decimal degrees)) : "
                 L"ligne d'en-tête absente ou déplacée : « Elevation (m): 250.0 »"},
        {"LOCATION of 9 fields", Regle_meteo::champs_manquants, garde_champs(epw, 1, 9),
         debut + L"ligne 1 : 9 champs, il en faut au moins 10"},
        {"EPW row of 21 fields", Regle_meteo::champs_manquants, garde_champs(epw, 9, 21),
         debut + L"ligne 9 : 21 champs, il en faut au moins 22"},
        {"PVGIS row of 11 fields", Regle_meteo::nombre_de_champs, remplace_ligne(csv, 19, ligne(csv, 19) + ",1"),
         debut + L"ligne 19 : 11 champs, l'en-tête en a 10"},
        {"TMY3 column", Regle_meteo::colonne_absente, remplace_premier(tmy3, "DHI (W/m^2)", "DHX (W/m^2)"),
         debut + L"ligne 2 : colonne « DHI (W/m^2) » absente"},
        {"PVGIS csv column", Regle_meteo::colonne_absente, remplace_premier(csv, "Gd(h)", "Gd(i)"),
         debut + L"ligne 18 : colonne « Gd(h) » absente"},
        {"json member", Regle_meteo::colonne_absente, remplace_premier(json, "\"WS10m\"", "\"WS2m\""),
         debut + L"ligne 1, colonne " + colonne_json("{\"time(UTC)\"") + L" : colonne « WS10m » absente"},
        {"8759 PVGIS rows", Regle_meteo::trop_peu_de_lignes, supprime_ligne(csv, 8778),
         debut + L"ligne 8778 : 8759 heures, il en faut 8760"},
        {"8759 EPW rows", Regle_meteo::trop_peu_de_lignes, supprime_ligne(epw, 8768),
         debut + L"ligne 8768 : 8759 heures, il en faut 8760"},
        {"8761 TMY3 rows", Regle_meteo::trop_de_lignes, tmy3 + fin_tmy3 + "\n",
         debut + L"ligne 8763 : plus de 8760 heures : « " + large(fin_tmy3.substr(0, 60)) + L"… »"},
        {"EPW hour skipped", Regle_meteo::heure_hors_suite, remplace_champ(epw, 10, 4, "3"),
         debut + L"ligne 10, colonne 4 (hour) : « 3 » n'est pas l'heure qui suit la précédente"},
        {"PVGIS hour repeated", Regle_meteo::heure_hors_suite, remplace_ligne(csv, 20, ligne(csv, 19)),
         debut + L"ligne 20, colonne 1 (time(UTC)) : « 20180101:0000 » n'est pas l'heure qui suit la précédente"},
        {"29 February", Regle_meteo::vingt_neuf_fevrier, remplace_premier(tmy3, "02/28/1995", "02/29/1995"),
         debut + L"ligne 1395, colonne 1 (Date (MM/DD/YYYY)) : « 02/29/1995 » : un 29 février n'est pas admis"},
        {"PVGIS half hour", Regle_meteo::date_impossible, remplace_premier(csv, "20180101:0000", "20180101:0030"),
         debut + L"ligne 19, colonne 1 (time(UTC)) : date ou heure « 20180101:0030 » impossible"},
        {"EPW month 13", Regle_meteo::date_impossible, remplace_champ(epw, 9, 2, "13"),
         debut + L"ligne 9, colonne 2 (month) : date ou heure « 13 » impossible"},
        {"TMY3 hour 25", Regle_meteo::date_impossible, remplace_champ(tmy3, 3, 2, "25:00"),
         debut + L"ligne 3, colonne 2 (Time (HH:MM)) : date ou heure « 25:00 » impossible"},
        {"two periods", Regle_meteo::plusieurs_periodes, remplace_champ(epw, 8, 2, "2"),
         debut + L"ligne 8, colonne 2 (periods) : « 2 » périodes de données, il en faut une seule"},
        {"four records an hour", Regle_meteo::plusieurs_releves_heure, remplace_champ(epw, 8, 3, "4"),
         debut + L"ligne 8, colonne 3 (records per hour) : « 4 » relevés par heure, il en faut un seul"},
        {"csv text", Regle_meteo::valeur_non_numerique, remplace_champ(csv, 19, 4, "abc"),
         debut + L"ligne 19, colonne 4 (G(h)) : valeur « abc » non valide"},
        {"TMY3 decimal comma", Regle_meteo::nombre_de_champs, remplace_champ(tmy3, 3, 5, "0,5"),
         debut + L"ligne 3 : 69 champs, l'en-tête en a 68"},
        {"EPW unit", Regle_meteo::valeur_non_numerique, remplace_champ(epw, 9, 7, "4.0C"),
         debut + L"ligne 9, colonne 7 (dry bulb) : valeur « 4.0C » non valide"},
        {"json string", Regle_meteo::valeur_non_numerique, remplace_premier(json, "\"G(h)\": 0.0", "\"G(h)\": \"abc\""),
         debut + L"ligne 1, colonne " + colonne_json("0.0", "\"G(h)\"") + L" (G(h)) : valeur « \"abc\" » non valide"},
        {"EPW missing GHI", Regle_meteo::valeur_manquante, remplace_champ(epw, 9, 14, "9999"),
         debut + L"ligne 9, colonne 14 (GHI) : valeur manquante « 9999 »"},
        {"TMY3 missing temperature", Regle_meteo::valeur_manquante, remplace_champ(tmy3, 3, 32, "-9900"),
         debut + L"ligne 3, colonne 32 (Dry-bulb (C)) : valeur manquante « -9900 »"},
        // The format's own marker only: 1e308 is no PVGIS marker (PVGIS has
        // none), while an EPW marks a missing dry bulb by any value from 99.9.
        {"EPW missing dry bulb", Regle_meteo::valeur_manquante, remplace_champ(epw, 9, 7, "1e308"),
         debut + L"ligne 9, colonne 7 (dry bulb) : valeur manquante « 1e308 »"},
        {"TMY3 missing wind", Regle_meteo::valeur_manquante, remplace_champ(tmy3, 3, 47, "-9900"),
         debut + L"ligne 3, colonne 47 (Wspd (m/s)) : valeur manquante « -9900 »"},
        // Values no real hour reaches, each format, each quantity, both sides.
        {"csv T2m 1e308", Regle_meteo::temperature_hors_bornes, remplace_champ(csv, 19, 2, "1e308"),
         debut + L"ligne 19, colonne 2 (T2m) : température de l'air « 1e308 » hors de [-90, 60] °C"},
        {"csv T2m -1e308", Regle_meteo::temperature_hors_bornes, remplace_champ(csv, 20, 2, "-1e308"),
         debut + L"ligne 20, colonne 2 (T2m) : température de l'air « -1e308 » hors de [-90, 60] °C"},
        {"EPW dry bulb -300", Regle_meteo::temperature_hors_bornes, remplace_champ(epw, 9, 7, "-300"),
         debut + L"ligne 9, colonne 7 (dry bulb) : température de l'air « -300 » hors de [-90, 60] °C"},
        {"EPW dry bulb 60.1", Regle_meteo::temperature_hors_bornes, remplace_champ(epw, 10, 7, "60.1"),
         debut + L"ligne 10, colonne 7 (dry bulb) : température de l'air « 60.1 » hors de [-90, 60] °C"},
        {"TMY3 dry bulb 1000", Regle_meteo::temperature_hors_bornes, remplace_champ(tmy3, 4, 32, "1000"),
         debut + L"ligne 4, colonne 32 (Dry-bulb (C)) : température de l'air « 1000 » hors de [-90, 60] °C"},
        {"TMY3 dry bulb -90.5", Regle_meteo::temperature_hors_bornes, remplace_champ(tmy3, 4, 32, "-90.5"),
         debut + L"ligne 4, colonne 32 (Dry-bulb (C)) : température de l'air « -90.5 » hors de [-90, 60] °C"},
        {"negative DNI", Regle_meteo::irradiance_hors_bornes, remplace_champ(tmy3, 3, 8, "-1"),
         debut + L"ligne 3, colonne 8 (DNI (W/m^2)) : irradiance « -1 » hors de [0, 1500] W/m²"},
        {"csv GHI of a million", Regle_meteo::irradiance_hors_bornes, remplace_champ(csv, 31, 4, "1000000"),
         debut + L"ligne 31, colonne 4 (G(h)) : irradiance « 1000000 » hors de [0, 1500] W/m²"},
        {"EPW DHI 1500.5", Regle_meteo::irradiance_hors_bornes, remplace_champ(epw, 20, 16, "1500.5"),
         debut + L"ligne 20, colonne 16 (DHI) : irradiance « 1500.5 » hors de [0, 1500] W/m²"},
        {"json DNI 1e308", Regle_meteo::irradiance_hors_bornes,
         remplace_premier(json, "\"Gb(n)\": 0.0", "\"Gb(n)\": 1e308"),
         debut + L"ligne 1, colonne " + colonne_json("0.0", "\"Gb(n)\"") +
             L" (Gb(n)) : irradiance « 1e308 » hors de [0, 1500] W/m²"},
        {"csv negative wind", Regle_meteo::vent_hors_bornes, remplace_champ(csv, 19, 8, "-0.5"),
         debut + L"ligne 19, colonne 8 (WS10m) : vitesse du vent « -0.5 » hors de [0, 75] m/s"},
        {"EPW wind 80", Regle_meteo::vent_hors_bornes, remplace_champ(epw, 9, 22, "80"),
         debut + L"ligne 9, colonne 22 (wind speed) : vitesse du vent « 80 » hors de [0, 75] m/s"},
        {"TMY3 wind 75.1", Regle_meteo::vent_hors_bornes, remplace_champ(tmy3, 3, 47, "75.1"),
         debut + L"ligne 3, colonne 47 (Wspd (m/s)) : vitesse du vent « 75.1 » hors de [0, 75] m/s"},
        {"csv offset 1e300", Regle_meteo::decalage_hors_bornes,
         remplace_ligne(csv, 4, "Irradiance Time Offset (h): 1e300"),
         debut + L"ligne 4 (Irradiance Time Offset (h)) : décalage horaire des irradiances « 1e300 » hors de [-2, 2] h"},
        // A key line's value is the number after its own label.
        {"csv latitude 45:00", Regle_meteo::valeur_non_numerique,
         remplace_ligne(csv, 1, "Latitude (decimal degrees): 45:00"),
         debut + L"ligne 1 (Latitude (decimal degrees)) : valeur « 45:00 » non valide"},
        {"csv offset with a note", Regle_meteo::valeur_non_numerique,
         remplace_ligne(csv, 4, "Irradiance Time Offset (h): 0.1761 (UTC: 0)"),
         debut + L"ligne 4 (Irradiance Time Offset (h)) : valeur « 0.1761 (UTC: 0) » non valide"},
        // Lines ended by a lone CR (an old Mac's) are lines: the refusal
        // names the line and field of the damage.
        {"EPW of CR ends", Regle_meteo::valeur_non_numerique, fins_cr(remplace_champ(epw, 12, 14, "x")),
         debut + L"ligne 12, colonne 14 (GHI) : valeur « x » non valide"},
        {"json of CR ends", Regle_meteo::valeur_non_numerique, cr.texte,
         debut + cr.ligne_colonne + L" (G(h)) : valeur « x » non valide"},
        {"latitude", Regle_meteo::latitude_hors_bornes, remplace_ligne(csv, 1, "Latitude (decimal degrees): 90.5"),
         debut + L"ligne 1 (Latitude (decimal degrees)) : latitude « 90.5 » hors de [-90, 90]"},
        {"longitude", Regle_meteo::longitude_hors_bornes, remplace_champ(epw, 1, 8, "-180.517"),
         debut + L"ligne 1, colonne 8 (longitude) : longitude « -180.517 » hors de [-180, 180]"},
        {"time zone", Regle_meteo::fuseau_hors_bornes,
         remplace_ligne(tmy3, 1, "703165,\"SAND, POINT\",AK,-13.0,55.317,-160.517,7"),
         debut + L"ligne 1, colonne 4 (TZ) : fuseau horaire « -13.0 » hors de [-12, 14] h"},
        {"elevation", Regle_meteo::altitude_hors_bornes,
         remplace_premier(json, "\"elevation\": 250.0", "\"elevation\": 1e4"),
         debut + L"ligne 1, colonne " + colonne_json("250.0", "\"elevation\"") +
             L" (elevation) : altitude « 1e4 » hors de [-1000, 9999.9] m"},
    };
}

} // namespace

// Every case must be refused with its rule and its exact message in language 0, French. The set
// keeps each rule met, so cases sharing a rule count once.
TEST(RefusMeteo, ChaqueRegleEnfreinteDonneSonMessage)
{
    std::set<Regle_meteo> regles;
    for (const Cas_refus& c : cas_refus()) {
        SCOPED_TRACE(c.cas);
        Refus_meteo refus;
        // A text read without a refusal fails this case only. The loop goes on so that the other
        // cases still report.
        if (!refuse(c.texte, L"m.txt", refus)) {
            ADD_FAILURE() << "read without a refusal";
            continue;
        }
        EXPECT_EQ(refus.regle, c.regle);
        // The whole message is compared, so the file name, the line, the column, the column's
        // label and the quoted value must all match.
        EXPECT_EQ(message_refus(refus, 0), c.message);
        regles.insert(c.regle);
    }
    // Every rule of the bytes has its damaged copy (those of the path below).
    EXPECT_EQ(regles.size(), NOMBRE_REGLES_METEO - std::size_t(Regle_meteo::fichier_vide));
}

// Language 1 gives English messages with the same parts as the French ones. Only the wording and
// the punctuation differ.
TEST(RefusMeteo, LesMessagesEnAnglais)
{
    Refus_meteo refus;
    ASSERT_TRUE(refuse(remplace_champ(texte(PVGIS_CSV), 19, 4, "abc"), L"pvgis.csv", refus));
    EXPECT_EQ(message_refus(refus, 1),
              L"Weather file refused: pvgis.csv, line 19, column 4 (G(h)): invalid value \"abc\"");
    ASSERT_TRUE(refuse(supprime_ligne(texte(EPW), 8768), L"x.epw", refus));
    EXPECT_EQ(message_refus(refus, 1), L"Weather file refused: x.epw, line 8768: 8759 hours, 8760 needed");
    // Bytes of another encoding come out as Latin-1.
    ASSERT_TRUE(refuse("LOCATION,a,b,c,d,e,55,-160,-9,7\nDESIGN CONDITIONS\xAE\n", L"x", refus));
    // The file's 0xAE byte is not valid UTF-8 and comes out as U+00AE in the quoted line, as
    // Latin-1 reads it.
    EXPECT_EQ(message_refus(refus, 1), L"Weather file refused: x, line 2, column 1 (DESIGN CONDITIONS): "
                                       L"header line missing or out of place: \"DESIGN CONDITIONS\u00ae\"");

    // The altitude key is repeated in the location object. The expected column is that of its
    // second copy.
    const std::string altitude_deux_fois =
        remplace_premier(texte(PVGIS_JSON), "\"elevation\": 250.0,", "\"elevation\": 250.0, \"elevation\": 9.0,");
    const struct
    {
        std::string texte;
        std::wstring message;
    } cas[] = {
        {"root:x:0:0::/root:/bin/bash\n", L"Weather file refused: x: not EPW, TMY3, PVGIS csv or json"},
        {"", L"Weather file refused: x: the file is empty"},
        {std::string("\xFF\xFE" "L\0", 4), L"Weather file refused: x: not a text file"},
        {"{\"a\": 1,\n \"b\": ]", L"Weather file refused: x, line 2, column 7: invalid JSON"},
        {altitude_deux_fois, L"Weather file refused: x, line 1, column " +
                                 colonne_de(altitude_deux_fois, "\"elevation\": 9.0") +
                                 L": key \"elevation\" given twice"},
        {remplace_champ(texte(PVGIS_CSV), 19, 2, "-90.01"),
         L"Weather file refused: x, line 19, column 2 (T2m): air temperature \"-90.01\" outside [-90, 60] °C"},
        {remplace_champ(texte(PVGIS_CSV), 19, 5, "1e6"),
         L"Weather file refused: x, line 19, column 5 (Gb(n)): irradiance \"1e6\" outside [0, 1500] W/m²"},
        {remplace_champ(texte(PVGIS_CSV), 19, 8, "76"),
         L"Weather file refused: x, line 19, column 8 (WS10m): wind speed \"76\" outside [0, 75] m/s"},
        {remplace_ligne(texte(PVGIS_CSV), 4, "Irradiance Time Offset (h): -2.5"),
         L"Weather file refused: x, line 4 (Irradiance Time Offset (h)): irradiance time offset \"-2.5\" "
         L"outside [-2, 2] h"},
    };
    // ASSERT_TRUE stops at the first text read without a refusal and prints its first 40 bytes.
    for (const auto& c : cas) {
        ASSERT_TRUE(refuse(c.texte, L"x", refus)) << c.texte.substr(0, 40);
        EXPECT_EQ(message_refus(refus, 1), c.message);
    }
}

// What is wrong with the path itself, said as the documents say it.
TEST(RefusMeteo, CeQuiEmpecheDeLireLeChemin)
{
    namespace fs = std::filesystem;
    // The process id in the folder name keeps concurrent runs from sharing the folder.
    const fs::path dossier = fs::temp_directory_path() / ("simpv-meteo-" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    // A pipe nobody writes to is refused at once, not waited on.
    const fs::path tube = dossier / "tube";
    // A FIFO with no writer: if it were opened for reading the read would wait, so the expected
    // result is the fichier_tube refusal.
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    const fs::path vide = dossier / "vide.epw", fichier = dossier / "fichier";
    // A file of zero bytes, which the path reader must refuse as fichier_vide.
    std::ofstream(vide).flush();
    // A regular file. It is used below as though it were a folder, so that opening a path inside
    // it fails with ENOTDIR.
    std::ofstream(fichier) << "LOCATION,";
    // Larger than any weather file: a hole, no disk taken.
    const fs::path enorme = dossier / "enorme.epw";
    std::ofstream(enorme).flush();
    // 64 << 20 is 67108864, so the file is one byte over the size limit quoted in the expected
    // message.
    fs::resize_file(enorme, (std::uintmax_t(64) << 20) + 1);
    const struct
    {
        fs::path chemin;
        Regle_meteo regle;
        std::wstring francais, anglais;
    } cas[] = {
        {dossier, Regle_meteo::fichier_dossier, L"c'est un dossier, pas un fichier météo",
         L"a folder, not a weather file"},
        {"/nonexistent/meteo.epw", Regle_meteo::fichier_absent, L"fichier absent", L"missing file"},
        {"", Regle_meteo::fichier_absent, L"fichier absent", L"missing file"},
        {tube, Regle_meteo::fichier_tube, L"c'est un tube (FIFO), pas un fichier météo",
         L"a pipe (FIFO), not a weather file"},
        {"/dev/null", Regle_meteo::fichier_special, L"ce n'est pas un fichier ordinaire, pas un fichier météo",
         L"not a regular file, not a weather file"},
        // The system's reason (glibc's texts, ENOTDIR).
        {fichier / "m.epw", Regle_meteo::fichier_illisible, L"illisible : N'est pas un dossier",
         L"cannot be read: Not a directory"},
        {vide, Regle_meteo::fichier_vide, L"le fichier est vide", L"the file is empty"},
        // 64 MiB and one byte.
        {enorme, Regle_meteo::fichier_trop_grand, L"67108865 octets, un fichier météo en a au plus 67108864",
         L"67108865 bytes, a weather file has at most 67108864"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        try {
            // The path overload: "d" is the name shown in messages in place of the path.
            lit_fichier_meteo(c.chemin, L"d");
            // Reaching this line means the read did not throw.
            ADD_FAILURE();
        } catch (const Refus_meteo& r) {
            EXPECT_EQ(r.regle, c.regle);
            EXPECT_EQ(message_refus(r, 0), L"Fichier météo refusé : d : " + c.francais);
            EXPECT_EQ(message_refus(r, 1), L"Weather file refused: d: " + c.anglais);
        }
    }
    // The temporary folder, with its FIFO and sparse file, goes once every case has run.
    fs::remove_all(dossier);
    // A real sample read by path gives its 8760 hours, so the refusals above come from each path's
    // defect and not from the path reader itself.
    const Fichier_meteo f = lit_fichier_meteo(fs::path(SIMPV_ECHANTILLONS) / EPW, L"d");
    EXPECT_EQ(f.heures.size(), 8760u);
}

// This checks that a file its reader may not open gives the system's permission text in both
// languages.
TEST(RefusMeteo, UnFichierQueLUtilisateurNePeutLireDitPourquoi)
{
    // Only root can switch to another user id, and root itself would read the file despite its
    // permissions.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as another user";
    namespace fs = std::filesystem;
    const fs::path prive = fs::temp_directory_path() / ("simpv-meteo-prive-" + std::to_string(::getpid()));
    std::ofstream(prive) << texte(PVGIS_CSV);
    // Only the owner, root, may read or write. Once the child process takes another user id, the
    // open fails.
    fs::permissions(prive, fs::perms::owner_read | fs::perms::owner_write);
    // EXPECT_EXIT runs the block in a child process, so dropping privileges there leaves the test
    // process as root. Supplementary groups and the group id are dropped before the user id,
    // because once the user id stops being root the group can no longer be changed. The exit code
    // is 0 only if all three drops succeeded and both messages matched. The empty pattern accepts
    // any output on stderr.
    EXPECT_EXIT(
        {
            constexpr uid_t PERSONNE = 65534;
            const bool personne = ::setgroups(0, nullptr) == 0 && ::setresgid(PERSONNE, PERSONNE, PERSONNE) == 0 &&
                                  ::setresuid(PERSONNE, PERSONNE, PERSONNE) == 0;
            bool dit = false;
            try {
                // If the read does not throw, dit stays false and the child exits with 1.
                lit_fichier_meteo(prive, L"p.csv");
            } catch (const Refus_meteo& r) {
                // Both texts are the system's reason, EACCES, in the reader's French and English
                // wording.
                dit = message_refus(r, 0) == L"Fichier météo refusé : p.csv : illisible : Permission non accordée" &&
                      message_refus(r, 1) == L"Weather file refused: p.csv: cannot be read: Permission denied";
            }
            _exit(personne && dit ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The file is removed after the child has exited, by the process that still has the rights.
    fs::remove(prive);
}
