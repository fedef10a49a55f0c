#pragma once
// What the charts and the report ask of the model: one instant, the
// energy of a period, and the sample instants of a period.

#include "core/date_pv.h"
#include "core/mesure_pv.h"
#include "core/panneau_pv.h"
#include "core/soleil.h"

#include <vector>

Mesure_PV puissance_instant(Date_PV instant, const Panneau_PV& panneau);
Mesure_PV analemme_instant(Date_PV instant, const Panneau_PV& panneau);
// Energy in Wh from hourly samples, both ends of the period included
// (puissances_horaires).
double production_periode(const Date_PV& debut, const Date_PV& duree, const Panneau_PV& panneau);
// Sample instants from debut, one increment apart, up to debut + duree;
// none when the increment is null.
std::vector<Date_PV> echantillons_periode(const Date_PV& debut, const Date_PV& duree,
                                          const Date_PV& increment);

// The last instant any walk over a period reaches: a document can hold
// lengths far beyond what the fields allow, and the calendar ends with
// year 100 (year 99 plus the longest length the fields give).
Date_PV fin_du_calendrier();

// Visits debut, debut + pas, ... while not past debut + duree.
// The walk also ends at the end of the calendar and at a step that
// does not move forward, so that it always ends.
template <typename Visite>
void parcourt_periode(const Date_PV& debut, const Date_PV& duree, const Date_PV& pas, Visite visite)
{
    Date_PV fin = debut + duree;
    const Date_PV limite = fin_du_calendrier();
    if (fin > limite)
        fin = limite;
    Date_PV courant = debut;
    while (courant <= fin) {
        visite(static_cast<const Date_PV&>(courant));
        Date_PV suivant = courant + pas;
        if (suivant <= courant)
            break;
        courant = suivant;
    }
}

// Visits each sample instant of the period with its measure (production
// mode when mode is true, analemma mode otherwise), the panel prepared once:
// what puissance_instant or analemme_instant give for each sample.
template <typename Visite>
void mesure_echantillons(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                         const Panneau_PV& panneau, bool mode, Visite visite)
{
    if (increment.est_nulle())
        return;
    const Panneau_prepare prepare(panneau);
    parcourt_periode(debut, duree, increment, [&](const Date_PV& instant) {
        visite(instant, prepare.calcule(Date_PV(instant), mode));
    });
}

// The walk the energy of a period is summed over: every hour from debut to
// debut + duree, both ends included, whatever the increment; visite gets
// each sample's instant and its power in W, which counts for one hour.
template <typename Visite>
void puissances_horaires(const Date_PV& debut, const Date_PV& duree, const Panneau_PV& panneau, Visite visite)
{
    mesure_echantillons(debut, duree, Date_PV(0, 1, 0, 0, 0), panneau, true,
                        [&](const Date_PV& instant, const Mesure_PV& m) { visite(instant, m.puissance); });
}
