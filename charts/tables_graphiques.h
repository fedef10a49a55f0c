#pragma once
// The tables of the two chart commands, as plain text built from the
// settings: the production of every sample with the energy of the period,
// and the analemma coordinates. The window only shows what these give.

#include "core/date_pv.h"
#include "core/entiers.h"
#include "core/mesure_pv.h"
#include "core/panneau_pv.h"

#include <cstdint>
#include <string>
#include <vector>


struct Table_production
{
    std::wstring texte;            // header, one line a sample, the energy line
    std::vector<float> puissances; // one point of the curve a sample
    Mesure_PV cumul;               // extremes over the samples
};

Table_production table_production(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                                  const Panneau_PV& panneau);

// The analemma table: its title, header and one line a sample.
std::wstring table_analemme(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                            const Panneau_PV& panneau);
