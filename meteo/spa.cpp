#include "meteo/spa.h"

#include "core/orbite.h"
#include "meteo/spa_termes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace {

constexpr double JOUR_JULIEN_1970 = 2440587.5; // 1970-01-01 00:00 UTC
constexpr double JOUR_JULIEN_J2000 = 2451545;
constexpr double SECONDES_JOUR = 86400;
// Sidereal degrees a day: the sidereal time's steady drift.
constexpr double SIDERAL_JOUR = 360.98564736629;

// Written out here rather than called, so that a sine and a cosine of one
// angle become one call.
constexpr double RADIANS = PI / 180;
constexpr double DEGRES = 180 / PI;
double sin_d(double degres) { return std::sin(degres * RADIANS); }
double cos_d(double degres) { return std::cos(degres * RADIANS); }
double tan_d(double degres) { return std::tan(degres * RADIANS); }

// Angles here are mostly within a turn of [0, 360): those need no division.
double ramene(double degres)
{
    if (degres >= 360 && degres < 720)
        degres -= 360;
    else if (degres < 0 && degres >= -360)
        degres += 360;
    return degres >= 0 && degres < 360 ? degres : modulo_positif(degres, 360);
}

// The cosine and sine of one angle; compose adds two angles.
struct Rotation
{
    double c;
    double s;
};

Rotation compose(const Rotation& a, const Rotation& b)
{
    return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s};
}

// Σ A·cos(B + C·JME) over one series.
double somme_serie(const Serie_spa& serie, double jme)
{
    double somme = 0;
    for (std::size_t i = 0; i < serie.nombre; ++i) {
        const Terme_spa& t = serie.termes[i];
        somme += t.A * std::cos(t.B + t.C * jme);
    }
    return somme;
}

// (X0 + X1·JME + X2·JME² + ...) / 1e8 for the series X0, X1, ...
template <std::size_t N>
double polynome_series(const Serie_spa (&series)[N], double jme)
{
    double valeur = 0;
    for (std::size_t i = N; i-- > 0;)
        valeur = valeur * jme + somme_serie(series[i], jme);
    return valeur / 1e8;
}

// Σ c_i·x^i for the coefficients c_0, c_1, ...
template <std::size_t N>
double polynome(const double (&c)[N], double x)
{
    double valeur = 0;
    for (std::size_t i = N; i-- > 0;)
        valeur = valeur * x + c[i];
    return valeur;
}

void nutation(Etapes_geocentriques& g)
{
    const double T = g.jce;
    const double X[5] = {
        polynome({297.85036, 445267.111480, -0.0019142, 1 / 189474.0}, T),
        polynome({357.52772, 35999.050340, -0.0001603, -1 / 300000.0}, T),
        polynome({134.96298, 477198.867398, 0.0086972, 1 / 56250.0}, T),
        polynome({93.27191, 483202.017538, -0.0036825, 1 / 327270.0}, T),
        polynome({125.04452, -1934.136261, 0.0020708, 1 / 450000.0}, T),
    };
    // The sine and cosine of each term's Σ Y·X composed from those of the
    // multiples of X0..X4 the table uses (-2 to 3): five sines and cosines
    // serve the 63 terms.
    constexpr int Y_MIN = -2;
    constexpr int Y_MAX = 3;
    Rotation multiples[5][Y_MAX - Y_MIN + 1];
    for (int j = 0; j < 5; ++j) {
        const Rotation x{cos_d(X[j]), sin_d(X[j])};
        Rotation* m = multiples[j] - Y_MIN;
        m[0] = {1, 0};
        m[-1] = {x.c, -x.s};
        for (int y = 1; y <= Y_MAX; ++y)
            m[y] = compose(m[y - 1], x);
        for (int y = -2; y >= Y_MIN; --y)
            m[y] = compose(m[y + 1], m[-1]);
    }
    double psi = 0;
    double epsilon = 0;
    for (const Terme_nutation& t : TERMES_NUTATION) {
        Rotation argument{1, 0};
        for (int j = 0; j < 5; ++j)
            if (t.Y[j] != 0)
                argument = compose(argument, multiples[j][t.Y[j] - Y_MIN]);
        psi += (t.a + t.b * T) * argument.s;
        epsilon += (t.c + t.d * T) * argument.c;
    }
    std::copy(std::begin(X), std::end(X), g.X);
    // The table counts 0.0001 arc-second: 3600 × 10000 units a degree.
    g.delta_psi = psi / 36e6;
    g.delta_epsilon = epsilon / 36e6;
}

// Mean obliquity of the ecliptic in arc-seconds.
double obliquite_moyenne(double jme)
{
    return polynome({84381.448, -4680.93, -1.55, 1999.25, -51.38, -249.67, -39.05, 7.12, 27.87,
                     5.79, 2.45},
                    jme / 10);
}

// The site's own figures, worked out once for a run of instants.
struct Lieu
{
    explicit Lieu(const Site_spa& site)
        : longitude(site.longitude),
          sin_phi(sin_d(site.latitude)),
          cos_phi(cos_d(site.latitude)),
          pression(site.pression),
          temperature(site.temperature)
    {
        // The geocentric latitude on the Earth's ellipsoid, raised by the elevation.
        const double aplati = 0.99664719;
        const double u = std::atan(aplati * tan_d(site.latitude));
        const double hauteur = site.altitude / 6378140;
        x = std::cos(u) + hauteur * cos_phi;
        y = aplati * std::sin(u) + hauteur * sin_phi;
    }

    double longitude;
    double sin_phi;
    double cos_phi;
    double pression;
    double temperature;
    double x;
    double y;
};

// Refraction lifts the Sun only down to its upper limb on the horizon:
// semi-diameter plus the refraction assumed at sunrise.
constexpr double ELEVATION_MIN_REFRACTION = -(0.26667 + 0.5667);

double refraction(double e0, const Lieu& lieu)
{
    if (!(e0 >= ELEVATION_MIN_REFRACTION))
        return 0;
    return (lieu.pression / 1010) * (283 / (273 + lieu.temperature)) * 1.02
           / (60 * tan_d(e0 + 10.3 / (e0 + 5.11)));
}

// The sines and cosines of Δα, δ′ and H′ follow from the arguments of the
// atan2 that give Δα and δ′, without calls of their own: a year's hours take
// half the time, for a difference of a few 1e-16.
Etapes_topocentriques topocentrique(const Soleil_apparent& s, const Lieu& lieu)
{
    Etapes_topocentriques t;
    t.H = ramene(s.nu + lieu.longitude - s.alpha);
    t.xi = 8.794 / (3600 * s.R);
    const double sin_xi = sin_d(t.xi);
    const double sin_H = sin_d(t.H);
    const double cos_H = cos_d(t.H);

    const double D = cos_d(s.delta) - lieu.x * sin_xi * cos_H;
    const double n_alpha = -lieu.x * sin_xi * sin_H;
    t.delta_alpha = std::atan2(n_alpha, D) * DEGRES;
    const double r_alpha = std::sqrt(n_alpha * n_alpha + D * D);
    const double cos_da = D / r_alpha;
    const double sin_da = n_alpha / r_alpha;

    const double n_delta = (sin_d(s.delta) - lieu.y * sin_xi) * cos_da;
    t.delta_prime = std::atan2(n_delta, D) * DEGRES;
    const double r_delta = std::sqrt(n_delta * n_delta + D * D);
    const double sin_dp = n_delta / r_delta;
    const double cos_dp = D / r_delta;

    t.H_prime = t.H - t.delta_alpha;
    const double sin_Hp = sin_H * cos_da - cos_H * sin_da;
    const double cos_Hp = cos_H * cos_da + sin_H * sin_da;

    const double sin_e0 = lieu.sin_phi * sin_dp + lieu.cos_phi * cos_dp * cos_Hp;
    t.e0 = std::asin(std::clamp(sin_e0, -1.0, 1.0)) * DEGRES;
    t.delta_e = refraction(t.e0, lieu);
    t.e = t.e0 + t.delta_e;
    t.zenith = 90 - t.e0;
    t.zenith_apparent = 90 - t.e;
    t.Gamma = ramene(std::atan2(sin_Hp, cos_Hp * lieu.sin_phi - n_delta / D * lieu.cos_phi) * DEGRES);
    t.azimut = ramene(t.Gamma + 180);
    return t;
}

Position_soleil position(const Soleil_apparent& soleil, const Lieu& lieu)
{
    const Etapes_topocentriques t = topocentrique(soleil, lieu);
    return {t.zenith, t.zenith_apparent, t.azimut, soleil.R};
}

// The Sun's apparent place at 0h UT of each day, kept for the day before an
// instant's and the two after: consecutive instants, day after day, work
// out one new day at a time.
class Soleil_jours
{
public:
    explicit Soleil_jours(double delta_t) : delta_t_(delta_t) {}

    Soleil_apparent en(double secondes)
    {
        const double jours = secondes / SECONDES_JOUR;
        const double jour = std::floor(jours);
        place(static_cast<std::int64_t>(jour));
        return interpole(jours - jour);
    }

private:
    // The nodes of the days jour - 1 to jour + 2, keeping those already known.
    void place(std::int64_t jour)
    {
        if (connus_ && jour == jour_)
            return;
        Soleil_apparent noeuds[4];
        for (std::int64_t k = 0; k < 4; ++k) {
            const std::int64_t rang = jour - jour_ + k;
            noeuds[k] = connus_ && rang >= 0 && rang < 4
                            ? noeuds_[rang]
                            : etapes_geocentriques(JOUR_JULIEN_1970 + (jour - 1 + k), delta_t_).soleil;
        }
        std::copy(std::begin(noeuds), std::end(noeuds), noeuds_);
        jour_ = jour;
        connus_ = true;
        // The angles made continuous across their wrap at 360, once a day.
        const auto deroule = [](double angle, double autour) {
            return angle + 360 * std::round((autour - angle) / 360);
        };
        for (int k = 0; k < 4; ++k) {
            alpha_[k] = deroule(noeuds_[k].alpha, noeuds_[1].alpha);
            nu_[k] = deroule(noeuds_[k].nu, noeuds_[1].nu + SIDERAL_JOUR * (k - 1));
        }
    }

    // 4-point Lagrange through the days -1, 0, 1, 2, at the day fraction f.
    Soleil_apparent interpole(double f) const
    {
        const double poids[4] = {
            -f * (f - 1) * (f - 2) / 6,
            (f + 1) * (f - 1) * (f - 2) / 2,
            -(f + 1) * f * (f - 2) / 2,
            (f + 1) * f * (f - 1) / 6,
        };
        Soleil_apparent s{0, 0, 0, 0};
        for (int k = 0; k < 4; ++k) {
            s.alpha += poids[k] * alpha_[k];
            s.delta += poids[k] * noeuds_[k].delta;
            s.nu += poids[k] * nu_[k];
            s.R += poids[k] * noeuds_[k].R;
        }
        s.alpha = ramene(s.alpha);
        s.nu = ramene(s.nu);
        return s;
    }

    double delta_t_;
    bool connus_ = false;
    std::int64_t jour_ = 0; // the UT day of noeuds_[1], days since 1970-01-01
    Soleil_apparent noeuds_[4] = {};
    double alpha_[4] = {}; // the nodes' α and ν, continuous
    double nu_[4] = {};
};

// The year and month (1 to 12) of the UTC day that many days after 1970-01-01.
void annee_mois(std::int64_t jours, int& annee, int& mois)
{
    // Days counted from 1 March of year 0, in cycles of 400 years.
    const std::int64_t z = jours + 719468;
    const std::int64_t cycle = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t jour_cycle = z - cycle * 146097;
    const std::int64_t an_cycle =
        (jour_cycle - jour_cycle / 1460 + jour_cycle / 36524 - jour_cycle / 146096) / 365;
    const std::int64_t jour_an = jour_cycle - (365 * an_cycle + an_cycle / 4 - an_cycle / 100);
    const std::int64_t m = (5 * jour_an + 2) / 153; // 0 = March
    mois = static_cast<int>(m < 10 ? m + 3 : m - 9);
    annee = static_cast<int>(an_cycle + cycle * 400 + (mois <= 2 ? 1 : 0));
}

// The span SPA is made for: the years -2000 to 6000.
void verifie_instant(double secondes)
{
    static const double premier = (jour_julien(-2000, 1, 1.0) - JOUR_JULIEN_1970) * SECONDES_JOUR;
    static const double dernier = (jour_julien(6001, 1, 1.0) - JOUR_JULIEN_1970) * SECONDES_JOUR;
    if (!(secondes >= premier && secondes < dernier))
        throw std::domain_error("instant outside the years -2000 to 6000");
}

} // namespace

double jour_julien_unix(double secondes) { return secondes / SECONDES_JOUR + JOUR_JULIEN_1970; }

double jour_julien(int annee, int mois, double jour)
{
    double Y = annee;
    double M = mois;
    if (mois <= 2) {
        Y -= 1;
        M += 12;
    }
    double jd = std::trunc(365.25 * (Y + 4716)) + std::trunc(30.6001 * (M + 1)) + jour - 1524.5;
    // The Gregorian reform: 15 October 1582 onward.
    if (jd > 2299160) {
        const double A = std::trunc(Y / 100);
        jd += 2 - A + std::trunc(A / 4);
    }
    return jd;
}

double jour_julien(int annee, int mois, int jour, double heure)
{
    return jour_julien(annee, mois, jour + heure / 24);
}

double delta_t_polynome(int annee, int mois)
{
    if (annee < 1941) {
        annee = 1941;
        mois = 1;
    } else if (annee > 2149) {
        annee = 2149;
        mois = 12;
    }
    const double y = annee + (mois - 0.5) / 12;
    if (annee <= 1960)
        return polynome({29.07, 0.407, -1 / 233.0, 1 / 2547.0}, y - 1950);
    if (annee <= 1985)
        return polynome({45.45, 1.067, -1 / 260.0, -1 / 718.0}, y - 1975);
    if (annee <= 2004)
        return polynome({63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599}, y - 2000);
    if (annee <= 2049)
        return polynome({62.92, 0.32217, 0.005589}, y - 2000);
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

double delta_t_polynome(double secondes)
{
    if (std::isnan(secondes))
        return std::numeric_limits<double>::quiet_NaN();
    // Beyond the polynomials' years (1653 and 2286 here) the ends' values hold.
    const double borne = 1e10;
    const double jours = std::floor(std::clamp(secondes, -borne, borne) / SECONDES_JOUR);
    int annee;
    int mois;
    annee_mois(static_cast<std::int64_t>(jours), annee, mois);
    return delta_t_polynome(annee, mois);
}

double pression_altitude(double altitude)
{
    return std::pow((44331.514 - altitude) / 11880.516, 1 / 0.1902632);
}

Etapes_geocentriques etapes_geocentriques(double jd, double delta_t)
{
    Etapes_geocentriques g;
    g.jd = jd;
    g.jde = jd + delta_t / SECONDES_JOUR;
    g.jc = (jd - JOUR_JULIEN_J2000) / 36525;
    g.jce = (g.jde - JOUR_JULIEN_J2000) / 36525;
    g.jme = g.jce / 10;

    g.L = ramene(polynome_series(SERIES_L, g.jme) * DEGRES);
    g.B = polynome_series(SERIES_B, g.jme) * DEGRES;
    const double R = polynome_series(SERIES_R, g.jme);
    g.theta = ramene(g.L + 180);
    g.beta = -g.B;

    nutation(g);
    g.epsilon0 = obliquite_moyenne(g.jme);
    g.epsilon = g.epsilon0 / 3600 + g.delta_epsilon;
    g.delta_tau = -20.4898 / (3600 * R);
    g.lambda = g.theta + g.delta_psi + g.delta_tau;

    // Sidereal time follows the Earth's rotation: UT, never the ephemeris day.
    g.nu0 = ramene(280.46061837 + SIDERAL_JOUR * (jd - JOUR_JULIEN_J2000)
                   + 0.000387933 * g.jc * g.jc - g.jc * g.jc * g.jc / 38710000);
    const double cos_epsilon = cos_d(g.epsilon);
    const double sin_epsilon = sin_d(g.epsilon);
    const double sin_lambda = sin_d(g.lambda);

    Soleil_apparent& s = g.soleil;
    s.nu = g.nu0 + g.delta_psi * cos_epsilon;
    s.alpha = ramene(
        std::atan2(sin_lambda * cos_epsilon - tan_d(g.beta) * sin_epsilon, cos_d(g.lambda)) * DEGRES);
    s.delta =
        std::asin(sin_d(g.beta) * cos_epsilon + cos_d(g.beta) * sin_epsilon * sin_lambda) * DEGRES;
    s.R = R;
    return g;
}

Etapes_topocentriques etapes_topocentriques(const Soleil_apparent& soleil, const Site_spa& site)
{
    return topocentrique(soleil, Lieu(site));
}

Position_soleil position_soleil(double jd, double delta_t, const Site_spa& site)
{
    return position(etapes_geocentriques(jd, delta_t).soleil, Lieu(site));
}

Position_soleil position_soleil(double jd, const Site_spa& site)
{
    return position_soleil(jd, delta_t_polynome((jd - JOUR_JULIEN_1970) * SECONDES_JOUR), site);
}

std::vector<Position_soleil> positions_soleil(const std::vector<double>& instants,
                                              const Site_spa& site, double delta_t,
                                              Calcul_soleil calcul)
{
    std::for_each(instants.begin(), instants.end(), verifie_instant);
    const Lieu lieu(site);
    std::vector<Position_soleil> positions;
    positions.reserve(instants.size());
    if (calcul == Calcul_soleil::exact) {
        for (const double u : instants)
            positions.push_back(
                position(etapes_geocentriques(jour_julien_unix(u), delta_t).soleil, lieu));
    } else {
        Soleil_jours jours(delta_t);
        for (const double u : instants)
            positions.push_back(position(jours.en(u), lieu));
    }
    return positions;
}

std::vector<Position_soleil> positions_soleil(const std::vector<double>& instants,
                                              const Site_spa& site, Calcul_soleil calcul)
{
    if (instants.empty())
        return {};
    return positions_soleil(instants, site, delta_t_polynome(instants[instants.size() / 2]), calcul);
}
