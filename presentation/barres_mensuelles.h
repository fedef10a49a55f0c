#pragma once
// The monthly energies of a production drawn as bars in the chart, beside
// or below the curve, as PVGIS and PVWatts show a year: where the bars,
// their months and their values go, from the sizes the window measures of
// the texts, so that no text overlaps another, a bar or the curve's part,
// from the smallest chart to a full screen. The window measures, then draws
// what this gives.
//
// The bars lie across, one row a month: the month's name on the left, the
// bar, then its value in kWh; a row is as high as a line of the chart's own
// text, whose size follows the smaller side of the chart, so the thirteen
// rows of a year that starts within a month fit that side, and no text has
// to be turned.

#include "presentation/energies.h"
#include "presentation/mise_en_page_graphique.h"
#include "presentation/trace_graphique.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Tenergie_mois
{
    std::int32_t annee;
    std::int32_t mois; // 1 to 12
    double kwh;
};

// The energies of a split by month, in kWh; none when the split is by day
// (a part with a day) or there is no part.
std::vector<Tenergie_mois> energies_mensuelles(const std::vector<Energie_datee>& energies);

// The short name of a month, 1 to 12, in langue (0 French, 1 English:
// "janv.", "Jan"); the number itself outside.
std::wstring nom_mois_court(std::int32_t mois, std::int32_t langue);

// The value written beside a bar: kWh with one decimal ("213.6"); what is
// not a positive number reads 0.0, as its bar has no length.
std::wstring texte_barre(double kwh);

struct Tbarre
{
    Tboite rectangle; // from the bars' common left edge, as long as the energy says; 0 wide for none
    std::optional<Tetiquette> mois;   // left out where rows are too thin for every line
    std::optional<Tetiquette> valeur; // right of the bar, on the same line as the month
};

struct Tbarres
{
    // The curve's part of the chart, from its top-left corner: the curve is
    // laid out in it as in a whole chart of this size.
    Ttaille courbe;
    Tboite zone; // the bars' part: the rest, right of the curve or below it
    bool a_cote;
    bool noms; // months by name; by number where names leave the bars no room
    std::optional<Tetiquette> titre; // "Production par mois (kWh)", or "kWh", where it fits
    std::vector<Tbarre> barres;      // one a month, in the order given
};

// The layout of the bars for a chart of ecran pixels. Beside the curve the
// bars take two fifths of the width, or what their texts and a bar as long
// as a value need, half the width at most; below it they take the height of
// their lines, half the height at most. The arrangement leaving the curve
// the larger area is taken, beside on a tie: so beside in a wide chart,
// below in a tall one. Inside their part, the bars keep a gap (ecart_textes
// of the line height) on the curve's side and 1 pixel along the chart's
// edges; the rows share the height; the months by name when the longest
// bar then keeps the width of the widest value, by number otherwise. Where
// the rows are thinner than a line, the labels are thinned by rows as the
// axes' values are (etiquettes_montrees, 1 pixel apart), every bar kept.
// The title takes a line above the rows only where every row keeps its
// labels. A label that would leave the bars' part is left out.
// The texts are in langue.
Tbarres met_en_page_barres(const std::vector<Tenergie_mois>& energies, Ttaille ecran, const Mesure_texte& mesure,
                           std::int32_t langue);
