#pragma once
// The light of the sky and of the ground on a tilted plane, and the state of
// the atmosphere it needs. The sky is cut in two: what depends only on the
// hour (ε, Δ, F1, F2, the anisotropy index, E0, the airmass) is worked out
// once an hour into three coefficients; the plane then costs a few products.

#include <array>

enum class Transposition
{
    perez,      // Perez 1990: circumsolar and horizon brightening
    hay_davies, // circumsolar only
    isotrope    // the sky evenly bright
};

// Extraterrestrial irradiance normal to the Sun's rays (W/m²), Spencer's
// series, on the day of year (1..366) of the Sun instant's UTC date.
double irradiance_extraterrestre(int jour_annee);

// Relative airmass (Kasten–Young 1989) on the apparent zenith (degrees);
// not a number for a Sun below the horizon (zenith above 90°).
double masse_air(double zenith_deg);

// One bin of sky clearness ε of the Perez 1990 coefficients.
struct Classe_perez
{
    double epsilon_bas;  // included
    double epsilon_haut; // excluded
    double f11, f12, f13, f21, f22, f23;
};
extern const std::array<Classe_perez, 8> CLASSES_PEREZ;

// The bin (1..8) of a clearness: an ε on an edge belongs to the upper bin,
// an infinite ε (no diffuse light, some beam) to the last.
int classe_perez(double epsilon);

// The Perez sky of an hour with the Sun up and some light (DHI or DNI > 0).
struct Ciel_perez
{
    double epsilon; // clearness
    double delta;   // brightness
    int classe;     // 1..8
    double f1;      // circumsolar coefficient, never below 0
    double f2;      // horizon coefficient, may be negative
};
Ciel_perez ciel_perez(double dni, double dhi, double zenith_deg, double e0);

// The sky diffuse of an hour on any plane:
//   Ed = max(0, isotrope·(1 + cos t)/2 + circumsolaire·max(cos θ, 0) + horizon·sin t)
// with t the tilt and θ the incidence. indefini: the Perez sky of an hour
// with the Sun up and neither beam nor diffuse light has no clearness; the
// hour then counts nothing at all.
struct Ciel_diffus
{
    double isotrope = 0;      // W/m²
    double circumsolaire = 0; // W/m² per unit of cos θ
    double horizon = 0;       // W/m² per unit of sin t
    bool indefini = false;
};
Ciel_diffus ciel_diffus(Transposition modele, double dni, double dhi, double zenith_deg, double e0);

inline double diffus_plan(double isotrope, double circumsolaire, double horizon, double vue_ciel,
                          double cos_incidence_positif, double sin_pendage)
{
    const double ed = isotrope * vue_ciel + circumsolaire * cos_incidence_positif + horizon * sin_pendage;
    return ed > 0 ? ed : 0;
}
