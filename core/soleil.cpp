#include "core/soleil.h"

#include "core/orbite.h"
#include "core/vecteur_matrice.h"

#include <cmath>

namespace {

constexpr double COS_OBLIQUITE = 0.9175465537403971;
constexpr double SIN_OBLIQUITE = 0.39762837137095813;
constexpr double IRRADIANCE = 1400;     // W/m2 at the mean Sun-Earth distance
constexpr double REGULARISATION = 1e-06;
constexpr double ECHELLE_ANALEMME = 100;
constexpr double SEUIL_ATMOSPHERE = 20; // degrees of zenith angle

// Carries a vector of the site frame (x North, y East, z zenith) into the
// orbit frame: latitude, then the Earth's rotation, then the obliquity.
class Repere_site
{
public:
    Repere_site(double phi, double theta)
        : latitude_(3, {std::sin(-phi), 0, -std::cos(-phi), 0, 1, 0, std::cos(-phi), 0, std::sin(-phi)}),
          rotation_(3, {std::cos(theta), std::sin(theta), 0, -std::sin(theta), std::cos(theta), 0, 0, 0, 1}),
          obliquite_(3, {COS_OBLIQUITE, 0, SIN_OBLIQUITE, 0, 1, 0, -SIN_OBLIQUITE, 0, COS_OBLIQUITE})
    {
    }

    Tvecteur operator()(const Tvecteur& v) const
    {
        return applique(obliquite_, applique(rotation_, applique(latitude_, v)));
    }

private:
    Tmatrice latitude_;
    Tmatrice rotation_;
    Tmatrice obliquite_;
};

void mode_production(Mesure_PV& r, const Tvecteur& S, const Point_orbite& p, const Repere_site& R,
                     const Tvecteur& N, const Tvecteur& Z, const Panneau_PV& panneau)
{
    const Tvecteur Np = R(N);
    const Tvecteur Zp = R(Z);
    const double m = scalaire(S, Zp); // <= 0: the Sun is above the horizon
    const double zenith = 180 - acos_borne(m) / PI * 180;
    const double A = orbite_terre.demi_grand_axe();
    const double k = std::pow(std::hypot(p.x / A, p.y / A), -2);
    const double h = scalaire(S, Np); // < 0: the light reaches the front
    const double L = facteur_atmospherique(zenith);
    const double eta = panneau.rendement();
    const double surface = panneau.surface;

    r.fixe_incidence(m <= 0 && h < 0 ? acos_borne(-h) / PI * 180 : -1);

    double P = 0;
    if (m <= 0) {
        P = k * h * surface * eta * IRRADIANCE / L;
        P = P < 0 ? -P : 0;
    }
    r.fixe_puissance(P);
}

void mode_analemme(Mesure_PV& r, const Tvecteur& S, const Repere_site& R, const Tvecteur& N,
                   const Tvecteur& Z, const Panneau_PV& panneau)
{
    Tvecteur U{0, 1, 0};
    Tvecteur V{1, 0, 0};
    if (panneau.pendage != 0) {
        U = vectoriel(N, Z);
        U = divise(U, norme(U) + REGULARISATION);
        V = vectoriel(U, N);
        V = divise(V, norme(V) + REGULARISATION);
    }
    const Tvecteur Up = R(U);
    const Tvecteur Vp = R(V);
    const Tvecteur Np = R(N);
    const double d = std::cos(scalaire(S, Np)) + REGULARISATION;
    const Tvecteur G = divise(vectoriel(Np, vectoriel(Np, S)), d);
    const double l = scalaire(S, R(Z));
    const double h = scalaire(S, Np);
    const bool vu = l <= 0 && h < 0;
    r.fixe_incidence(vu ? scalaire(G, Up) * ECHELLE_ANALEMME : 0);
    r.fixe_puissance(vu ? scalaire(G, Vp) * ECHELLE_ANALEMME : 0);
}

} // namespace

double facteur_atmospherique(double z)
{
    const double u = std::fabs(z);
    if (u < SEUIL_ATMOSPHERE)
        return 1.229;
    return u * (-0.0182857) + u * 0.0004857 * u + 1.4;
}

Mesure_PV calcule_instant(const Date_PV& date, const Panneau_PV& panneau, bool mode)
{
    const double H = date.nb_heures();
    const double t = H * 3600;
    const Point_orbite p = orbite_terre.position(t);
    const double r = std::hypot(p.x, p.y);
    const Tvecteur S{p.x / r, p.y / r, 0}; // the direction the sunlight travels

    const double phi = deg_vers_rad(panneau.latitude);
    const double alpha = deg_vers_rad(panneau.azimut);
    const double beta = deg_vers_rad(panneau.pendage);
    const double theta = (angle_sideral(H) - base_site_et_date::longitude) / 180 * PI;

    const Tvecteur Z{0, 0, 1};
    const Tvecteur N{std::cos(alpha) * std::sin(beta), std::sin(beta) * std::sin(alpha), std::cos(beta)};
    const Repere_site R(phi, theta);

    Mesure_PV resultat;
    if (mode)
        mode_production(resultat, S, p, R, N, Z, panneau);
    else
        mode_analemme(resultat, S, R, N, Z, panneau);
    return resultat;
}
