/*
 * Builds the analemma figure as runs of visible points: ajoute extends the current run, and a
 * hidden point or termine moves the run into the figure.
 */
#include "presentation/figure_analemme.h"

#include <utility>

Traceur_analemme::Traceur_analemme(Tfigure& figure) : figure_(figure)
{
    figure_ = Tfigure{L"X", L"Y", L"1/100", {}};
}

void Traceur_analemme::ajoute(const Point_analemme& point)
{
    if (!point.vu) {
        termine();
        return;
    }
    troncon_.push_back({point.x, point.y});
}

void Traceur_analemme::termine()
{
    if (!troncon_.empty())
        figure_.troncons.push_back(std::move(troncon_));
    // A moved-from vector's contents are unspecified; clearing guarantees the next run starts
    // empty.
    troncon_.clear();
}
