// simpv-calc under a weather file, run as a user runs it. Expected values
// come from the reference results computed independently (echantillons/),
// from the rules of the options, or from another command of the same run.

#include "lance_commande.h"
#include "manuel.h"

#include "../meteo/references.h"
#include "cli/etat_calc.h"
#include "settings/declarations_meteo.h"
#include "settings/document_fichier.h"
#include "settings/document_pv.h"
#include "support/lecture_csv.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const std::string PVGIS_CSV = "pvgis_tmy_45.000_8.000_2005_2023.csv";
const std::string PVGIS_JSON = "pvgis_tmy_45.000_8.000_2005_2023.json";
const std::string TMY3 = "tmy3_703165TY_sandpoint.csv";
const std::string EPW = "epw_703165_sandpoint_from_tmy3.epw";

// The panel of the references: South, tilted 35°, 20 m² of polycrystalline
// cells (15 % efficient): 3 kW rated.
const std::vector<std::string> PANNEAU = {"--azimut", "180", "--pendage", "35", "--surface", "20", "--nature", "0"};
constexpr double PUISSANCE_NOMINALE_KW = 20 * 0.15;
// A year laid on 2023, from the file's first hour.
const std::vector<std::string> ANNEE = {"--debut", "23-01-01T00", "--duree", "12m"};

Resultat_commande lance(std::vector<std::string> arguments, std::vector<std::string> environnement = {"LANG=fr_FR.UTF-8"})
{
    Lancement l;
    l.arguments = std::move(arguments);
    l.environnement = std::move(environnement);
    return lance(l);
}

std::vector<std::string> avec(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

json lance_json(const std::vector<std::string>& arguments)
{
    const Resultat_commande r = lance(avec(arguments, {"--json"}));
    EXPECT_EQ(r.statut, 0) << r.erreurs;
    return r.statut == 0 ? json::parse(r.sortie) : json();
}

void attend_relatif(double valeur, double attendu, double relatif, const std::string& quoi)
{
    EXPECT_LE(std::fabs(valeur - attendu), relatif * std::fabs(attendu) + 1e-12) << quoi << ": " << valeur << " vs "
                                                                                 << attendu;
}

class SimpvCalcMeteo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string modele = (fs::temp_directory_path() / "simpv-calc-meteo-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modele.data()), nullptr);
        dossier_ = modele;
    }
    void TearDown() override { fs::remove_all(dossier_); }
    std::string chemin(const std::string& nom) const { return (dossier_ / nom).string(); }

    fs::path dossier_;
};

} // namespace

// The monthly plane irradiation and AC energy per kWp of the PVGIS year
// (ref_pvgis_csv_monthly.csv, pvlib-python, Perez). The references take
// ΔT = 67 s, the command the polynomial (some 73 s in 2023): 6 s move the
// Sun along the ecliptic by some 7e-5°, far below what 0.01 % sees (the
// months agree to some 1e-7).
TEST(SimpvCalcMeteoReferences, MoisDeLAnneePvgisAuDixMilliemePres)
{
    const json r = lance_json(avec(avec({"energy", "--meteo", chemin_echantillon(PVGIS_CSV), "--by", "month",
                                         "--latitude", "45", "--longitude", "-8", "--decalage", "0"},
                                        PANNEAU),
                                   ANNEE));
    ASSERT_EQ(r["parts"].size(), 12u);
    const Table_reference ref("ref_pvgis_csv_monthly.csv");
    std::size_t comparees = 0;
    double ac_annee = 0;
    for (std::size_t i = 0; i < ref.lignes(); ++i) {
        if (ref.texte(i, "model") != "perez" || ref.texte(i, "azimuth") != "180" || ref.texte(i, "tilt") != "35")
            continue;
        const json& part = r["parts"][int(ref.nombre(i, "month")) - 1];
        const std::string mois = "month " + ref.texte(i, "month");
        EXPECT_EQ(part["year"], 23);
        attend_relatif(part["poa_kwh_m2"], ref.nombre(i, "poa_kwh_m2"), 1e-4, mois + " poa");
        attend_relatif(part["yield_kwh_kwp"], ref.nombre(i, "ac_kwh"), 1e-4, mois + " yield");
        attend_relatif(part["ac_kwh"], ref.nombre(i, "ac_kwh") * PUISSANCE_NOMINALE_KW, 1e-4, mois + " AC");
        EXPECT_EQ(part["energy_kwh"], part["ac_kwh"]);
        attend_relatif(part["performance_ratio"], ref.nombre(i, "ac_kwh") / ref.nombre(i, "poa_kwh_m2"), 1e-4,
                       mois + " PR");
        ac_annee += ref.nombre(i, "ac_kwh");
        ++comparees;
    }
    EXPECT_EQ(comparees, 12u);
    attend_relatif(r["yield_kwh_kwp"], ac_annee, 1e-4, "year");
    EXPECT_EQ(r["energy_kwh"], r["ac_kwh"]);
}

// Each command with each sample: the table's hours of 21 June against the
// references' (no IAM, so that dc_w is their pdc_w), the energy's CSV with
// its parts adding to the period, its last column the AC energy, and the
// optimum's energies those of energy for the orientation it finds.
TEST(SimpvCalcMeteoReferences, ChaqueCommandeAvecChaqueFichier)
{
    const struct
    {
        std::string fichier, jours;
    } cas[] = {{PVGIS_CSV, "ref_pvgis_csv_days.csv"},
               {PVGIS_JSON, "ref_pvgis_json_days.csv"},
               {TMY3, "ref_tmy3_sandpoint_days.csv"},
               {EPW, "ref_epw_sandpoint_days.csv"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        const std::vector<std::string> meteo = avec({"--meteo", chemin_echantillon(c.fichier), "--lang", "en"}, PANNEAU);

        const json table = lance_json(avec({"table", "--debut", "23-06-21T00", "--duree", "1j", "--increment", "1h",
                                            "--iam", "off", "--transposition", "isotropic"},
                                           meteo));
        const Table_reference ref(c.jours);
        ASSERT_EQ(table["rows"].size(), 24u) << "the hours of [start, end), an hour each";
        std::size_t lignes_comparees = 0;
        std::size_t rang_ref = 0;
        for (std::size_t i = 0; i < ref.lignes() && rang_ref < 24; ++i) {
            if (ref.texte(i, "model") != "isotropic" || ref.texte(i, "azimuth") != "180" || ref.texte(i, "tilt") != "35")
                continue;
            const std::size_t rang = rang_ref++;
            if (rang >= 24 || ref.nombre(i, "sun_zenith") > 85)
                continue;
            const json& ligne = table["rows"][int(rang)];
            const std::string quoi = "row " + std::to_string(rang);
            EXPECT_EQ(ligne["day"], 21);
            attend_relatif(ligne["ghi"], ref.nombre(i, "ghi"), 1e-12, quoi + " ghi");
            // ΔT: the references' 67 s, the command's polynomial some 73 s in
            // 2023; 6 s move the Sun by 1.14e-5°/s × 6 s, some 7e-5°.
            EXPECT_NEAR(ligne["zenith"], ref.nombre(i, "sun_zenith"), 1e-4) << quoi;
            attend_relatif(ligne["poa"], ref.nombre(i, "poa_global"), 1e-5, quoi + " poa");
            attend_relatif(ligne["temperature_cell"], ref.nombre(i, "temp_cell"), 1e-5, quoi + " cells");
            attend_relatif(double(ligne["dc_w"]) / PUISSANCE_NOMINALE_KW, ref.nombre(i, "pdc_w"), 1e-5, quoi + " dc");
            ++lignes_comparees;
        }
        EXPECT_GT(lignes_comparees, 10u);

        const Resultat_commande energie = lance(avec(avec({"energy", "--by", "month"}, meteo), ANNEE));
        ASSERT_EQ(energie.statut, 0) << energie.erreurs;
        const std::vector<Enregistrement_csv> mois = lit_csv(energie.sortie);
        ASSERT_EQ(mois.size(), 13u);
        EXPECT_EQ(mois[0], (Enregistrement_csv{"year", "month", "plane irradiation (kWh/m²)", "DC energy (kWh)",
                                               "specific yield (kWh/kWp)", "performance ratio", "AC energy (kWh)"}));
        double somme = 0;
        for (std::size_t m = 1; m < mois.size(); ++m)
            somme += reel_csv(mois[m].back());
        const json total = lance_json(avec(avec({"energy"}, meteo), ANNEE));
        attend_relatif(somme, total["ac_kwh"], 1e-12, "months");

        const json optimum = lance_json(avec(avec({"optimum", "--azimut-range", "150-210", "--pendage-range", "20-50"},
                                                  meteo),
                                             ANNEE));
        const json& o = optimum["optimum"];
        const json energie_o = lance_json(avec({"energy", "--meteo", chemin_echantillon(c.fichier), "--surface", "20",
                                                "--nature", "0", "--azimut", std::to_string(int(o["azimut"])),
                                                "--pendage", std::to_string(int(o["pendage"]))},
                                               ANNEE));
        for (const char* cle : {"energy_kwh", "ac_kwh", "dc_kwh", "poa_kwh_m2", "performance_ratio"})
            attend_relatif(o[cle], energie_o[cle], 1e-9, std::string("optimum ") + cle);
        attend_relatif(optimum["document"]["energy_kwh"], total["ac_kwh"], 1e-9, "document");
        EXPECT_GE(o["energy_kwh"], optimum["document"]["energy_kwh"]);
    }
}

// Under a weather file, --grille writes each orientation's AC energy: the
// one energy gives for the panel turned so.
TEST(SimpvCalcMeteoReferences, GrilleDesEnergiesAC)
{
    const std::vector<std::string> reglages = {"--meteo",  chemin_echantillon(PVGIS_CSV), "--lang",   "en",
                                               "--latitude", "45", "--longitude", "-8", "--decalage", "0",
                                               "--debut", "23-06-01T00", "--duree", "7j", "--surface", "20"};
    const Resultat_commande r =
        lance(avec({"optimum", "--azimut-range", "178-182", "--pendage-range", "30-31", "--grille"}, reglages));
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    const std::vector<Enregistrement_csv> lignes = lit_csv(r.sortie);
    ASSERT_EQ(lignes.size(), 11u);
    EXPECT_EQ(lignes[0], (Enregistrement_csv{"azimuth", "tilt", "AC energy (kWh)"}));
    EXPECT_EQ(lignes[1], (Enregistrement_csv{"178", "30", lignes[1][2]}));
    EXPECT_EQ(lignes[10], (Enregistrement_csv{"182", "31", lignes[10][2]}));
    for (const std::size_t i : {1, 6, 10}) {
        const json e = lance_json(avec({"energy", "--azimut", lignes[i][0], "--pendage", lignes[i][1]}, reglages));
        attend_relatif(reel_csv(lignes[i][2]), e["ac_kwh"], 1e-9, lignes[i][0] + "/" + lignes[i][1]);
    }
}

// A weather option's value is read by its rule: refused, status 2 with
// its message in the chosen language, and nothing written.
TEST(SimpvCalcMeteoRefus, ValeursDesOptionsMeteo)
{
    const struct
    {
        std::string option, valeur, francais, anglais;
    } cas[] = {
        {"--albedo", "1.5", "Albédo non valide", "Invalid albedo"},
        {"--albedo", "0,2", "Albédo non valide", "Invalid albedo"},
        {"--albedo", "-0.1", "Albédo non valide", "Invalid albedo"},
        {"--pertes", "100.5", "Pertes non valides", "Invalid losses"},
        {"--rendement-onduleur", "0", "Rendement de l'onduleur non valide", "Invalid inverter efficiency"},
        {"--rendement-onduleur", "101", "Rendement de l'onduleur non valide", "Invalid inverter efficiency"},
        {"--onduleur-dc", "0", "Limite DC de l'onduleur non valide", "Invalid inverter DC limit"},
        {"--onduleur-dc", "inf", "Limite DC de l'onduleur non valide", "Invalid inverter DC limit"},
        {"--transposition", "klucher", "Transposition non valide", "Invalid transposition"},
        {"--montage", "roof", "Montage non valide", "Invalid mounting"},
        {"--iam", "yes", "IAM non valide", "Invalid IAM"},
    };
    for (const auto& c : cas)
        for (const std::string langue : {"fr", "en"}) {
            SCOPED_TRACE(c.option + ' ' + c.valeur + ' ' + langue);
            const Resultat_commande r =
                lance({"energy", "--meteo", chemin_echantillon(PVGIS_CSV), c.option, c.valeur, "--lang", langue});
            EXPECT_EQ(r.statut, 2);
            EXPECT_EQ(r.erreurs, c.option + ": " + (langue == "fr" ? c.francais : c.anglais) + "\n");
            EXPECT_EQ(r.sortie, "");
        }
    // The bounds themselves are taken.
    for (const auto& [option, valeur] : std::vector<std::pair<std::string, std::string>>{
             {"--albedo", "0"}, {"--albedo", "1"}, {"--pertes", "0"}, {"--pertes", "100"},
             {"--rendement-onduleur", "100"}, {"--onduleur-dc", "0.5"}})
        EXPECT_EQ(lance({"energy", "--meteo", chemin_echantillon(PVGIS_CSV), option, valeur}).statut, 0)
            << option << ' ' << valeur;
}

// A damaged weather file: status 3, the reader's message naming the file,
// the line, the column and the value, in the chosen language.
TEST_F(SimpvCalcMeteo, FichierEndommageRefuse)
{
    std::ifstream f(chemin_echantillon(PVGIS_CSV), std::ios::binary);
    std::ostringstream t;
    t << f.rdbuf();
    std::string texte = t.str();
    // Line 19, the first hour: its GHI (column 4) "0.0" made "abc".
    const std::string premiere = "20180101:0000,2.04,94.38,0.0,";
    ASSERT_NE(texte.find(premiere), std::string::npos);
    texte.replace(texte.find(premiere), premiere.size(), "20180101:0000,2.04,94.38,abc,");
    const std::string abime = chemin("abime.csv");
    std::ofstream(abime, std::ios::binary) << texte;

    for (const std::string langue : {"fr", "en"}) {
        const Resultat_commande r = lance({"table", "--meteo", abime, "--increment", "1h", "--lang", langue});
        EXPECT_EQ(r.statut, 3);
        EXPECT_EQ(r.sortie, "");
        for (const std::string& attendu : std::vector<std::string>{abime, langue == "fr" ? "ligne 19" : "line 19",
                                          langue == "fr" ? "colonne 4" : "column 4", "abc"})
            EXPECT_NE(r.erreurs.find(attendu), std::string::npos) << attendu << " in " << r.erreurs;
    }
    const Resultat_commande absent = lance({"energy", "--meteo", chemin("absent.epw")});
    EXPECT_EQ(absent.statut, 3);
    EXPECT_NE(absent.erreurs.find(chemin("absent.epw")), std::string::npos) << absent.erreurs;
}

// A document whose site is far from the file's is told on standard error,
// in both languages, but the results are the file's site's; a near site
// (within 1° and 1 h) is not told.
TEST(SimpvCalcMeteoSite, AvertissementEtSiteDuFichier)
{
    const std::vector<std::string> base =
        avec(avec({"energy", "--meteo", chemin_echantillon(PVGIS_CSV), "--json"}, PANNEAU), ANNEE);
    const Resultat_commande proche = lance(avec(base, {"--latitude", "46", "--longitude", "-7", "--decalage", "1"}));
    ASSERT_EQ(proche.statut, 0) << proche.erreurs;
    EXPECT_EQ(proche.erreurs, "");
    for (const std::string langue : {"fr", "en"}) {
        const Resultat_commande loin =
            lance(avec(base, {"--latitude", "10", "--longitude", "100", "--decalage", "-5", "--lang", langue}));
        ASSERT_EQ(loin.statut, 0) << loin.erreurs;
        EXPECT_NE(loin.erreurs.find(langue == "fr" ? "attention" : "warning"), std::string::npos) << loin.erreurs;
        EXPECT_NE(loin.erreurs.find("45"), std::string::npos) << loin.erreurs;
        EXPECT_EQ(json::parse(loin.sortie)["energy_kwh"], json::parse(proche.sortie)["energy_kwh"]);
    }
    // An hour off alone is told too.
    EXPECT_NE(lance(avec(base, {"--latitude", "45", "--longitude", "-8", "--decalage", "3"})).erreurs, "");
}

// --save keeps the weather file and its settings: the document alone gives
// the same results. A path held relative is relative to the document's folder.
TEST_F(SimpvCalcMeteo, EnregistrementPuisDocument)
{
    const std::vector<std::string> reglages = avec(avec({"--transposition", "hay-davies", "--albedo", "0.35",
                                                         "--montage", "close-roof", "--iam", "off", "--pertes", "10",
                                                         "--rendement-onduleur", "95", "--onduleur-dc", "2500"},
                                                        PANNEAU),
                                                   ANNEE);
    const Resultat_commande avant =
        lance(avec(avec({"energy", "--by", "month", "--meteo", chemin_echantillon(TMY3), "--save", chemin("m.hdyn")},
                        reglages),
                   {}));
    ASSERT_EQ(avant.statut, 0) << avant.erreurs;
    const Resultat_commande apres = lance({"energy", "--by", "month", "--document", chemin("m.hdyn")});
    ASSERT_EQ(apres.statut, 0) << apres.erreurs;
    EXPECT_EQ(apres.sortie, avant.sortie);
    // Each setting counts: without them, another result.
    const Resultat_commande defauts =
        lance(avec(avec({"energy", "--by", "month", "--meteo", chemin_echantillon(TMY3)}, PANNEAU), ANNEE));
    EXPECT_NE(defauts.sortie, avant.sortie);

    // The same document holding the file's name alone, beside the file,
    // run from elsewhere.
    fs::create_directory(dossier_ / "d");
    fs::copy_file(chemin_echantillon(TMY3), dossier_ / "d" / "sandpoint.csv");
    const Resultat_chargement charge = charge_document(chemin("m.hdyn"), L"m.hdyn", document_calc, langue_calc);
    ASSERT_TRUE(charge.accepte);
    document_calc.meteo.fichier = "sandpoint.csv";
    ASSERT_TRUE(enregistre_document(dossier_ / "d" / "relatif.hdyn", document_calc));
    Lancement l;
    l.arguments = {"energy", "--by", "month", "--document", (dossier_ / "d" / "relatif.hdyn").string()};
    l.dossier = "/";
    const Resultat_commande relatif = lance(l);
    ASSERT_EQ(relatif.statut, 0) << relatif.erreurs;
    EXPECT_EQ(relatif.sortie, avant.sortie);
}

// The table's rows: one an hour of the file, the increment leaving hours
// out, dates on the file's clock, the headers in the chosen language.
TEST(SimpvCalcMeteoTable, LignesHorairesSurLHorlogeDuFichier)
{
    const std::vector<std::string> base = {"table", "--meteo", chemin_echantillon(TMY3), "--debut", "23-03-01T00",
                                           "--duree", "1j"};
    const auto lignes = [&](const std::string& increment, const std::string& langue) {
        const Resultat_commande r = lance(avec(base, {"--increment", increment, "--lang", langue}));
        EXPECT_EQ(r.statut, 0) << r.erreurs;
        return lit_csv(r.sortie);
    };
    const auto horaires = lignes("1h", "fr");
    ASSERT_EQ(horaires.size(), 25u);
    EXPECT_EQ(horaires[0], (Enregistrement_csv{"année", "mois", "jour", "heure", "minute", "GHI (W/m²)", "DNI (W/m²)",
                                               "DHI (W/m²)", "température de l'air (°C)", "vent (m/s)", "zénith (°)",
                                               "azimut du soleil (°)", "incidence (°)", "éclairement du plan (W/m²)",
                                               "température des cellules (°C)", "puissance DC (W)",
                                               "puissance AC (W)"}));
    // The first hour is 00:00 on 1 March of the file's clock (Sand Point, UTC-9),
    // whatever the first start's own offset.
    EXPECT_EQ(horaires[1][1], "3");
    EXPECT_EQ(horaires[1][2], "1");
    EXPECT_EQ(horaires[1][3], "0");
    EXPECT_EQ(lignes("3h", "en").size(), 9u);
    EXPECT_EQ(lignes("3h", "en")[0][5], "GHI (W/m²)");
    EXPECT_EQ(lignes("3h", "en")[0][8], "air temperature (°C)");
}

// Each weather setting is an option of table, energy and optimum (not of
// analemma), its help line and the manual stating the declared bounds or
// names.
TEST(SimpvCalcMeteoAide, OptionsDesReglagesMeteoDeclares)
{
    const std::string manuel = texte_du_manuel();
    ASSERT_FALSE(manuel.empty());
    for (const char* commande : {"table", "energy", "optimum"}) {
        const std::string aide = lance({commande, "--help"}).sortie;
        EXPECT_NE(aide.find(std::string("  ") + OPTION_METEO + " FILE "), std::string::npos) << commande;
        for (const Declaration_reel_meteo& d : DECLARATIONS_REELS_METEO)
            EXPECT_NE(aide.find(std::string("  ") + d.option + ' ' + d.valeur_option + ' '), std::string::npos)
                << commande << ' ' << d.option;
        for (const Declaration_choix_meteo* d : {&DECLARATION_TRANSPOSITION, &DECLARATION_MONTAGE, &DECLARATION_IAM})
            EXPECT_NE(aide.find(std::string("  ") + d->option + ' ' + noms_en_texte(*d)), std::string::npos)
                << commande << ' ' << d->option;
    }
    EXPECT_EQ(lance({"analemma", "--help"}).sortie.find(OPTION_METEO), std::string::npos);
    for (const Declaration_reel_meteo& d : DECLARATIONS_REELS_METEO) {
        SCOPED_TRACE(d.option);
        EXPECT_NE(lance({"energy", "--help"}).sortie.find("(" + std::string(d.bornes_texte) + ")"), std::string::npos);
        EXPECT_NE(paragraphe_du_manuel(manuel, d.option).find("(" + en_roff(d.bornes_texte)), std::string::npos);
    }
    for (const Declaration_choix_meteo* d : {&DECLARATION_TRANSPOSITION, &DECLARATION_MONTAGE, &DECLARATION_IAM})
        EXPECT_NE(paragraphe_du_manuel(manuel, d->option).find(en_roff(noms_en_texte(*d))), std::string::npos) << d->option;
    EXPECT_NE(paragraphe_du_manuel(manuel, OPTION_METEO), "");
}

namespace {

// The weather file a saved document keeps, as the document holds it.
std::string fichier_garde(const fs::path& document)
{
    Document_PV d;
    const Resultat_chargement r = charge_document(document, L"", d, 1);
    EXPECT_TRUE(r.accepte) << document << ": " << std::string(r.message.begin(), r.message.end());
    return d.meteo.fichier.value_or("(none)");
}

// A first start's document holding a weather file and an increment, written at chemin.
void ecrit_document(const fs::path& chemin, const std::string& fichier, const Date_duree_PV& increment = Date_duree_PV())
{
    Document_PV d;
    prepare_premier_lancement(d);
    d.meteo.fichier = fichier;
    d.increment = increment;
    ASSERT_TRUE(enregistre_document(chemin, d)) << chemin;
}

} // namespace

// A weather path that is not UTF-8 can be neither written in JSON nor held
// by a document: it is refused before anything is read or written, with
// every output, never an abort.
TEST_F(SimpvCalcMeteo, CheminMeteoQuiNEstPasDeLUtf8)
{
    const std::string latin1 = chemin("caf\xe9.csv");
    fs::copy_file(chemin_echantillon(TMY3), latin1);
    fs::create_directory(dossier_ / "sorties");
    const std::pair<std::string, std::string> messages[] = {
        {"fr", "--meteo: le chemin n'est pas de l'UTF-8, que documents et JSON ne peuvent tenir : "
               "renommez le fichier ou son dossier\n"},
        {"en", "--meteo: the path is not UTF-8, which documents and JSON cannot hold: rename the file or its folder\n"}};
    const std::vector<std::string> sorties[] = {
        {}, {"--json"}, {"--save", chemin("sorties/d.hdyn")}, {"--json", "--output", chemin("sorties/e.json")}};
    for (const auto& [langue, message] : messages)
        for (const auto& s : sorties) {
            SCOPED_TRACE(langue + ' ' + (s.empty() ? "csv" : s[0]));
            const Resultat_commande r = lance(avec({"energy", "--meteo", latin1, "--lang", langue}, s));
            EXPECT_EQ(r.statut, 2);
            EXPECT_EQ(r.erreurs, message);
            EXPECT_EQ(r.sortie, "");
            EXPECT_TRUE(fs::is_empty(dossier_ / "sorties"));
        }
    // Named relative from a working folder whose name is not UTF-8: the
    // path the program holds is not either.
    fs::create_directory(chemin("\xff"));
    fs::copy_file(chemin_echantillon(TMY3), chemin("\xff/m.csv"));
    Lancement l;
    l.arguments = {"table", "--meteo", "m.csv", "--json", "--lang", "en"};
    l.dossier = chemin("\xff");
    const Resultat_commande r = lance(l);
    EXPECT_EQ(r.statut, 2);
    EXPECT_EQ(r.erreurs, messages[1].second);
}

// A document in a folder whose name is not UTF-8 holds its file relative,
// which is UTF-8: JSON writes it so, and a document saved beside it keeps
// it so. Saved elsewhere, the file would be kept by its absolute path: the
// save is refused before anything is written.
TEST_F(SimpvCalcMeteo, DocumentDansUnDossierQuiNEstPasDeLUtf8)
{
    const fs::path latin1 = dossier_ / "\xe9t\xe9";
    fs::create_directory(latin1);
    fs::copy_file(chemin_echantillon(TMY3), latin1 / "sandpoint.csv");
    ecrit_document(latin1 / "d.hdyn", "sandpoint.csv");
    const std::string document = (latin1 / "d.hdyn").string();

    const json r = lance_json({"energy", "--document", document});
    EXPECT_EQ(r["settings"]["meteo"], "sandpoint.csv");

    const Resultat_commande a_cote = lance({"energy", "--document", document, "--save", (latin1 / "e.hdyn").string()});
    ASSERT_EQ(a_cote.statut, 0) << a_cote.erreurs;
    EXPECT_EQ(fichier_garde(latin1 / "e.hdyn"), "sandpoint.csv");

    const std::pair<std::string, std::string> messages[] = {
        {"fr", ": le fichier météo y serait gardé par un chemin qui n'est pas de l'UTF-8, qu'un document ne peut "
               "tenir : enregistrez le document à côté du fichier météo ou renommez ses dossiers\n"},
        {"en", ": the weather file would be kept there by a path that is not UTF-8, which a document cannot hold: "
               "save the document beside the weather file or rename its folders\n"}};
    for (const auto& [langue, message] : messages) {
        const Resultat_commande ailleurs = lance({"energy", "--document", document, "--save", chemin("e.hdyn"),
                                                  "--output", chemin("e.csv"), "--lang", langue});
        EXPECT_EQ(ailleurs.statut, 2);
        EXPECT_EQ(ailleurs.erreurs, "--save " + chemin("e.hdyn") + message);
        EXPECT_FALSE(fs::exists(chemin("e.hdyn")));
        EXPECT_FALSE(fs::exists(chemin("e.csv")));
    }
}

// --save keeps the weather file as the window does: relative to the saved
// document's folder, "." and ".." resolved, when the file lies there or
// below; absolute otherwise. The saved document finds it from anywhere.
TEST_F(SimpvCalcMeteo, EnregistrementGardeLeFichierMeteoRelatif)
{
    const std::string d = dossier_.string(); // absolute, without "." or ".."
    for (const char* sous : {"meteo", "sous", "autre", "doc"})
        fs::create_directory(dossier_ / sous);
    fs::copy_file(chemin_echantillon(TMY3), dossier_ / "x.csv");
    fs::copy_file(chemin_echantillon(TMY3), dossier_ / "meteo" / "x.csv");
    fs::copy_file(chemin_echantillon(TMY3), dossier_ / "doc" / "x.csv");
    const auto attend_garde = [&](const std::vector<std::string>& arguments, const std::string& dossier,
                                  const std::string& enregistre, const std::string& garde) {
        SCOPED_TRACE(arguments[2] + " --save " + enregistre);
        Lancement l;
        l.arguments = avec(arguments, {"--save", enregistre});
        l.dossier = dossier;
        const Resultat_commande r = lance(l);
        ASSERT_EQ(r.statut, 0) << r.erreurs;
        const fs::path document = fs::path(dossier.empty() ? fs::current_path().string() : dossier) / enregistre;
        EXPECT_EQ(fichier_garde(document), garde);
        Lancement ensuite;
        ensuite.arguments = {"energy", "--document", fs::absolute(document).string()};
        ensuite.dossier = "/";
        const Resultat_commande relu = lance(ensuite);
        EXPECT_EQ(relu.statut, 0) << relu.erreurs;
    };

    const struct
    {
        std::string meteo, dossier, enregistre, garde;
    } par_option[] = {
        {d + "/x.csv", "", d + "/d.hdyn", "x.csv"},
        {d + "/meteo/x.csv", "", d + "/d.hdyn", "meteo/x.csv"},
        {d + "/meteo/../x.csv", "", d + "/d.hdyn", "x.csv"},
        {d + "/sous/../meteo/./x.csv", "", d + "/sous/../d.hdyn", "meteo/x.csv"},
        // Relative to the working folder, as the shell completes it.
        {"meteo/x.csv", d, "d.hdyn", "meteo/x.csv"},
        // Outside the document's folder: absolute.
        {d + "/x.csv", "", d + "/sous/d.hdyn", d + "/x.csv"},
        {"../x.csv", d + "/sous", "d.hdyn", d + "/x.csv"},
    };
    for (const auto& c : par_option)
        attend_garde({"energy", "--meteo", c.meteo}, c.dossier, c.enregistre, c.garde);

    // A document holding its file relative, saved elsewhere: the same file,
    // kept from the new document's folder; so with analemma, which reads no
    // weather.
    ecrit_document(dossier_ / "doc" / "d.hdyn", "x.csv");
    const struct
    {
        std::string commande, enregistre, garde;
    } par_document[] = {
        {"energy", d + "/doc/e.hdyn", "x.csv"},
        {"energy", d + "/e.hdyn", "doc/x.csv"},
        {"energy", d + "/autre/e.hdyn", d + "/doc/x.csv"},
        {"analemma", d + "/f.hdyn", "doc/x.csv"},
    };
    for (const auto& c : par_document)
        attend_garde({c.commande, "--document", d + "/doc/d.hdyn"}, "", c.enregistre, c.garde);
}

// Under a weather file, which holds one value an hour, an increment of 0 (a
// first start's) takes the file's hour; whole hours however a document
// writes them are kept; an increment that is not a whole number of hours is
// refused with why, status 2, before anything is written.
TEST_F(SimpvCalcMeteo, IncrementSousUnFichierMeteo)
{
    const std::vector<std::string> jour = {"--debut", "23-03-01T00", "--duree", "1j"};
    for (const std::string langue : {"fr", "en"}) {
        const Resultat_commande r = lance(avec({"table", "--meteo", chemin_echantillon(TMY3), "--lang", langue}, jour));
        ASSERT_EQ(r.statut, 0) << r.erreurs;
        EXPECT_EQ(lit_csv(r.sortie).size(), 25u) << "a header and 24 hours";
        EXPECT_EQ(r.erreurs.find("--increment"), std::string::npos) << r.erreurs;
    }
    const json r = lance_json(avec({"table", "--meteo", chemin_echantillon(TMY3)}, jour));
    EXPECT_EQ(r["rows"].size(), 24u);
    EXPECT_EQ(r["settings"]["increment"]["hour"], 1);

    // 120 minutes are two hours: 12 rows in the day.
    ecrit_document(chemin("deux.hdyn"), chemin_echantillon(TMY3), Date_duree_PV(120, 0, 0, 0, 0));
    const Resultat_commande deux = lance(avec({"table", "--document", chemin("deux.hdyn")}, jour));
    ASSERT_EQ(deux.statut, 0) << deux.erreurs;
    EXPECT_EQ(lit_csv(deux.sortie).size(), 13u);

    const std::pair<std::string, std::string> messages[] = {
        {"fr", "--increment: Sous un fichier météo, l'incrément est un nombre entier d'heures (une valeur par heure)\n"},
        {"en", "--increment: Under a weather file, the increment is a whole number of hours (one value an hour)\n"}};
    for (const std::int32_t minutes : {30, 90}) {
        ecrit_document(chemin("m.hdyn"), chemin_echantillon(TMY3), Date_duree_PV(minutes, 0, 0, 0, 0));
        for (const auto& [langue, message] : messages) {
            SCOPED_TRACE(std::to_string(minutes) + " min " + langue);
            const Resultat_commande refus =
                lance(avec({"table", "--document", chemin("m.hdyn"), "--lang", langue, "--output", chemin("t.csv"),
                            "--save", chemin("s.hdyn")},
                           jour));
            EXPECT_EQ(refus.statut, 2);
            EXPECT_EQ(refus.erreurs, message);
            EXPECT_FALSE(fs::exists(chemin("t.csv")));
            EXPECT_FALSE(fs::exists(chemin("s.hdyn")));
        }
        // The energies sum every hour whatever the increment.
        EXPECT_EQ(lance({"energy", "--document", chemin("m.hdyn")}).statut, 0);
        // Set by the option, the increment is the option's.
        EXPECT_EQ(lance(avec({"table", "--document", chemin("m.hdyn"), "--increment", "1h"}, jour)).statut, 0);
    }
}

// The site warning is for a site someone set: a first start's site (45° N,
// 0°, offset 0) under Sand Point's file says nothing; a site set by the
// options or by a document that differs from the file's is still told.
TEST_F(SimpvCalcMeteo, AvertissementDuSiteSeulementPourUnSiteChoisi)
{
    const std::vector<std::string> base = avec({"energy", "--meteo", chemin_echantillon(TMY3), "--lang", "en"}, ANNEE);
    const Resultat_commande premier = lance(base);
    ASSERT_EQ(premier.statut, 0) << premier.erreurs;
    EXPECT_EQ(premier.erreurs, "");

    const Resultat_commande options = lance(avec(base, {"--latitude", "50"}));
    ASSERT_EQ(options.statut, 0) << options.erreurs;
    EXPECT_EQ(options.erreurs.rfind("simpv-calc: warning: the document's site (latitude 50°", 0), 0u) << options.erreurs;

    Document_PV d;
    prepare_premier_lancement(d);
    d.longitude = 2;
    ASSERT_TRUE(enregistre_document(chemin("site.hdyn"), d));
    const Resultat_commande document = lance(avec(base, {"--document", chemin("site.hdyn")}));
    ASSERT_EQ(document.statut, 0) << document.erreurs;
    EXPECT_NE(document.erreurs.find("longitude 2°"), std::string::npos) << document.erreurs;
    EXPECT_EQ(lance(avec(base, {"--latitude", "45"})).erreurs, "") << "a first start's site, however given";
}
