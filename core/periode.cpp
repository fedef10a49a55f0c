/*
 * Sums a period's energy from hourly samples of a model prepared once, and lists the sample
 * instants of a period.
 */
#include "core/periode.h"

Date_PV fin_du_calendrier() { return Date_PV(0, 0, 1, 1, 101); }

double production_periode(const Date_PV& debut, const Date_PV& duree, const Modele_production& modele,
                          const Site_PV& site, const Panneau_PV& panneau)
{
    const std::unique_ptr<Calcul_production> calcul = modele.prepare(site, panneau);
    const Grandeur puissance = modele.grandeur_energie();
    double total = 0;
    echantillons_horaires(debut, duree, *calcul, modele.comptage(),
                          [&](const Date_PV&, const Echantillon& e) { total += e[puissance]; });
    return total;
}

std::vector<Date_PV> echantillons_periode(const Date_PV& debut, const Date_PV& duree,
                                          const Date_PV& increment)
{
    std::vector<Date_PV> echantillons;
    // The walk would still visit debut once with a null step; returning here gives no instants at
    // all.
    if (increment.est_nulle())
        return echantillons;
    parcourt_periode(debut, duree, increment,
                     [&](const Date_PV& instant) { echantillons.push_back(instant); });
    return echantillons;
}
