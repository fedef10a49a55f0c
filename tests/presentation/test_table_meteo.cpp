// The production table under a weather file: its header and rows against
// the hourly references of the PVGIS and Sand Point samples, its energies
// against the monthly references (both computed independently with
// pvlib-python, see tests/meteo/echantillons/README.md) and against the
// weather bilans, the file's clock, the split by day and by month, the
// export against simpv-calc's own table and energies, an empty period.

#include "core/periode.h"
#include "meteo/bilan_meteo.h"
#include "meteo/echantillons_meteo.h"
#include "meteo/lecture_meteo.h"
#include "meteo/references.h"
#include "presentation/csv.h"
#include "presentation/table_meteo.h"
#include "presentation/taquets.h"
#include "presentation/utf8.h"
#include "settings/dictionnaire.h"
#include "support/lecture_csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwctype>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace echantillons;

namespace {

// The references' ΔT (their header lines).
constexpr double DELTA_T_REFERENCES = 67;

// A sample's model, the file read once a run.
Modele_meteo modele_de(const std::string& nom, const Options_meteo& options = {},
                       std::optional<double> delta_t = std::nullopt)
{
    static std::map<std::string, Fichier_meteo> lus;
    if (lus.count(nom) == 0)
        lus.emplace(nom, lit_fichier_meteo(std::string_view(texte(nom)), L"meteo.dat"));
    return Modele_meteo(lus.at(nom), options, delta_t);
}

// A 3 kWp panel: the 20 m² of a first start, 0.15 × 20 × 1000 W in
// polycrystalline cells.
Panneau_PV panneau(int azimut, int pendage, int nature = 0)
{
    Panneau_PV p;
    p.azimut = azimut;
    p.pendage = pendage;
    p.nature = nature;
    return p;
}
constexpr double KWC = 3;

// A date and hour read on the file's clock, as the GMT instant the table takes.
Date_PV sur_horloge(const Modele_meteo& modele, std::int32_t mois, std::int32_t jour, std::int32_t heure = 0)
{
    return Date_PV(0, heure, jour, mois, 23).vers_heure_gmt(modele.site());
}

const Date_duree_PV un_jour(0, 0, 1, 0, 0), trois_jours(0, 0, 3, 0, 0), un_an(0, 0, 0, 12, 0);
const Date_duree_PV une_heure(0, 1, 0, 0, 0);

std::vector<std::wstring> lignes(const std::wstring& texte)
{
    std::vector<std::wstring> l;
    std::wstringstream flux(texte);
    for (std::wstring ligne; std::getline(flux, ligne);)
        l.push_back(ligne);
    return l;
}

std::vector<std::wstring> colonnes(const std::wstring& ligne)
{
    std::vector<std::wstring> c;
    std::wstringstream flux(ligne);
    for (std::wstring colonne; std::getline(flux, colonne, L'\t');)
        c.push_back(colonne);
    return c;
}

// The numbers of a text, in their order ("81.2 %" gives 81.2).
std::vector<double> nombres(const std::wstring& texte)
{
    std::vector<double> n;
    for (std::size_t i = 0; i < texte.size();) {
        if (std::iswdigit(texte[i])) {
            std::size_t lus = 0;
            n.push_back(std::stod(texte.substr(i), &lus));
            i += lus;
        } else {
            ++i;
        }
    }
    return n;
}

// Printed to a tenth, from a reference of six decimals.
void compare_dixieme(double affiche, double reference, const std::string& quoi)
{
    EXPECT_NEAR(affiche, reference, 0.05 + 1e-4 * std::fabs(reference)) << quoi;
}

struct Echantillon_cas
{
    const std::string& nom;
    const char* references; // the ref_<name> prefix
    const wchar_t* horloge;
    // The reference's stamp of the file's hour h of the table: PVGIS stamps
    // the hour it starts, TMY3 the hour it ends.
    int decalage_estampille;
};
const Echantillon_cas ECHANTILLONS[] = {
    {PVGIS_CSV, "ref_pvgis_csv", L"UTC", 0},
    {TMY3, "ref_tmy3_sandpoint", L"UTC\u22129", 1},
};

// The hour of a reference stamp on 21 June, or -1 for another day:
// "20060621:1300" (PVGIS), "06/21/1996 13:00" (TMY3).
int heure_du_21_juin(const std::string& estampille)
{
    if (estampille.size() == 13 && estampille.substr(4, 4) == "0621")
        return std::stoi(estampille.substr(9, 2));
    if (estampille.size() == 16 && estampille.substr(0, 5) == "06/21")
        return std::stoi(estampille.substr(11, 2));
    return -1;
}

} // namespace

TEST(TableMeteo, LHorlogeDuFichier)
{
    const struct
    {
        std::int32_t heures, minutes;
        const wchar_t* attendu;
    } cas[] = {
        {0, 0, L"UTC"},
        {-9, 0, L"UTC\u22129"},
        {1, 0, L"UTC+1"},
        {5, 30, L"UTC+5:30"},
        {-3, -30, L"UTC\u22123:30"},
        {0, -30, L"UTC\u22120:30"},
        {13, 45, L"UTC+13:45"},
        {-12, 0, L"UTC\u221212"},
    };
    for (const auto& c : cas) {
        Site_PV site;
        site.decalage = c.heures;
        site.decalage_minutes = c.minutes;
        EXPECT_EQ(texte_horloge(site), c.attendu) << c.heures << ":" << c.minutes;
    }
}

// The hours of 21 June on each sample's clock, in both languages: the
// header with the clock, the units, then one row an hour whose GHI, plane
// irradiance and cell temperature are the references' (isotropic sky,
// 180°/35°); the curve is the AC power of the same rows.
TEST(TableMeteo, LesHeuresDu21JuinContreLesReferences)
{
    for (const Echantillon_cas& e : ECHANTILLONS) {
        Options_meteo o;
        o.transposition = Transposition::isotrope;
        const Modele_meteo modele = modele_de(e.nom, o, DELTA_T_REFERENCES);
        const Table_reference reference(std::string(e.references) + "_days.csv");
        for (std::int32_t langue : {0, 1}) {
            SCOPED_TRACE(e.nom + (langue == 0 ? " fr" : " en"));
            const Table_production t =
                table_meteo(sur_horloge(modele, 6, 21), un_jour, une_heure, modele, panneau(180, 35), langue);
            const std::vector<std::wstring> l = lignes(t.texte);
            ASSERT_GE(l.size(), LIGNES_ENTETE_METEO + 25);
            EXPECT_EQ(l[0], L"");
            EXPECT_EQ(l[1], (langue == 0 ? L"heure (" : L"hour (") + std::wstring(e.horloge) + L")\tGHI\tPOA\tTcel\tAC");
            EXPECT_EQ(l[2], L"\tW/m²\tW/m²\t°C\tW");
            // The hours of [start, end), as the energies count them.
            ASSERT_EQ(t.releve.taille(), 24u);
            EXPECT_EQ(l[LIGNES_ENTETE_METEO + 23].substr(0, 16), L"2023-06-21 23:00");
            std::size_t vues = 0;
            for (std::size_t r = 0; r < reference.lignes(); ++r) {
                const int heure = heure_du_21_juin(reference.texte(r, "stamp")) - e.decalage_estampille;
                if (heure < 0 || reference.texte(r, "model") != "isotropic" || reference.texte(r, "azimuth") != "180"
                    || reference.texte(r, "tilt") != "35")
                    continue;
                ++vues;
                const std::vector<std::wstring> c = colonnes(l[LIGNES_ENTETE_METEO + std::size_t(heure)]);
                ASSERT_EQ(c.size(), 5u);
                wchar_t date[32];
                std::swprintf(date, 32, L"2023-06-21 %02d:00", heure);
                EXPECT_EQ(c[0], date);
                // The light and the temperature to the unit toward zero.
                const double ghi = reference.nombre(r, "ghi"), poa = reference.nombre(r, "poa_global");
                EXPECT_EQ(std::stod(c[1]), std::trunc(ghi)) << heure;
                EXPECT_NEAR(std::stod(c[2]), poa, 1 + 1e-4 * poa) << heure;
                EXPECT_EQ(std::stod(c[3]), std::trunc(reference.nombre(r, "temp_cell"))) << heure;
                EXPECT_NEAR(std::stod(c[4]), t.puissances[std::size_t(heure)], 1) << heure;
            }
            EXPECT_EQ(vues, 24u);
            double max = 0;
            for (std::size_t i = 0; i < t.releve.taille(); ++i) {
                const double ac = t.releve.ligne(i)[t.releve.grandeurs.size() - 1];
                EXPECT_EQ(t.puissances[i], static_cast<float>(ac));
                max = std::max(max, ac);
            }
            EXPECT_GT(max, 0);
            EXPECT_EQ(t.puissance_max, max);
        }
    }
}

// The energy line's numbers: one decimal for the energies and the yield,
// the ratio as a percentage.
TEST(TableMeteo, LaLigneDEnergie)
{
    Bilan_meteo b;
    b.ac_kwh = 1234.56;
    b.dc_kwh = 1400.04;
    b.rendement_specifique_kwh_kwc = 411.52;
    b.ratio_performance = 0.81234;
    EXPECT_EQ(ligne_energie_meteo(b, 0), L"Production AC sur la période = 1234.6 kWh (DC 1400.0 kWh, 411.5 kWh/kWc, PR 81.2 %)");
    EXPECT_EQ(ligne_energie_meteo(b, 1), L"AC yield over this period = 1234.6 kWh (DC 1400.0 kWh, 411.5 kWh/kWp, PR 81.2 %)");
    EXPECT_EQ(ligne_energie_meteo(Bilan_meteo{}, 0),
              L"Production AC sur la période =    0.0 kWh (DC 0.0 kWh, 0.0 kWh/kWc, PR 0.0 %)");
}

// A year of each sample by month (Perez, 180°/35°, the default chain): the
// period's AC and DC energies, yield and ratio, and each month's AC energy,
// against the references' months; the export's energies are the bilans'.
TEST(TableMeteo, UneAnneeParMoisContreLesReferences)
{
    for (const Echantillon_cas& e : ECHANTILLONS) {
        const Modele_meteo modele = modele_de(e.nom, {}, DELTA_T_REFERENCES);
        const Table_reference reference(std::string(e.references) + "_monthly.csv");
        std::vector<double> ac_mois;
        double ac = 0, dc = 0, poa = 0;
        for (std::size_t r = 0; r < reference.lignes(); ++r)
            if (reference.texte(r, "model") == "perez" && reference.texte(r, "azimuth") == "180"
                && reference.texte(r, "tilt") == "35") {
                ac_mois.push_back(KWC * reference.nombre(r, "ac_kwh"));
                ac += KWC * reference.nombre(r, "ac_kwh");
                dc += KWC * reference.nombre(r, "dc_iam_kwh");
                poa += reference.nombre(r, "poa_kwh_m2");
            }
        ASSERT_EQ(ac_mois.size(), 12u);
        const Date_PV debut = sur_horloge(modele, 1, 1);
        const Bilans_meteo bilans = bilans_meteo(debut, un_an, modele, modele.site(), panneau(180, 35), Parts_bilan::mois);
        for (std::int32_t langue : {0, 1}) {
            SCOPED_TRACE(e.nom + (langue == 0 ? " fr" : " en"));
            const Table_production t = table_meteo(debut, un_an, une_heure, modele, panneau(180, 35), langue);
            EXPECT_EQ(t.releve.taille(), 8760u) << "the hours of [start, end): the file's rows";
            EXPECT_EQ(t.releve.grandeurs, modele.grandeurs());
            const std::vector<std::wstring> l = lignes(t.texte);
            ASSERT_EQ(l.size(), LIGNES_ENTETE_METEO + 8760 + 1 + 1 + 12);
            const std::wstring& energie = l[LIGNES_ENTETE_METEO + 8760];
            EXPECT_EQ(energie.find(langue == 0 ? L"Production AC sur la période = " : L"AC yield over this period = "), 0u);
            const std::vector<double> n = nombres(energie);
            ASSERT_EQ(n.size(), 4u);
            compare_dixieme(n[0], ac, "AC");
            compare_dixieme(n[1], dc, "DC");
            compare_dixieme(n[2], ac / KWC, "kWh/kWp");
            compare_dixieme(n[3], 100 * ac / KWC / poa, "PR");
            EXPECT_EQ(l[LIGNES_ENTETE_METEO + 8761], langue == 0 ? L"Production par mois" : L"Monthly production");
            ASSERT_EQ(t.releve.energies.size(), 12u);
            for (std::size_t m = 0; m < 12; ++m) {
                const std::vector<std::wstring> c = colonnes(l[LIGNES_ENTETE_METEO + 8762 + m]);
                ASSERT_EQ(c.size(), 3u);
                wchar_t mois[8];
                std::swprintf(mois, 8, L"m %2d", int(m + 1));
                EXPECT_EQ(c[0], mois);
                EXPECT_EQ(c[1], (langue == 0 ? L"a" : L"y") + std::wstring(L" 23"));
                compare_dixieme(nombres(c[2])[0], ac_mois[m], "month " + std::to_string(m + 1));
                const Energie_datee& part = t.releve.energies[m];
                EXPECT_EQ(part.mois, std::int32_t(m + 1));
                EXPECT_EQ(part.jour, 0);
                EXPECT_EQ(part.energie / 1000, bilans.parts[m].bilan.ac_kwh) << "the same sum, to the bit";
            }
        }
    }
}

// A year of each sample exported: the hour named on the file's clock, then
// the period's plane irradiation, DC and AC energies, yield and ratio, and
// each month's, against the references' months (Perez, 180°/35°, the
// default chain), at the export's full precision.
TEST(TableMeteo, LExportDUneAnneeContreLesReferences)
{
    const auto proche = [](const std::string& champ, double reference, const std::string& quoi) {
        EXPECT_NEAR(reel_csv(champ), reference, 1e-5 * std::fabs(reference) + 1e-5) << quoi;
    };
    for (const Echantillon_cas& e : ECHANTILLONS) {
        SCOPED_TRACE(e.nom);
        const Modele_meteo modele = modele_de(e.nom, {}, DELTA_T_REFERENCES);
        const Table_reference reference(std::string(e.references) + "_monthly.csv");
        std::vector<Bilan_meteo> mois;
        Bilan_meteo an;
        for (std::size_t r = 0; r < reference.lignes(); ++r)
            if (reference.texte(r, "model") == "perez" && reference.texte(r, "azimuth") == "180"
                && reference.texte(r, "tilt") == "35") {
                Bilan_meteo m;
                m.poa_kwh_m2 = reference.nombre(r, "poa_kwh_m2");
                m.dc_kwh = KWC * reference.nombre(r, "dc_iam_kwh");
                m.ac_kwh = KWC * reference.nombre(r, "ac_kwh");
                mois.push_back(m);
                an.poa_kwh_m2 += m.poa_kwh_m2;
                an.dc_kwh += m.dc_kwh;
                an.ac_kwh += m.ac_kwh;
            }
        ASSERT_EQ(mois.size(), 12u);
        const Table_production t = table_meteo(sur_horloge(modele, 1, 1), un_an, une_heure, modele, panneau(180, 35), 1);
        const std::vector<Enregistrement_csv> lu = lit_csv(texte_csv(t.releve, 1));
        // The header and the hours, a blank line, the period's header and
        // figures, a blank line, the months' header and twelve months.
        ASSERT_EQ(lu.size(), 1u + 8760 + 3 + 1 + 13);
        EXPECT_EQ(lu[0][3], "hour (" + vers_utf8(e.horloge) + ")");
        EXPECT_EQ(lu[8761], Enregistrement_csv{""});
        EXPECT_EQ(lu[8762], (Enregistrement_csv{"plane irradiation (kWh/m²)", "DC energy (kWh)",
                                                "specific yield (kWh/kWp)", "performance ratio", "AC energy (kWh)"}));
        const auto compare = [&](const Enregistrement_csv& l, std::size_t premier, const Bilan_meteo& b,
                                 const std::string& quoi) {
            ASSERT_EQ(l.size(), premier + 5) << quoi;
            proche(l[premier], b.poa_kwh_m2, quoi + " POA");
            proche(l[premier + 1], b.dc_kwh, quoi + " DC");
            proche(l[premier + 2], b.ac_kwh / KWC, quoi + " kWh/kWp");
            proche(l[premier + 3], b.ac_kwh / KWC / b.poa_kwh_m2, quoi + " PR");
            proche(l[premier + 4], b.ac_kwh, quoi + " AC");
        };
        compare(lu[8763], 0, an, "year");
        EXPECT_EQ(lu[8764], Enregistrement_csv{""});
        EXPECT_EQ(lu[8765][0], "year");
        EXPECT_EQ(lu[8765][1], "month");
        for (std::size_t m = 0; m < 12; ++m) {
            const Enregistrement_csv& l = lu[8766 + m];
            ASSERT_GE(l.size(), 2u);
            EXPECT_EQ(l[0], "23");
            EXPECT_EQ(l[1], std::to_string(m + 1));
            compare(l, 2, mois[m], "month " + std::to_string(m + 1));
        }
    }
}

// Three days of Sand Point by day, as the window splits a period of more
// than a day up to a month: a line a day of the file's clock, the days'
// energies those of the weather bilans.
TEST(TableMeteo, UnePeriodeParJour)
{
    const Modele_meteo modele = modele_de(TMY3, {}, DELTA_T_REFERENCES);
    const Date_PV debut = sur_horloge(modele, 6, 20, 6);
    const Bilans_meteo bilans =
        bilans_meteo(debut, trois_jours, modele, modele.site(), panneau(200, 25), Parts_bilan::jours);
    ASSERT_EQ(bilans.parts.size(), 4u) << "from 06:00 on the 20th to 06:00 on the 23rd";
    for (std::int32_t langue : {0, 1}) {
        const Table_production t = table_meteo(debut, trois_jours, une_heure, modele, panneau(200, 25), langue);
        const std::vector<std::wstring> l = lignes(t.texte);
        ASSERT_EQ(l.size(), LIGNES_ENTETE_METEO + 72 + 1 + 1 + 4);
        EXPECT_EQ(l[LIGNES_ENTETE_METEO].substr(0, 16), L"2023-06-20 06:00");
        EXPECT_EQ(l[LIGNES_ENTETE_METEO + 73], langue == 0 ? L"Production par jour" : L"Daily production");
        ASSERT_EQ(t.releve.energies.size(), 4u);
        for (std::size_t j = 0; j < 4; ++j) {
            const Part_bilan_meteo& b = bilans.parts[j];
            const std::vector<std::wstring> c = colonnes(l[LIGNES_ENTETE_METEO + 74 + j]);
            ASSERT_EQ(c.size(), 4u);
            EXPECT_EQ(c[0], (langue == 0 ? L"j " : L"d ") + std::to_wstring(20 + j));
            compare_dixieme(nombres(c[3])[0], b.bilan.ac_kwh, "day " + std::to_string(20 + j));
            EXPECT_EQ(t.releve.energies[j].jour, b.jour);
            EXPECT_EQ(t.releve.energies[j].energie / 1000, b.bilan.ac_kwh);
        }
    }
}

// Every text of the table, its header, rows and energies by day or month,
// fits in its column of the results area's tab stops, in both languages:
// the stops are set once for every kind of line the area shows.
TEST(TableMeteo, ChaqueTexteTientDansSaColonne)
{
    const std::vector<std::int32_t> largeurs = largeurs_colonnes_resultats();
    for (const Echantillon_cas& e : ECHANTILLONS) {
        const Modele_meteo modele = modele_de(e.nom);
        for (const Date_PV& duree : {trois_jours, Date_duree_PV(0, 0, 10, 1, 0)})
            for (std::int32_t langue : {0, 1}) {
                const Table_production t =
                    table_meteo(sur_horloge(modele, 6, 25), duree, une_heure, modele, panneau(180, 35), langue);
                for (const std::wstring& ligne : lignes(t.texte)) {
                    const std::vector<std::wstring> c = colonnes(ligne);
                    // The last text of a line needs no stop after it.
                    for (std::size_t k = 0; k + 1 < c.size(); ++k) {
                        ASSERT_LT(k, largeurs.size());
                        EXPECT_LE(std::int32_t(c[k].size()), largeurs[k]) << k << " " << e.nom;
                    }
                }
            }
    }
}

// Nothing to measure: an increment of 0 gives no row, nor does a length of
// 0 (no hour lies in [start, start)); the energy line stays, at 0.
TEST(TableMeteo, UnePeriodeVide)
{
    const Modele_meteo modele = modele_de(TMY3);
    const Date_PV debut = sur_horloge(modele, 6, 21, 12);
    const struct
    {
        const char* nom;
        Date_PV duree, increment;
        std::size_t lignes;
        bool energie; // some hour of the period is lit
    } cas[] = {
        {"increment 0", un_jour, Date_duree_PV(0, 0, 0, 0, 0), 0, true},
        {"length 0", Date_duree_PV(0, 0, 0, 0, 0), une_heure, 0, false},
    };
    for (const auto& c : cas) {
        const Table_production t = table_meteo(debut, c.duree, c.increment, modele, panneau(180, 35), 1);
        EXPECT_EQ(t.releve.taille(), c.lignes) << c.nom;
        EXPECT_EQ(t.puissances.size(), c.lignes) << c.nom;
        EXPECT_TRUE(t.releve.energies.empty()) << c.nom;
        const std::vector<std::wstring> l = lignes(t.texte);
        ASSERT_EQ(l.size(), LIGNES_ENTETE_METEO + c.lignes + 1) << c.nom;
        EXPECT_EQ(t.puissance_max, -1) << c.nom;
        if (c.energie) {
            // The energy counts every hour of the day, whatever the increment.
            EXPECT_EQ(l.back().find(L"AC yield over this period = "), 0u) << c.nom;
            EXPECT_GT(nombres(l.back())[0], 0) << c.nom;
        } else {
            EXPECT_EQ(l.back(), L"AC yield over this period =    0.0 kWh (DC 0.0 kWh, 0.0 kWh/kWp, PR 0.0 %)") << c.nom;
        }
    }
}

#ifdef SIMPV_CALC
namespace {

// simpv-calc's standard output for the arguments.
std::string simpv_calc(const std::string& arguments)
{
    std::string sortie;
    FILE* f = popen((std::string(SIMPV_CALC) + " " + arguments).c_str(), "r");
    if (!f)
        return sortie;
    char tampon[1 << 12];
    for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;)
        sortie.append(tampon, n);
    EXPECT_EQ(pclose(f), 0) << arguments;
    return sortie;
}

// The last field of each row after the header.
std::vector<std::string> derniers_champs(const std::string& csv)
{
    std::vector<std::string> champs;
    std::istringstream flux(csv);
    std::string ligne;
    std::getline(flux, ligne);
    while (std::getline(flux, ligne))
        champs.push_back(ligne.substr(ligne.rfind(',') + 1));
    return champs;
}

} // namespace

// The export of the table is simpv-calc's table for the same settings,
// byte for byte, but for the hour's title, which names the file's clock
// (simpv-calc's keeps the plain "heure"); then, each after a blank line,
// simpv-calc's energy of the period and its energies by day, as its energy
// command writes them.
TEST(TableMeteo, LExportEstCeluiDeSimpvCalc)
{
    const Modele_meteo modele = modele_de(TMY3);
    const std::string reglages = " --meteo " + chemin_echantillon(TMY3) +
                                 " --debut 23-03-01T05 --duree 3j --azimut 200 --pendage 25 --surface 20 --nature 1"
                                 " --lang fr";
    const Panneau_PV p = panneau(200, 25, 1);
    const Table_production t =
        table_meteo(sur_horloge(modele, 3, 1, 5), trois_jours, Date_duree_PV(0, 2, 0, 0, 0), modele, p, 0);
    const std::string csv = texte_csv(t.releve, 0);

    std::string table = simpv_calc("table --increment 2h" + reglages);
    const std::string heure = "année,mois,jour,heure,";
    ASSERT_EQ(table.rfind(heure, 0), 0u);
    table.replace(heure.size() - 1, 0, " (UTC\u22129)");
    const std::string energie = simpv_calc("energy" + reglages);
    const std::string par_jour = simpv_calc("energy --by day" + reglages);
    EXPECT_EQ(std::count(par_jour.begin(), par_jour.end(), '\n'), 1 + 4);
    EXPECT_EQ(csv, table + "\r\n" + energie + "\r\n" + par_jour);
}
#endif
