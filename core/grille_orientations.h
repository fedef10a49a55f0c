#pragma once
// The orientations a search for the best one tries, in whole degrees, and
// how it tells the work done.

#include <cstddef>
#include <cstdint>
#include <functional>

// Whole degrees from premier to dernier, both included.
struct Plage_degres
{
    std::int32_t premier;
    std::int32_t dernier;

    std::size_t taille() const { return dernier < premier ? 0 : std::size_t(std::int64_t(dernier) - premier + 1); }
};

// Azimuth after azimuth, and within one, tilt after tilt.
struct Grille_orientations
{
    Plage_degres azimuts{0, 359};
    Plage_degres pendages{0, 90};

    std::size_t taille() const { return azimuts.taille() * pendages.taille(); }
    std::int32_t azimut(std::size_t i) const { return azimuts.premier + std::int32_t(i / pendages.taille()); }
    std::int32_t pendage(std::size_t i) const { return pendages.premier + std::int32_t(i % pendages.taille()); }
};

// Called on the calling thread with the part of the work done, 0 to 1,
// about ten times a second while the work goes on.
using Avancement = std::function<void(double)>;
