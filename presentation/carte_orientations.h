#pragma once
// The map of every orientation of the panel: the energy of each as a
// percentage of the best one's, laid out azimuth across over a whole turn
// and tilt up, its colours and its contour lines. Plain arithmetic; the
// window draws what these give.
//
// The azimuth axis always spans a whole turn, from 0 (North, through East,
// South and West, to North again) when the best azimuth lies from 90 to 270,
// from 180 (South, through West, North and East, to South) otherwise: the
// best orientation then lies at least a quarter turn from either edge and
// its neighbourhood is never cut in two, whatever the hemisphere, and the
// ticks stay on the cardinal points.

#include "core/optimum.h"

#include <cstdint>
#include <optional>
#include <vector>

// The levels the map draws a contour line at, in percent of the best.
inline constexpr double NIVEAUX_CARTE[] = {95, 90, 80, 70};

// The energies of the whole grid (Grille_orientations{}) and what the map
// tells of them.
struct Carte_orientations
{
    std::vector<double> pourcentages; // one an orientation, in the grid's order
    Orientation meilleure;            // energies in Wh
    Orientation document;             // the document's panel, its azimuth in 0..359
    std::int32_t azimut_gauche = 0;   // at the left edge of the map: 0 or 180
};

// The map of energies_orientations' energies over the whole grid, for the
// document's panel turned azimut, pendage (an azimuth of 360 is North);
// none when no orientation gets any energy (a polar night), or when the
// energies are not one for each orientation of the whole grid.
std::optional<Carte_orientations> carte_orientations(const std::vector<double>& energies, std::int32_t azimut,
                                                     std::int32_t pendage);

// The left edge of the map for a best azimuth (see above).
std::int32_t azimut_gauche(std::int32_t azimut_meilleur);

// An azimuth as the map places it: within [gauche, gauche + 360).
double azimut_sur_carte(double azimut, std::int32_t gauche);

// A point of the map: azimuth as the map places it, tilt, in degrees.
struct Point_carte
{
    double azimut;
    double pendage;
};

// Values at whole degrees: colonnes azimuths from azimut_premier, rangs
// tilts from 0, valeurs[rang * colonnes + colonne].
struct Champ_carte
{
    std::int32_t azimut_premier = 0;
    std::size_t colonnes = 0;
    std::size_t rangs = 0;
    std::vector<double> valeurs;

    double valeur(std::size_t colonne, std::size_t rang) const { return valeurs[rang * colonnes + colonne]; }
    // Bilinear between the four nearest values; a point outside the field
    // takes the value of its nearest edge.
    double interpole(Point_carte p) const;
};

// The percentages of a map over its whole turn: 361 azimuths from its left
// edge (the last one the first again) by 91 tilts.
Champ_carte champ_carte(const Carte_orientations& carte);

// A segment of a contour line, its ends on the sides of one cell of the field.
struct Segment_carte
{
    Point_carte p;
    Point_carte q;
};

// The contour line of a level by marching squares: in each cell of four
// neighbouring values, the segments that part the corners at or above the
// level from those below, each end where the value interpolated linearly
// along its side meets the level. A cell whose opposite corners alone lie
// above (a saddle) joins them when the mean of its four values is at or
// above the level. No segment has a length of 0: a line through a value
// exactly at the level passes through it once. Lines end at the edges of
// the field.
std::vector<Segment_carte> courbe_de_niveau(const Champ_carte& champ, double niveau);

// Along a row (dx = +-1, dy = 0) or a column (dx = 0, dy = +-1) of the
// field from a node at or above the level: where the values, interpolated
// linearly, first fall below it; none when they never do before the edge.
std::optional<Point_carte> traversee(const Champ_carte& champ, std::size_t colonne, std::size_t rang, int dx, int dy,
                                     double niveau);

struct Couleur_rvb
{
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;

    bool operator==(const Couleur_rvb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// The colour of a percentage: from dark violet at 0 through blue, teal and
// green to yellow at 95 and pale yellow at 100, each step between two
// stops linear; the stops lie at 0, 50 and the contour levels, so that each
// band between two lines has hues of its own. Below 0 or not a number: the
// colour of 0; above 100, that of 100.
struct Palier_couleur
{
    double pourcentage;
    Couleur_rvb couleur;
};
inline constexpr Palier_couleur PALIERS_CARTE[] = {
    {0, {68, 1, 84}},     {50, {59, 82, 139}},  {70, {33, 145, 140}},  {80, {94, 201, 98}},
    {90, {189, 223, 38}}, {95, {253, 231, 37}}, {100, {255, 250, 200}},
};
Couleur_rvb couleur_pourcentage(double pourcentage);
