#pragma once
// The orientation of the panel, in whole degrees, that gives the most energy
// over a period: every orientation of a grid is tried, by any model.

#include "core/date_pv.h"
#include "core/grille_orientations.h"
#include "core/modele_production.h"
#include "core/panneau_pv.h"
#include "core/site.h"

#include <cstdint>
#include <vector>

struct Orientation
{
    std::int32_t azimut;
    std::int32_t pendage;
    double energie; // Wh over the period
};

// The energy in Wh of every orientation of the grid, azimuth after azimuth
// and within one tilt after tilt: for each, what production_periode gives
// for the panel turned that way, the site and the rest of the panel kept.
std::vector<double> energies_orientations(const Date_PV& debut, const Date_PV& duree,
                                          const Modele_production& modele, const Site_PV& site,
                                          const Panneau_PV& panneau, const Grille_orientations& grille,
                                          const Avancement& avancement = {});

// The orientation with the most energy among the grid's energies, as
// energies_orientations gives them (one for each orientation of a non-empty
// grid); between equal energies, the smallest azimuth, then the smallest
// tilt.
Orientation meilleure_orientation(const std::vector<double>& energies, const Grille_orientations& grille);

// The orientation of a non-empty grid with the most energy, as
// meilleure_orientation chooses it.
Orientation orientation_optimale(const Date_PV& debut, const Date_PV& duree, const Modele_production& modele,
                                 const Site_PV& site, const Panneau_PV& panneau,
                                 const Grille_orientations& grille, const Avancement& avancement = {});
