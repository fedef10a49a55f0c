#include "core/periode.h"

#include "core/soleil.h"

Mesure_PV puissance_instant(Date_PV instant, const Panneau_PV& panneau)
{
    return calcule_instant(instant, panneau, true);
}

Mesure_PV analemme_instant(Date_PV instant, const Panneau_PV& panneau)
{
    return calcule_instant(instant, panneau, false);
}

Date_PV fin_du_calendrier() { return Date_PV(0, 0, 1, 1, 101); }

double production_periode(const Date_PV& debut, const Date_PV& duree, const Panneau_PV& panneau)
{
    double total = 0;
    puissances_horaires(debut, duree, panneau, [&](const Date_PV&, double puissance) { total += puissance; });
    return total;
}

std::vector<Date_PV> echantillons_periode(const Date_PV& debut, const Date_PV& duree,
                                          const Date_PV& increment)
{
    std::vector<Date_PV> echantillons;
    if (increment.est_nulle())
        return echantillons;
    parcourt_periode(debut, duree, increment,
                     [&](const Date_PV& instant) { echantillons.push_back(instant); });
    return echantillons;
}
