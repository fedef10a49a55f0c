#pragma once
// The plotting window: two axes with their ticks, values and titles, and up
// to four series of points joined by straight lines, the largest value of
// the first one marked; or instead a figure on axes of equal scales fitted
// to it; and beside the curve or below it, the monthly energies as bars
// (presentation/barres_mensuelles), the curve then laid out in the rest as
// in a smaller chart. Laid out in a 10000 x 10000 logical frame stretched over the client
// area (or the curve's part of it) at every paint, the plotting area narrowed to leave room for the
// texts (presentation/mise_en_page_graphique). It only draws; other windows
// change its axes, points and figure and ask for a refresh.

#include "presentation/barres_mensuelles.h"
#include "presentation/mise_en_page_graphique.h"
#include "presentation/trace_graphique.h"

#include <wx/colour.h>
#include <wx/window.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class wxDC;
class wxPaintEvent;

// One curve.
struct Tserie
{
    std::wstring nom; // kept, not drawn
    wxColour couleur;
    std::map<std::int32_t, double> points; // one y per x, in ascending x
};

// The program's eight chart colours.
std::array<wxColour, 8> palette();

class Tgraphique : public wxWindow
{
public:
    Tgraphique(wxWindow* parent, wxWindowID id, wxPoint position, wxSize taille, const wxString& bulle,
               const wxString& nom, const wxColour& couleur_fond, const wxColour& couleur_axes,
               const wxColour& couleur_ombre);

    // Written directly by the windows that fill the chart.
    bool garde_fond = false; // when set, painting keeps what lies under the chart
    std::int32_t langue = 0; // of the texts it writes itself: 0 French, 1 English
    Taxe axe_x;
    Taxe axe_y;

    const std::wstring nom;
    const wxColour couleur_fond;
    const wxColour couleur_axes;
    const wxColour couleur_ombre;
    static constexpr std::int32_t nb_series_max = 4;
    static constexpr std::int32_t x_limite = 10000; // x must stay below it
    const Tcadre cadre; // the layout before the texts make room for themselves
    const wxColour couleur_marque = wxColour(255, 0, 0); // the square on the largest value
    const wxColour couleur_barres = wxColour(0, 96, 192); // the monthly bars

    // Appends a series without points; an empty name becomes "sans titre".
    // False, and nothing changes, once nb_series_max series exist.
    bool ajoute_serie(const std::wstring& nom_serie, const wxColour& couleur);
    // Sets y at x in series s, replacing any y already there. False, and
    // nothing changes, when x >= x_limite or s is not a series.
    bool fixe_point(std::int32_t s, std::int32_t x, float y);
    // The whole curve of series s at once: valeurs[i] at x = i, however many,
    // in place of its points. A long period is drawn whole, a few points a
    // pixel column (extremes_par_colonne); x_limite bounds fixe_point alone.
    // False, and nothing changes, when s is not a series.
    bool fixe_courbe(std::int32_t s, const std::vector<float>& valeurs);
    // Every series loses its points and keeps its name and colour; the
    // figure and the monthly bars go.
    void efface_points();
    // The axes' limits and steps back to those of a new chart (0 to 100,
    // 10 a graduation, a unit a unit), their titles kept.
    void remet_les_echelles();
    const std::vector<Tserie>& donne_series() const { return series_; }

    // Draws the figure, in the given colour, instead of the series and of
    // axe_x and axe_y (which it leaves as they are) until efface_points.
    void montre_figure(Tfigure figure, const wxColour& couleur);
    const std::optional<Tfigure>& donne_figure() const { return figure_; }

    // The monthly energies drawn as bars beside or below the series, until
    // efface_points; none for an empty list. Not drawn with a figure.
    void montre_barres(std::vector<Tenergie_mois> energies);
    const std::vector<Tenergie_mois>& donne_energies_barres() const { return energies_barres_; }

    // Draws the whole chart into any device context, scaled to its size;
    // echelle divides the text size.
    void dessine(wxDC& dc, float echelle);

    // What the last drawing laid out: frame, axes (the vertical one raised
    // by whole pas where the mark's text needs room above the largest value
    // of the first series), texts; and the mark of that value, when the
    // first series had a curve.
    const Tmise_en_page& donne_mise_en_page() const { return mise_en_page_; }
    const std::optional<Tmarque>& donne_marque() const { return marque_; }
    // The bars of the last drawing, when it had some; and the part of the
    // device context the curve was laid out in (the whole without bars).
    const std::optional<Tbarres>& donne_barres() const { return barres_; }
    Ttaille donne_taille_courbe() const { return ecran_courbe_; }

private:
    std::vector<Tserie> series_;
    std::optional<Tfigure> figure_;
    wxColour couleur_figure_;
    Tmise_en_page mise_en_page_;
    std::optional<Tmarque> marque_;
    std::vector<Tenergie_mois> energies_barres_;
    std::optional<Tbarres> barres_;
    Ttaille ecran_courbe_{0, 0};

    void choisit_police(wxDC& dc, float echelle) const;
    void peint_fond(wxDC& dc) const;
    void trace_segment(bool ombre, const Tsegment& s, wxDC& dc) const;
    void trace_axes(wxDC& dc) const;
    void trace_texte(const Tetiquette& e, wxDC& dc) const;
    void trace_courbe(const Tserie& serie, wxDC& dc) const;
    void trace_figure(wxDC& dc) const;
    void trace_marque(wxDC& dc);
    void trace_barres(wxDC& dc) const;
    void sur_peinture(wxPaintEvent& evenement);

    wxDECLARE_EVENT_TABLE();
};
