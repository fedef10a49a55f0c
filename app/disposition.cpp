#include "app/disposition.h"

#include <algorithm>
#include <cmath>

wxPoint position_relative(const wxPoint& milliemes, const wxSize& client)
{
    const double x = double(client.x) * milliemes.x / 1000.0;
    const double y = double(client.y) * milliemes.y / 1000.0;
    return wxPoint(static_cast<int>(std::trunc(x)), static_cast<int>(std::trunc(y)));
}

wxSize taille_relative(const wxSize& milliemes, const wxSize& client)
{
    // The scale factors are rounded to single precision first: near a half
    // pixel, that decides which way a size rounds, and the table of places
    // was set out with them.
    const float facteur_w = static_cast<float>(client.x / 1000.0);
    const float facteur_h = static_cast<float>(client.y / 1000.0);
    return wxSize(static_cast<int>(std::lround(facteur_w * milliemes.x)),
                  static_cast<int>(std::lround(milliemes.y * facteur_h)));
}

wxSize au_moins(const wxSize& taille, const wxSize& minimum)
{
    return wxSize(std::max(taille.x, minimum.x), std::max(taille.y, minimum.y));
}
