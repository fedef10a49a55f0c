#pragma once
// Where the chart's texts go, from the sizes the window measures of them:
// the value of the graduations, the axis titles and the mark of the largest
// value, so that no text overlaps another text, an axis or a tick at any
// size; and the axes of a figure drawn on equal scales. The window
// measures, then draws what these give.

#include "presentation/trace_graphique.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Pixels from (x, y) included to (x + w, y + h) excluded.
struct Tboite
{
    int x;
    int y;
    int w;
    int h;
};

// Whether two boxes share a pixel; an empty box shares none.
bool se_chevauchent(const Tboite& a, const Tboite& b);

// Every pixel a segment of an axis may colour: the window's 2-pixel pen,
// whose round ends pass the end points by a pixel, and the shadow one pixel
// right and down.
Tboite boite_trait(const Tsegment_pixels& s);

// The text of a graduation: its value times the axis's facteur, a whole
// number, held within 64 bits.
std::wstring texte_graduation(std::int64_t valeur, std::int64_t facteur);

// The text of the mark of a value: truncated as the tables write powers,
// then the unit ("3417 W").
std::wstring texte_marque(double valeur, const std::wstring& unite);

// Along an axis, the pixels a label covers, from debut to fin excluded.
struct Tintervalle
{
    int debut;
    int fin;
};

// Which labels of an axis are shown, by index: those whose rank (the
// first's rank plus the index: a value over the axis's pas) is a multiple of
// a step, the smallest of 1, 2, 5, 10, 20, 50... that leaves at least ecart
// pixels between any two shown labels; so 0, where the axis has it, is
// always among them. The labels come in their order along the axis. When a
// step keeps one label or none, that step is taken, and the first label
// shown alone if none.
std::vector<std::size_t> etiquettes_montrees(const std::vector<Tintervalle>& etendues, int ecart,
                                             std::int64_t premier_rang);

// What the window measures of a text in its font: width and height in pixels.
using Mesure_texte = std::function<Ttaille(const std::wstring&)>;

// Room the texts ask around the plotting area, in pixels.
struct Tbesoins
{
    int hauteur;    // a line of text
    int ecart;      // left between a text and its neighbours
    int largeur_y;  // the widest value of the vertical axis
    int premiere_x; // width of the first value of the horizontal axis
    int derniere_x; // and of its last one
};

// The gap kept around texts for a line height: a quarter of it, 2 at least.
int ecart_textes(int hauteur);

// The base frame with its plotting area narrowed where the texts need room,
// a marge of 1 pixel kept along the edges of the chart: on the left the
// widest vertical value right of a tick's end and the first horizontal value
// centred under its tick; on the right the last horizontal value centred
// under the end of the axis; below, the ticks, a line of values and the
// horizontal title on its own line at the bottom (where its anchor goes);
// above, the vertical title at its anchor and half a line for the top value.
// Ticks are counted at the base frame's length, the longest they get. An
// area too small for its texts keeps a width and height of 1 logical unit.
Tcadre cadre_pour_textes(const Tcadre& base, Ttaille ecran, const Tbesoins& besoins);

// A text and its place.
struct Tetiquette
{
    std::wstring texte;
    Tboite boite;
};

// Everything the chart draws besides its curves.
struct Tmise_en_page
{
    Tcadre cadre;
    Taxe axe_x; // as drawn: pas raised to 1 at least
    Taxe axe_y;
    std::vector<Tsegment> segments_x; // the line, then one tick a graduation, ascending
    std::vector<Tsegment> segments_y;
    std::vector<Tetiquette> valeurs_x; // the values shown, ascending
    std::vector<Tetiquette> valeurs_y;
    Tetiquette titre_x;
    Tetiquette titre_y;
    int ecart = 0;
};

// The layout of a chart of curves on the given axes. Every value label is
// centred under its tick (horizontal axis) or right-aligned on the left of
// it and centred on it (vertical axis), thinned by etiquettes_montrees; a label
// that would still cross the edge of the chart, a line, a title or (for the
// vertical axis) a horizontal value is left out.
Tmise_en_page met_en_page(const Taxe& axe_x, const Taxe& axe_y, Ttaille ecran, const Tcadre& base,
                          const Mesure_texte& mesure);

// Bounds of the points of a figure, those not finite left out; none without
// a finite point.
struct Tbornes
{
    double x_min;
    double x_max;
    double y_min;
    double y_max;
};
std::optional<Tbornes> bornes_figure(const std::vector<Ttroncon>& troncons);

// Axes on equal scales for a plotting area of largeur x hauteur pixels: each
// range holds the bounds with a margin of a twentieth of the larger span, one
// unit at least, on both sides; the range with room to spare is widened
// about its middle so that both give the same pixels per unit, then both
// are rounded outward to whole units. One pas for both, 1, 2 or 5 times a
// power of ten: the largest giving the shorter axis four graduations, 1 at
// least, unless the longer one then gets more than twenty. Without bounds,
// the points are taken at (0, 0). Only the limits and the pas change.
void axes_egaux(const std::optional<Tbornes>& bornes, int largeur, int hauteur, Taxe& axe_x, Taxe& axe_y);

// The value axis of a curve from 0 up to its largest value: a pas of 1, 2
// or 5 times a power of ten, the smallest giving ten graduations at most,
// and the axis ending at the first of them at or above the value, so that
// the top graduation is never under the largest value. A largest value of
// 0 or below (no sample, or none above 0) gives an axis from 0 to it
// truncated, with a pas of 1.
void echelle_ronde(double plus_grande, Taxe& axe);

// The room a mark of place_marque asks above its point for its text there:
// the square's half, the gap and the text's height, and a pixel for the
// rounding of the point to its pixel.
int place_au_dessus_de_la_marque(Ttaille taille_texte, int ecart);

// The value axis raised by whole pas until the largest value lies at least
// place pixels under its top in a plotting area hauteur pixels high: a
// mark's text then fits above the curve, where no part of the curve
// passes. Raised at most to the first pas that puts the value at
// mid-height, whatever a chart too small for its text would ask.
// The axis as given when it has no length, its value is not finite or not
// within it (a value past maxi is drawn at the axis's end), or it already
// leaves the room.
Taxe axe_avec_place_au_dessus(const Taxe& axe, double plus_grande, int hauteur, int place);

// The frame with its plotting area shortened in one direction, from the top
// or from the right end, so that a unit of either axis covers as many pixels.
Tcadre cadre_egal(const Tcadre& cadre, Ttaille ecran, const Taxe& axe_x, const Taxe& axe_y);

// The layout of a figure: axes_egaux over the plotting area cadre_pour_textes
// leaves, again until the texts of the axes fit the frame, then cadre_egal.
// The titles and the unit are the figure's.
Tmise_en_page met_en_page_figure(const Tfigure& figure, Ttaille ecran, const Tcadre& base,
                                 const Mesure_texte& mesure);

// The plotting area clear of the axis lines, in pixels.
Tboite zone_de_trace(const Tcadre& cadre, Ttaille ecran);

// The largest value of a series and its x, the first x where it is reached;
// NaN values are left out. None for a series without a number.
std::optional<std::pair<std::int32_t, double>> plus_grande_valeur(const std::map<std::int32_t, double>& points);

// Whether the segment from p to q passes over a pixel of the box.
bool traverse(Tpixel p, Tpixel q, const Tboite& boite);

// The mark of a point of a curve: a square around it (moved across into
// the zone where the point lies at its left or right end), an eighth of the
// text's height either side (2 pixels at least), and a text of the given
// size: centred below the square, ecart pixels under it or up to three
// lines lower by half lines (under a day's peak the curve leaves room a
// little lower), else beside it, centred on its height, right then left,
// ecart pixels away or up to one and a half text widths farther by half
// widths (past a narrow peak), else centred above it; each moved into the
// zone. The first of
// these that leaves the square clear and that no segment of the curve
// crosses; where the curve leaves no such place (a year, hourly, fills the
// area), the first that leaves the square clear. No text where it cannot
// fit.
struct Tmarque
{
    Tboite repere;
    std::optional<Tetiquette> valeur;
};
Tmarque place_marque(Tpixel point, const std::wstring& texte, Ttaille taille_texte, const Tboite& zone, int ecart,
                     const std::vector<Tpixel>& courbe);
