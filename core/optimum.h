#pragma once
// The orientation of the panel, in whole degrees, that gives the most energy
// over a period: every orientation of a grid is tried.

#include "core/date_pv.h"
#include "core/panneau_pv.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Whole degrees from premier to dernier, both included.
struct Plage_degres
{
    std::int32_t premier;
    std::int32_t dernier;

    std::size_t taille() const { return dernier < premier ? 0 : std::size_t(std::int64_t(dernier) - premier + 1); }
};

struct Grille_orientations
{
    Plage_degres azimuts{0, 359};
    Plage_degres pendages{0, 90};

    std::size_t taille() const { return azimuts.taille() * pendages.taille(); }
};

struct Orientation
{
    std::int32_t azimut;
    std::int32_t pendage;
    double energie; // Wh over the period
};

// Called on the calling thread with the part of the work done, 0 to 1,
// about ten times a second while the work goes on.
using Avancement = std::function<void(double)>;

// The energy in Wh of every orientation of the grid, azimuth after azimuth
// and within one tilt after tilt: for each, what production_periode gives
// for the panel turned that way, the site and the rest of the panel kept.
// The Sun is worked out once an hourly instant for every orientation, and
// the orientations are shared among the machine's cores.
std::vector<double> energies_orientations(const Date_PV& debut, const Date_PV& duree, const Panneau_PV& panneau,
                                          const Grille_orientations& grille, const Avancement& avancement = {});

// The orientation of a non-empty grid with the most energy; between equal
// energies, the smallest azimuth, then the smallest tilt.
Orientation orientation_optimale(const Date_PV& debut, const Date_PV& duree, const Panneau_PV& panneau,
                                 const Grille_orientations& grille, const Avancement& avancement = {});
