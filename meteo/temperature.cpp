/*
 * Turns a mounting and an hour's wind into the SAPM cell heating per W/m² of plane irradiance.
 */
#include "meteo/temperature.h"

#include <cmath>

Parametres_sapm parametres_sapm(Montage montage)
{
    switch (montage) {
    case Montage::toit_verre_verre:
        return {-2.98, -0.0471, 1};
    case Montage::ouvert_verre_polymere:
        return {-3.56, -0.0750, 3};
    case Montage::isole_verre_polymere:
        return {-2.81, -0.0455, 0};
    case Montage::ouvert_verre_verre:
        break;
    }
    return {-3.47, -0.0594, 3};
}

double echauffement_sapm(Montage montage, double vent)
{
    const Parametres_sapm p = parametres_sapm(montage);
    // Example: open rack glass/glass, no wind: exp(-3.47) ≈ 0.0311 plus 3/1000 = 0.003 gives
    // 0.0341 °C per W/m².
    return std::exp(p.a + p.b * vent) + p.delta_t / 1000;
}
