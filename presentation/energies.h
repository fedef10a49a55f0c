#pragma once
// The energy of a period by day or by month of legal time, as PVWatts and
// PVGIS give it, from the hourly samples the period's energy is summed over
// (echantillons_horaires): each sample's power counts for one hour in the
// day or month of its legal instant, so that they add up to the whole,
// whatever the increment of the tables.

#include "core/date_pv.h"
#include "core/modele_production.h"
#include "core/panneau_pv.h"
#include "core/site.h"

#include <cstdint>
#include <string>
#include <vector>

enum class Decoupage
{
    aucun, // one day or less
    jours, // more than one day, up to 31
    mois,  // longer
};

// The split the window and the export give a period: its length, from
// debut to debut + duree (where the calendar ends, as every walk), decides.
Decoupage decoupage_periode(const Date_PV& debut, const Date_PV& duree);

struct Energie_datee
{
    std::int32_t annee;
    std::int32_t mois;
    std::int32_t jour; // 0 for a month
    double energie;    // Wh
};

struct Bilan_energie
{
    double total = 0; // Wh: production_periode's value, to the bit
    Decoupage decoupage = Decoupage::aucun;
    std::vector<Energie_datee> parts; // in the order of time; none for aucun
    // Each legal day's energy, whatever the split, from the same walk (the
    // chart draws them for a long period); none for aucun.
    std::vector<Energie_datee> jours;
};

// The energy of the period by the model, and by day or month of the site's
// legal time, from one hourly walk; the split is decoupage_periode's unless
// one is given.
Bilan_energie bilan_energie(const Date_PV& debut, const Date_PV& duree, const Modele_production& modele,
                            const Site_PV& site, const Panneau_PV& panneau);
Bilan_energie bilan_energie(const Date_PV& debut, const Date_PV& duree, const Modele_production& modele,
                            const Site_PV& site, const Panneau_PV& panneau, Decoupage decoupage);

// What follows the energy line of the production table: a line end, the
// title, then a line a day or month ("j 21\tm  6\ta 20\t  12.3 kWh", the
// day left out for a month, the year after year 0 only, as ligne_date has
// it), with no final line end, in langue (0 French, 1 English). Nothing for
// aucun.
std::wstring lignes_energies(const Bilan_energie& bilan, std::int32_t langue);
