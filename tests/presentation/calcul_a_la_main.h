#pragma once
// What the energy and export tests expect, worked out step by step in the
// test rather than asked of the code under test: sample instants one
// increment after the other, legal time by the rule of the site, and
// energies as sums of the clear sky's power hour after hour.

#include "core/date_pv.h"
#include "core/periode.h"
#include "core/soleil.h"
#include "presentation/energies.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <tuple>
#include <vector>

// How a failing check shows a split.
inline void PrintTo(Decoupage d, std::ostream* o)
{
    *o << (d == Decoupage::aucun ? "aucun" : d == Decoupage::jours ? "jours" : "mois");
}

// GMT + decalage, one hour more from 27 March to 27 October (both excluded)
// of the instant's year where the site has summer time.
inline Date_PV heure_legale_a_la_main(const Date_PV& gmt, const Site_PV& site)
{
    const bool ete = site.heure_ete && gmt > Date_PV(0, 0, 27, 3, gmt.annee) && gmt < Date_PV(0, 0, 27, 10, gmt.annee);
    return gmt + Date_duree_PV(0, site.decalage + (ete ? 1 : 0), 0, 0, 0);
}

// The site of a test: latitude of the panel's default, longitude 0.
inline Site_PV site_de_test(std::int32_t decalage = 0, bool heure_ete = false)
{
    Site_PV site;
    site.decalage = decalage;
    site.heure_ete = heure_ete;
    return site;
}

// n instants from debut, one pas apart (GMT).
inline std::vector<Date_PV> instants_a_la_main(const Date_PV& debut, const Date_PV& pas, std::size_t n)
{
    std::vector<Date_PV> instants;
    Date_PV instant = debut;
    for (std::size_t i = 0; i < n; ++i) {
        instants.push_back(instant);
        instant = instant + pas;
    }
    return instants;
}

using Cle_energie = std::tuple<std::int32_t, std::int32_t, std::int32_t>; // year, month, day or 0

// Wh of each legal day (par_jour) or month over n hourly samples from
// debut, keyed in the order of time.
inline std::map<Cle_energie, double> energies_a_la_main(const Date_PV& debut, std::size_t n, bool par_jour,
                                                        const Site_PV& site, const Panneau_PV& panneau)
{
    std::map<Cle_energie, double> energies;
    const Panneau_prepare prepare(site, panneau);
    for (const Date_PV& instant : instants_a_la_main(debut, Date_duree_PV(0, 1, 0, 0, 0), n)) {
        const Date_PV legal = heure_legale_a_la_main(instant, site);
        energies[{legal.annee, legal.mois, par_jour ? legal.jour : 0}] += prepare.production(instant).puissance;
    }
    return energies;
}
