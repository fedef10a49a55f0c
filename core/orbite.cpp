#include "core/orbite.h"

#include <cmath>

const Torbite orbite_terre{1.47098074e11, 1.52097701e11, 31558201.344, 442152000.0};

double deg_vers_rad(double x) { return x / 180 * PI; }

double rad_vers_deg(double x) { return x / PI * 180; }

double modulo_positif(double a, double b)
{
    double r = std::fmod(a, b);
    if (r < 0)
        r += b;
    return r;
}

double acos_borne(double x)
{
    if (x < -1)
        x = -1;
    else if (x > 1)
        x = 1;
    return std::acos(x);
}

double resout_kepler(double a, double b, double M, double e)
{
    auto f = [M, e](double E) { return E - M - std::sin(E) * e; };
    // f(a) is carried along: when a moves, it moves to the middle just computed.
    double fa = f(a);
    while (!(b < 0 || b > DEUX_PI || fa == 0 || !(b > 1e-08))) {
        const double m = a + b * 0.5;
        const double fm = f(m);
        if (!(fa * fm <= 0)) {
            a = m;
            fa = fm;
        }
        b = b * 0.5;
    }
    return a;
}

double angle_sideral(double H)
{
    return modulo_positif(H - HEURE_REFERENCE, JOUR_SIDERAL) / JOUR_SIDERAL * 360;
}

double Torbite::excentricite() const
{
    const double s = aphelie + perihelie;
    return s == 0 ? 0 : (aphelie - perihelie) / s;
}

double Torbite::demi_grand_axe() const { return (perihelie + aphelie) * 0.5; }

double Torbite::anomalie_excentrique(double t) const
{
    const double M = modulo_positif((t - instant_perihelie) * DEUX_PI / periode, DEUX_PI);
    return resout_kepler(0, DEUX_PI, M, excentricite());
}

namespace {

struct Rotation_reference
{
    double c;
    double s;
};

// The eccentric anomaly of the reference instant, worked out once.
const Rotation_reference& rotation_reference()
{
    static const Rotation_reference r = [] {
        const double E0 = orbite_terre.anomalie_excentrique(INSTANT_REFERENCE);
        return Rotation_reference{std::cos(E0), std::sin(E0)};
    }();
    return r;
}

} // namespace

Point_orbite Torbite::position(double t) const
{
    const double e = excentricite();
    const double E = anomalie_excentrique(t);
    const double A = demi_grand_axe();
    const double x = (std::cos(E) - e) * A;
    const double y = A * std::sqrt(1 - e * e) * std::sin(E);
    const Rotation_reference& r = rotation_reference();
    return {x * r.c + y * r.s, y * r.c - x * r.s};
}
