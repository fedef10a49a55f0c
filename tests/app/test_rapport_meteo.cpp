// Rapport and Exporter... under a weather file chosen in the Météo...
// dialog: the window's table, energies and bars against simpv-calc run on
// the same settings, and against the reference year of the PVGIS sample;
// the export parsed back.

#include "support/document_pvgis.h"
#include "support/fenetre_de_test.h"
#include "support/lecture_csv.h"
#include "cli/lance_commande.h"

#include "app/dialogue_meteo.h"
#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "charts/graphique.h"
#include "settings/document_pv.h"

#include <nlohmann/json.hpp>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <cmath>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path PVGIS_CSV = fs::path(SIMPV_ECHANTILLONS) / "pvgis_tmy_45.000_8.000_2005_2023.csv";

// The AC energy per kWp of each month of the PVGIS sample, South, tilted
// 35°, Perez, the chain's defaults: ref_pvgis_csv_monthly.csv
// (pvlib-python), its last column.
const double AC_KWH_KWC_PVGIS[12] = {72.096436,  83.101034,  122.949471, 102.926511, 115.462132, 153.893275,
                                     149.584601, 143.295029, 127.722706, 100.086506, 87.325795,  76.972669};
// 20 m² of polycrystalline cells, 15 % efficient.
constexpr double PUISSANCE_NOMINALE_KW = 3;

// The user in the dialog: a weather file (the clear sky when empty), an
// albedo and a transposition (0 Perez, 1 Hay-Davies, 2 isotropic; as shown
// when empty or -1), then OK.
class Choisit_meteo : public wxExpectModalBase<Dialogue_meteo>
{
public:
    Choisit_meteo(fs::path fichier, std::string albedo, int transposition)
        : fichier_(std::move(fichier)), albedo_(std::move(albedo)), transposition_(transposition)
    {
    }

protected:
    int OnInvoked(Dialogue_meteo* d) const override
    {
        if (fichier_.empty()) {
            d->choix_ciel_clair->SetValue(true);
        } else {
            d->choix_fichier->SetValue(true);
            d->champ_fichier->SetValue(wxString::FromUTF8(fichier_.u8string().c_str()));
        }
        if (!albedo_.empty())
            d->champs_reels[0]->SetValue(albedo_);
        if (transposition_ >= 0)
            d->choix_transposition->SetSelection(transposition_);
        wxCommandEvent clic(wxEVT_BUTTON, wxID_OK);
        clic.SetEventObject(d->FindWindow(wxID_OK));
        d->FindWindow(wxID_OK)->ProcessWindowEvent(clic);
        return d->GetReturnCode();
    }

private:
    fs::path fichier_;
    std::string albedo_;
    int transposition_;
};

// The same panel, site and period as simpv-calc's options: the PVGIS site
// (45° N, 8° E, on UTC), South, tilted 35°, 20 m² polycrystalline, hourly
// from 00:00 on the start's day of 2023.
const std::vector<std::string> REGLAGES_CALC = {"--latitude", "45",  "--longitude", "-8", "--decalage", "0",
                                                "--azimut",   "180", "--pendage",   "35", "--surface",  "20",
                                                "--nature",   "0",   "--increment", "1h"};

// simpv-calc on the PVGIS sample with those settings; debut "23-01-01T00".
Resultat_commande calc(std::vector<std::string> arguments, const std::string& debut = "23-01-01T00")
{
    arguments.insert(arguments.begin() + 1, {"--meteo", PVGIS_CSV.string(), "--debut", debut});
    arguments.insert(arguments.end(), REGLAGES_CALC.begin(), REGLAGES_CALC.end());
    Lancement l;
    l.arguments = std::move(arguments);
    const Resultat_commande r = lance(l);
    EXPECT_EQ(r.statut, 0) << r.erreurs;
    return r;
}

// The lines of a text.
std::vector<std::wstring> lignes(const std::wstring& texte)
{
    std::vector<std::wstring> l(1);
    for (const wchar_t c : texte)
        if (c == L'\n')
            l.emplace_back();
        else
            l.back() += c;
    return l;
}

// The numbers after a line's prefix, read in the C locale.
std::vector<double> nombres_apres(const std::wstring& ligne, const std::wstring& prefixe)
{
    std::vector<double> n;
    std::wstring reste = ligne.substr(prefixe.size());
    for (wchar_t& c : reste)
        if (!(std::iswdigit(c) || c == L'.' || c == L'-'))
            c = L' ';
    const wchar_t* p = reste.c_str();
    wchar_t* fin = nullptr;
    for (double v = std::wcstod(p, &fin); fin != p; v = std::wcstod(p, &fin)) {
        n.push_back(v);
        p = fin;
    }
    return n;
}

std::string contenu(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

wxColour pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

struct RapportMeteo : FenetreDeTest
{
    void choisit(const std::string& albedo = "", int transposition = -1)
    {
        wxTEST_DIALOG(commande(ID_METEO), Choisit_meteo(PVGIS_CSV, albedo, transposition));
        ASSERT_TRUE(fenetre->meteo());
    }

    bool exportable()
    {
        peint();
        return fenetre->GetMenuBar()->IsEnabled(ID_EXPORTER);
    }
};

} // namespace

// A year in each language, with the chain's defaults and with other
// options: the header on the file's clock, a row against simpv-calc's
// table, the energy line and the twelve months against simpv-calc's energy,
// the months of the defaults against the reference year, and the bars.
TEST_F(RapportMeteo, LAnneeCommeLaDonneSimpvCalc)
{
    const struct
    {
        std::int32_t langue;
        const char* albedo;
        int transposition;
        std::vector<std::string> options; // simpv-calc's for the same
        bool defauts;
        std::wstring entete, energie, mois;
        const char* langue_calc;
    } cas[] = {
        {0, "", -1, {}, true, L"heure (UTC)\t", L"Production AC sur la période = ", L"Production par mois", "fr"},
        {1, "0.4", 1, {"--albedo", "0.4", "--transposition", "hay-davies"}, false, L"hour (UTC)\t",
         L"AC yield over this period = ", L"Monthly production", "en"},
    };
    regle_document_pvgis(Date_duree_PV(0, 0, 0, 12, 0));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue_calc);
        langue_courante = c.langue;
        choisit(c.albedo, c.transposition);
        fenetre->zone_resultats->ChangeValue("");
        commande(ID_RAPPORT);
        const std::vector<std::wstring> zone = lignes(fenetre->zone_resultats->GetValue().ToStdWstring());

        std::vector<std::string> energie = {"energy", "--duree", "12m", "--by", "month", "--json"};
        energie.insert(energie.end(), c.options.begin(), c.options.end());
        const json attendu = json::parse(calc(energie).sortie);
        std::vector<std::string> table = {"table", "--duree", "1j", "--lang", c.langue_calc};
        table.insert(table.end(), c.options.begin(), c.options.end());
        const std::vector<Enregistrement_csv> heures = lit_csv(calc(table).sortie);
        ASSERT_EQ(heures.size(), 25u);

        // The header names the file's clock; its units line follows.
        const auto entete = std::find_if(zone.begin(), zone.end(),
                                         [&](const std::wstring& l) { return l.rfind(c.entete, 0) == 0; });
        ASSERT_NE(entete, zone.end());
        ASSERT_NE(entete + 1, zone.end());
        EXPECT_EQ(entete[1], L"\tW/m²\tW/m²\t°C\tW");
        // Noon on 1 January: GHI, plane irradiance, cell temperature, AC power
        // (simpv-calc's columns 5, 13, 14, 16), in whole units.
        const auto midi = std::find_if(zone.begin(), zone.end(),
                                       [](const std::wstring& l) { return l.rfind(L"2023-01-01 12:00\t", 0) == 0; });
        ASSERT_NE(midi, zone.end());
        const std::vector<double> vus = nombres_apres(*midi, L"2023-01-01 12:00\t");
        ASSERT_EQ(vus.size(), 4u);
        const Enregistrement_csv& h = heures[13];
        ASSERT_EQ(h[3], "12");
        EXPECT_NEAR(vus[0], reel_csv(h[5]), 1);
        EXPECT_NEAR(vus[1], reel_csv(h[13]), 1);
        EXPECT_EQ(vus[2], std::trunc(reel_csv(h[14])));
        EXPECT_NEAR(vus[3], reel_csv(h[16]), 1);

        // The energy line: AC, DC, kWh/kWp, PR in %.
        const auto ligne_energie = std::find_if(zone.begin(), zone.end(),
                                                [&](const std::wstring& l) { return l.rfind(c.energie, 0) == 0; });
        ASSERT_NE(ligne_energie, zone.end());
        const std::vector<double> e = nombres_apres(*ligne_energie, c.energie);
        ASSERT_EQ(e.size(), 4u) << ligne_energie->c_str();
        EXPECT_NEAR(e[0], attendu["ac_kwh"].get<double>(), 0.051);
        EXPECT_NEAR(e[1], attendu["dc_kwh"].get<double>(), 0.051);
        EXPECT_NEAR(e[2], attendu["yield_kwh_kwp"].get<double>(), 0.051);
        EXPECT_NEAR(e[3], 100 * attendu["performance_ratio"].get<double>(), 0.051);

        // Then the title of the split and a line a month: "m  1\ta 23\t  93.4 kWh".
        ASSERT_EQ(ligne_energie + 14, zone.end());
        EXPECT_EQ(ligne_energie[1], c.mois);
        ASSERT_EQ(attendu["parts"].size(), 12u);
        const std::vector<Tenergie_mois>& barres = fenetre->graphique->donne_energies_barres();
        ASSERT_EQ(barres.size(), 12u);
        for (int m = 0; m < 12; ++m) {
            SCOPED_TRACE(m + 1);
            const std::vector<double> v = nombres_apres(ligne_energie[2 + m], L"m");
            ASSERT_EQ(v.size(), 3u);
            EXPECT_EQ(v[0], m + 1);
            EXPECT_EQ(v[1], 23);
            const double ac = attendu["parts"][m]["ac_kwh"].get<double>();
            EXPECT_NEAR(v[2], ac, 0.051);
            EXPECT_NEAR(barres[m].kwh, ac, 1e-9 * ac);
            if (c.defauts) {
                EXPECT_NEAR(v[2], AC_KWH_KWC_PVGIS[m] * PUISSANCE_NOMINALE_KW, 0.051 + 1e-4 * v[2]);
            }
        }
    }
}

// The weather year's bars at several sizes: each as long as its month's
// energy says against the longest, June's, in the bars' colour to its last
// column and not beyond.
TEST_F(RapportMeteo, LesBarresDesMoisOuLeursValeursLeDisent)
{
    regle_document_pvgis(Date_duree_PV(0, 0, 0, 12, 0));
    choisit();
    commande(ID_RAPPORT);
    Tgraphique* g = fenetre->graphique;
    const std::vector<Tenergie_mois> energies = g->donne_energies_barres();
    ASSERT_EQ(energies.size(), 12u);
    for (const wxSize taille : {wxSize(300, 300), wxSize(700, 400), wxSize(400, 700), wxSize(1600, 1000)}) {
        SCOPED_TRACE(testing::Message() << taille.x << "x" << taille.y);
        wxBitmap image(taille.x, taille.y, 24);
        {
            wxMemoryDC dc(image);
            g->dessine(dc, 1.0f);
        }
        const wxImage vue = image.ConvertToImage();
        ASSERT_TRUE(g->donne_barres());
        const Tbarres& b = *g->donne_barres();
        ASSERT_EQ(b.barres.size(), 12u);
        // June is the largest month of the reference year.
        const int juin = b.barres[5].rectangle.w;
        for (std::size_t i = 0; i < 12; ++i) {
            SCOPED_TRACE(i + 1);
            const Tboite& r = b.barres[i].rectangle;
            EXPECT_NEAR(r.w, juin * energies[i].kwh / energies[5].kwh, 0.5);
            const int milieu = r.y + r.h / 2;
            EXPECT_EQ(pixel(vue, r.x + r.w - 1, milieu), g->couleur_barres);
            EXPECT_NE(pixel(vue, r.x + r.w, milieu), g->couleur_barres);
            ASSERT_TRUE(b.barres[i].valeur);
            EXPECT_EQ(b.barres[i].valeur->texte, wxString::Format("%.1f", energies[i].kwh).ToStdWstring());
        }
    }
}

// A first start's increment of 0 under a weather file: the file's hour, the
// same table, energies and chart as an increment of one hour.
TEST_F(RapportMeteo, UnIncrementNulPrendLHeureDuFichier)
{
    regle_document_pvgis(Date_duree_PV(0, 0, 2, 0, 0), 6, 21);
    choisit();
    commande(ID_RAPPORT);
    // The table from its header on: the summary above names the increment.
    const auto table = [this] {
        const wxString zone = fenetre->zone_resultats->GetValue();
        return zone.Mid(std::size_t(std::max(zone.Find(L"heure (UTC)"), 0)));
    };
    const wxString horaire = table();
    ASSERT_TRUE(horaire.StartsWith(L"heure (UTC)"));
    ASSERT_GT(lignes(horaire.ToStdWstring()).size(), 48u);

    document_courant.increment = Date_duree_PV();
    fenetre->zone_resultats->ChangeValue("");
    commande(ID_RAPPORT);
    EXPECT_EQ(table(), horaire);
}

// Exporter... after a weather Rapport: every quantity of simpv-calc's
// table at full precision, the hour named on the file's clock; then the
// period's figures and the months' as simpv-calc's energy gives them;
// greyed once the weather is another, the table gone with it.
TEST_F(RapportMeteo, LExportRelitLesColonnesMeteoEtLesEnergies)
{
    // Two months from 20 January: the energies of January, February and March.
    regle_document_pvgis(Date_duree_PV(0, 0, 0, 2, 0), 1, 20);
    choisit();
    commande(ID_RAPPORT);
    ASSERT_TRUE(exportable());
    const fs::path chemin = prefixe / "meteo.csv";
    wxTEST_DIALOG(commande(ID_EXPORTER), Choix_de_fichier(chemin));
    const std::vector<Enregistrement_csv> lu = lit_csv(contenu(chemin));

    const std::vector<Enregistrement_csv> table =
        lit_csv(calc({"table", "--duree", "2m", "--lang", "fr"}, "23-01-20T00").sortie);
    const json energie = json::parse(calc({"energy", "--duree", "2m", "--by", "month", "--json"}, "23-01-20T00").sortie);
    // The header and 1416 hours (59 days), the blank line, the period's
    // header and figures, the blank line, the months' header and three months.
    ASSERT_EQ(table.size(), 1u + 1416);
    ASSERT_EQ(lu.size(), table.size() + 3 + 1 + 4);
    // Every column of the weather chain, as simpv-calc names them, the
    // hour's with the file's clock (simpv-calc's says "heure" alone).
    Enregistrement_csv entete = table[0];
    ASSERT_EQ(entete[3], "heure");
    entete[3] = "heure (UTC)";
    EXPECT_EQ(lu[0], entete);
    EXPECT_EQ(lu[0].size(), 17u);
    EXPECT_EQ(lu[0][16], "puissance AC (W)");
    for (std::size_t i = 1; i < table.size(); ++i)
        ASSERT_EQ(lu[i], table[i]) << "ligne " << i;
    const std::size_t n = table.size();
    const std::vector<std::string> colonnes = {"irradiation du plan (kWh/m²)", "énergie DC (kWh)",
                                               "productible (kWh/kWc)", "ratio de performance", "énergie AC (kWh)"};
    const std::vector<const char*> cles = {"poa_kwh_m2", "dc_kwh", "yield_kwh_kwp", "performance_ratio", "ac_kwh"};
    const auto compare = [&](const Enregistrement_csv& l, std::size_t premier, const json& attendu) {
        ASSERT_EQ(l.size(), premier + cles.size());
        for (std::size_t k = 0; k < cles.size(); ++k) {
            const double v = attendu[cles[k]].get<double>();
            EXPECT_NEAR(reel_csv(l[premier + k]), v, 1e-12 * std::fabs(v)) << cles[k];
        }
    };
    EXPECT_EQ(lu[n], Enregistrement_csv{""});
    EXPECT_EQ(lu[n + 1], Enregistrement_csv(colonnes.begin(), colonnes.end()));
    compare(lu[n + 2], 0, energie);
    EXPECT_EQ(lu[n + 3], Enregistrement_csv{""});
    Enregistrement_csv entete_mois{"année", "mois"};
    entete_mois.insert(entete_mois.end(), colonnes.begin(), colonnes.end());
    EXPECT_EQ(lu[n + 4], entete_mois);
    for (std::size_t m = 0; m < 3; ++m) {
        SCOPED_TRACE(m + 1);
        const Enregistrement_csv& l = lu[n + 5 + m];
        ASSERT_GE(l.size(), 2u);
        EXPECT_EQ(l[0], "23");
        EXPECT_EQ(l[1], std::to_string(m + 1));
        compare(l, 2, energie["parts"][m]);
    }

    // Other weather settings, or the clear sky: not the table's any more;
    // the table is gone, and back to the same settings it stays so.
    const std::optional<double> albedo = document_courant.meteo.albedo;
    document_courant.meteo.albedo = 0.5;
    EXPECT_FALSE(exportable());
    document_courant.meteo.albedo = albedo;
    EXPECT_FALSE(exportable());
    commande(ID_RAPPORT);
    EXPECT_TRUE(exportable());
    // The same settings read again: the file may have changed meanwhile.
    choisit();
    EXPECT_FALSE(exportable());
    commande(ID_RAPPORT);
    EXPECT_TRUE(exportable());
    wxTEST_DIALOG(commande(ID_METEO), Choisit_meteo({}, "", -1));
    EXPECT_FALSE(fenetre->meteo());
    EXPECT_FALSE(document_courant.meteo.fichier);
    EXPECT_FALSE(exportable());
    // The Sun's positions do not depend on the weather.
    commande(ID_POSITIONS);
    choisit();
    EXPECT_TRUE(exportable());
}
