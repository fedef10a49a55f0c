/*
 * Compounds PVWatts' ten default losses into one total: 100 × (1 − product of the fractions left).
 */
#include "meteo/pvwatts.h"

#include <array>

double pertes_pvwatts_defaut()
{
    constexpr std::array<double, 10> pertes = {2, 3, 0, 2, 2, 0.5, 1.5, 1, 0, 3};
    double reste = 1;
    for (const double p : pertes)
        reste *= 1 - p / 100;
    return 100 * (1 - reste);
}
