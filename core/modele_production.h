#pragma once
// A model of the panel's production: from a GMT instant, a site and a panel
// to a sample of named quantities. The tables, the energies and the search
// for the best orientation take any model; each model says which
// quantities its samples carry, which of them is the power that makes the
// energy, and how the hours of a period count.

#include "core/date_pv.h"
#include "core/echantillon.h"
#include "core/grille_orientations.h"
#include "core/panneau_pv.h"
#include "core/site.h"

#include <memory>
#include <vector>

// The panel turned to orientation i of the grid, the rest of it kept.
Panneau_PV panneau_tourne(const Panneau_PV& panneau, const Grille_orientations& grille, std::size_t i);

// Which hourly samples make the energy of a period from debut to fin.
enum class Comptage
{
    bornes_incluses, // every hour from debut to fin, both included
    debut_inclus,    // every hour of [debut, fin): hourly intervals, each counted once
};

// A model made ready for one site and one panel, for a run of instants.
class Calcul_production
{
public:
    virtual ~Calcul_production() = default;
    virtual Echantillon calcule(const Date_PV& instant) const = 0; // instant: GMT
};

class Modele_production
{
public:
    virtual ~Modele_production() = default;

    // The quantities of a sample, in the order a table shows them.
    virtual const std::vector<Grandeur>& grandeurs() const = 0;
    // The power, in W, that each counted hour adds to the energy.
    virtual Grandeur grandeur_energie() const = 0;
    virtual Comptage comptage() const = 0;
    virtual std::unique_ptr<Calcul_production> prepare(const Site_PV& site, const Panneau_PV& panneau) const = 0;

    // The energy in Wh of every orientation of the grid (the panel turned
    // each way, the rest kept), what production_periode gives for each.
    // This one runs the model for every orientation, shared among the
    // machine's cores; a model with a quicker exact way gives it instead.
    virtual std::vector<double> energies_orientations(const Date_PV& debut, const Date_PV& duree,
                                                      const Site_PV& site, const Panneau_PV& panneau,
                                                      const Grille_orientations& grille,
                                                      const Avancement& avancement) const;
};
