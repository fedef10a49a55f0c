// Orientation optimale... against simpv-calc optimum run as a user runs it
// on the same settings, under the clear sky and under the PVGIS sample
// chosen in the Météo... dialog: the best orientation, both energies, the
// document's share and every percentage of the map (from --grille).

#include "support/dialogue_meteo_scripte.h"
#include "support/dialogue_optimum_scripte.h"
#include "support/document_pvgis.h"
#include "support/fenetre_de_test.h"
#include "cli/lance_commande.h"

#include "app/dialogue_optimum.h"
#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "settings/document_pv.h"

#include <nlohmann/json.hpp>

#include <wx/stattext.h>
#include <wx/testing.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The same sample file is chosen in the dialog and passed to simpv-calc with --meteo, and the
// dialog's model line must show exactly this path.
const fs::path PVGIS_CSV = fs::path(SIMPV_ECHANTILLONS) / "pvgis_tmy_45.000_8.000_2005_2023.csv";

// The PVGIS site on UTC, South, tilted 35°, 20 m² polycrystalline, a week
// of June 2023: the document, and simpv-calc's options for the same.
void regle_document()
{
    // Called again at the start of each case, so both cases begin from the same document whatever
    // the previous case left.
    regle_document_pvgis(Date_duree_PV(0, 0, 7, 0, 0), 6, 1);
}
// These options must describe the same site, panel and period as regle_document. --grille adds the
// orientations array that the map is checked against, and --json makes the output parseable.
const std::vector<std::string> REGLAGES_CALC = {
    "optimum", "--grille",   "--json", "--latitude", "45", "--longitude", "-8", "--decalage",
    "0",       "--azimut",   "180",    "--pendage",  "35", "--surface",   "20", "--nature",
    "0",       "--debut",    "23-06-01T00", "--duree", "7j"};

// A number as the dialog should show it: one decimal, the language's sign.
std::wstring une_decimale(double valeur, std::int32_t langue)
{
    // Fixed notation with one decimal, then for language 0 each point becomes a comma: 1234.56
    // gives "1234.6", shown in French as "1234,6".
    std::ostringstream o;
    o << std::fixed << std::setprecision(1) << valeur;
    std::string s = o.str();
    if (langue == 0)
        for (char& c : s)
            if (c == '.')
                c = ',';
    // Widening char by char is enough here, since the text holds only digits, a sign and a point
    // or comma.
    return std::wstring(s.begin(), s.end());
}

void attend_relatif(double valeur, double attendu, double relatif, const std::string& quoi)
{
    // The tolerance scales with the expected value, so an expected 0 demands exact equality.
    EXPECT_LE(std::fabs(valeur - attendu), relatif * std::fabs(attendu)) << quoi << ": " << valeur << " vs " << attendu;
}

std::wstring texte(const wxWindow* w) { return w->GetLabel().ToStdWstring(); }

using OptimumCommeSimpvCalc = FenetreDeTest;

} // namespace

TEST_F(OptimumCommeSimpvCalc, SousLeCielClairEtSousUnFichierMeteo)
{
    const struct
    {
        bool meteo;
        std::int32_t langue;
        const wchar_t* energie;
        std::wstring modele;
    } cas[] = {
        {false, 0, L"Énergie (kWh)", L"Ciel clair (modèle du programme)"},
        {true, 1, L"AC energy (kWh)", L"Weather file: " + PVGIS_CSV.wstring()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.meteo);
        regle_document();
        // The language is set before the dialog opens, so the labels and the decimal sign follow
        // it.
        commande(c.langue == 0 ? ID_FRANCAIS : ID_ENGLISH);
        std::vector<std::string> arguments = REGLAGES_CALC;
        if (c.meteo) {
            wxTEST_DIALOG(commande(ID_METEO), Dialogue_scripte([](Dialogue_meteo& d) {
                              choisit_fichier(d, PVGIS_CSV);
                              valide(d);
                              return d.GetReturnCode();
                          }));
            ASSERT_TRUE(fenetre->meteo());
            // simpv-calc gets the weather file only in the case where the dialog chose it, so both
            // sides compute under the same sky.
            arguments.insert(arguments.end(), {"--meteo", PVGIS_CSV.string()});
        }
        Lancement l;
        l.arguments = arguments;
        const Resultat_commande r = lance(l);
        // A failed run stops the case here, before json::parse could throw on empty or error
        // output.
        ASSERT_EQ(r.statut, 0) << r.erreurs;
        const json j = json::parse(r.sortie);
        const double meilleure_kwh = j["optimum"]["energy_kwh"];
        const double document_kwh = j["document"]["energy_kwh"];

        // This flag proves the scripted dialog actually opened, since the checks inside it run
        // only then.
        bool vu = false;
        wxTEST_DIALOG(commande(ID_OPTIMUM), Dialogue_optimum_scripte([&](Dialogue_optimum& d) {
                          vu = true;
                          const Carte_orientations& carte = d.carte();
                          EXPECT_EQ(carte.meilleure.azimut, j["optimum"]["azimut"]);
                          EXPECT_EQ(carte.meilleure.pendage, j["optimum"]["pendage"]);
                          // The map holds energies in Wh and simpv-calc reports kWh, hence the
                          // division by 1000. The optimum is held to 1e-12, the document's energy
                          // only to 1e-9.
                          attend_relatif(carte.meilleure.energie / 1000, meilleure_kwh, 1e-12, "optimum");
                          attend_relatif(carte.document.energie / 1000, document_kwh, 1e-9, "document");
                          EXPECT_EQ(texte(d.texte_modele), c.modele);
                          // Rows are the header, the best orientation and the document; column 3
                          // is the energy and column 4 the document's share of the best.
                          EXPECT_EQ(texte(d.cellules[0][3]), c.energie);
                          EXPECT_EQ(texte(d.cellules[1][3]), une_decimale(meilleure_kwh, c.langue));
                          EXPECT_EQ(texte(d.cellules[2][3]), une_decimale(document_kwh, c.langue));
                          EXPECT_EQ(texte(d.cellules[2][4]), une_decimale(100 * document_kwh / meilleure_kwh, c.langue) +
                                                                 (c.langue == 0 ? L" %" : L"%"));
                          const json& orientations = j["orientations"];
                          EXPECT_EQ(carte.pourcentages.size(), orientations.size());
                          // The loop is bounded by both sizes, so a size mismatch already reported
                          // above cannot index past either. It stops at the first wrong percentage
                          // to keep the report short.
                          for (std::size_t i = 0; i < orientations.size() && i < carte.pourcentages.size(); ++i) {
                              const double attendu = 100 * orientations[i]["energy_kwh"].get<double>() / meilleure_kwh;
                              if (std::fabs(carte.pourcentages[i] - attendu) > 1e-9 * attendu) {
                                  ADD_FAILURE() << "orientation " << orientations[i] << ": " << carte.pourcentages[i];
                                  break;
                              }
                          }
                          // Cancel closes the dialog without touching the document, so the next
                          // case starts clean.
                          return wxID_CANCEL;
                      }));
        EXPECT_TRUE(vu);
    }
}
