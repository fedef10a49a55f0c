#include "presentation/figure_analemme.h"

#include "core/periode.h"
#include "core/soleil.h"

Tfigure figure_analemme(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                        const Panneau_PV& panneau)
{
    Tfigure figure{L"X", L"Y", L"1/100", {}};
    if (increment.est_nulle())
        return figure;
    const Panneau_prepare prepare(panneau);
    Ttroncon troncon;
    parcourt_periode(debut, duree, increment, [&](const Date_PV& instant) {
        // The production measure tells whether the Sun is seen: its incidence
        // is -1 exactly when the analemma measure gives 0, 0 for want of it.
        const bool vu = prepare.calcule(Date_PV(instant), true).incidence >= 0;
        if (!vu) {
            if (!troncon.empty())
                figure.troncons.push_back(std::move(troncon));
            troncon.clear();
            return;
        }
        const Mesure_PV m = prepare.calcule(Date_PV(instant), false);
        troncon.push_back({m.incidence, m.puissance});
    });
    if (!troncon.empty())
        figure.troncons.push_back(std::move(troncon));
    return figure;
}
