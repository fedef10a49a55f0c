#include "meteo/transposition.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double PI = 3.141592653589793;
constexpr double DEGRE = PI / 180;

double cos_deg(double a) { return std::cos(a * DEGRE); }

// Perez's Rb denominator: the Sun counts as at least 5° high. Computed once,
// on first use: no object at namespace scope is written at start-up.
double cos_85()
{
    static const double c = cos_deg(85);
    return c;
}

// Hay–Davies' Rb denominator: at least cos of about 89°.
constexpr double COS_ZENITH_MIN_HAY_DAVIES = 0.01745;

} // namespace

double irradiance_extraterrestre(int jour_annee)
{
    const double b = 2 * PI * (jour_annee - 1) / 365;
    return 1366.1
           * (1.00011 + 0.034221 * std::cos(b) + 0.00128 * std::sin(b) + 0.000719 * std::cos(2 * b)
              + 0.000077 * std::sin(2 * b));
}

double masse_air(double zenith_deg)
{
    if (!(zenith_deg <= 90))
        return std::numeric_limits<double>::quiet_NaN();
    return 1 / (cos_deg(zenith_deg) + 0.50572 * std::pow(96.07995 - zenith_deg, -1.6364));
}

// Perez, Ineichen, Seals, Michalsky, Stewart (1990), the coefficients of
// their all-sites fit, bin by bin of ε.
const std::array<Classe_perez, 8> CLASSES_PEREZ = {{
    {0, 1.065, -0.008, 0.588, -0.062, -0.060, 0.072, -0.022},
    {1.065, 1.23, 0.130, 0.683, -0.151, -0.019, 0.066, -0.029},
    {1.23, 1.5, 0.330, 0.487, -0.221, 0.055, -0.064, -0.026},
    {1.5, 1.95, 0.568, 0.187, -0.295, 0.109, -0.152, -0.014},
    {1.95, 2.8, 0.873, -0.392, -0.362, 0.226, -0.462, 0.001},
    {2.8, 4.5, 1.132, -1.237, -0.412, 0.288, -0.823, 0.056},
    {4.5, 6.2, 1.060, -1.600, -0.359, 0.264, -1.127, 0.131},
    {6.2, std::numeric_limits<double>::infinity(), 0.678, -0.327, -0.250, 0.156, -1.377, 0.251},
}};

int classe_perez(double epsilon)
{
    int classe = 1;
    while (classe < 8 && epsilon >= CLASSES_PEREZ[classe].epsilon_bas)
        ++classe;
    return classe;
}

Ciel_perez ciel_perez(double dni, double dhi, double zenith_deg, double e0)
{
    constexpr double kappa = 1.041;
    const double z = zenith_deg * DEGRE;
    const double kz3 = kappa * z * z * z;
    Ciel_perez ciel;
    ciel.epsilon = ((dhi + dni) / dhi + kz3) / (1 + kz3);
    ciel.delta = dhi * masse_air(zenith_deg) / e0;
    ciel.classe = classe_perez(ciel.epsilon);
    const Classe_perez& k = CLASSES_PEREZ[ciel.classe - 1];
    ciel.f1 = std::max(0.0, k.f11 + k.f12 * ciel.delta + k.f13 * z);
    ciel.f2 = k.f21 + k.f22 * ciel.delta + k.f23 * z;
    return ciel;
}

namespace {

Ciel_diffus diffus_perez(double dni, double dhi, double zenith_deg, double e0)
{
    Ciel_diffus ciel;
    // The model has no rule for a Sun below the horizon: no sky light then.
    if (!(zenith_deg <= 90))
        return ciel;
    if (dhi == 0 && dni == 0) {
        ciel.indefini = true;
        return ciel;
    }
    if (dhi == 0)
        return ciel;
    const Ciel_perez p = ciel_perez(dni, dhi, zenith_deg, e0);
    ciel.isotrope = dhi * (1 - p.f1);
    ciel.circumsolaire = dhi * p.f1 / std::max(cos_deg(zenith_deg), cos_85());
    ciel.horizon = dhi * p.f2;
    return ciel;
}

// Each of the two terms is kept from going below 0 on its own.
Ciel_diffus diffus_hay_davies(double dni, double dhi, double zenith_deg, double e0)
{
    const double indice = dni / e0;
    Ciel_diffus ciel;
    ciel.isotrope = std::max(dhi * (1 - indice), 0.0);
    ciel.circumsolaire = std::max(dhi * indice, 0.0) / std::max(cos_deg(zenith_deg), COS_ZENITH_MIN_HAY_DAVIES);
    return ciel;
}

} // namespace

Ciel_diffus ciel_diffus(Transposition modele, double dni, double dhi, double zenith_deg, double e0)
{
    switch (modele) {
    case Transposition::perez:
        return diffus_perez(dni, dhi, zenith_deg, e0);
    case Transposition::hay_davies:
        return diffus_hay_davies(dni, dhi, zenith_deg, e0);
    case Transposition::isotrope:
        break;
    }
    Ciel_diffus ciel;
    ciel.isotrope = dhi;
    return ciel;
}
