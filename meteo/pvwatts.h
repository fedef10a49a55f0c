#pragma once
// From the light on the plane to AC power, as PVWatts counts it: the
// reflection of the cover glass on the beam, the DC power of the cells at
// their temperature, the system's losses and the inverter.

#include <cmath>

namespace detail_iam {
constexpr double n = 1.526;       // index of the cover glass
constexpr double kl = 4 * 0.002;  // extinction (/m) times thickness (m)
constexpr double r0 = ((1 - n) / (1 + n)) * ((1 - n) / (1 + n));
// The transmission at normal incidence, the modifier's unit.
inline const double tau0 = (1 - r0) * std::exp(-kl);
} // namespace detail_iam

// The fraction of the beam that the cover glass lets through, relative to
// normal incidence (Fresnel reflection and absorption; glass of index 1.526,
// extinction 4 /m, 2 mm thick). 0 at grazing incidence and behind the plane.
inline double modificateur_incidence(double cos_incidence)
{
    using namespace detail_iam;
    const double c1 = cos_incidence > 0 ? cos_incidence : 0;
    if (c1 == 0)
        return 0;
    const double s2 = std::sqrt(1 - c1 * c1) / n;
    const double c2 = std::sqrt(1 - s2 * s2);
    const double rs = (c1 - n * c2) / (c1 + n * c2);
    const double rp = (c2 - n * c1) / (c2 + n * c1);
    return ((1 - rs * rs) + (1 - rp * rp)) * std::exp(-kl / c2) / 2 / tau0;
}

// PVWatts DC (W): rated power pdc0 at 1000 W/m² and 25 °C, gamma per °C.
inline double puissance_dc(double eclairement_effectif, double temperature_cellule, double pdc0, double gamma)
{
    return eclairement_effectif / 1000 * pdc0 * (1 + gamma * (temperature_cellule - 25));
}

// PVWatts' default losses (%): soiling 2, shading 3, snow 0, mismatch 2,
// wiring 2, connections 0.5, light-induced degradation 1.5, nameplate 1,
// age 0, availability 3, compounded (not added): 14.0757 %.
double pertes_pvwatts_defaut();

struct Onduleur
{
    double limite_dc_w;       // DC input at which it reaches its rated AC output
    double rendement_nominal; // 0..1
};

// PVWatts inverter (W AC from W DC): its efficiency falls at low load, its
// output stops at rendement_nominal · limite_dc_w.
inline double puissance_ac(double pdc, const Onduleur& onduleur)
{
    if (!(pdc > 0))
        return 0;
    const double zeta = pdc / onduleur.limite_dc_w;
    const double eta = onduleur.rendement_nominal / 0.9637 * (-0.0162 * zeta - 0.0059 / zeta + 0.9858);
    const double pac = std::fmin(eta * pdc, onduleur.rendement_nominal * onduleur.limite_dc_w);
    return pac > 0 ? pac : 0;
}
