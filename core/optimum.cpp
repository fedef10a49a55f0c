/*
 * Guards the grid and picks the best orientation: the energies come from the model, and the winner
 * is the first largest in grid order, turned back into degrees through the grid.
 */
#include "core/optimum.h"

#include <stdexcept>

std::vector<double> energies_orientations(const Date_PV& debut, const Date_PV& duree,
                                          const Modele_production& modele, const Site_PV& site,
                                          const Panneau_PV& panneau, const Grille_orientations& grille,
                                          const Avancement& avancement)
{
    // An empty grid gives no energies without asking the model.
    if (grille.taille() == 0)
        return {};
    return modele.energies_orientations(debut, duree, site, panneau, grille, avancement);
}

Orientation meilleure_orientation(const std::vector<double>& energies, const Grille_orientations& grille)
{
    if (grille.taille() == 0 || energies.size() != grille.taille())
        throw std::invalid_argument("one energy for each orientation of a non-empty grid");
    // The first of the largest in grid order: the smallest azimuth, then tilt.
    std::size_t meilleur = 0;
    // Strict > keeps the earlier index on ties: energies {5, 7, 7} pick index 1.
    for (std::size_t i = 1; i < energies.size(); ++i)
        if (energies[i] > energies[meilleur])
            meilleur = i;
    // Index i maps back as azimuth premier + i / tilts and tilt premier + i % tilts: with tilts 0
    // to 90 (91 of them), i = 200 gives azimuth 2, tilt 18.
    return {grille.azimut(meilleur), grille.pendage(meilleur), energies[meilleur]};
}

Orientation orientation_optimale(const Date_PV& debut, const Date_PV& duree, const Modele_production& modele,
                                 const Site_PV& site, const Panneau_PV& panneau,
                                 const Grille_orientations& grille, const Avancement& avancement)
{
    if (grille.taille() == 0)
        throw std::invalid_argument("empty grid of orientations");
    return meilleure_orientation(energies_orientations(debut, duree, modele, site, panneau, grille, avancement),
                                 grille);
}
