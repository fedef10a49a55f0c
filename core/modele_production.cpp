/*
 * Gives the default energy of each orientation: every grid index gets the panel turned there and a
 * whole period's production, worked out in blocks across the cores.
 */
#include "core/modele_production.h"

#include "core/partage_coeurs.h"
#include "core/periode.h"

Panneau_PV panneau_tourne(const Panneau_PV& panneau, const Grille_orientations& grille, std::size_t i)
{
    Panneau_PV p = panneau;
    p.azimut = grille.azimut(i);
    p.pendage = grille.pendage(i);
    return p;
}

std::vector<double> Modele_production::energies_orientations(const Date_PV& debut, const Date_PV& duree,
                                                             const Site_PV& site, const Panneau_PV& panneau,
                                                             const Grille_orientations& grille,
                                                             const Avancement& avancement) const
{
    std::vector<double> energies(grille.taille(), 0.0);
    // Incremented once per orientation finished, so progress is orientations done over grid size;
    // atomic because helper threads increment it.
    std::atomic<std::size_t> fait{0};
    const auto calcule = [&](std::size_t premier, std::size_t fin) {
        for (std::size_t i = premier; i < fin; ++i) {
            // Each index writes only its own slot, so the threads share energies without a lock.
            energies[i] = production_periode(debut, duree, *this, site, panneau_tourne(panneau, grille, i));
            ++fait;
        }
    };
    // A few orientations a block: each is a whole period's walk.
    partage_coeurs(energies.size(), 4, calcule, fait, double(energies.size()), avancement);
    return energies;
}
