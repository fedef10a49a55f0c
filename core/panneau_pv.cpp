/*
 * Efficiency by cell nature; any other number gets 0.1.
 */
#include "core/panneau_pv.h"

double Panneau_PV::rendement() const
{
    switch (nature) {
    case 0:
        return 0.15;
    case 1:
        return 0.2;
    default:
        return 0.1;
    }
}
