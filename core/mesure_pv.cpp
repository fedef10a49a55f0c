/*
 * Records a value and keeps its running extremes; the first value seeds both max and min in place
 * of the -1 defaults, and cumule folds another record's current values in.
 */
#include "core/mesure_pv.h"

namespace {

void fixe(double x, double& valeur, double& maxi, double& mini, bool& fixee)
{
    if (!fixee) {
        maxi = x;
        mini = x;
    }
    if (x > maxi)
        maxi = x;
    if (x < mini)
        mini = x;
    valeur = x;
    fixee = true;
}

} // namespace

void Mesure_PV::fixe_puissance(double x)
{
    fixe(x, puissance, puissance_max, puissance_min, puissance_fixee);
}

void Mesure_PV::fixe_incidence(double x)
{
    fixe(x, incidence, incidence_max, incidence_min, incidence_fixee);
}

void Mesure_PV::cumule(const Mesure_PV& autre)
{
    fixe_puissance(autre.puissance);
    fixe_incidence(autre.incidence);
}
