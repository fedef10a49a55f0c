#pragma once
// The analemma as the chart draws it: the points of the Positions table, X
// across and Y up, in time order, broken where the Sun cannot be seen.

#include "core/date_pv.h"
#include "core/panneau_pv.h"
#include "presentation/trace_graphique.h"

// Every sample of the period as table_analemme lists it, the same X and Y;
// a sample with the Sun below the horizon or behind the panel (the table's
// 0.00, 0.00) is left out and ends the run before it. Titles "X" and "Y",
// in hundredths as the table gives them.
Tfigure figure_analemme(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                        const Panneau_PV& panneau);
