#pragma once
// What a period gives under a weather file, as PVWatts and PVGIS report it:
// the light on the plane, the DC and AC energies, the yield per rated
// kilowatt and the performance ratio, for the whole period and for each
// day or month of its clock. Any model whose samples carry the plane's
// irradiance and the DC and AC powers can be summed so.

#include "core/date_pv.h"
#include "core/modele_production.h"

#include <cstdint>
#include <vector>

struct Bilan_meteo
{
    double poa_kwh_m2 = 0; // irradiation on the plane
    double dc_kwh = 0;     // out of the cells, before the losses
    double ac_kwh = 0;     // out of the inverter
    double rendement_specifique_kwh_kwc = 0; // AC per rated DC kilowatt
    // AC / (rated kW × irradiation on the plane in kWh/m²); 0 when no light
    // reached the plane (the ratio has no value then).
    double ratio_performance = 0;
};

// How a period is cut into parts.
enum class Parts_bilan
{
    aucune,
    jours,
    mois,
};

struct Part_bilan_meteo
{
    std::int32_t annee; // the program's (23 for 2023)
    std::int32_t mois;
    std::int32_t jour; // 0 for a month
    Bilan_meteo bilan;
};

struct Bilans_meteo
{
    Bilan_meteo periode; // its ac_kwh: production_periode's value / 1000
    std::vector<Part_bilan_meteo> parts; // in the order of time
};

// The sums of one hourly walk over the period (the hours the model counts):
// each hour in the day or month of its instant on the site's legal clock
// (the file's own clock for site_du_fichier's site). rated_w: the panel's
// rated DC power in W (panneau_meteo's).
Bilans_meteo bilans_meteo(const Date_PV& debut, const Date_PV& duree, const Modele_production& modele,
                          const Site_PV& site, const Panneau_PV& panneau, Parts_bilan parts);
