#pragma once
// From the light on the plane to AC power, as PVWatts counts it: the
// reflection of the cover glass on the beam, the DC power of the cells at
// their temperature, the system's losses and the inverter.

#include <cmath>

namespace detail_iam {
constexpr double n = 1.526;       // index of the cover glass
constexpr double kl = 4 * 0.002;  // extinction (/m) times thickness (m)
constexpr double r0 = ((1 - n) / (1 + n)) * ((1 - n) / (1 + n));
// Half the inverse of the transmission at normal incidence, the modifier's unit.
inline const double demi_sur_tau0 = 0.5 / ((1 - r0) * std::exp(-kl));

// exp(x) for the glass's absorption, x between -kl/0.75 and -kl: the
// series to x⁶ is exact to the last bit there, and far cheaper than exp;
// grouped by powers of x² so that its terms are worked out side by side.
constexpr double exp_absorption(double x)
{
    const double x2 = x * x;
    return (1 + x) + x2 * ((1.0 / 2 + x * (1.0 / 6)) + x2 * ((1.0 / 24 + x * (1.0 / 120)) + x2 * (1.0 / 720)));
}
} // namespace detail_iam

// The fraction of the beam that the cover glass lets through, relative to
// normal incidence (Fresnel reflection of both polarisations, absorption
// along the refracted path; glass of index 1.526, extinction 4 /m, 2 mm
// thick). At grazing incidence rs = -1 and rp = 1: 0, as behind the plane.
// Run for every hour and plane of a search: one division, one root.
inline double modificateur_incidence(double cos_incidence)
{
    using namespace detail_iam;
    const double c1 = cos_incidence > 0 ? cos_incidence : 0;
    const double c2 = std::sqrt(1 - (1 - c1 * c1) * (1 / (n * n))); // refracted ray, by Snell's law
    const double s_haut = c1 - n * c2, s_bas = c1 + n * c2;        // rs = s_haut / s_bas
    const double p_haut = c2 - n * c1, p_bas = c2 + n * c1;        // rp = p_haut / p_bas
    const double inverse = 1 / (s_bas * p_bas * c2);
    const double rs = s_haut * p_bas * c2 * inverse;
    const double rp = p_haut * s_bas * c2 * inverse;
    const double sur_c2 = s_bas * p_bas * inverse;
    return ((1 - rs * rs) + (1 - rp * rp)) * exp_absorption(-kl * sur_c2) * demi_sur_tau0;
}

// PVWatts DC (W): rated power pdc0 at 1000 W/m² and 25 °C, gamma per °C.
// (pdc0 / 1000 and 1 / limite below stay the same over a loop of hours.)
inline double puissance_dc(double eclairement_effectif, double temperature_cellule, double pdc0, double gamma)
{
    return eclairement_effectif * (pdc0 / 1000) * (1 + gamma * (temperature_cellule - 25));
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

// PVWatts inverter (W AC from W DC): its efficiency
//   η = rendement_nominal / 0.9637 · (-0.0162 ζ - 0.0059 / ζ + 0.9858), ζ = pdc / limite_dc_w,
// falls at low load (below 0 under ζ ≈ 0.006: no output), and its output
// stops at rendement_nominal · limite_dc_w. η · pdc is written without
// dividing by ζ: no division, and 0 DC gives 0 rather than 0 / 0.
inline double puissance_ac(double pdc, const Onduleur& onduleur)
{
    const double limite = onduleur.limite_dc_w;
    const double brut = onduleur.rendement_nominal / 0.9637
                        * (-0.0162 * pdc * pdc * (1 / limite) - 0.0059 * limite + 0.9858 * pdc);
    const double plafond = onduleur.rendement_nominal * limite;
    const double pac = brut < plafond ? brut : plafond;
    return pac > 0 ? pac : 0;
}
