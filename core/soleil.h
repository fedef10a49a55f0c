#pragma once
// The Sun seen from the panel at one GMT instant, by the program's own
// orbit and rotation: the clear-sky panel's power and the angle of
// incidence, or one point of the analemma.

#include "core/date_pv.h"
#include "core/panneau_pv.h"
#include "core/site.h"
#include "core/vecteur_matrice.h"

// The clear-sky model at one instant.
struct Production_ciel_clair
{
    double puissance; // W
    double incidence; // degrees; -1 while the Sun does not light the panel's front
};

// Where the Sun stands in the panel's plane, along its horizontal axis (x)
// and its up-slope axis (y), scaled by 100; 0, 0 while it does not light
// the panel's front.
struct Point_analemme
{
    double x;
    double y;
    bool vu; // the Sun lights the panel's front
};

// Atmospheric divisor for a zenith angle z in degrees.
double facteur_atmospherique(double z);

// What a production-mode sample takes from its GMT instant and the site
// alone, whatever the panel's orientation: worked out once an instant, it
// serves every orientation of a search.
struct Soleil_site
{
    double sx;           // S: from the Sun toward the Earth, orbit frame; its z is 0
    double sy;
    double cos_rotation; // the Earth's rotation angle
    double sin_rotation;
    double hauteur;      // S . zenith: <= 0 when the Sun is above the horizon
    double distance;     // (mean distance / distance)^2
    double atmosphere;   // the atmospheric divisor

    // h = S . N' for a panel of the site, from its normal turned by the
    // latitude (Panneau_prepare::normale_latitude): the rotation and the
    // obliquity written out, the matrices' zero terms left aside. A dozen
    // operations, and the matrices' result bit for bit (a zero term added to
    // a non-zero one changes nothing), so that a search over orientations
    // finds what production_periode gives for each.
    double incidence(double x, double y, double z) const
    {
        const double ox = cos_rotation * x - sin_rotation * y;
        const double oy = sin_rotation * x + cos_rotation * y;
        return sx * (COS_OBLIQUITE * ox - SIN_OBLIQUITE * z) + sy * oy;
    }

    // The power of a panel of surface m2 and rendement while the Sun is above
    // the horizon, for h = S . N' (< 0: the light reaches the front).
    double puissance(double h, double surface, double rendement) const
    {
        const double P = distance * h * surface * rendement * IRRADIANCE / atmosphere;
        return P < 0 ? -P : 0;
    }

    static constexpr double COS_OBLIQUITE = 0.9175465537403971;
    static constexpr double SIN_OBLIQUITE = 0.39762837137095813;
    static constexpr double IRRADIANCE = 1400; // W/m2 at the mean Sun-Earth distance
};
// longitude: the site's, degrees positive toward the West; latitude: the
// site's frame, as Panneau_prepare::latitude gives it.
Soleil_site soleil_site(const Date_PV& date, double longitude, const Tmatrice& latitude);

// What depends on the site and the panel alone, worked out once for a run
// of instants.
class Panneau_prepare
{
public:
    Panneau_prepare(const Site_PV& site, const Panneau_PV& panneau);
    Production_ciel_clair production(const Date_PV& date) const;
    Point_analemme analemme(const Date_PV& date) const;

    // The site frame (x North, y East, z zenith) turned by the latitude.
    const Tmatrice& latitude() const { return latitude_; }
    // The normal turned by the latitude: what the Earth's rotation then carries.
    Tvecteur normale_latitude() const { return applique(latitude_, normale_); }

private:
    Panneau_PV panneau_;
    double longitude_;
    Tmatrice latitude_;
    Tvecteur normale_; // N: the panel's outward normal in the site frame
    Tvecteur est_;     // U: the panel's horizontal axis
    Tvecteur pente_;   // V: its up-slope axis
};
