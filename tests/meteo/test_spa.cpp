#include "meteo/spa.h"

#include "core/orbite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The published value as printed, and half a unit of its last digit.
struct Publie
{
    const char* nom;
    double calcule;
    const char* texte;

    double valeur() const { return std::stod(texte); }
    double tolerance() const
    {
        const std::string t = texte;
        const auto point = t.find('.');
        const int decimales = point == std::string::npos ? 0 : int(t.size() - point - 1);
        return 0.5 * std::pow(10.0, -decimales) + 1e-12;
    }
};

// The azimuth's error as the Sun's displacement on the sky: ΔΦ · sin θ0.
double ecart_azimut(double a, double b, double zenith)
{
    const double d = std::remainder(a - b, 360.0);
    return std::abs(d) * std::sin(zenith * PI / 180);
}

double nombre(const std::string& champ)
{
    double x = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(champ.data(), champ.data() + champ.size(), x);
    return x;
}

int entier(const std::string& texte, std::size_t debut, std::size_t longueur)
{
    int n = -1;
    std::from_chars(texte.data() + debut, texte.data() + debut + longueur, n);
    return n;
}

// One row of sun-reference.csv: 400 positions from pvlib-python's
// solarposition.spa_python (9 decimals), made for this project's weather
// model (see sun-position.md beside the reference files); zenith is θ0,
// apparent_zenith θ, azimuth Φ.
struct Reference
{
    std::string utc;
    double secondes; // Unix time
    Site_spa site;
    double delta_t;
    double zenith;
    double zenith_apparent;
    double azimut;
};

std::vector<Reference> references()
{
    std::ifstream fichier(SIMPV_ECHANTILLONS "/sun-reference.csv");
    std::string ligne;
    std::getline(fichier, ligne);
    EXPECT_EQ(ligne, "utc,unix,latitude,longitude,elevation_m,pressure_pa,temperature_c,"
                     "delta_t_s,zenith,apparent_zenith,azimuth");
    std::vector<Reference> lignes;
    while (std::getline(fichier, ligne)) {
        std::vector<std::string> c;
        std::size_t debut = 0;
        for (std::size_t virgule; (virgule = ligne.find(',', debut)) != std::string::npos;
             debut = virgule + 1)
            c.push_back(ligne.substr(debut, virgule - debut));
        c.push_back(ligne.substr(debut));
        if (c.size() != 11) {
            ADD_FAILURE() << ligne;
            continue;
        }
        lignes.push_back({c[0],
                          nombre(c[1]),
                          {nombre(c[2]), nombre(c[3]), nombre(c[4]), nombre(c[5]) / 100, nombre(c[6])},
                          nombre(c[7]),
                          nombre(c[8]),
                          nombre(c[9]),
                          nombre(c[10])});
    }
    EXPECT_EQ(lignes.size(), 400u);
    return lignes;
}

// The worked example of the SPA report: 2003-10-17 12:30:30 at UTC-7.
const Site_spa golden{39.742476, -105.1786, 1830.14, 820, 11};

} // namespace

// Every intermediate value the SPA report prints for its example
// (Reda & Andreas, NREL/TP-560-34302, table A4.1), to its printed digits.
TEST(Spa, ExempleDuRapportEtapeParEtape)
{
    const double jd = jour_julien(2003, 10, 17, 19 + 30 / 60.0 + 30 / 3600.0);
    const Etapes_geocentriques g = etapes_geocentriques(jd, 67);
    const Soleil_apparent& s = g.soleil;
    const Etapes_topocentriques t = etapes_topocentriques(s, golden);
    const Publie publies[] = {
        {"JD", jd, "2452930.312847"},
        {"L", g.L, "24.0182616917"},
        {"B", g.B, "-0.0001011219"},
        {"R", s.R, "0.9965422974"},
        {"Θ", g.theta, "204.0182616917"},
        {"X0", g.X[0], "17185.861179"},
        {"X1", g.X[1], "1722.893218"},
        {"X2", g.X[2], "18234.075703"},
        {"X3", g.X[3], "18420.071012"},
        {"X4", g.X[4], "51.686951"},
        {"Δψ", g.delta_psi, "-0.00399840"},
        {"Δε", g.delta_epsilon, "0.00166657"},
        {"ε0", g.epsilon0, "84379.672625"},
        {"ε", g.epsilon, "23.440465"},
        {"Δτ", g.delta_tau, "-0.005711"},
        {"λ", g.lambda, "204.0085519281"},
        {"ν", s.nu, "318.511910"},
        {"α", s.alpha, "202.227408"},
        {"δ", s.delta, "-9.31434"},
        {"ξ", t.xi, "0.002451"},
        {"Δα", t.delta_alpha, "-0.000369"},
        {"δ′", t.delta_prime, "-9.316179"},
        {"H′", t.H_prime, "11.10627"},
        {"e0", t.e0, "39.872046"},
        {"Δe", t.delta_e, "0.016332"},
        {"e", t.e, "39.888378"},
        {"θ", t.zenith_apparent, "50.11162"},
        {"Γ", t.Gamma, "14.340241"},
        {"Φ", t.azimut, "194.340241"},
    };
    for (const Publie& p : publies)
        EXPECT_NEAR(p.calcule, p.valeur(), p.tolerance()) << p.nom;
    // The report rounds these two a little off its own digits (by 7e-7 and 2e-6).
    EXPECT_NEAR(g.nu0, 318.515579, 1e-6);
    EXPECT_NEAR(t.H, 11.105900, 3e-6);
    EXPECT_DOUBLE_EQ(t.zenith, 90 - t.e0);

    // The same site a year later, by an independent implementation of the
    // algorithm (sun-position.md, check values).
    const Position_soleil p = position_soleil(jour_julien(2004, 10, 17, 19.5 + 30 / 3600.0), 67, golden);
    EXPECT_NEAR(p.zenith_apparent, 50.391411211, 1e-9);
    EXPECT_NEAR(p.zenith, 90 - 39.592094648, 1e-9);
    EXPECT_NEAR(p.azimut, 194.311961806, 1e-9);
}

// sun-reference.csv, every row: the whole algorithm within 1e-8°, by the Sun
// of one instant and by a run's exact path; the daily interpolation within
// its 3e-7°; the row's ΔT is the polynomial's, its pressure the standard
// atmosphere's, its calendar date the Julian day of its Unix time.
TEST(Spa, PositionsDeReference)
{
    for (const Reference& r : references()) {
        const Position_soleil p = position_soleil(jour_julien_unix(r.secondes), r.delta_t, r.site);
        EXPECT_NEAR(p.zenith, r.zenith, 1e-8) << r.utc;
        EXPECT_NEAR(p.zenith_apparent, r.zenith_apparent, 1e-8) << r.utc;
        EXPECT_LE(ecart_azimut(p.azimut, r.azimut, r.zenith), 1e-8) << r.utc;
        EXPECT_GE(p.distance, 0.983) << r.utc;
        EXPECT_LE(p.distance, 1.017) << r.utc;

        for (const Calcul_soleil calcul : {Calcul_soleil::exact, Calcul_soleil::interpole}) {
            const double tolerance = calcul == Calcul_soleil::exact ? 1e-8 : 3e-7;
            const Position_soleil q = positions_soleil({r.secondes}, r.site, r.delta_t, calcul).at(0);
            EXPECT_NEAR(q.zenith, r.zenith, tolerance) << r.utc;
            EXPECT_NEAR(q.zenith_apparent, r.zenith_apparent, tolerance) << r.utc;
            EXPECT_LE(ecart_azimut(q.azimut, r.azimut, r.zenith), tolerance) << r.utc;
        }

        EXPECT_NEAR(delta_t_polynome(r.secondes), r.delta_t, 0.0005) << r.utc;
        EXPECT_NEAR(pression_altitude(r.site.altitude), r.site.pression, 0.005) << r.utc;
        const double calendrier = jour_julien(
            entier(r.utc, 0, 4), entier(r.utc, 5, 2), entier(r.utc, 8, 2),
            entier(r.utc, 11, 2) + entier(r.utc, 14, 2) / 60.0 + entier(r.utc, 17, 2) / 3600.0);
        EXPECT_NEAR(calendrier, jour_julien_unix(r.secondes), 1e-9) << r.utc;
    }
}

// Every half hour of 2023 and 2024 at six sites far apart (high latitudes,
// both hemispheres, high ground): the daily interpolation within 3e-7° of
// the whole algorithm, with ΔT by the polynomial for the run's middle.
TEST(Spa, InterpolationJournaliereSurDeuxAns)
{
    const Site_spa sites[] = {
        {39.742476, -105.1786, 1830, 810, 12}, // Golden
        {1.35, 103.82, 15, 1011, 27},          // Singapore
        {69.65, 18.96, 10, 1012, -2},          // Tromsø
        {-33.87, 151.21, 50, 1007, 18},        // Sydney
        {-77.85, 166.67, 10, 990, -20},        // McMurdo
        {-0.18, -78.47, 2850, 730, 14},        // Quito
    };
    const double debut = 1672531200; // 2023-01-01 00:00 UTC
    const double fin = 1735689600;   // 2025-01-01 00:00 UTC
    std::vector<double> instants;
    for (double u = debut; u < fin; u += 1800)
        instants.push_back(u);
    const double delta_t = delta_t_polynome(2024, 1);

    std::vector<Soleil_apparent> exact;
    for (const double u : instants)
        exact.push_back(etapes_geocentriques(jour_julien_unix(u), delta_t).soleil);
    double pire = 0;
    double pire_distance = 0;
    for (const Site_spa& site : sites) {
        const std::vector<Position_soleil> interpole = positions_soleil(instants, site);
        ASSERT_EQ(interpole.size(), instants.size());
        for (std::size_t i = 0; i < instants.size(); ++i) {
            const Etapes_topocentriques e = etapes_topocentriques(exact[i], site);
            const Position_soleil& p = interpole[i];
            pire = std::max({pire, std::abs(p.zenith - e.zenith),
                             std::abs(p.zenith_apparent - e.zenith_apparent),
                             ecart_azimut(p.azimut, e.azimut, e.zenith)});
            pire_distance = std::max(pire_distance, std::abs(p.distance - exact[i].R));
        }
    }
    EXPECT_LE(pire, 3e-7);
    EXPECT_LE(pire_distance, 5e-9); // AU
    EXPECT_GT(pire, 0); // the interpolation was taken, not the whole algorithm
}

// The days kept for the interpolation follow the instants whatever their
// order: backward, jumping, or repeating the same day.
TEST(Spa, InterpolationDansLeDesordre)
{
    const Site_spa site{45, 8, 250, pression_altitude(250), 12};
    std::vector<double> instants;
    for (double u = 1688169600; u < 1688169600 + 12 * 86400.0; u += 3 * 3600 + 17)
        instants.push_back(u);
    const std::vector<Position_soleil> avant = positions_soleil(instants, site, 69);
    std::vector<double> desordre(instants.rbegin(), instants.rend());
    for (std::size_t i = 0; i + 7 < instants.size(); i += 7)
        desordre.push_back(instants[i]);
    const std::vector<Position_soleil> apres = positions_soleil(desordre, site, 69);
    for (std::size_t i = 0; i < desordre.size(); ++i) {
        const auto k = std::find(instants.begin(), instants.end(), desordre[i]) - instants.begin();
        EXPECT_EQ(apres[i].zenith_apparent, avant[k].zenith_apparent) << i;
        EXPECT_EQ(apres[i].azimut, avant[k].azimut) << i;
    }
}

// ΔT by the polynomial in the middle of the year (sun-position.md: 29.3 s in
// 1950, 64.0 in 2000, 66.9 in 2010, 72.5 in 2021, 94.1 in 2050, 204.0 in
// 2100); outside 1941..2149 the ends' values.
TEST(Spa, DeltaTPolynome)
{
    const struct
    {
        int annee;
        double secondes;
    } milieux[] = {{1950, 29.3}, {2000, 64.0}, {2010, 66.9}, {2021, 72.5}, {2050, 94.1}, {2100, 204.0}};
    for (const auto& m : milieux)
        EXPECT_NEAR(delta_t_polynome(m.annee, 7), m.secondes, 0.05) << m.annee;
    EXPECT_EQ(delta_t_polynome(1900, 6), delta_t_polynome(1941, 1));
    EXPECT_EQ(delta_t_polynome(3000, 6), delta_t_polynome(2149, 12));
    // The instant's month, across the turn of 1970 and a leap day.
    EXPECT_EQ(delta_t_polynome(-1.0), delta_t_polynome(1969, 12));
    EXPECT_EQ(delta_t_polynome(0.0), delta_t_polynome(1970, 1));
    EXPECT_EQ(delta_t_polynome(1709208000.0), delta_t_polynome(2024, 2)); // 2024-02-29 12:00
    EXPECT_EQ(delta_t_polynome(1709251200.0), delta_t_polynome(2024, 3)); // 2024-03-01 00:00
    EXPECT_EQ(delta_t_polynome(-1e15), delta_t_polynome(1941, 1));
    EXPECT_TRUE(std::isnan(delta_t_polynome(std::numeric_limits<double>::quiet_NaN())));
}

// A station at 250 m: 98357.58 Pa (weather-model.md).
TEST(Spa, PressionDeLAltitude) { EXPECT_NEAR(pression_altitude(250), 983.5758, 5e-5); }

TEST(Spa, InstantsHorsDuDomaine)
{
    const Site_spa site{45, 8, 250, 983, 12};
    EXPECT_TRUE(positions_soleil({}, site).empty());
    const double an_6001 = (jour_julien(6001, 1, 1.0) - 2440587.5) * 86400;
    const double an_moins_2000 = (jour_julien(-2000, 1, 1.0) - 2440587.5) * 86400;
    for (const double u : {std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(), an_6001, an_moins_2000 - 1}) {
        for (const Calcul_soleil calcul : {Calcul_soleil::exact, Calcul_soleil::interpole})
            EXPECT_THROW(positions_soleil({0.0, u}, site, 67, calcul), std::domain_error) << u;
        EXPECT_THROW(positions_soleil({u}, site), std::domain_error) << u;
    }
    EXPECT_EQ(positions_soleil({an_moins_2000, an_6001 - 1}, site, 67).size(), 2u);
}
