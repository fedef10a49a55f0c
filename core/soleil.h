#pragma once
// The Sun seen from the panel at one GMT instant: the panel's power and
// the angle of incidence (production mode), or one analemma point.

#include "core/date_pv.h"
#include "core/mesure_pv.h"
#include "core/panneau_pv.h"

// Production mode when mode is true, analemma mode otherwise.
Mesure_PV calcule_instant(const Date_PV& date, const Panneau_PV& panneau, bool mode);
// Atmospheric divisor for a zenith angle z in degrees.
double facteur_atmospherique(double z);
