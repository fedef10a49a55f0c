#pragma once
// The program's own model: the Sun from a Keplerian orbit and the Earth's
// rotation, 1400 W/m2 at the mean distance divided by an atmospheric
// factor, every sky clear. Its samples carry the power (W) and the
// incidence (degrees, -1 while the Sun does not light the panel's front);
// the energy counts every hour of the period, both ends included.

#include "core/modele_production.h"

class Modele_ciel_clair : public Modele_production
{
public:
    const std::vector<Grandeur>& grandeurs() const override;
    Grandeur grandeur_energie() const override { return Grandeur::puissance; }
    Comptage comptage() const override { return Comptage::bornes_incluses; }
    std::unique_ptr<Calcul_production> prepare(const Site_PV& site, const Panneau_PV& panneau) const override;

    // Exact and quick: the Sun worked out once an hour for every
    // orientation, each orientation's power a dozen operations.
    std::vector<double> energies_orientations(const Date_PV& debut, const Date_PV& duree, const Site_PV& site,
                                              const Panneau_PV& panneau, const Grille_orientations& grille,
                                              const Avancement& avancement) const override;
};
