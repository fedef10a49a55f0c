#pragma once
// The Sun's place by the NREL Solar Position Algorithm (SPA; Reda & Andreas,
// NREL/TP-560-34302, 2004, rev. 2008), within 0.0003° for the years -2000 to
// 6000. Angles in degrees; instants in UTC, taken as UT1; longitude East
// positive; ΔT = TT - UT1 in seconds.

#include <vector>

// Julian day of a UTC instant given in Unix seconds (since 1970-01-01 00:00
// UTC, leap seconds not counted).
double jour_julien_unix(double secondes);
// Julian day of a Gregorian date, the day with its fraction.
double jour_julien(int annee, int mois, double jour);
// Julian day of a Gregorian date and its UTC hour (with its fraction).
double jour_julien(int annee, int mois, int jour, double heure);

// ΔT in seconds by the Espenak–Meeus polynomials, for the middle of a month
// of the years 1941 to 2149; other years take the value of the nearest end
// (ΔT only moves the Sun by 1.1e-5° a second).
double delta_t_polynome(int annee, int mois);
// The same for the month of a UTC instant in Unix seconds.
double delta_t_polynome(double secondes);

// Station pressure in mbar at an elevation in metres (standard atmosphere),
// for the refraction of a site whose pressure is not known.
double pression_altitude(double altitude);

struct Site_spa
{
    double latitude;    // °, North positive
    double longitude;   // °, East positive
    double altitude;    // m above sea level
    double pression;    // mbar (= hPa), for the refraction only
    double temperature; // °C, for the refraction only
};

// What the Sun's place takes from the instant alone, whatever the site.
struct Soleil_apparent
{
    double alpha; // geocentric apparent right ascension, [0, 360)
    double delta; // geocentric apparent declination
    double nu;    // apparent sidereal time at Greenwich
    double R;     // Earth–Sun distance, astronomical units
};

// Every step from the instant to the Sun's apparent place.
struct Etapes_geocentriques
{
    double jd;  // Julian day (UT)
    double jde; // Julian ephemeris day (TT)
    double jc;  // Julian century (UT)
    double jce; // Julian ephemeris century
    double jme; // Julian ephemeris millennium
    double L;   // the Earth's heliocentric longitude, [0, 360)
    double B;   // its heliocentric latitude
    double theta; // the Sun's geocentric longitude, [0, 360)
    double beta;  // its geocentric latitude
    double X[5];  // the nutation's fundamental arguments
    double delta_psi;     // nutation in longitude
    double delta_epsilon; // nutation in obliquity
    double epsilon0;      // mean obliquity of the ecliptic, arc-seconds
    double epsilon;       // true obliquity
    double delta_tau;     // aberration
    double lambda;        // apparent longitude
    double nu0;           // mean sidereal time at Greenwich, [0, 360)
    Soleil_apparent soleil;
};
Etapes_geocentriques etapes_geocentriques(double jd, double delta_t);

// Every step from the Sun's apparent place to the one a site sees.
struct Etapes_topocentriques
{
    double H;               // local hour angle, [0, 360), westward
    double xi;              // the Sun's equatorial horizontal parallax
    double delta_alpha;     // parallax in right ascension
    double delta_prime;     // topocentric declination
    double H_prime;         // topocentric hour angle
    double e0;              // elevation without refraction
    double delta_e;         // refraction
    double e;               // apparent elevation
    double zenith;          // θ0 = 90 - e0
    double zenith_apparent; // θ = 90 - e
    double Gamma;           // azimuth from South, westward, [0, 360)
    double azimut;          // Φ from North, eastward, [0, 360)
};
Etapes_topocentriques etapes_topocentriques(const Soleil_apparent& soleil, const Site_spa& site);

// The Sun as a site sees it: what the irradiance chain takes.
struct Position_soleil
{
    double zenith;          // θ0, topocentric, without refraction
    double zenith_apparent; // θ, topocentric, with refraction
    double azimut;          // Φ: 0 North, 90 East, 180 South, 270 West
    double distance;        // Earth–Sun, astronomical units
};

Position_soleil position_soleil(double jd, double delta_t, const Site_spa& site);
// With ΔT by the polynomial for the instant's month.
Position_soleil position_soleil(double jd, const Site_spa& site);

// How a run of instants gets its Sun: every instant by the whole algorithm,
// or the site-independent part once a UT day at 0h and interpolated between
// days by a 4-point cubic (within 3e-7° of the whole algorithm).
enum class Calcul_soleil
{
    exact,
    interpole,
};

// The Sun at each UTC instant (Unix seconds) for one site, with one ΔT for
// the whole run. Throws std::domain_error for an instant that is not finite
// or lies outside the years -2000 to 6000.
std::vector<Position_soleil> positions_soleil(const std::vector<double>& instants,
                                              const Site_spa& site, double delta_t,
                                              Calcul_soleil calcul = Calcul_soleil::interpole);
// With ΔT by the polynomial for the month of the run's middle instant.
std::vector<Position_soleil> positions_soleil(const std::vector<double>& instants,
                                              const Site_spa& site,
                                              Calcul_soleil calcul = Calcul_soleil::interpole);
