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

namespace {

// Plain bisection of E - M - e sin E on [a, b]: f(a) carried along, one
// sine per halving.
double bissection_directe(double a, double b, double M, double e)
{
    auto f = [M, e](double E) { return E - M - std::sin(E) * e; };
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

// Sines and cosines of the half widths met when bisecting [0, 2 pi].
struct Demi_pas
{
    double s[64];
    double c[64];
    Demi_pas()
    {
        double b = DEUX_PI;
        for (int k = 0; k < 64; ++k) {
            s[k] = std::sin(b * 0.5);
            c[k] = std::cos(b * 0.5);
            b = b * 0.5;
        }
    }
};

// The same bisection, step for step, with the same result. Only the sign
// of f decides each halving, and f(m) = (m - M) - sin(m) e: a sine carried
// from the left end by the angle-sum formula, within 1e-11 of the true one,
// tells that sign whenever f(m) is not within a hair of 0. Only then is the
// exact sine needed, and f is worked out as above.
double bissection_suivie(double M, double e)
{
    static const Demi_pas demi_pas;
    const double marge = std::fabs(e) * 1e-11;
    double a = 0, b = DEUX_PI;
    double fa = 0 - M - std::sin(0.0) * e;
    double sa = 0, ca = 1; // sine and cosine of a
    for (int k = 0; !(fa == 0 || !(b > 1e-08)); ++k) {
        const double m = a + b * 0.5;
        const double sm = sa * demi_pas.c[k] + ca * demi_pas.s[k];
        const double cm = ca * demi_pas.c[k] - sa * demi_pas.s[k];
        const double approche = (m - M) - sm * e;
        // Only the sign of fm matters from here on, and it is never 0 in
        // this branch; 1 keeps the products below exact in sign.
        const double fm = std::fabs(approche) > marge ? std::copysign(1.0, approche) : m - M - std::sin(m) * e;
        if (!(fa * fm <= 0)) {
            a = m;
            fa = fm;
            sa = sm;
            ca = cm;
        }
        b = b * 0.5;
    }
    return a;
}

} // namespace

double resout_kepler(double a, double b, double M, double e)
{
    // The program always bisects [0, 2 pi] with a finite anomaly and a
    // small eccentricity: the quick walk gives the same result there.
    if (a == 0 && b == DEUX_PI && std::isfinite(M) && std::fabs(e) < 1)
        return bissection_suivie(M, e);
    return bissection_directe(a, b, M, e);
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
