#pragma once
// The arithmetic of the plotting window, apart from any window: where a
// value of a series lands in the 10000 x 10000 logical frame, where a
// logical point lands in pixels, which segments make an axis, and how big
// the text is. The window only hands these results to the device context.
//
// Logical coordinates: x grows to the right, y downward, (0, 0) is the
// top-left corner of the client area.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One axis of the chart.
struct Taxe
{
    std::int32_t pas = 1000;  // value between two ticks
    std::wstring titre;
    std::wstring unite;       // shown in parentheses after the title
    std::int32_t maxi = 10000; // value at the far end
    std::int32_t mini = 0;     // value at the origin
    std::int64_t facteur = 1;  // what one unit of the axis reads as on its graduations
};

// A point of the layout, in logical units.
struct Tpoint
{
    std::int32_t x;
    std::int32_t y;
};

// A computed logical point.
struct Tpoint_logique
{
    double x;
    double y;
};

// A value of a series brought into the range of the axes, from 0 up to
// maxi - mini, in single precision: series hold floats, and the same value
// must land on the same pixel in the curve and in the tests.
struct Tvaleur_bornee
{
    float x;
    float y;
};

struct Tpixel
{
    int x;
    int y;
};

// Size of the device context in pixels.
struct Ttaille
{
    int w;
    int h;
};

struct Tsegment
{
    Tpoint_logique p;
    Tpoint_logique q;
};

struct Tsegment_pixels
{
    Tpixel p;
    Tpixel q;
};

// The logical frame and where the chart's parts sit in it. The plotting
// area runs from x 1000 to 9600 and from y 2000 (top) to 9000 (bottom) at
// most: each drawing narrows it to make room for its texts
// (cadre_pour_textes in presentation/mise_en_page_graphique).
struct Tcadre
{
    std::int32_t largeur = 10000;
    std::int32_t hauteur = 10000;
    Tpoint sommet_y{1000, 2000};       // top end of the vertical axis
    Tpoint extremite_x{9600, 9000};    // right end of the horizontal axis
    Tpoint origine{1000, 9000};        // where the axes meet
    Tpoint ancre_titre_x{10000, 9300}; // the horizontal label ends here
    Tpoint ancre_titre_y{700, 1000};   // top-left corner of the vertical label
};

// Logical point to pixel, truncated toward zero. Whatever the point holds
// (huge, infinite, not a number), the pixel stays a sane int: coordinates
// are held within +/- limite_pixels and a NaN goes to 0.
constexpr double limite_pixels = 1e9;
Tpixel vers_pixels(Tpoint_logique p, Ttaille ecran, const Tcadre& cadre);

// Number of graduations of the axis, negative when maxi < mini. A pas of 0
// or below becomes 1, in the axis too.
std::int32_t nb_graduations(Taxe& axe);

// A point of a series brought into the axes' range: below mini it sits at
// the origin of its axis, above maxi at the far end; a NaN y at the origin.
Tvaleur_bornee borne(std::int32_t x, double y, const Taxe& axe_x, const Taxe& axe_y);

// A bounded value to its logical point in the plotting area.
Tpoint_logique vers_logique(Tvaleur_bornee v, const Taxe& axe_x, const Taxe& axe_y, const Tcadre& cadre);

// Text size in points for a device context of w x h pixels at dpi dots per
// inch: the smaller side over twice the resolution, times 8, divided by the
// scale; never below 3 points nor above taille_police_maxi.
constexpr int taille_police_mini = 3;
constexpr int taille_police_maxi = 1000;
int taille_police(int w, int h, int dpi, float echelle);

// The axis label: title followed by the unit in parentheses, no space.
std::wstring etiquette(const Taxe& axe);

// Top-left corner of an axis label of the given width in pixels: the
// horizontal label ends at the right edge, the vertical one starts at the
// top left.
Tpixel place_etiquette(bool horizontal, int largeur_texte, Ttaille ecran, const Tcadre& cadre);

// The values of the ticks, ascending: every multiple of pas from mini to
// maxi, ends included; none when maxi < mini. May change the axis's pas
// (see nb_graduations).
std::vector<std::int64_t> valeurs_graduations(Taxe& axe);

// The axis line, then one tick a value of valeurs_graduations, in the same
// order, each where its value lies on the axis (the origin when the axis
// has no length), so that the value written beside it is the one it marks.
// Ticks of the horizontal axis point down, those of the vertical axis point
// left, a twentieth of the axis long. May change the axis's pas.
std::vector<Tsegment> segments_axe(Taxe& axe, bool horizontal, const Tcadre& cadre);

// A segment in pixels; the shadow sits one pixel right and down.
Tsegment_pixels pixels_segment(const Tsegment& s, bool ombre, Ttaille ecran, const Tcadre& cadre);

// The pixels of a series, in ascending x; consecutive ones are joined.
std::vector<Tpixel> pixels_courbe(const std::map<std::int32_t, double>& points, const Taxe& axe_x,
                                  const Taxe& axe_y, Ttaille ecran, const Tcadre& cadre);

// The pixels of a curve as they are drawn: where consecutive pixels share a
// column, only the first, the highest, the lowest and the last of them, in
// the order the curve meets them. Joined one to the next they cover the
// same pixels as the whole curve (each column's run spans its extremes), so
// a 99-year hourly curve draws a few points a column rather than 867 840.
std::vector<Tpixel> extremes_par_colonne(const std::vector<Tpixel>& pixels);

// A point of a figure in the units of its axes, any real.
struct Tpoint_valeur
{
    double x;
    double y;
};

// Points joined one to the next, in the order given.
using Ttroncon = std::vector<Tpoint_valeur>;

// A figure the chart draws instead of its series, on axes of equal scales
// fitted to it (the analemma): runs of joined points, apart from each other.
struct Tfigure
{
    std::wstring titre_x;
    std::wstring titre_y;
    std::wstring unite; // of both axes
    std::vector<Ttroncon> troncons;
};

// The pixels of a run of a figure. A value outside the axes is held at
// their ends, a NaN at the origin of its axis, as borne does for a series.
std::vector<Tpixel> pixels_troncon(const Ttroncon& troncon, const Taxe& axe_x, const Taxe& axe_y, Ttaille ecran,
                                   const Tcadre& cadre);
