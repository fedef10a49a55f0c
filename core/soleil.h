#pragma once
// The Sun seen from the panel at one GMT instant: the panel's power and
// the angle of incidence (production mode), or one analemma point.

#include "core/date_pv.h"
#include "core/mesure_pv.h"
#include "core/panneau_pv.h"
#include "core/vecteur_matrice.h"

// Production mode when mode is true, analemma mode otherwise.
Mesure_PV calcule_instant(const Date_PV& date, const Panneau_PV& panneau, bool mode);
// Atmospheric divisor for a zenith angle z in degrees.
double facteur_atmospherique(double z);

// What depends on the panel alone, worked out once for a run of instants;
// calcule gives exactly what calcule_instant gives.
class Panneau_prepare
{
public:
    explicit Panneau_prepare(const Panneau_PV& panneau);
    Mesure_PV calcule(const Date_PV& date, bool mode) const;

private:
    Panneau_PV panneau_;
    Tmatrice latitude_;
    Tvecteur normale_; // N: the panel's outward normal in the site frame
    Tvecteur est_;     // U: the panel's horizontal axis
    Tvecteur pente_;   // V: its up-slope axis
};
