// simpv-calc run as a user runs it. Expected values come from the model,
// called here with the settings worked out by hand, never from the
// command's own code.

#include "lance_commande.h"
#include "manuel.h"

#include "cli/etat_calc.h"
#include "core/optimum.h"
#include "core/periode.h"
#include "support/site_commun.h"
#include "settings/dictionnaire.h"
#include "settings/document_fichier.h"
#include "settings/document_image.h"
#include "settings/erreur_pv.h"
#include "settings/reglages.h"
#include "support/lecture_csv.h"
#include "settings/saisies.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <tuple>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using Ligne = Enregistrement_csv;

// Reads a CSV cell as a real and truncates it toward zero, so "10" and "10.0" both give 10.
int entier(const std::string& texte) { return int(reel_csv(texte)); }

// The tolerance is relative to the expected value, so an expected 0 passes only on exact equality.
void attend_proche(double valeur, double attendu, double relatif, const std::string& quoi = "")
{
    EXPECT_LE(std::fabs(valeur - attendu), relatif * std::fabs(attendu)) << quoi << ": " << valeur << " vs " << attendu;
}

// The message a refused text leaves, in a language.
std::string message(const std::function<void()>& saisie, std::int32_t langue)
{
    // Stays empty when the call throws nothing; callers assert a non-empty message, so a call that
    // accepts its text fails the test.
    std::wstring texte;
    try {
        saisie();
    } catch (const Erreur_PV& e) {
        texte = traduit(e.message, langue);
    }
    std::string utf8;
    // Encodes by hand into UTF-8. Each character of 0x80 or more takes the two-byte form, so é
    // (0xE9) becomes 0xC3 0xA9.
    for (wchar_t c : texte) {
        // The messages are Latin-1.
        if (c < 0x80) {
            utf8 += char(c);
        } else {
            utf8 += char(0xC0 | (c >> 6));
            utf8 += char(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// A sample as the table shows it: legal time, then its two values.
struct Ligne_table
{
    int annee, mois, jour, heure, minute;
    double premiere, seconde;
};

// Works out the expected rows from the model itself. The site comes from document_calc, so a test
// sets its longitude, offset and summer time there before calling. Each GMT sample instant of the
// period gives the panel's power and incidence, or its analemma point. Legal time is used only for
// the date columns.
std::vector<Ligne_table> echantillons(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                                     const Panneau_PV& panneau, bool production)
{
    std::vector<Ligne_table> e;
    const Site_PV site = site_commun(document_calc, panneau);
    const Panneau_prepare prepare(site, panneau);
    // Production and analemma are computed at the GMT instant; only the displayed date goes
    // through legal time.
    for (const Date_PV& instant : echantillons_periode(debut, duree, increment)) {
        const Date_PV l = instant.vers_heure_legale(site);
        if (production) {
            const Production_ciel_clair p = prepare.production(instant);
            e.push_back({l.annee, l.mois, l.jour, l.heure, l.minute, p.puissance, p.incidence});
        } else {
            const Point_analemme p = prepare.analemme(instant);
            e.push_back({l.annee, l.mois, l.jour, l.heure, l.minute, p.x, p.y});
        }
    }
    return e;
}

// Each test gets a fresh temporary folder with a "sorties" subfolder. Runs that must write nothing
// are pointed into that subfolder, so rien_ecrit can check it.
class SimpvCalc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, which is why it is given the buffer of a
        // modifiable string.
        std::string modele = (fs::temp_directory_path() / "simpv-calc-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modele.data()), nullptr);
        dossier_ = modele;
        fs::create_directory(dossier_ / "sorties");
    }
    void TearDown() override { fs::remove_all(dossier_); }

    std::string chemin(const std::string& nom) const { return (dossier_ / nom).string(); }
    // Where a run may write: empty after any failed run.
    std::string sortie(const std::string& nom) const { return (dossier_ / "sorties" / nom).string(); }
    bool rien_ecrit() const { return fs::is_empty(dossier_ / "sorties"); }

    // Writes a document's binary image, the form --document reads.
    void ecrit(const std::string& nom, const Document_PV& document) const
    {
        const auto image = image_document(document);
        std::ofstream(chemin(nom), std::ios::binary).write(reinterpret_cast<const char*>(image.data()), image.size());
    }

    fs::path dossier_;
};

// The default environment matches Lancement's, so a test that gives only arguments gets French
// messages.
Resultat_commande lance(std::vector<std::string> arguments, std::vector<std::string> environnement = {"LANG=fr_FR.UTF-8"})
{
    Lancement l;
    l.arguments = std::move(arguments);
    l.environnement = std::move(environnement);
    return lance(l);
}

// A file that cannot be opened gives an empty string.
std::string lit_fichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream texte;
    texte << f.rdbuf();
    return texte.str();
}

// The settings of the table tests, as the options give them:
//   --latitude 48 --longitude -2 --decalage 1 --heure-ete on --azimut 200
//   --pendage 35 --surface 12 --nature Monocristallin --debut 24-06-21T10:30
//   --duree 2j --increment 3h
const std::vector<std::string> OPTIONS_TABLE = {
    "--latitude", "48",  "--longitude", "-2", "--decalage", "1", "--heure-ete", "on", "--azimut", "200",
    "--pendage",  "35",  "--surface",   "12", "--nature",   "Monocristallin", "--debut", "24-06-21T10:30",
    "--duree",    "2j",  "--increment", "3h"};

// The same settings in the model, by hand: 21 June lies in the summer
// window, so legal time is GMT + 1 + 1.
std::vector<Ligne_table> echantillons_table(bool production)
{
    // The document's longitude, offset and summer time match the options. The latitude, azimuth,
    // tilt, surface and nature belong to the panel. Nature 1 matches --nature Monocristallin.
    document_calc.longitude = -2;
    document_calc.decalage = 1;
    document_calc.heure_ete = true;
    Panneau_PV p;
    p.latitude = 48;
    p.azimut = 200;
    p.pendage = 35;
    p.surface = 12;
    p.nature = 1;
    // The start is 08:30 GMT, since 10:30 legal minus 1 hour of offset and 1 of summer time gives
    // 08:30. The duration is 2 days and the increment 3 hours.
    return echantillons(Date_PV(30, 8, 21, 6, 24), Date_duree_PV(0, 0, 2, 0, 0), Date_duree_PV(0, 3, 0, 0, 0), p,
                        production);
}

} // namespace

TEST_F(SimpvCalc, TablesEnCsvEtEnJson)
{
    for (const bool production : {true, false}) {
        const std::vector<Ligne_table> attendus = echantillons_table(production);
        // Two days every three hours, both ends included, from 10:30 legal.
        ASSERT_EQ(attendus.size(), 17u);
        EXPECT_EQ(attendus.front().heure, 10);
        EXPECT_EQ(attendus.front().minute, 30);

        std::vector<std::string> arguments{production ? "table" : "analemma"};
        arguments.insert(arguments.end(), OPTIONS_TABLE.begin(), OPTIONS_TABLE.end());
        const Resultat_commande csv = lance(arguments);
        ASSERT_EQ(csv.statut, 0) << csv.erreurs;
        EXPECT_EQ(csv.erreurs, "");
        const std::vector<Ligne> lignes = lit_csv(csv.sortie);
        // One header row, then one row per sample. Each row has 7 columns: five date fields and
        // the command's two values.
        ASSERT_EQ(lignes.size(), attendus.size() + 1);
        EXPECT_EQ(lignes[0].size(), 7u);
        for (std::size_t i = 0; i < attendus.size(); ++i) {
            const Ligne_table& e = attendus[i];
            const Ligne& l = lignes[i + 1];
            ASSERT_EQ(l.size(), 7u);
            EXPECT_EQ((std::vector<int>{entier(l[0]), entier(l[1]), entier(l[2]), entier(l[3]), entier(l[4])}),
                      (std::vector<int>{e.annee, e.mois, e.jour, e.heure, e.minute}));
            // Full precision: the text reads back to the same double.
            EXPECT_EQ(reel_csv(l[5]), e.premiere) << i;
            EXPECT_EQ(reel_csv(l[6]), e.seconde) << i;
        }

        arguments.push_back("--json");
        const Resultat_commande js = lance(arguments);
        ASSERT_EQ(js.statut, 0) << js.erreurs;
        const json j = json::parse(js.sortie);
        // The JSON echoes the command and its settings. The start is given in legal time with its
        // two-digit year, as the option wrote it.
        EXPECT_EQ(j["command"], production ? "table" : "analemma");
        EXPECT_EQ(j["settings"]["latitude"], 48);
        EXPECT_EQ(j["settings"]["nature"], 1);
        EXPECT_EQ(j["settings"]["debut"], json({{"year", 24}, {"month", 6}, {"day", 21}, {"hour", 10}, {"minute", 30}}));
        ASSERT_EQ(j["rows"].size(), attendus.size());
        for (std::size_t i = 0; i < attendus.size(); ++i) {
            const json& r = j["rows"][i];
            EXPECT_EQ(r["hour"], attendus[i].heure);
            EXPECT_EQ(r["day"], attendus[i].jour);
            // The value keys depend on the command: power and incidence for table, x and y for
            // analemma.
            EXPECT_EQ(r[production ? "power_w" : "x"].get<double>(), attendus[i].premiere);
            EXPECT_EQ(r[production ? "incidence_deg" : "y"].get<double>(), attendus[i].seconde);
        }
    }
}

TEST_F(SimpvCalc, SansDocumentLesReglagesDUnPremierLancement)
{
    // No document and no panel or site options, so the settings of a first start apply.
    const Resultat_commande r = lance({"table", "--duree", "1j", "--increment", "6h"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    // A first start: the default panel and site, from 00:00 on 1 January of year 14.
    const std::vector<Ligne_table> attendus = echantillons(Date_PV(0, 0, 1, 1, 14), Date_duree_PV(0, 0, 1, 0, 0),
                                                           Date_duree_PV(0, 6, 0, 0, 0), Panneau_PV(), true);
    const std::vector<Ligne> lignes = lit_csv(r.sortie);
    // 24 hours every 6 hours gives 5 samples, plus the header: 6 rows.
    ASSERT_EQ(lignes.size(), 6u);
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        EXPECT_EQ(entier(lignes[i + 1][0]), 14);
        EXPECT_EQ(entier(lignes[i + 1][3]), attendus[i].heure);
        EXPECT_EQ(reel_csv(lignes[i + 1][5]), attendus[i].premiere);
    }
}

TEST_F(SimpvCalc, EnergieDeLaPeriode)
{
    const Resultat_commande csv =
        lance({"energy", "--latitude", "40", "--azimut", "160", "--debut", "24-03-01T00", "--duree", "3m"});
    ASSERT_EQ(csv.statut, 0) << csv.erreurs;
    Panneau_PV p;
    p.latitude = 40;
    p.azimut = 160;
    // With no offset and no summer time, 00:00 legal on 1 March is 00:00 GMT. "3m" is three
    // months. production_periode's value divided by 1000 is the command's kWh.
    const double attendu = production_periode(document_calc, Date_PV(0, 0, 1, 3, 24), Date_duree_PV(0, 0, 0, 3, 0), p) / 1000;
    const std::vector<Ligne> lignes = lit_csv(csv.sortie);
    // One header row and one value row, with a single column.
    ASSERT_EQ(lignes.size(), 2u);
    ASSERT_EQ(lignes[1].size(), 1u);
    attend_proche(reel_csv(lignes[1][0]), attendu, 1e-12);

    const Resultat_commande js =
        lance({"energy", "--latitude", "40", "--azimut", "160", "--debut", "24-03-01T00", "--duree", "3m", "--json"});
    ASSERT_EQ(js.statut, 0) << js.erreurs;
    attend_proche(json::parse(js.sortie)["energy_kwh"].get<double>(), attendu, 1e-12);
}

TEST_F(SimpvCalc, EnergiesParMoisEtParJour)
{
    // Legal time is GMT + 1, + 1 more in summer: the hours near midnight and
    // the summer-time window decide the day or month a sample counts for.
    document_calc.decalage = 1;
    // These settings in document_calc make vers_heure_legale below use the same offset and summer
    // time as the options.
    document_calc.heure_ete = true;
    Panneau_PV p;
    p.latitude = 40;
    const struct
    {
        const char* par;
        const char* debut;
        const char* duree;
        // The GMT instant of each case's legal start. 00:00 legal on 1 January is winter, so it is
        // 23:00 GMT on 31 December of year 23. 00:00 legal on 21 June is summer, so it is 22:00
        // GMT on 20 June.
        Date_PV debut_gmt;
        Date_duree_PV duree_modele;
        // Twelve months from 1 January end at 00:00 on 1 January of the next year, a 13th month.
        // Three days from 21 June end on the 24th, a 4th day.
        std::size_t parts; // by hand: the period's last instant opens one more part
    } cas[] = {
        {"month", "24-01-01T00", "12m", Date_PV(0, 23, 31, 12, 23), Date_duree_PV(0, 0, 0, 12, 0), 13},
        {"day", "24-06-21T00", "3j", Date_PV(0, 22, 20, 6, 24), Date_duree_PV(0, 0, 3, 0, 0), 4},
    };
    for (const auto& c : cas) {
        const bool par_jour = std::string(c.par) == "day";
        // Each hourly sample's power in the day or month of its legal instant.
        std::map<std::vector<int>, double> attendues;
        const Date_PV fin = c.debut_gmt + c.duree_modele;
        // Hourly samples from the start up to the end, both included, each summed into the bucket
        // of its legal year, month and day; the day is 0 when grouping by month.
        for (Date_PV t = c.debut_gmt; t <= fin; t = t + Date_PV(0, 1, 0, 0, 0)) {
            const Date_PV l = t.vers_heure_legale(document_calc.site());
            attendues[{l.annee, l.mois, par_jour ? l.jour : 0}] += puissance_instant(document_calc, t, p).puissance / 1000;
        }
        // The map has as many keys as the command must print rows.
        ASSERT_EQ(attendues.size(), c.parts);
        const double total = production_periode(document_calc, c.debut_gmt, c.duree_modele, p) / 1000;

        const std::vector<std::string> arguments = {"energy", "--latitude", "40", "--decalage", "1", "--heure-ete",
                                                    "on", "--debut", c.debut, "--duree", c.duree, "--by", c.par};
        const Resultat_commande csv = lance(arguments);
        ASSERT_EQ(csv.statut, 0) << csv.erreurs;
        const std::vector<Ligne> lignes = lit_csv(csv.sortie);
        ASSERT_EQ(lignes.size(), c.parts + 1) << c.par;
        // By day the columns are year, month, day and energy; by month there is no day column.
        EXPECT_EQ(lignes[0].size(), par_jour ? 4u : 3u);
        double somme = 0;
        // The map's key order (year, month, day) is chronological, so it is walked alongside the
        // rows in the order the command prints them.
        auto attendue = attendues.begin();
        for (std::size_t i = 1; i < lignes.size(); ++i, ++attendue) {
            const Ligne& l = lignes[i];
            const std::vector<int> date{entier(l[0]), entier(l[1]), par_jour ? entier(l[2]) : 0};
            EXPECT_EQ(date, attendue->first);
            // The energy is the last column.
            attend_proche(reel_csv(l.back()), attendue->second, 1e-9, c.par);
            somme += reel_csv(l.back());
        }
        // The parts must add up to the period's own total, not only match the hourly sums.
        attend_proche(somme, total, 1e-9, "the parts add up to the period");

        std::vector<std::string> en_json = arguments;
        en_json.push_back("--json");
        const Resultat_commande js = lance(en_json);
        ASSERT_EQ(js.statut, 0) << js.erreurs;
        const json j = json::parse(js.sortie);
        // The JSON total is checked against the whole period more tightly than the parts, since it
        // is a single sum.
        attend_proche(j["energy_kwh"].get<double>(), total, 1e-12);
        EXPECT_EQ(j["by"], c.par);
        ASSERT_EQ(j["parts"].size(), c.parts);
        double somme_json = 0;
        for (const json& part : j["parts"])
            somme_json += part["energy_kwh"].get<double>();
        attend_proche(somme_json, total, 1e-9);
    }
}

TEST_F(SimpvCalc, OptimumContreUneRechercheExhaustive)
{
    // The document's own orientation is 100/10. The search grid is azimuth 170 to 190 and tilt 25
    // to 35, both ends included: 21 by 11, or 231 orientations.
    const std::vector<std::string> arguments = {
        "optimum",  "--latitude",      "48",    "--debut",        "24-06-18T00", "--duree", "4j",
        "--azimut", "100",             "--pendage", "10",         "--azimut-range", "170-190", "--pendage-range",
        "25-35"};
    Panneau_PV p;
    p.latitude = 48;
    const Date_PV debut(0, 0, 18, 6, 24);
    const Date_duree_PV duree(0, 0, 4, 0, 0);
    // Every orientation of the grid; the first of the largest, azimuth then tilt.
    int azimut = -1, pendage = -1;
    // Starts below any energy, so the first orientation tried always sets it.
    double meilleure = -1;
    for (int a = 170; a <= 190; ++a)
        for (int b = 25; b <= 35; ++b) {
            p.azimut = a;
            p.pendage = b;
            const double e = production_periode(document_calc, debut, duree, p);
            // A strict comparison keeps the first maximum met. With azimuth in the outer loop, a
            // tie goes to the smaller azimuth and then the smaller tilt.
            if (e > meilleure) {
                meilleure = e;
                azimut = a;
                pendage = b;
            }
        }
    p.azimut = 100;
    p.pendage = 10;
    // The energy of the document's own panel, which the command prints beside the optimum.
    const double propre = production_periode(document_calc, debut, duree, p);

    const Resultat_commande csv = lance(arguments);
    ASSERT_EQ(csv.statut, 0) << csv.erreurs;
    EXPECT_EQ(csv.erreurs, "");
    const std::vector<Ligne> lignes = lit_csv(csv.sortie);
    // A header, the optimum row and the document row, each with a label, azimuth, tilt and kWh.
    ASSERT_EQ(lignes.size(), 3u);
    ASSERT_EQ(lignes[1].size(), 4u);
    EXPECT_EQ(lignes[1][0], "optimum");
    EXPECT_EQ(entier(lignes[1][1]), azimut);
    EXPECT_EQ(entier(lignes[1][2]), pendage);
    attend_proche(reel_csv(lignes[1][3]), meilleure / 1000, 1e-9);
    // The document row is compared whole, except its energy, which reuses its own cell here and is
    // checked with a tolerance next.
    EXPECT_EQ(lignes[2], (Ligne{"document", "100", "10", lignes[2][3]}));
    attend_proche(reel_csv(lignes[2][3]), propre / 1000, 1e-9);

    std::vector<std::string> en_json = arguments;
    en_json.push_back("--json");
    const Resultat_commande js = lance(en_json);
    ASSERT_EQ(js.statut, 0) << js.erreurs;
    const json j = json::parse(js.sortie);
    EXPECT_EQ(j["optimum"]["azimut"], azimut);
    EXPECT_EQ(j["optimum"]["pendage"], pendage);
    attend_proche(j["optimum"]["energy_kwh"].get<double>(), meilleure / 1000, 1e-9);
    attend_proche(j["document"]["energy_kwh"].get<double>(), propre / 1000, 1e-9);
    // The JSON echoes the azimuth range as its two ends.
    EXPECT_EQ(j["grid"]["azimut"], json({170, 190}));
}

TEST_F(SimpvCalc, OptimumDEgalitesLePlusPetitAzimut)
{
    // Flat, every azimuth is the same panel: the smallest one is given.
    const Resultat_commande r = lance({"optimum", "--debut", "24-06-18T00", "--duree", "1j", "--azimut-range",
                                       "10-20", "--pendage-range", "0", "--json"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    const json j = json::parse(r.sortie);
    EXPECT_EQ(j["optimum"]["azimut"], 10);
    EXPECT_EQ(j["optimum"]["pendage"], 0);
    Panneau_PV p;
    p.azimut = 10;
    p.pendage = 0;
    attend_proche(j["optimum"]["energy_kwh"].get<double>(),
                  production_periode(document_calc, Date_PV(0, 0, 18, 6, 24), Date_duree_PV(0, 0, 1, 0, 0), p) / 1000, 1e-9);
}

// --grille writes every orientation tried with its energy, in the grid's
// order, each the energy production_periode gives that panel; the JSON keeps
// the optimum and the document beside them. The help and the manual name it.
TEST_F(SimpvCalc, OptimumGrilleDonneChaqueOrientation)
{
    // Azimuth 350 to 359 and tilt 40 to 45 give 10 by 6, 60 orientations, with tilt varying
    // fastest.
    const std::vector<std::string> arguments = {"optimum", "--latitude", "-33", "--debut", "24-06-18T00", "--duree",
                                                "3j", "--azimut-range", "350-359", "--pendage-range", "40-45",
                                                "--grille"};
    Panneau_PV p;
    p.latitude = -33;
    const Date_PV debut(0, 0, 18, 6, 24);
    const Date_duree_PV duree(0, 0, 3, 0, 0);
    // Expected energies in kWh, in the grid's order: azimuth in the outer loop, tilt in the inner
    // one.
    std::vector<std::tuple<int, int, double>> attendues;
    for (int a = 350; a <= 359; ++a)
        for (int b = 40; b <= 45; ++b) {
            p.azimut = a;
            p.pendage = b;
            attendues.emplace_back(a, b, production_periode(document_calc, debut, duree, p) / 1000);
        }

    const struct
    {
        const char* langue;
        Ligne entete;
    } langues[] = {{"fr", {"azimut", "pendage", "énergie (kWh)"}}, {"en", {"azimuth", "tilt", "energy (kWh)"}}};
    for (const auto& l : langues) {
        std::vector<std::string> a = arguments;
        a.insert(a.end(), {"--lang", l.langue});
        const Resultat_commande csv = lance(a);
        ASSERT_EQ(csv.statut, 0) << csv.erreurs;
        const std::vector<Ligne> lignes = lit_csv(csv.sortie);
        ASSERT_EQ(lignes.size(), attendues.size() + 1) << l.langue;
        EXPECT_EQ(lignes[0], l.entete);
        for (std::size_t i = 0; i < attendues.size(); ++i) {
            const auto& [azimut, pendage, energie] = attendues[i];
            ASSERT_EQ(lignes[i + 1].size(), 3u);
            EXPECT_EQ(entier(lignes[i + 1][0]), azimut);
            EXPECT_EQ(entier(lignes[i + 1][1]), pendage);
            // Failure messages name the orientation as azimuth/tilt.
            attend_proche(reel_csv(lignes[i + 1][2]), energie, 1e-9, lignes[i + 1][0] + "/" + lignes[i + 1][1]);
        }
    }

    std::vector<std::string> en_json = arguments;
    en_json.push_back("--json");
    const Resultat_commande js = lance(en_json);
    ASSERT_EQ(js.statut, 0) << js.erreurs;
    const json j = json::parse(js.sortie);
    ASSERT_EQ(j["orientations"].size(), attendues.size());
    double meilleure = -1;
    for (std::size_t i = 0; i < attendues.size(); ++i) {
        const json& o = j["orientations"][i];
        EXPECT_EQ(o["azimut"], std::get<0>(attendues[i]));
        EXPECT_EQ(o["pendage"], std::get<1>(attendues[i]));
        attend_proche(o["energy_kwh"].get<double>(), std::get<2>(attendues[i]), 1e-9);
        meilleure = std::max(meilleure, o["energy_kwh"].get<double>());
    }
    // Exact equality: the optimum must be one of the listed energies, not a value worked out
    // again.
    EXPECT_EQ(j["optimum"]["energy_kwh"].get<double>(), meilleure);
    EXPECT_TRUE(j.contains("document"));
    // Without it, no orientations.
    EXPECT_FALSE(json::parse(lance({"optimum", "--duree", "1j", "--pendage-range", "0", "--json"}).sortie)
                     .contains("orientations"));

    // The help is read from standard output and the manual from its roff source, where dashes are
    // escaped.
    EXPECT_NE(lance({"optimum", "--help"}).sortie.find("--grille"), std::string::npos);
    EXPECT_NE(texte_du_manuel().find("\\-\\-grille"), std::string::npos);
}

TEST_F(SimpvCalc, DocumentLuPuisChangeCommeDansLaFenetre)
{
    Document_PV d;
    d.decalage = -5;
    d.longitude = 70;
    // Legal time at -5 is GMT minus 5, so 17:00 GMT shows as 12:00 legal. The year is 30.
    d.debut = Date_PV(0, 17, 10, 4, 30); // GMT: 12:00 legal
    d.duree = Date_duree_PV(0, 0, 2, 0, 0);
    d.panneau.latitude = -20;
    d.panneau.azimut = 10;
    d.panneau.pendage = 25;
    d.panneau.surface = 5;
    d.panneau.nature = 2;
    ecrit("reglages.hdyn", d);

    const Resultat_commande r = lance({"energy", "--document", chemin("reglages.hdyn"), "--json"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    const json j = json::parse(r.sortie);
    EXPECT_EQ(j["settings"]["longitude"], 70);
    EXPECT_EQ(j["settings"]["decalage"], -5);
    EXPECT_EQ(j["settings"]["debut"]["hour"], 12);
    EXPECT_EQ(j["settings"]["surface"], 5);
    // This overload takes the model and site directly, so the expected energy needs nothing from
    // document_calc.
    attend_proche(j["energy_kwh"].get<double>(),
                  production_periode(d.debut, d.duree, Modele_ciel_clair(), d.site(), d.panneau) / 1000, 1e-12);

    // A new time offset and summer time keep the start's legal time, as the
    // window's fields do: 08:00 legal on 10 July, GMT 04:00 once the site is
    // at +3 with summer time.
    d.decalage = 0;
    // At offset 0 and without summer time, 08:00 GMT is 08:00 legal. With --decalage 3 and summer
    // time it stays 08:00 legal, so it becomes 08:00 minus 3 minus 1, or 04:00 GMT.
    d.debut = Date_PV(0, 8, 10, 7, 24);
    ecrit("reglages.hdyn", d);
    // A zero duration gives a single row, the start itself.
    const Resultat_commande t = lance({"table", "--document", chemin("reglages.hdyn"), "--decalage", "3",
                                       "--heure-ete", "on", "--duree", "0h", "--increment", "1h"});
    ASSERT_EQ(t.statut, 0) << t.erreurs;
    const std::vector<Ligne> lignes = lit_csv(t.sortie);
    ASSERT_EQ(lignes.size(), 2u);
    // Columns are year, month, day, hour and minute, so the hour and day are the fourth and third.
    EXPECT_EQ(lignes[1][3], "8");
    EXPECT_EQ(lignes[1][2], "10");
    // document_calc is set like the run's site, so the expected power is worked out at 04:00 GMT.
    document_calc.longitude = 70;
    document_calc.decalage = 3;
    document_calc.heure_ete = true;
    EXPECT_EQ(reel_csv(lignes[1][5]), puissance_instant(document_calc, Date_PV(0, 4, 10, 7, 24), d.panneau).puissance);

    // Summer time the document already has changes nothing: 08:00 legal
    // stays 07:00 GMT at +0.
    d.heure_ete = true;
    // The document's summer time is already on, so 07:00 GMT at offset 0 is 08:00 legal, both in
    // the document and after the option.
    d.debut = Date_PV(0, 7, 10, 7, 24);
    ecrit("reglages.hdyn", d);
    const Resultat_commande ete = lance({"table", "--document", chemin("reglages.hdyn"), "--heure-ete", "on",
                                         "--duree", "0h", "--increment", "1h", "--json"});
    ASSERT_EQ(ete.statut, 0) << ete.erreurs;
    EXPECT_EQ(json::parse(ete.sortie)["rows"][0]["hour"], 8);

    // A new start is taken whole in legal time. From 00:30, its parts set one
    // by one through GMT would pass 00:30 on 27 March, an hour summer time
    // skips, and come back on the 26th.
    d.debut = Date_PV(30, 0, 1, 1, 14);
    ecrit("reglages.hdyn", d);
    const Resultat_commande nouveau = lance({"table", "--document", chemin("reglages.hdyn"), "--debut", "24-03-27T05",
                                             "--duree", "0h", "--increment", "1h"});
    ASSERT_EQ(nouveau.statut, 0) << nouveau.erreurs;
    const Ligne ligne = lit_csv(nouveau.sortie).at(1);
    // The minute is 0, not the document's 30: a --debut without minutes replaces the whole start.
    EXPECT_EQ(Ligne(ligne.begin(), ligne.begin() + 5), (Ligne{"24", "3", "27", "5", "0"}));
}

TEST_F(SimpvCalc, SortieEtEnregistrementEntiers)
{
    const std::vector<std::string> arguments = {"energy",  "--latitude", "33",          "--decalage",
                                                "2",       "--debut",    "24-05-05T05", "--duree",
                                                "6h"};
    const Resultat_commande seul = lance(arguments);
    ASSERT_EQ(seul.statut, 0) << seul.erreurs;

    std::vector<std::string> ecrivant = arguments;
    // With --output and --save both given, nothing may reach standard output.
    ecrivant.insert(ecrivant.end(), {"--output", sortie("energie.csv"), "--save", sortie("reglages.hdyn")});
    const Resultat_commande r = lance(ecrivant);
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.sortie, "");
    EXPECT_EQ(lit_fichier(sortie("energie.csv")), seul.sortie);

    // The document holds the settings used: 05:00 legal is 03:00 GMT at +2.
    const Resultat_chargement lu = charge_document(sortie("reglages.hdyn"), L"", document_calc, langue_calc);
    ASSERT_TRUE(lu.accepte);
    EXPECT_EQ(document_calc.panneau.latitude, 33);
    EXPECT_EQ(document_calc.decalage, 2);
    // 05:00 legal at offset +2 without summer time is 03:00 GMT on 5 May of year 24.
    EXPECT_TRUE(document_calc.debut == Date_PV(0, 3, 5, 5, 24));
    EXPECT_EQ(document_calc.duree.heure, 6);
    // and gives the same results.
    const Resultat_commande relu = lance({"energy", "--document", sortie("reglages.hdyn")});
    EXPECT_EQ(relu.sortie, seul.sortie);
}

TEST_F(SimpvCalc, ValeurRefuseeParSonChamp)
{
    // Each option's text read by its field's rule, with the field's message.
    const struct
    {
        std::vector<std::string> arguments;
        // Calls the settings code's own rule on the same text, so the expected message comes from
        // that field and not from the command. The lambdas that throw directly give the message
        // for parts no single call reads here.
        std::function<void()> saisie;
    } cas[] = {
        {{"table", "--latitude", "91"}, [] {
             Panneau_PV v;
             saisit_latitude(v, L"91");
         }},
        {{"table", "--longitude", "-181"}, [] {
             bool nombre = true;
             lit_reglage(nombre, Reglage::longitude, L"-181");
         }},
        {{"table", "--decalage", "13"}, [] {
             bool nombre = true;
             lit_reglage(nombre, Reglage::decalage, L"13");
         }},
        {{"table", "--azimut", "361"}, [] {
             Panneau_PV v;
             saisit_azimut(v, L"361");
         }},
        {{"table", "--pendage", "trente"}, [] {
             Panneau_PV v;
             saisit_pendage(v, L"trente");
         }},
        {{"table", "--surface", "10001"}, [] {
             Panneau_PV v;
             saisit_surface(v, L"10001");
         }},
        {{"table", "--debut", "100-01-01T00"}, [] {
             Date_PV v;
             saisit_annee(v, L"100");
         }},
        {{"table", "--debut", "24-13-01T00"}, [] {
             Date_PV v;
             saisit_mois(v, L"13");
         }},
        {{"table", "--debut", "23-02-29T00"}, [] {
             // February of year 23, not a leap year, so day 29 is refused.
             Date_PV v(0, 0, 1, 2, 23);
             saisit_jour(v, L"29");
         }},
        {{"table", "--debut", "24-01-01T24"}, [] {
             Date_PV v;
             saisit_heure(v, L"24");
         }},
        {{"table", "--duree", "25h"}, [] {
             Date_duree_PV v;
             saisit_heure(v, L"25");
         }},
        {{"table", "--duree", "29d"}, [] {
             Date_duree_PV v;
             saisit_jour(v, L"29");
         }},
        {{"table", "--increment", "13m"}, [] {
             Date_duree_PV v;
             saisit_mois(v, L"13");
         }},
        {{"table", "--debut", "24-01-01T00:60"}, [] { throw Erreur_PV(L"Minute non valide"); }},
        // A year of four digits is one of 2000 to 2099, read by the year's rule.
        {{"table", "--debut", "2100-01-01T00"}, [] {
             Date_PV v;
             // Both 2100 and 1999 fall outside 2000 to 2099. The year's rule sees them as 100 and
             // 99, so the text "100" is used to obtain the year's message.
             saisit_annee(v, L"100");
         }},
        {{"table", "--debut", "1999-01-01T00"}, [] {
             Date_PV v;
             saisit_annee(v, L"100");
         }},
        {{"optimum", "--azimut-range", "0-360"}, [] { throw Erreur_PV(L"Azimut non valide"); }},
        {{"optimum", "--pendage-range", "80-91"}, [] {
             Panneau_PV v;
             saisit_pendage(v, L"91");
         }},
    };
    for (const auto& c : cas)
        for (const auto& [langue, code] : {std::pair<const char*, std::int32_t>{"fr", 0}, {"en", 1}}) {
            std::vector<std::string> arguments = c.arguments;
            arguments.insert(arguments.end(),
                             {"--lang", langue, "--output", sortie("table.csv"), "--save", sortie("reglages.hdyn")});
            const Resultat_commande r = lance(arguments);
            const std::string attendu = message(c.saisie, code);
            ASSERT_FALSE(attendu.empty());
            // arguments[1] is the option and arguments[2] its value.
            EXPECT_EQ(r.statut, 2) << arguments[2];
            // The option refused, then its field's message.
            EXPECT_EQ(r.erreurs, arguments[1] + ": " + attendu + "\n") << arguments[2];
            EXPECT_EQ(r.sortie, "");
            EXPECT_TRUE(rien_ecrit()) << arguments[2];
        }
    // As the window shows them.
    EXPECT_EQ(lance({"table", "--latitude", "91", "--lang", "fr"}).erreurs, "--latitude: Latitude non valide\n");
    // English and French texts checked literally, not only through message().
    EXPECT_EQ(lance({"table", "--latitude", "91", "--lang", "en"}).erreurs, "--latitude: Invalid latitude\n");
    EXPECT_EQ(lance({"table", "--debut", "24-01-01T24", "--lang", "fr"}).erreurs, "--debut: Heure non valide\n");
    // The model counts whole minutes: seconds other than 00 are refused.
    EXPECT_EQ(lance({"table", "--debut", "24-01-01T10:00:30", "--lang", "fr"}).erreurs,
              "--debut: Seconde non valide (00 seulement)\n");
    EXPECT_EQ(lance({"table", "--debut", "24-01-01T10:00:30", "--lang", "en"}).erreurs,
              "--debut: Invalid second (00 only)\n");
}

TEST_F(SimpvCalc, LigneDeCommandeRefuseeEnUneLigne)
{
    // One line naming what is wrong, then where the help is, in the
    // language of the environment; never the whole help.
    const struct
    {
        // The three fields are what the line names and the command whose help is offered.
        std::vector<std::string> arguments;
        const char* dit;
        const char* aide; // the command whose help is offered
    } cas[] = {
        {{}, "simpv-calc: ", "simpv-calc --help"},
        {{"frobnicate"}, "frobnicate", "simpv-calc --help"},
        {{"table", "--bogus"}, "--bogus", "simpv-calc table --help"},
        {{"table", "surplus", "encore"}, "surplus encore", "simpv-calc table --help"},
        {{"table", "--by", "day"}, "--by", "simpv-calc table --help"},
        {{"energy", "--by", "week"}, "--by: 'week'", "simpv-calc energy --help"},
        {{"table", "--debut", "24-01-01"}, "--debut: '24-01-01'", "simpv-calc table --help"},
        {{"table", "--duree", "6"}, "--duree: '6'", "simpv-calc table --help"},
        {{"analemma", "--increment", "6 semaines"}, "--increment: '6 semaines'", "simpv-calc analemma --help"},
        {{"table", "--heure-ete", "oui"}, "--heure-ete: 'oui'", "simpv-calc table --help"},
        {{"table", "--nature", "3"}, "--nature: '3'", "simpv-calc table --help"},
        {{"table", "--lang", "de"}, "--lang: 'de'", "simpv-calc table --help"},
        {{"optimum", "--pendage-range", "tout"}, "--pendage-range: 'tout'", "simpv-calc optimum --help"},
        // Last, so that nothing follows the option that wants a value.
        {{"energy", "--output", sortie("t.csv"), "--latitude"}, "--latitude", "simpv-calc energy --help"},
    };
    for (const auto& c : cas)
        for (const auto& [environnement, essai] :
             {std::pair<const char*, const char*>{"LANG=fr_FR.UTF-8", "Essayez '"}, {"LANG=en_US.UTF-8", "Try '"}}) {
            std::vector<std::string> arguments = c.arguments;
            // --save goes right after the command, so any file written before the refusal would
            // appear in sorties. Lines with no command, or with only one word, are left as they
            // are.
            if (arguments.size() > 1)
                arguments.insert(arguments.begin() + 1, {"--save", sortie("r.hdyn")});
            // Only LANG is given, so the message language comes from the environment.
            const Resultat_commande r = lance(arguments, {environnement});
            EXPECT_EQ(r.statut, 2) << c.dit;
            const std::string deuxieme = std::string(essai) + c.aide + "'\n";
            // Strictly longer, so the first line cannot be empty.
            ASSERT_GT(r.erreurs.size(), deuxieme.size()) << r.erreurs;
            EXPECT_EQ(r.erreurs.substr(r.erreurs.size() - deuxieme.size()), deuxieme) << r.erreurs;
            const std::string premiere = r.erreurs.substr(0, r.erreurs.size() - deuxieme.size());
            // rfind with position 0 checks for the prefix only.
            EXPECT_EQ(premiere.rfind("simpv-calc: ", 0), 0u) << premiere;
            // Exactly one newline: everything before the help line is a single line.
            EXPECT_EQ(std::count(premiere.begin(), premiere.end(), '\n'), 1) << premiere;
            EXPECT_NE(premiere.find(c.dit), std::string::npos) << premiere;
            EXPECT_EQ(r.sortie, "");
            EXPECT_TRUE(rien_ecrit()) << c.dit;
        }
    // Worded in the language chosen, the form of --debut included.
    EXPECT_EQ(lance({"table", "--debut", "24-01-01", "--lang", "fr"}).erreurs,
              "simpv-calc: --debut: '24-01-01': attendu [YY]YY-MM-DDTHH[:MM[:00]]\n"
              "Essayez 'simpv-calc table --help'\n");
    EXPECT_EQ(lance({"table", "--debut", "24-01-01", "--lang", "en"}).erreurs,
              "simpv-calc: --debut: '24-01-01': expected [YY]YY-MM-DDTHH[:MM[:00]]\n"
              "Try 'simpv-calc table --help'\n");
    // --lang fr outweighs LANG=en_US.UTF-8.
    EXPECT_EQ(lance({"energy", "--lang", "fr", "--by", "week"}, {"LANG=en_US.UTF-8"}).erreurs,
              "simpv-calc: --by: 'week': attendu day ou month\nEssayez 'simpv-calc energy --help'\n");
    EXPECT_EQ(lance({"frobnicate", "--lang", "en"}).erreurs, "simpv-calc: unknown command: frobnicate\nTry 'simpv-calc --help'\n");
    // With no arguments at all, the line says that a command is expected.
    EXPECT_EQ(lance({}, {"LANG=fr_FR.UTF-8"}).erreurs, "simpv-calc: une commande est attendue\nEssayez 'simpv-calc --help'\n");
}

// An empty path names no file: each path option given empty is refused
// in one line naming it, status 2, before anything is read or written.
TEST_F(SimpvCalc, CheminVideRefuseEnUneLigne)
{
    const struct
    {
        const char* commande;
        const char* option;
    } cas[] = {{"table", "--document"}, {"energy", "--meteo"}, {"optimum", "--output"}, {"analemma", "--save"}};
    for (const auto& c : cas)
        for (const auto& [langue, dit] : {std::pair<const char*, const char*>{"fr", "chemin vide"}, {"en", "empty path"}}) {
            SCOPED_TRACE(std::string(c.option) + ' ' + langue);
            // The empty path comes right after --lang. --output and --save are added into sorties
            // unless one of them is the option under test, so any write would be seen.
            std::vector<std::string> arguments = {c.commande, "--lang", langue, c.option, ""};
            for (const auto& [option, nom] : {std::pair<std::string, const char*>{"--output", "r.csv"}, {"--save", "r.hdyn"}})
                if (option != c.option)
                    arguments.insert(arguments.end(), {option, sortie(nom)});
            const Resultat_commande r = lance(arguments);
            EXPECT_EQ(r.statut, 2);
            // A single line with neither the "simpv-calc: " prefix nor the help hint.
            EXPECT_EQ(r.erreurs, std::string(c.option) + ": " + dit + "\n");
            EXPECT_EQ(r.sortie, "");
            EXPECT_TRUE(rien_ecrit());
        }
}

// Each document refused, as --document names it, with exit 3 and nothing written.
struct Document_refuse
{
    std::string document;
    std::string francais;
    std::string anglais;
};

// Runs energy with the document, a valid --latitude, and both outputs aimed into the sorties
// folder, in French and in English. The message must start with "--document", the path and a
// colon.
void attend_refus(const Document_refuse& c, const std::string& sorties, bool comme_personne = false)
{
    for (const auto& [langue, attendu] : {std::pair<const char*, std::string>{"fr", c.francais}, {"en", c.anglais}}) {
        Lancement l;
        l.arguments = {"energy", "--document", c.document, "--lang", langue, "--latitude", "10",
                       "--output", sorties + "/e.csv", "--save", sorties + "/r.hdyn"};
        l.comme_personne = comme_personne;
        const Resultat_commande r = lance(l);
        EXPECT_EQ(r.statut, 3) << c.document;
        EXPECT_EQ(r.erreurs, "--document " + c.document + ": " + attendu + "\n");
        EXPECT_EQ(r.sortie, "");
        // The folder passed in must still be empty after the refusal.
        EXPECT_TRUE(fs::is_empty(sorties)) << c.document;
    }
}

TEST_F(SimpvCalc, DocumentAbsentOuRefuse)
{
    // A folder whose name looks like a document.
    fs::create_directory(chemin("dossier.hdyn"));
    // A FIFO with no writer: opening it for reading would block, and lance's two-minute deadline
    // would then fail the test.
    ASSERT_EQ(::mkfifo(chemin("tube.hdyn").c_str(), 0600), 0);
    Document_PV mauvais;
    // An offset of 13 is past the field's range, which gives "Invalid hour gap".
    mauvais.decalage = 13;
    ecrit("mauvais.hdyn", mauvais);
    const Document_refuse cas[] = {
        {chemin("absent.hdyn"), "Fichier absent", "Missing File"},
        // Not "Fichier absent" where the file is there: what it is instead.
        {chemin("dossier.hdyn"), "c'est un dossier, pas un document", "a folder, not a document"},
        // A pipe nobody writes to: refused at once, never waited on.
        {chemin("tube.hdyn"), "c'est un tube (FIFO), pas un document", "a pipe (FIFO), not a document"},
        {"/dev/null", "ce n'est pas un fichier ordinaire, pas un document", "not a regular file, not a document"},
        {chemin("mauvais.hdyn"), "Mauvais format de fichier ou données corrompues: Décalage non valide",
         "Bad format or corrupted file: Invalid hour gap"},
    };
    for (const auto& c : cas)
        attend_refus(c, sortie(""));
}

TEST_F(SimpvCalc, DocumentIlliblePourSonUtilisateur)
{
    // Only root can switch the child to nobody with setresuid.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as another user";
    // 0755 lets nobody reach the file; the world-writable sorties folder means a write, if one
    // happened, would succeed and be seen. The document itself is left readable by its owner only.
    fs::permissions(dossier_, fs::perms(0755));
    fs::permissions(dossier_ / "sorties", fs::perms(0777));
    ecrit("prive.hdyn", Document_PV());
    fs::permissions(chemin("prive.hdyn"), fs::perms(0600));
    // glibc's texts for EACCES, in its French catalogue and in English.
    attend_refus({chemin("prive.hdyn"), "illisible : Permission non accordée", "cannot be read: Permission denied"},
                 sortie(""), true);
}

// Two refusals the reader makes of a record, seen from the command line:
// a document shorter than a record, and values no field accepts.
TEST_F(SimpvCalc, DocumentCourtOuHorsDesChamps)
{
    Document_PV site;
    site.panneau.latitude = -35;
    site.panneau.azimut = 150;
    const auto image = image_document(site);
    // Three truncations of a valid image: 0, 1 and 100 bytes.
    for (const std::size_t taille : {std::size_t(0), std::size_t(1), std::size_t(100)})
        std::ofstream(chemin("court" + std::to_string(taille) + ".hdyn"), std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), std::streamsize(taille));
    Document_PV azimut;
    // Azimuth 999 and latitude -91 are outside their fields' ranges.
    azimut.panneau.azimut = 999;
    ecrit("azimut.hdyn", azimut);
    Document_PV latitude;
    latitude.panneau.latitude = -91;
    ecrit("latitude.hdyn", latitude);

    const std::string francais = "Mauvais format de fichier ou données corrompues";
    const std::string anglais = "Bad format or corrupted file";
    for (const char* nom : {"court0.hdyn", "court1.hdyn", "court100.hdyn"})
        attend_refus({chemin(nom), francais, anglais}, sortie(""));
    // The message names the first value refused; only the status and the
    // document's name are checked here.
    for (const char* nom : {"azimut.hdyn", "latitude.hdyn"}) {
        const Resultat_commande r = lance({"energy", "--document", chemin(nom), "--output", sortie("e.csv")});
        EXPECT_EQ(r.statut, 3) << nom << ": " << r.erreurs;
        // Only the prefix of the message is checked.
        EXPECT_EQ(r.erreurs.rfind("--document " + chemin(nom) + ": ", 0), 0u) << r.erreurs;
        EXPECT_TRUE(rien_ecrit()) << nom;
    }
}

TEST_F(SimpvCalc, LangueDeLEnvironnementCommeLaFenetre)
{
    const std::string francais = "--latitude: Latitude non valide\n", anglais = "--latitude: Invalid latitude\n";
    const struct
    {
        std::vector<std::string> environnement;
        std::vector<std::string> options;
        std::string attendu;
    } cas[] = {
        {{"LANG=fr_FR.UTF-8"}, {}, francais},
        {{"LANG=fr"}, {}, francais},
        {{"LANG=fr_CA.UTF-8"}, {}, anglais},
        {{"LANG=en_US.UTF-8"}, {}, anglais},
        {{}, {}, anglais},
        // LC_ALL, then LC_MESSAGES, then LANG; the C locale is passed over.
        {{"LC_ALL=C", "LANG=fr_FR.UTF-8"}, {}, francais},
        {{"LC_MESSAGES=en_US.UTF-8", "LANG=fr_FR.UTF-8"}, {}, anglais},
        {{"LC_ALL=fr_FR.UTF-8", "LANG=en_US.UTF-8"}, {}, francais},
        {{"LANG=en_US.UTF-8"}, {"--lang", "fr"}, francais},
        {{"LANG=fr_FR.UTF-8"}, {"--lang", "en"}, anglais},
    };
    // Each case refuses a latitude of 91; only the message's language differs. Of the locales
    // listed, fr_FR and bare fr give French, fr_CA gives English, and so does an empty
    // environment.
    for (const auto& c : cas) {
        std::vector<std::string> arguments{"table", "--latitude", "91"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const Resultat_commande r = lance(arguments, c.environnement);
        EXPECT_EQ(r.statut, 2);
        // The first environment entry names the failing case.
        EXPECT_EQ(r.erreurs, c.attendu) << (c.environnement.empty() ? "" : c.environnement[0]);
    }
}

TEST_F(SimpvCalc, AideEtVersion)
{
    const Resultat_commande v = lance({"--version"});
    EXPECT_EQ(v.statut, 0);
    // SIMPV_VERSION is joined to the literal at compile time.
    EXPECT_EQ(v.sortie, "simpv-calc " SIMPV_VERSION "\n");
    const struct
    {
        const char* commande;
        const char* option;
    } cas[] = {{"table", "--latitude"}, {"analemma", "--increment"}, {"energy", "--by"}, {"optimum", "--azimut-range"}};
    for (const auto& c : cas) {
        const Resultat_commande r = lance({c.commande, "--help"});
        EXPECT_EQ(r.statut, 0);
        EXPECT_EQ(r.erreurs, "");
        // Each command's help goes to standard output with status 0, starts with its usage and
        // names one of that command's options.
        EXPECT_NE(r.sortie.find(std::string("Usage: simpv-calc ") + c.commande), std::string::npos);
        EXPECT_NE(r.sortie.find(c.option), std::string::npos) << c.commande;
    }
}

TEST_F(SimpvCalc, EcritureImpossible)
{
    // A folder that does not exist, and a file-size limit the results pass:
    // a message, status 1, and no file (not even a temporary one).
    const Resultat_commande r = lance({"table", "--output", sortie("absent/table.csv")});
    // The message names the path that could not be written.
    EXPECT_EQ(r.statut, 1);
    EXPECT_NE(r.erreurs.find(sortie("absent/table.csv")), std::string::npos) << r.erreurs;

    Lancement l;
    // A month of hourly rows, several hundred lines, goes past the 4096-byte limit. Going past
    // RLIMIT_FSIZE raises SIGXFSZ, so status 1 rather than 128 plus a signal means the program met
    // the failed write as an error.
    l.arguments = {"table", "--duree", "1m", "--increment", "1h", "--output", sortie("table.csv")};
    l.limite_fichier = 4096;
    const Resultat_commande limite = lance(l);
    EXPECT_EQ(limite.statut, 1) << limite.erreurs;
    EXPECT_FALSE(limite.erreurs.empty());
    EXPECT_TRUE(rien_ecrit());

    // The option, its file and the system's reason, in the language chosen
    // (glibc's English and French texts for ENOSPC and ENOENT).
    const struct
    {
        std::vector<std::string> arguments;
        std::string francais, anglais;
    } cas[] = {
        {{"energy", "--output", "/dev/full"}, "--output /dev/full: Aucun espace disponible sur le périphérique",
         "--output /dev/full: No space left on device"},
        {{"energy", "--save", sortie("absent/r.hdyn")}, "--save " + sortie("absent/r.hdyn") + ": Aucun fichier ou dossier de ce type",
         "--save " + sortie("absent/r.hdyn") + ": No such file or directory"},
    };
    for (const auto& c : cas)
        for (const auto& [langue, attendu] : {std::pair<const char*, std::string>{"fr", c.francais}, {"en", c.anglais}}) {
            std::vector<std::string> arguments = c.arguments;
            arguments.insert(arguments.end(), {"--lang", langue});
            const Resultat_commande r = lance(arguments);
            EXPECT_EQ(r.statut, 1);
            // A single line, with no "simpv-calc: " prefix.
            EXPECT_EQ(r.erreurs, attendu + "\n");
        }
}

TEST_F(SimpvCalc, DebutEnAnneeEntiereEtSecondesNulles)
{
    // The same start however it is written: the first row is 08:00 on
    // 21 June of year 24.
    for (const char* debut : {"24-06-21T08", "2024-06-21T08", "2024-06-21T08:00", "2024-06-21T08:00:00", "24-06-21T08:00:00"}) {
        const Resultat_commande r = lance({"table", "--debut", debut, "--duree", "0h", "--increment", "1h"});
        ASSERT_EQ(r.statut, 0) << debut << ": " << r.erreurs;
        const Ligne ligne = lit_csv(r.sortie).at(1);
        EXPECT_EQ(Ligne(ligne.begin(), ligne.begin() + 5), (Ligne{"24", "6", "21", "8", "0"})) << debut;
    }
    // The last day and minute a four-digit year can give still read back as year 99.
    const Resultat_commande minutes = lance({"table", "--debut", "2099-12-31T23:45:00", "--duree", "0h", "--increment", "1h"});
    ASSERT_EQ(minutes.statut, 0) << minutes.erreurs;
    const Ligne ligne = lit_csv(minutes.sortie).at(1);
    EXPECT_EQ(Ligne(ligne.begin(), ligne.begin() + 5), (Ligne{"99", "12", "31", "23", "45"}));
}

TEST_F(SimpvCalc, SortieStandardParUnTiret)
{
    // Run in a folder of its own: no file named "-" may appear there.
    const std::vector<std::string> arguments{"table", "--debut", "24-06-21T06", "--duree", "12h", "--increment", "2h"};
    const Resultat_commande seul = lance(arguments);
    ASSERT_EQ(seul.statut, 0) << seul.erreurs;
    for (const bool json : {false, true}) {
        Lancement l;
        l.arguments = arguments;
        l.arguments.insert(l.arguments.end(), {"--output", "-"});
        if (json)
            l.arguments.push_back("--json");
        // Run from inside sorties, so a file literally named "-" would show up there and fail
        // rien_ecrit.
        l.dossier = sortie("");
        const Resultat_commande r = lance(l);
        ASSERT_EQ(r.statut, 0) << r.erreurs;
        if (!json)
            EXPECT_EQ(r.sortie, seul.sortie);
        else
            EXPECT_EQ(json::parse(r.sortie)["rows"].size(), 7u);
        EXPECT_TRUE(rien_ecrit());
    }
}

TEST_F(SimpvCalc, TableSansIncrementLeDit)
{
    // A first start's increment is 0: the table has no rows, and standard
    // error says why and which option sets it.
    for (const char* commande : {"table", "analemma"})
        for (const auto& [langue, dit] : {std::pair<const char*, const char*>{"fr", "aucune ligne"}, {"en", "no rows"}}) {
            const Resultat_commande r = lance({commande, "--lang", langue});
            EXPECT_EQ(r.statut, 0) << r.erreurs;
            // Only the header row is printed.
            EXPECT_EQ(lit_csv(r.sortie).size(), 1u) << commande;
            EXPECT_NE(r.erreurs.find(dit), std::string::npos) << r.erreurs;
            EXPECT_NE(r.erreurs.find("--increment 1h"), std::string::npos) << r.erreurs;
            // Standard error holds a single line: why there are no rows and the option that would
            // give some.
            EXPECT_EQ(std::count(r.erreurs.begin(), r.erreurs.end(), '\n'), 1) << r.erreurs;
        }
    // With an increment set, nothing is said on standard error.
    EXPECT_EQ(lance({"table", "--increment", "1h", "--duree", "1h"}).erreurs, "");
}

TEST_F(SimpvCalc, LongueTableEcriteAMesure)
{
    // The peak memory when the first rows come out, for a table of one year
    // and of thirty: written as they come, the longer table needs no more
    // memory; built whole first, it would take some 60 bytes a row more
    // (more than 15 MB for 262 981 rows).
    auto memoire_aux_premieres_lignes = [this](std::int32_t annees, bool json) {
        Document_PV d;
        // One year is given as 12 months and thirty years as 30 years, each with an hourly
        // increment.
        d.duree = Date_duree_PV(0, 0, 0, annees == 1 ? 12 : 0, annees == 1 ? 0 : annees);
        d.increment = Date_duree_PV(0, 1, 0, 0, 0);
        ecrit("long.hdyn", d);
        Lancement l;
        l.arguments = {"table", "--document", chemin("long.hdyn")};
        if (json)
            l.arguments.push_back("--json");
        // -1 until measured. The callback runs after every read, but returns while standard output
        // is still empty and once the figure is taken.
        long pic_ko = -1;
        l.pendant = [&pic_ko](pid_t pid, const Resultat_commande& r) {
            if (pic_ko >= 0 || r.sortie.empty())
                return;
            // VmHWM is the process's peak resident memory in kB. stol skips the spaces after
            // "VmHWM:" and stops before " kB".
            std::ifstream etat("/proc/" + std::to_string(pid) + "/status");
            for (std::string ligne; std::getline(etat, ligne);)
                if (ligne.rfind("VmHWM:", 0) == 0)
                    pic_ko = std::stol(ligne.substr(6));
            ::kill(pid, SIGKILL);
        };
        // The run is killed on purpose once the figure is read, so its status is not checked.
        lance(l);
        return pic_ko;
    };
    for (const bool json : {false, true}) {
        const long court = memoire_aux_premieres_lignes(1, json);
        const long long_ = memoire_aux_premieres_lignes(30, json);
        // A figure of -1 means the run ended before its status file could be read, which would
        // make the comparison meaningless.
        ASSERT_GT(court, 0);
        // 15 * 1024 kB is the 15 MB a whole table built before writing would add.
        EXPECT_LT(long_, court + 15 * 1024) << (json ? "JSON" : "CSV") << ": " << court << " kB, then " << long_ << " kB";
    }
}

TEST(PageDeManuel, CelleQueLeLisezMoiIndiqueEstDatee)
{
    // The README's "man PATH" for simpv-calc, a path in the build folder
    // written build/, must show the version, not a placeholder.
    std::ifstream lisez_moi(SIMPV_SOURCES "/README.md");
    std::ostringstream texte;
    texte << lisez_moi.rdbuf();
    const std::string t = texte.str();
    // Finds the first "`man " in the README; the page's path runs from there to the next
    // backquote.
    const std::size_t debut = t.find("`man ");
    ASSERT_NE(debut, std::string::npos);
    std::string page = t.substr(debut + 5, t.find('`', debut + 1) - debut - 5);
    ASSERT_NE(page.find("simpv-calc.1"), std::string::npos) << page;
    // "build/" becomes the build folder: "build/x" keeps "/x" after substr(5), which is then
    // appended to SIMPV_CONSTRUCTION.
    if (page.rfind("build/", 0) == 0)
        page = SIMPV_CONSTRUCTION + page.substr(5);
    else
        page = SIMPV_SOURCES "/" + page;
    const std::string contenu = lit_fichier(page);
    ASSERT_FALSE(contenu.empty()) << page;
    // Any '@' left counts as a placeholder that was never replaced.
    EXPECT_EQ(contenu.find('@'), std::string::npos) << page;
    EXPECT_NE(contenu.find("\"simpv " SIMPV_VERSION "\""), std::string::npos) << page;
}

TEST_F(SimpvCalc, BarreDeProgressionSurUnTerminalSeulement)
{
    // Whether the bar shows depends on the machine's speed (the bar itself is
    // tested in-process): what may not depend on it is checked here.
    Lancement l;
    // Twelve months of search, long enough for the bar to have a chance to show.
    l.arguments = {"optimum", "--debut", "24-01-01T00", "--duree", "12m"};
    l.erreurs_sur_terminal = true;
    const Resultat_commande terminal = lance(l);
    ASSERT_EQ(terminal.statut, 0);
    // Nothing, or a bar erased once done: a carriage return over blanks.
    if (!terminal.erreurs.empty()) {
        EXPECT_NE(terminal.erreurs.find("simpv-calc: optimum ["), std::string::npos) << terminal.erreurs;
        EXPECT_EQ(terminal.erreurs.back(), '\r');
        // The last character other than a blank or carriage return must be the '%' of the last
        // drawing.
        EXPECT_EQ(terminal.erreurs.find_last_not_of(" \r"), terminal.erreurs.rfind('%'));
    }

    l.erreurs_sur_terminal = false;
    const Resultat_commande tube = lance(l);
    EXPECT_EQ(tube.statut, 0);
    EXPECT_EQ(tube.erreurs, "");
    // Standard output must not depend on where standard error goes.
    EXPECT_EQ(tube.sortie, terminal.sortie);
}

// Each declared setting is an option of every command, its help line and
// the manual's paragraph stating the declared bounds; the optimum's grid
// options state the grid's own limits. A value just past a bound is
// refused with the field's message.
TEST_F(SimpvCalc, OptionsDesReglagesDeclares)
{
    const std::string manuel = texte_du_manuel();
    ASSERT_FALSE(manuel.empty());
    for (const char* commande : {"table", "analemma", "energy", "optimum"}) {
        const std::string aide = lance({commande, "--help"}).sortie;
        for (const Declaration_reglage& d : DECLARATIONS_REGLAGES) {
            // Each help line is two spaces, the option, its value's name and a space, followed by
            // padding and the declared help text.
            const std::string debut = std::string("  ") + d.option + ' ' + d.valeur_option + ' ';
            const std::size_t ligne = aide.find(debut);
            ASSERT_NE(ligne, std::string::npos) << commande << ' ' << d.option;
            // The rest of that line up to its newline, padding removed, must equal aide_option's
            // text.
            const std::string reste = aide.substr(ligne + debut.size(), aide.find('\n', ligne) - ligne - debut.size());
            EXPECT_EQ(reste.substr(reste.find_first_not_of(' ')), aide_option(d)) << commande;
        }
    }
    for (const Declaration_reglage& d : DECLARATIONS_REGLAGES) {
        SCOPED_TRACE(d.option);
        // The bounds are searched for in roff form after a "(", as in "(\-90 to 90".
        EXPECT_NE(paragraphe_du_manuel(manuel, d.option).find("(" + en_roff(bornes_en_texte(d.minimum, d.maximum))),
                  std::string::npos);
        // One past the declared maximum must be refused, in French.
        const Resultat_commande r = lance({"table", d.option, std::to_string(d.maximum + 1), "--lang", "fr"});
        EXPECT_EQ(r.statut, 2);
        // The expected text comes from the declaration's own message, translated through message()
        // with code 0.
        EXPECT_EQ(r.erreurs, d.option + (": " + message([&] { throw Erreur_PV(d.message); }, 0)) + "\n");
    }

    // A default-constructed grid supplies the limits the help and manual must state.
    const Grille_orientations grille;
    const std::string aide = lance({"optimum", "--help"}).sortie;
    const struct
    {
        const char* option;
        Plage_degres limites;
    } plages[] = {{"--azimut-range", grille.azimuts}, {"--pendage-range", grille.pendages}};
    for (const auto& p : plages) {
        SCOPED_TRACE(p.option);
        const std::string premier = std::to_string(p.limites.premier), dernier = std::to_string(p.limites.dernier);
        // The help states the default range at the end of its line, as "(default first-last)".
        EXPECT_NE(aide.find("(default " + premier + '-' + dernier + ")\n"), std::string::npos);
        EXPECT_NE(paragraphe_du_manuel(manuel, p.option).find("(" + premier + " to " + dernier), std::string::npos);
        // One past the grid's last value is refused with status 2.
        EXPECT_EQ(lance({"optimum", p.option, premier + '-' + std::to_string(p.limites.dernier + 1)}).statut, 2);
    }
}
