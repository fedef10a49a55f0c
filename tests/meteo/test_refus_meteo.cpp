// Damaged copies of the samples, one or more a rule a reader must refuse,
// each with its exact message: the file, the line, the column and the
// value, in French and in English.

#include "echantillons_meteo.h"
#include "meteo/lecture_meteo.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

using namespace echantillons;

namespace {

// The refusal a text gets, or none.
bool refuse(const std::string& texte, const std::wstring& nom, Refus_meteo& refus)
{
    try {
        lit_fichier_meteo(std::string_view(texte), nom);
    } catch (const Refus_meteo& r) {
        refus = r;
        return true;
    }
    return false;
}

std::wstring large(const std::string& s)
{
    return std::wstring(s.begin(), s.end());
}

// The byte column (1-based) of the first quoi in the one-line json.
std::wstring colonne_json(const std::string& quoi, const std::string& apres = "")
{
    const std::string& t = texte(PVGIS_JSON);
    return std::to_wstring(t.find(quoi, apres.empty() ? 0 : t.find(apres)) + 1);
}

struct Cas_refus
{
    const char* cas;
    Regle_meteo regle;
    std::string texte;
    std::wstring message;
};

std::vector<Cas_refus> cas_refus()
{
    const std::string &csv = texte(PVGIS_CSV), &json = texte(PVGIS_JSON), &tmy3 = texte(TMY3), &epw = texte(EPW);
    const std::wstring debut = L"Fichier météo refusé : m.txt, ";
    const std::string fin_tmy3 = ligne(tmy3, 8762);
    const std::size_t coupure_json = json.find('[', json.find("tmy_hourly")) + 1;
    return {
        {"none of the formats", Regle_meteo::format_inconnu, remplace_ligne(csv, 1, "Lattitude (decimal degrees): 45"),
         debut + L"ligne 1 : ni EPW, ni TMY3, ni PVGIS csv ou json : « Lattitude (decimal degrees): 45 »"},
        {"TMY3 without its date column", Regle_meteo::format_inconnu,
         remplace_premier(tmy3, "Date (MM/DD/YYYY)", "Date (DD/MM/YYYY)"),
         debut + L"ligne 1 : ni EPW, ni TMY3, ni PVGIS csv ou json : "
                 L"« 703165,\"SAND POINT\",AK,-9.0,55.317,-160.517,7 »"},
        {"json without tmy_hourly", Regle_meteo::format_inconnu, remplace_premier(json, "tmy_hourly", "tmy_daily"),
         debut + L"ligne 1, colonne 1 : ni EPW, ni TMY3, ni PVGIS csv ou json : « " +
             large(json.substr(0, 40)) + L" »"},
        {"json cut short", Regle_meteo::format_inconnu, json.substr(0, coupure_json),
         debut + L"ligne 1, colonne " + std::to_wstring(coupure_json + 1) +
             L" : ni EPW, ni TMY3, ni PVGIS csv ou json : «  »"},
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
        {"negative DNI", Regle_meteo::irradiance_negative, remplace_champ(tmy3, 3, 8, "-1"),
         debut + L"ligne 3, colonne 8 (DNI (W/m^2)) : irradiance négative « -1 »"},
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

TEST(RefusMeteo, ChaqueRegleEnfreinteDonneSonMessage)
{
    std::set<Regle_meteo> regles;
    for (const Cas_refus& c : cas_refus()) {
        SCOPED_TRACE(c.cas);
        Refus_meteo refus;
        ASSERT_TRUE(refuse(c.texte, L"m.txt", refus));
        EXPECT_EQ(refus.regle, c.regle);
        EXPECT_EQ(message_refus(refus, 0), c.message);
        regles.insert(c.regle);
    }
    // Every rule of the files has its damaged copy (the unreadable file below).
    EXPECT_EQ(regles.size(), std::size_t(Regle_meteo::altitude_hors_bornes));
}

TEST(RefusMeteo, LesMessagesEnAnglais)
{
    Refus_meteo refus;
    ASSERT_TRUE(refuse(remplace_champ(texte(PVGIS_CSV), 19, 4, "abc"), L"pvgis.csv", refus));
    EXPECT_EQ(message_refus(refus, 1),
              L"Weather file refused: pvgis.csv, line 19, column 4 (G(h)): invalid value \"abc\"");
    ASSERT_TRUE(refuse(supprime_ligne(texte(EPW), 8768), L"x.epw", refus));
    EXPECT_EQ(message_refus(refus, 1), L"Weather file refused: x.epw, line 8768: 8759 hours, 8760 needed");
    // Bytes of another encoding come out as Latin-1.
    ASSERT_TRUE(refuse("703165,\"SAND POINT\xAE\"\nno date\n", L"x", refus));
    EXPECT_EQ(message_refus(refus, 1),
              L"Weather file refused: x, line 1: not EPW, TMY3, PVGIS csv or json: \"703165,\"SAND POINT\u00ae\"\"");
}

TEST(RefusMeteo, UnFichierIllisible)
{
    // A pipe nobody writes to is refused at once, not waited on.
    const std::filesystem::path tube =
        std::filesystem::temp_directory_path() / ("simpv-meteo-" + std::to_string(::getpid()));
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    const struct
    {
        std::filesystem::path chemin;
        std::wstring message;
    } cas[] = {
        {std::filesystem::temp_directory_path(), L"Fichier météo refusé : d : le fichier ne peut pas être lu"},
        {"/nonexistent/meteo.epw", L"Fichier météo refusé : d : le fichier ne peut pas être lu"},
        {tube, L"Fichier météo refusé : d : le fichier ne peut pas être lu"},
    };
    for (const auto& c : cas) {
        try {
            lit_fichier_meteo(c.chemin, L"d");
            ADD_FAILURE() << c.chemin;
        } catch (const Refus_meteo& r) {
            EXPECT_EQ(r.regle, Regle_meteo::fichier_illisible);
            EXPECT_EQ(message_refus(r, 0), c.message);
        }
    }
    std::filesystem::remove(tube);
    const Fichier_meteo f = lit_fichier_meteo(std::filesystem::path(SIMPV_ECHANTILLONS) / EPW, L"d");
    EXPECT_EQ(f.heures.size(), 8760u);
}
