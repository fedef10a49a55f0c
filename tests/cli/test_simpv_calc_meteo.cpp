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
