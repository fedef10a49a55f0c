#include "core/soleil.h"

#include "core/orbite.h"

#include <cmath>

namespace {

constexpr double COS_OBLIQUITE = Soleil_site::COS_OBLIQUITE;
constexpr double SIN_OBLIQUITE = Soleil_site::SIN_OBLIQUITE;
constexpr double REGULARISATION = 1e-06;
constexpr double ECHELLE_ANALEMME = 100;
constexpr double SEUIL_ATMOSPHERE = 20; // degrees of zenith angle

// Built once, on first use: no object at namespace scope is written at start-up.
const Tvecteur& zenith_local()
{
    static const Tvecteur z{0, 0, 1};
    return z;
}

Tmatrice matrice_latitude(double phi)
{
    return Tmatrice(3, {std::sin(-phi), 0, -std::cos(-phi), 0, 1, 0, std::cos(-phi), 0, std::sin(-phi)});
}

Tmatrice matrice_rotation(double cos_theta, double sin_theta)
{
    return Tmatrice(3, {cos_theta, sin_theta, 0, -sin_theta, cos_theta, 0, 0, 0, 1});
}

const Tmatrice& matrice_obliquite()
{
    static const Tmatrice m(3, {COS_OBLIQUITE, 0, SIN_OBLIQUITE, 0, 1, 0, -SIN_OBLIQUITE, 0, COS_OBLIQUITE});
    return m;
}

// Carries a vector of the site frame (x North, y East, z zenith) into the
// orbit frame: latitude, then the Earth's rotation, then the obliquity.
class Repere_site
{
public:
    Repere_site(const Tmatrice& latitude, double cos_theta, double sin_theta)
        : latitude_(latitude), rotation_(matrice_rotation(cos_theta, sin_theta))
    {
    }

    Tvecteur operator()(const Tvecteur& v) const
    {
        return applique(matrice_obliquite(), applique(rotation_, applique(latitude_, v)));
    }

private:
    const Tmatrice& latitude_;
    Tmatrice rotation_;
};

struct Soleil_instant
{
    Point_orbite terre; // metres, in the orbit frame
    Tvecteur S;         // unit vector from the Sun toward the Earth: the light's direction
};

Soleil_instant soleil(double t)
{
    const Point_orbite p = orbite_terre.position(t);
    const double r = std::hypot(p.x, p.y);
    return {p, Tvecteur{p.x / r, p.y / r, 0}};
}

} // namespace

double facteur_atmospherique(double z)
{
    const double u = std::fabs(z);
    if (u < SEUIL_ATMOSPHERE)
        return 1.229;
    return u * (-0.0182857) + u * 0.0004857 * u + 1.4;
}

Panneau_prepare::Panneau_prepare(const Site_PV& site, const Panneau_PV& panneau)
    : panneau_(panneau), longitude_(site.longitude), latitude_(matrice_latitude(deg_vers_rad(site.latitude)))
{
    const double alpha = deg_vers_rad(panneau.azimut);
    const double beta = deg_vers_rad(panneau.pendage);
    normale_ = Tvecteur{std::cos(alpha) * std::sin(beta), std::sin(beta) * std::sin(alpha), std::cos(beta)};
    if (panneau.pendage != 0) {
        est_ = vectoriel(normale_, zenith_local());
        est_ = divise(est_, norme(est_) + REGULARISATION);
        pente_ = vectoriel(est_, normale_);
        pente_ = divise(pente_, norme(pente_) + REGULARISATION);
    } else {
        est_ = Tvecteur{0, 1, 0};
        pente_ = Tvecteur{1, 0, 0};
    }
}

namespace {

// The instant's part with the frame it was worked out in, which the panel's
// part of calcule_instant then uses.
class Vue_du_site
{
public:
    Vue_du_site(const Date_PV& date, double longitude, const Tmatrice& latitude)
        : Vue_du_site(date.nb_heures(), longitude, latitude)
    {
    }

    const Soleil_instant instant;
    const double theta;
    const double cos_theta;
    const double sin_theta;
    const Repere_site R;
    Soleil_site site;

private:
    Vue_du_site(double H, double longitude, const Tmatrice& latitude)
        : instant(soleil(H * 3600)), theta((angle_sideral(H) - longitude) / 180 * PI),
          cos_theta(std::cos(theta)), sin_theta(std::sin(theta)), R(latitude, cos_theta, sin_theta)
    {
        const double m = scalaire(instant.S, R(zenith_local()));
        const double zenith = 180 - acos_borne(m) / PI * 180;
        const double A = orbite_terre.demi_grand_axe();
        const double k = std::pow(std::hypot(instant.terre.x / A, instant.terre.y / A), -2);
        site = {instant.S[0], instant.S[1], cos_theta, sin_theta, m, k, facteur_atmospherique(zenith)};
    }
};

} // namespace

Soleil_site soleil_site(const Date_PV& date, double longitude, const Tmatrice& latitude)
{
    return Vue_du_site(date, longitude, latitude).site;
}

Production_ciel_clair Panneau_prepare::production(const Date_PV& date) const
{
    const Vue_du_site vue(date, longitude_, latitude_);
    const Soleil_site& soleil = vue.site;
    const double m = soleil.hauteur;                    // <= 0: the Sun is above the horizon
    const double h = scalaire(vue.instant.S, vue.R(normale_)); // < 0: the light reaches the front
    return {m <= 0 ? soleil.puissance(h, panneau_.surface, panneau_.rendement()) : 0,
            m <= 0 && h < 0 ? acos_borne(-h) / PI * 180 : -1};
}

Point_analemme Panneau_prepare::analemme(const Date_PV& date) const
{
    const Vue_du_site vue(date, longitude_, latitude_);
    const Repere_site& R = vue.R;
    const Tvecteur& S = vue.instant.S;
    const Tvecteur Np = R(normale_);
    const double h = scalaire(S, Np);
    if (!(vue.site.hauteur <= 0 && h < 0))
        return {0, 0, false};
    // The direction toward the Sun in the panel's plane, along its two axes.
    const double d = std::cos(h) + REGULARISATION;
    const Tvecteur G = divise(vectoriel(Np, vectoriel(Np, S)), d);
    return {scalaire(G, R(est_)) * ECHELLE_ANALEMME, scalaire(G, R(pente_)) * ECHELLE_ANALEMME, true};
}
