#pragma once
// The analemma as the chart draws it: the points of the Positions table, X
// across and Y up, in time order, broken where the Sun cannot be seen.

#include "core/soleil.h"
#include "presentation/trace_graphique.h"

// Builds the figure sample after sample, as table_analemme walks the
// period: a sample with the Sun below the horizon or behind the panel (the
// table's 0.00, 0.00) is left out and ends the run before it. Titles "X"
// and "Y", in hundredths as the table gives them.
class Traceur_analemme
{
public:
    explicit Traceur_analemme(Tfigure& figure);
    void ajoute(const Point_analemme& point);
    // Closes the last run; call once the walk is over.
    void termine();

private:
    Tfigure& figure_;
    Ttroncon troncon_;
};
