// Every hour of 21 June and 21 December of the four samples, every plane and
// sky model of the reference files (ref_*_days.csv, computed independently
// with pvlib-python as weather-model.md describes), with the Sun, the weather
// and the day taken from the reference rows themselves. Near the horizon a
// slightly different Sun would flip the rules of a Sun below it; with the
// rows' own Sun every hour agrees, the night and the Sun low included.

#include "meteo/chaine.h"
#include "meteo/references.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Day of the year of the UTC instant "2023-MM-DDThh:mm:ss" (2023 is not a leap year).
int jour_annee_2023(const std::string& instant)
{
    static const int avant_mois[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int mois = std::stoi(instant.substr(5, 2));
    const int jour = std::stoi(instant.substr(8, 2));
    return avant_mois[mois - 1] + jour;
}

// The weather and the Sun of a row.
Heure_entree heure_de_ligne(const Table_reference& t, std::size_t i)
{
    Heure_entree h;
    h.ghi = t.nombre(i, "ghi");
    h.dni = t.nombre(i, "dni");
    h.dhi = t.nombre(i, "dhi");
    h.temperature_air = t.nombre(i, "temp_air");
    h.vent = t.nombre(i, "wind_speed");
    h.zenith = t.nombre(i, "sun_zenith");
    h.azimut_soleil = t.nombre(i, "sun_azimuth");
    h.jour_annee = jour_annee_2023(t.texte(i, "instant_utc"));
    return h;
}

Transposition modele(const std::string& nom)
{
    if (nom == "perez")
        return Transposition::perez;
    if (nom == "isotropic")
        return Transposition::isotrope;
    throw std::runtime_error("unknown sky model " + nom);
}

// 1e-6 relative, and the files' own resolution: six decimals.
void compare(double calcule, double reference, const char* quoi)
{
    EXPECT_NEAR(calcule, reference, 1e-6 * std::fabs(reference) + 5e-7) << quoi;
}

} // namespace

class JoursReference : public testing::TestWithParam<const char*>
{
};

TEST_P(JoursReference, ChaqueHeure)
{
    const Table_reference t(GetParam());
    ASSERT_EQ(t.lignes(), 384u); // 4 planes × 2 sky models × 48 hours
    for (std::size_t i = 0; i < t.lignes(); ++i) {
        const Heure_entree h = heure_de_ligne(t, i);
        SCOPED_TRACE(testing::Message() << GetParam() << " row " << i + 1 << " " << t.texte(i, "stamp") << " "
                                        << t.texte(i, "azimuth") << "/" << t.texte(i, "tilt") << " "
                                        << t.texte(i, "model"));
        Options_meteo o;
        o.transposition = modele(t.texte(i, "model"));
        o.iam = false; // pdc_w: no modifier, no loss
        const Orientation_plan plan = oriente_plan(t.nombre(i, "azimuth"), t.nombre(i, "tilt"));
        const Sortie_heure s = calcule_heure(prepare_heure(h, o), plan, Panneau_meteo{1000, -0.004}, o);
        compare(s.incidence, t.nombre(i, "aoi"), "aoi");
        compare(s.poa, t.nombre(i, "poa_global"), "poa_global");
        compare(s.poa_direct, t.nombre(i, "poa_direct"), "poa_direct");
        compare(s.poa_ciel, t.nombre(i, "poa_sky_diffuse"), "poa_sky_diffuse");
        compare(s.poa_sol, t.nombre(i, "poa_ground_diffuse"), "poa_ground_diffuse");
        compare(s.temperature_cellule, t.nombre(i, "temp_cell"), "temp_cell");
        compare(s.dc, t.nombre(i, "pdc_w"), "pdc_w");
    }
}

// The search's loop by columns over the lit hours gives, for every plane,
// the AC energy of the hour by hour chain to the last bit.
TEST_P(JoursReference, EnergieDesHeuresEclaireesEgaleACelleDeToutesLesHeures)
{
    const Table_reference t(GetParam());
    const Options_meteo o;
    std::vector<Heure_preparee> heures;
    for (std::size_t i = 0; i < 48; ++i) // the first plane and model: each hour of the two days once
        heures.push_back(prepare_heure(heure_de_ligne(t, i), o));
    const Heures_eclairees eclairees = heures_eclairees(heures);
    EXPECT_LT(eclairees.size(), heures.size());
    for (const auto& [azimut, pendage] : {std::pair{0, 0}, {90, 90}, {180, 35}, {225, 20}, {300, 60}}) {
        const Installation_meteo m = installe(oriente_plan(azimut, pendage), Panneau_meteo{2500, -0.0035}, o);
        const double toutes = energie_ac_wh(heures.data(), heures.data() + heures.size(), m);
        EXPECT_GT(toutes, 0);
        EXPECT_EQ(energie_ac_wh(eclairees, m), toutes) << azimut << "/" << pendage;
    }
}

INSTANTIATE_TEST_SUITE_P(Echantillons, JoursReference,
                         testing::Values("ref_pvgis_csv_days.csv", "ref_pvgis_json_days.csv",
                                         "ref_tmy3_sandpoint_days.csv", "ref_epw_sandpoint_days.csv"));
