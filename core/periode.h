#pragma once
// The walks over a period that the tables, the energies and the search
// for the best orientation share, whatever the model.

#include "core/date_pv.h"
#include "core/modele_production.h"

#include <vector>

// Sample instants from debut, one increment apart, up to debut + duree;
// none when the increment is null.
std::vector<Date_PV> echantillons_periode(const Date_PV& debut, const Date_PV& duree,
                                          const Date_PV& increment);

// The last instant any walk over a period reaches: a document can hold
// lengths far beyond what the fields allow, and the calendar ends with
// year 100 (year 99 plus the longest length the fields give).
Date_PV fin_du_calendrier();

// Visits debut, debut + pas, ... while not past debut + duree, and before
// it unless fin_incluse. The walk also ends at the end of the calendar and
// at a step that does not move forward, so that it always ends.
template <typename Visite>
void parcourt_periode(const Date_PV& debut, const Date_PV& duree, const Date_PV& pas, Visite visite,
                      bool fin_incluse = true)
{
    Date_PV fin = debut + duree;
    const Date_PV limite = fin_du_calendrier();
    if (fin > limite)
        fin = limite;
    Date_PV courant = debut;
    while (fin_incluse ? courant <= fin : courant < fin) {
        visite(static_cast<const Date_PV&>(courant));
        Date_PV suivant = courant + pas;
        if (suivant <= courant)
            break;
        courant = suivant;
    }
}

// Visits each sample instant of the period with the model's sample, the
// model made ready once for the site and the panel. The end of the period
// is a sample only for a model that counts it (Comptage): a model of hourly
// intervals shows the intervals its energy sums, no more.
template <typename Visite>
void mesure_echantillons(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                         const Modele_production& modele, const Site_PV& site, const Panneau_PV& panneau,
                         Visite visite)
{
    if (increment.est_nulle())
        return;
    const std::unique_ptr<Calcul_production> calcul = modele.prepare(site, panneau);
    parcourt_periode(
        debut, duree, increment, [&](const Date_PV& instant) { visite(instant, calcul->calcule(Date_PV(instant))); },
        modele.comptage() == Comptage::bornes_incluses);
}

// The walk the energy of a period is summed over: every hour from debut to
// debut + duree that the model counts (Comptage), whatever the increment;
// visite gets each hour's instant and its sample, whose power
// (grandeur_energie) counts for one hour.
template <typename Visite>
void echantillons_horaires(const Date_PV& debut, const Date_PV& duree, const Calcul_production& calcul,
                           Comptage comptage, Visite visite)
{
    parcourt_periode(
        debut, duree, Date_PV(0, 1, 0, 0, 0),
        [&](const Date_PV& instant) { visite(instant, calcul.calcule(Date_PV(instant))); },
        comptage == Comptage::bornes_incluses);
}

// The energy in Wh of the period: the powers of its counted hours, added
// up in the order of time.
double production_periode(const Date_PV& debut, const Date_PV& duree, const Modele_production& modele,
                          const Site_PV& site, const Panneau_PV& panneau);
