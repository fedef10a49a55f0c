// The weather model through the program's calendar: the monthly references
// of the four samples (ref_*_monthly.csv, computed independently with
// pvlib-python as weather-model.md describes) through the model's walk, the
// twins alike to the bit, the readers' self-check, which row and which Sun
// an instant gets, and the quick search for the best orientation against
// production_periode.

#include "core/optimum.h"
#include "core/periode.h"
#include "echantillons_meteo.h"
#include "meteo/bilan_meteo.h"
#include "meteo/lecture_meteo.h"
#include "meteo/modele_meteo.h"
#include "meteo/references.h"
#include "meteo/spa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

using namespace echantillons;

namespace {

// The references' ΔT (their header lines).
constexpr double DELTA_T_REFERENCES = 67;

const Fichier_meteo& fichier(const std::string& nom)
{
    static std::map<std::string, Fichier_meteo> lus;
    auto it = lus.find(nom);
    if (it == lus.end())
        it = lus.emplace(nom, lit_fichier_meteo(std::string_view(texte(nom)), L"meteo.dat")).first;
    return it->second;
}

// A 3 kWp panel (20 m² polycrystalline: 0.15 × 20 × 1000 W, -0.004 /°C,
// the references' coefficient).
Panneau_PV panneau(int azimut, int pendage)
{
    Panneau_PV p;
    p.azimut = azimut;
    p.pendage = pendage;
    p.surface = 20;
    p.nature = 0;
    return p;
}
constexpr double KWC = 3;

// A legal date on the file's clock to GMT.
Date_PV gmt(const Date_PV& legal, const Site_PV& site) { return legal.vers_heure_gmt(site); }

const Date_duree_PV un_an(0, 0, 0, 12, 0);

Transposition transposition(const std::string& nom)
{
    return nom == "perez" ? Transposition::perez : Transposition::isotrope;
}

// 0.01 %, and the references' six decimals.
void compare(double calcule, double reference, const char* quoi)
{
    EXPECT_NEAR(calcule, reference, 1e-4 * std::fabs(reference) + 5e-7) << quoi;
}

} // namespace

class MensuelsReference : public testing::TestWithParam<std::pair<const char*, const char*>>
{
};

// Each month of year 23 on the file's clock, from the walk that splits a
// year by month: 4 planes × 2 skies × 12 months, without the modifier (the
// references' dc_kwh) and with it (dc_iam_kwh, ac_kwh).
TEST_P(MensuelsReference, ChaqueMoisAUnDixMilliemePres)
{
    const Table_reference t(GetParam().first);
    ASSERT_EQ(t.lignes(), 96u);
    for (const bool iam : {false, true}) {
        for (const char* ciel : {"isotropic", "perez"}) {
            Options_meteo o;
            o.transposition = transposition(ciel);
            o.iam = iam;
            const Modele_meteo modele(fichier(GetParam().second), o, DELTA_T_REFERENCES);
            const Site_PV site = modele.site();
            for (std::size_t debut = 0; debut < t.lignes(); debut += 12) {
                if (t.texte(debut, "model") != ciel)
                    continue;
                const Panneau_PV p = panneau(int(t.nombre(debut, "azimuth")), int(t.nombre(debut, "tilt")));
                const Bilans_meteo b =
                    bilans_meteo(gmt(Date_PV(0, 0, 1, 1, 23), site), un_an, modele, site, p, Parts_bilan::mois);
                ASSERT_EQ(b.parts.size(), 12u);
                for (std::size_t m = 0; m < 12; ++m) {
                    const std::size_t i = debut + m;
                    SCOPED_TRACE(testing::Message() << GetParam().first << " " << p.azimut << "/" << p.pendage << " "
                                                    << ciel << " month " << m + 1 << " iam " << iam);
                    const Part_bilan_meteo& part = b.parts[m];
                    EXPECT_EQ(part.annee, 23);
                    EXPECT_EQ(part.mois, int(t.nombre(i, "month")));
                    EXPECT_EQ(part.jour, 0);
                    compare(part.bilan.poa_kwh_m2, t.nombre(i, "poa_kwh_m2"), "poa_kwh_m2");
                    compare(part.bilan.dc_kwh / KWC, t.nombre(i, iam ? "dc_iam_kwh" : "dc_kwh"), "dc");
                    if (iam)
                        compare(part.bilan.ac_kwh / KWC, t.nombre(i, "ac_kwh"), "ac_kwh");
                }
            }
        }
    }
}

// The year's yield and performance ratio, Perez, 180°/35°: from the
// references' monthly sums.
TEST_P(MensuelsReference, RendementEtRatioDeLAnnee)
{
    const Table_reference t(GetParam().first);
    double ac = 0, poa = 0;
    for (std::size_t i = 0; i < t.lignes(); ++i)
        if (t.texte(i, "model") == "perez" && t.texte(i, "azimuth") == "180" && t.texte(i, "tilt") == "35") {
            ac += t.nombre(i, "ac_kwh");
            poa += t.nombre(i, "poa_kwh_m2");
        }
    const Modele_meteo modele(fichier(GetParam().second), {}, DELTA_T_REFERENCES);
    const Site_PV site = modele.site();
    const Date_PV debut = gmt(Date_PV(0, 0, 1, 1, 23), site);
    const Bilans_meteo b = bilans_meteo(debut, un_an, modele, site, panneau(180, 35), Parts_bilan::aucune);
    EXPECT_TRUE(b.parts.empty());
    compare(b.periode.rendement_specifique_kwh_kwc, ac, "yield");
    compare(b.periode.ratio_performance, ac / poa, "performance ratio");
    EXPECT_EQ(b.periode.ac_kwh, production_periode(debut, un_an, modele, site, panneau(180, 35)) / 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Echantillons, MensuelsReference,
    testing::Values(std::pair{"ref_pvgis_csv_monthly.csv", PVGIS_CSV.c_str()},
                    std::pair{"ref_pvgis_json_monthly.csv", PVGIS_JSON.c_str()},
                    std::pair{"ref_tmy3_sandpoint_monthly.csv", TMY3.c_str()},
                    std::pair{"ref_epw_sandpoint_monthly.csv", EPW.c_str()}));

// The days of a period, its first and last cut: each part is the energy of
// its own hours, and the parts make the whole.
TEST(BilanMeteo, LesJoursDUnePeriode)
{
    const Modele_meteo modele(fichier(PVGIS_CSV));
    const Site_PV site = modele.site();
    const Panneau_PV p = panneau(200, 30);
    const Date_PV debut = gmt(Date_PV(0, 22, 30, 4, 23), site);
    const Bilans_meteo b = bilans_meteo(debut, Date_duree_PV(0, 0, 3, 0, 0), modele, site, p, Parts_bilan::jours);
    const struct
    {
        int jour, mois, heures;
    } attendus[] = {{30, 4, 2}, {1, 5, 24}, {2, 5, 24}, {3, 5, 22}};
    ASSERT_EQ(b.parts.size(), 4u);
    Date_PV d = debut;
    double somme = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(b.parts[i].annee, 23);
        EXPECT_EQ(b.parts[i].mois, attendus[i].mois);
        EXPECT_EQ(b.parts[i].jour, attendus[i].jour);
        const Date_duree_PV duree(0, attendus[i].heures, 0, 0, 0);
        EXPECT_EQ(b.parts[i].bilan.ac_kwh, production_periode(d, duree, modele, site, p) / 1000);
        somme += b.parts[i].bilan.ac_kwh;
        d += duree;
    }
    EXPECT_GT(b.parts[2].bilan.ac_kwh, 0);
    EXPECT_NEAR(somme, b.periode.ac_kwh, 1e-12 * b.periode.ac_kwh);
}

// The twins give the same samples to the last bit, over a leap year.
TEST(ModeleMeteo, LesJumeauxPareilsAuBitPres)
{
    for (const auto& [a, b] : {std::pair{PVGIS_CSV, PVGIS_JSON}, std::pair{TMY3, EPW}}) {
        SCOPED_TRACE(a);
        const Modele_meteo ma(fichier(a)), mb(fichier(b));
        const Site_PV site = ma.site();
        const Site_PV site_b = mb.site();
        EXPECT_EQ(site.latitude, site_b.latitude);
        EXPECT_EQ(site.longitude, site_b.longitude);
        EXPECT_EQ(site.altitude, site_b.altitude);
        EXPECT_EQ(site.decalage, site_b.decalage);
        const auto ca = ma.prepare(site, panneau(120, 50));
        const auto cb = mb.prepare(site, panneau(120, 50));
        std::size_t heures = 0;
        echantillons_horaires(gmt(Date_PV(0, 0, 1, 1, 24), site), un_an, *ca, ma.comptage(),
                              [&](const Date_PV& instant, const Echantillon& e) {
                                  ++heures;
                                  ASSERT_EQ(e.valeurs, cb->calcule(instant).valeurs);
                              });
        EXPECT_EQ(heures, 8784u);
    }
}

// GHI - DNI·cos Z - DHI over the hours with GHI > 50 W/m²: the file's
// irradiances fit the Sun it is given (weather-files.md: 0.7-1.1 W/m²;
// 5-9 W/m² with the Sun 10 minutes off, which the second half shows).
TEST(ModeleMeteo, LeSoleilVaAvecLesIrradiances)
{
    const auto ecart = [](const Fichier_meteo& f) {
        const Modele_meteo modele(f);
        const Site_PV site = modele.site();
        double somme = 0;
        int n = 0;
        mesure_echantillons(gmt(Date_PV(0, 0, 1, 1, 23), site), un_an,
                            Date_PV(0, 1, 0, 0, 0), modele, site, panneau(180, 0),
                            [&](const Date_PV&, const Echantillon& e) {
                                if (e[Grandeur::ghi] <= 50)
                                    return;
                                const double r = e[Grandeur::ghi]
                                                 - e[Grandeur::dni] * std::cos(e[Grandeur::zenith] * M_PI / 180)
                                                 - e[Grandeur::dhi];
                                somme += r * r;
                                ++n;
                            });
        EXPECT_GT(n, 2000);
        return std::sqrt(somme / n);
    };
    for (const std::string& nom : {PVGIS_CSV, PVGIS_JSON, TMY3, EPW}) {
        SCOPED_TRACE(nom);
        EXPECT_LE(ecart(fichier(nom)), 1.5);
        Fichier_meteo decale = fichier(nom);
        for (Heure_meteo& h : decale.heures)
            h.secondes_utc += 600;
        EXPECT_GT(ecart(decale), 4.0);
    }
}

// Which row of the file and which Sun an instant gets: the row whose hour
// interval on the file's clock holds it, the typical year laid on the
// instant's year, a 29 February made of 28 February's rows under its own
// Sun.
TEST(ModeleMeteo, LaLigneEtLeSoleilDUnInstant)
{
    const struct
    {
        std::string nom;
        Date_PV legal; // on the file's clock
        std::size_t ligne;
        int annee;
        double decale_jours; // the Sun's day after the row's own date
    } cas[] = {
        // Sand Point: the row stamped 01:00 covers 00:00-01:00 on UTC-9.
        {EPW, Date_PV(0, 0, 1, 1, 23), 0, 2023, 0},
        {EPW, Date_PV(59, 0, 1, 1, 23), 0, 2023, 0},
        {EPW, Date_PV(0, 1, 1, 1, 23), 1, 2023, 0},
        {TMY3, Date_PV(59, 23, 31, 12, 23), 8759, 2023, 0},
        {TMY3, Date_PV(0, 0, 1, 1, 24), 0, 2024, 0},
        {EPW, Date_PV(30, 12, 28, 2, 24), 58 * 24 + 12, 2024, 0},
        {EPW, Date_PV(30, 12, 29, 2, 24), 58 * 24 + 12, 2024, 1},
        {EPW, Date_PV(0, 0, 1, 3, 24), 59 * 24, 2024, 0},
        // PVGIS: the row stamped HH:00 covers HH:00-HH+1 on UTC.
        {PVGIS_CSV, Date_PV(0, 0, 1, 1, 23), 0, 2023, 0},
        {PVGIS_JSON, Date_PV(0, 12, 21, 6, 30), 171 * 24 + 12, 2030, 0},
        {PVGIS_CSV, Date_PV(59, 23, 31, 12, 99), 8759, 2099, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.nom << " " << c.legal.jour << "/" << c.legal.mois << "/" << c.legal.annee
                                        << " " << c.legal.heure << ":" << c.legal.minute);
        const Fichier_meteo& f = fichier(c.nom);
        const Modele_meteo modele(f, {}, DELTA_T_REFERENCES);
        const Site_PV site = modele.site();
        const Modele_meteo::Heure_annee h = modele.heure(gmt(c.legal, site));
        EXPECT_EQ(h.annee->annee, c.annee);
        EXPECT_EQ(h.annee->heures[h.rang].rang, c.ligne);

        const Heure_meteo& ligne = f.heures[c.ligne];
        const Echantillon e = modele.prepare(site, panneau(180, 30))->calcule(gmt(c.legal, site));
        EXPECT_EQ(e[Grandeur::ghi], ligne.ghi);
        EXPECT_EQ(e[Grandeur::temperature_air], ligne.temperature);
        const double instant = instant_sur_annee(ligne, c.annee) + c.decale_jours * 86400;
        const Site_spa spa{f.site.latitude, f.site.longitude, f.site.altitude, pression_altitude(f.site.altitude), 12};
        const Position_soleil soleil = position_soleil(jour_julien_unix(instant), DELTA_T_REFERENCES, spa);
        EXPECT_NEAR(e[Grandeur::zenith], soleil.zenith_apparent, 1e-6);
        EXPECT_NEAR(e[Grandeur::azimut_soleil], soleil.azimut, 1e-6);
    }
}

// The hours counted over 12 months from 1 January 00:00 are the file's rows,
// each once, in order.
TEST(ModeleMeteo, DouzeMoisSontLesLignesDuFichier)
{
    for (const std::string& nom : {PVGIS_CSV, EPW}) {
        const Modele_meteo modele(fichier(nom));
        const Site_PV site = modele.site();
        std::vector<std::uint32_t> lignes;
        parcourt_periode(
            gmt(Date_PV(0, 0, 1, 1, 23), site), un_an, Date_PV(0, 1, 0, 0, 0),
            [&](const Date_PV& instant) {
                const Modele_meteo::Heure_annee h = modele.heure(instant);
                lignes.push_back(h.annee->heures[h.rang].rang);
            },
            modele.comptage() == Comptage::bornes_incluses);
        ASSERT_EQ(lignes.size(), 8760u) << nom;
        for (std::uint32_t i = 0; i < 8760; ++i)
            ASSERT_EQ(lignes[i], i) << nom;
    }
}

// The file's site in the program's terms; a clock of half an hour keeps its
// minutes, and the file's midnight is still its first row.
TEST(ModeleMeteo, LeSiteEtLHorlogeDuFichier)
{
    const Site_PV sand_point = site_du_fichier(fichier(EPW).site);
    EXPECT_EQ(sand_point.latitude, 55.317);
    EXPECT_EQ(sand_point.longitude, 160.517); // the file's -160.517 East
    EXPECT_EQ(sand_point.altitude, 7);
    EXPECT_EQ(sand_point.decalage, -9);
    EXPECT_EQ(sand_point.decalage_minutes, 0);
    EXPECT_FALSE(sand_point.heure_ete);

    const struct
    {
        double fuseau;
        int heures, minutes;
        Date_PV gmt_minuit; // 1 January 23 00:00 on the file's clock
    } cas[] = {
        {5.5, 5, 30, Date_PV(30, 18, 31, 12, 22)},
        {-3.5, -3, -30, Date_PV(30, 3, 1, 1, 23)},
        {5.75, 5, 45, Date_PV(15, 18, 31, 12, 22)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fuseau);
        Fichier_meteo f = fichier(EPW);
        f.site.fuseau = c.fuseau;
        const Modele_meteo modele(f);
        const Site_PV site = modele.site();
        EXPECT_EQ(site.decalage, c.heures);
        EXPECT_EQ(site.decalage_minutes, c.minutes);
        EXPECT_EQ(gmt(Date_PV(0, 0, 1, 1, 23), site), c.gmt_minuit);
        const Modele_meteo::Heure_annee h = modele.heure(c.gmt_minuit);
        EXPECT_EQ(h.annee->annee, 2023);
        EXPECT_EQ(h.rang, 0u);
        const Modele_meteo::Heure_annee avant = modele.heure(c.gmt_minuit - Date_PV(1, 0, 0, 0, 0));
        EXPECT_EQ(avant.annee->annee, 2022);
        EXPECT_EQ(avant.rang, 8759u);
    }
}

namespace {

// Every energy of the quick search against production_periode, and the
// model's generic search.
void verifie_recherche(const Modele_meteo& modele, const Date_PV& legal, const Date_PV& duree,
                       const Grille_orientations& grille, bool generique)
{
    const Site_PV site = modele.site();
    const Date_PV debut = gmt(legal, site);
    const Panneau_PV p = panneau(0, 0);
    const std::vector<double> rapides = energies_orientations(debut, duree, modele, site, p, grille);
    ASSERT_EQ(rapides.size(), grille.taille());
    std::vector<double> generiques;
    if (generique)
        generiques = modele.Modele_production::energies_orientations(debut, duree, site, p, grille, {});
    for (std::size_t i = 0; i < grille.taille(); ++i) {
        const double attendue =
            production_periode(debut, duree, modele, site, panneau(grille.azimut(i), grille.pendage(i)));
        ASSERT_NEAR(rapides[i], attendue, 1e-9 * attendue) << grille.azimut(i) << "/" << grille.pendage(i);
        if (generique) {
            ASSERT_EQ(generiques[i], attendue);
        }
    }
}

} // namespace

TEST(ModeleMeteo, LaRechercheRapideDonneLaProductionDeLaPeriode)
{
    const Modele_meteo pvgis(fichier(PVGIS_CSV));
    Options_meteo o;
    o.transposition = Transposition::hay_davies;
    o.iam = false;
    o.montage = Montage::isole_verre_polymere;
    const Modele_meteo sand_point(fichier(TMY3), o);
    verifie_recherche(pvgis, Date_PV(0, 0, 1, 6, 23), Date_duree_PV(0, 0, 21, 0, 0), {{170, 190}, {25, 35}}, true);
    // Across the end of a year, from half past, every azimuth.
    verifie_recherche(sand_point, Date_PV(30, 5, 20, 12, 23), Date_duree_PV(0, 0, 20, 0, 0), {{0, 359}, {89, 90}},
                      true);
    // A whole year.
    verifie_recherche(pvgis, Date_PV(0, 0, 1, 1, 23), un_an, {{179, 181}, {34, 35}}, false);
    verifie_recherche(sand_point, Date_PV(0, 0, 1, 1, 24), un_an, {{90, 90}, {60, 60}}, false);
}
