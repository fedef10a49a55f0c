#pragma once
// Angles, the two time scales and the Earth's orbit.
// Time origin: 00:00 GMT on 1 January of year 0, in hours (rotation)
// or seconds (orbit). The reference instant, 00:00 GMT on 23 December
// of year 0 (hour 8568), is the origin of both the orbit frame and
// the rotation angle.

constexpr double PI = 3.141592653589793;
constexpr double DEUX_PI = 6.283185307179586;
constexpr double HEURE_REFERENCE = 8568.0;
constexpr double INSTANT_REFERENCE = 30844800.0; // HEURE_REFERENCE in seconds
constexpr double JOUR_SIDERAL = 23.9344696;       // hours

double deg_vers_rad(double x);
double rad_vers_deg(double x);
// Remainder of a by b in [0, b) for b > 0.
double modulo_positif(double a, double b);
// Arccosine of x held to [-1, 1]; NaN passes through.
double acos_borne(double x);
// Solves E - e sin E = M by bisection on [a, a + b]; returns the left end.
double resout_kepler(double a, double b, double M, double e);
// The Earth's rotation angle in degrees at hour H, 0 at the reference instant.
double angle_sideral(double H);

struct Point_orbite
{
    double x;
    double y;
};

struct Torbite
{
    double perihelie;         // m
    double aphelie;           // m
    double periode;           // s, perihelion to perihelion
    double instant_perihelie; // s since the time origin

    double excentricite() const;
    double demi_grand_axe() const;
    double anomalie_excentrique(double t) const;
    // The Earth in the orbit plane, Sun at the origin, in metres, turned
    // so that the reference instant lies near +x.
    Point_orbite position(double t) const;
};

extern const Torbite orbite_terre;
