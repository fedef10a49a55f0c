/*
 * Tgraphique holds series, an optional figure and monthly energies that other windows set, and it
 * turns them into a picture only in dessine. The paint handler calls dessine at scale 1, and any
 * other device context can be passed to it as well. dessine sets the font from the context's size,
 * places the bars first, lays the curve's axes out in the space that remains, and may lay them out
 * again with a raised vertical axis so the maximum's label fits. It then draws axes, texts, the
 * curve or the figure, the mark and the bars. Each layout is stored, so the getters report the
 * last drawing.
 */
#include "charts/graphique.h"

#include "settings/dictionnaire.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/font.h>

#include <limits>

wxBEGIN_EVENT_TABLE(Tgraphique, wxWindow)
    EVT_PAINT(Tgraphique::sur_peinture)
wxEND_EVENT_TABLE()

std::array<wxColour, 8> palette()
{
    return {wxColour(128, 128, 128), wxColour(255, 251, 240), wxColour(0, 255, 255), wxColour(192, 192, 192),
            wxColour(255, 0, 0),     wxColour(0, 0, 0),       wxColour(255, 255, 0), wxColour(0, 255, 0)};
}

namespace {

// The axes a chart has before anything fills it.
Taxe axe_de_creation(const wchar_t* titre)
{
    // Defaults of a new chart: 0 to 100 with a step of 10. remet_les_echelles copies its limits
    // back from here.
    Taxe axe;
    axe.pas = 10;
    axe.titre = titre;
    axe.unite = L"unité";
    axe.maxi = 100;
    axe.mini = 0;
    return axe;
}

Ttaille taille_de(const wxDC& dc)
{
    const wxSize s = dc.GetSize();
    return {s.GetWidth(), s.GetHeight()};
}

} // namespace

Tgraphique::Tgraphique(wxWindow* parent, wxWindowID id, wxPoint position, wxSize taille, const wxString& bulle,
                       const wxString& nom, const wxColour& couleur_fond, const wxColour& couleur_axes,
                       const wxColour& couleur_ombre)
    : wxWindow(parent, id, position, taille, wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE, nom),
      axe_x(axe_de_creation(L"Abscisse")),
      axe_y(axe_de_creation(L"Ordonnée")),
      nom(nom.ToStdWstring()),
      couleur_fond(couleur_fond),
      couleur_axes(couleur_axes),
      couleur_ombre(couleur_ombre)
{
    SetToolTip(bulle);
}

bool Tgraphique::ajoute_serie(const std::wstring& nom_serie, const wxColour& couleur)
{
    // Once nb_series_max series exist, nothing is appended.
    if (series_.size() >= static_cast<std::size_t>(nb_series_max))
        return false;
    // The placeholder name is translated in the language set at the moment of adding, and a later
    // change of langue leaves it as it is.
    series_.push_back({nom_serie.empty() ? traduit(L"sans titre", langue) : nom_serie, couleur, {}});
    return true;
}

bool Tgraphique::fixe_point(std::int32_t s, std::int32_t x, float y)
{
    if (x >= x_limite || s < 0 || static_cast<std::size_t>(s) >= series_.size())
        return false;
    // The float y is widened to double; a y already at x is replaced.
    series_[static_cast<std::size_t>(s)].points[x] = y;
    return true;
}

bool Tgraphique::fixe_courbe(std::int32_t s, const std::vector<float>& valeurs)
{
    if (s < 0 || static_cast<std::size_t>(s) >= series_.size())
        return false;
    std::map<std::int32_t, double>& points = series_[static_cast<std::size_t>(s)].points;
    // Cleared first, so points beyond the new length do not remain from an older curve.
    points.clear();
    // In ascending x: each point goes in at the end, without a search.
    for (std::size_t i = 0; i < valeurs.size() && i <= std::size_t(std::numeric_limits<std::int32_t>::max()); ++i)
        points.emplace_hint(points.end(), std::int32_t(i), valeurs[i]);
    return true;
}

void Tgraphique::efface_points()
{
    for (Tserie& serie : series_)
        serie.points.clear();
    // The figure and the bars go too, so the next drawing shows the series again.
    figure_.reset();
    energies_barres_.clear();
}

void Tgraphique::remet_les_echelles()
{
    // Only steps, limits and facteur are reset, so each axis keeps its title and unit.
    for (Taxe* axe : {&axe_x, &axe_y}) {
        const Taxe neuf = axe_de_creation(L"");
        axe->pas = neuf.pas;
        axe->maxi = neuf.maxi;
        axe->mini = neuf.mini;
        axe->facteur = neuf.facteur;
    }
}

void Tgraphique::montre_barres(std::vector<Tenergie_mois> energies) { energies_barres_ = std::move(energies); }

void Tgraphique::montre_figure(Tfigure figure, const wxColour& couleur)
{
    figure_ = std::move(figure);
    couleur_figure_ = couleur;
}

void Tgraphique::dessine(wxDC& dc, float echelle)
{
    // The font is chosen first, because every text measure below depends on it.
    choisit_police(dc, echelle);
    if (!garde_fond)
        peint_fond(dc);
    const Ttaille ecran = taille_de(dc);
    const Mesure_texte mesure = [&dc](const std::wstring& texte) {
        const wxSize s = dc.GetTextExtent(wxString(texte));
        return Ttaille{s.GetWidth(), s.GetHeight()};
    };
    // A pas of 0 raised to 1 stays so in the window's own axes.
    nb_graduations(axe_x);
    nb_graduations(axe_y);
    // Reset on every drawing, so bars from an earlier drawing never outlive efface_points.
    barres_.reset();
    // Bars are only laid out with no figure and a non-empty list; the curve then gets only the
    // part the bars leave.
    if (!figure_ && !energies_barres_.empty())
        barres_ = met_en_page_barres(energies_barres_, ecran, mesure, langue);
    // The curve is laid out and drawn in its part as in a chart of that size.
    ecran_courbe_ = barres_ ? barres_->courbe : ecran;
    // A figure is laid out on its own fitted axes, and axe_x and axe_y stay untouched.
    mise_en_page_ = figure_ ? met_en_page_figure(*figure_, ecran_courbe_, cadre, mesure)
                            : met_en_page(axe_x, axe_y, ecran_courbe_, cadre, mesure);
    if (!figure_ && !series_.empty() && series_[0].points.size() >= 2) {
        // Room above the largest value for its mark's text, where the curve
        // never passes; the texts keep their heights, so the area its own.
        if (const auto plus_grande = plus_grande_valeur(series_[0].points)) {
            // The mark's text is measured in the current font to size the room it needs above the
            // largest value.
            const Ttaille texte = mesure(texte_marque(plus_grande->second, axe_y.unite));
            const Taxe leve =
                axe_avec_place_au_dessus(mise_en_page_.axe_y, plus_grande->second,
                                         zone_de_trace(mise_en_page_.cadre, ecran_courbe_).h,
                                         place_au_dessus_de_la_marque(texte, mise_en_page_.ecart));
            // The layout is redone only when the raised axis actually has a higher maximum, with
            // axe_x as given and the raised vertical axis.
            if (leve.maxi != mise_en_page_.axe_y.maxi)
                mise_en_page_ = met_en_page(axe_x, leve, ecran_courbe_, cadre, mesure);
        }
    }
    // Axes first, then texts, then the curve or figure, the mark and the bars, so later items are
    // drawn over earlier ones.
    trace_axes(dc);
    for (const Tetiquette* e : {&mise_en_page_.titre_x, &mise_en_page_.titre_y})
        trace_texte(*e, dc);
    for (const auto* valeurs : {&mise_en_page_.valeurs_x, &mise_en_page_.valeurs_y})
        for (const Tetiquette& e : *valeurs)
            trace_texte(e, dc);
    if (figure_) {
        trace_figure(dc);
    } else {
        for (const Tserie& serie : series_)
            trace_courbe(serie, dc);
    }
    trace_marque(dc);
    trace_barres(dc);
}

void Tgraphique::choisit_police(wxDC& dc, float echelle) const
{
    const Ttaille t = taille_de(dc);
    // The point size comes from the context's size, its vertical PPI and echelle, so a printer and
    // a screen get texts in the same proportion.
    const int points = taille_police(t.w, t.h, dc.GetPPI().GetHeight(), echelle);
    dc.SetFont(wxFont(points, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString));
}

void Tgraphique::peint_fond(wxDC& dc) const
{
    dc.SetBackground(wxBrush(couleur_fond, wxBRUSHSTYLE_SOLID));
    dc.Clear();
}

void Tgraphique::trace_segment(bool ombre, const Tsegment& s, wxDC& dc) const
{
    const Tsegment_pixels p = pixels_segment(s, ombre, ecran_courbe_, mise_en_page_.cadre);
    // Shadow and axis line both use a 2-pixel pen; pixels_segment offsets the shadow.
    dc.SetPen(wxPen(ombre ? couleur_ombre : couleur_axes, 2, wxPENSTYLE_SOLID));
    dc.DrawLine(p.p.x, p.p.y, p.q.x, p.q.y);
}

void Tgraphique::trace_axes(wxDC& dc) const
{
    // For each set of segments the shadow pass comes before the line pass, so each axis line
    // covers its own shadow.
    for (const auto* segments : {&mise_en_page_.segments_x, &mise_en_page_.segments_y})
        for (bool ombre : {true, false})
            for (const Tsegment& s : *segments)
                trace_segment(ombre, s, dc);
}

void Tgraphique::trace_texte(const Tetiquette& e, wxDC& dc) const
{
    dc.DrawText(wxString(e.texte), e.boite.x, e.boite.y);
}

void Tgraphique::trace_courbe(const Tserie& serie, wxDC& dc) const
{
    const Tmise_en_page& m = mise_en_page_;
    const std::vector<Tpixel> p =
        extremes_par_colonne(pixels_courbe(serie.points, m.axe_x, m.axe_y, ecran_courbe_, m.cadre));
    if (p.size() < 2)
        return;
    dc.SetPen(wxPen(serie.couleur, 1, wxPENSTYLE_SOLID));
    // One polyline: a year of hourly points drawn segment by segment costs
    // a stroke each.
    std::vector<wxPoint> points;
    points.reserve(p.size());
    for (const Tpixel& pixel : p)
        points.emplace_back(pixel.x, pixel.y);
    dc.DrawLines(int(points.size()), points.data());
}

void Tgraphique::trace_figure(wxDC& dc) const
{
    const Tmise_en_page& m = mise_en_page_;
    dc.SetPen(wxPen(couleur_figure_, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(couleur_figure_, wxBRUSHSTYLE_SOLID));
    std::vector<wxPoint> points;
    for (const Ttroncon& troncon : figure_->troncons) {
        const std::vector<Tpixel> p = pixels_troncon(troncon, m.axe_x, m.axe_y, ecran_courbe_, m.cadre);
        // A single visible pixel becomes a 3 x 3 square centred on it.
        if (p.size() == 1) {
            // A point seen between two unseen ones: a dot, not lost.
            dc.DrawRectangle(p[0].x - 1, p[0].y - 1, 3, 3);
            continue;
        }
        points.clear();
        for (const Tpixel& pixel : p)
            points.emplace_back(pixel.x, pixel.y);
        // A section with no visible pixel draws nothing.
        if (points.size() >= 2)
            dc.DrawLines(int(points.size()), points.data());
    }
}

void Tgraphique::trace_marque(wxDC& dc)
{
    // Reset first, so a drawing with a figure or a short first series reports no mark.
    marque_.reset();
    if (figure_ || series_.empty() || series_[0].points.size() < 2)
        return;
    const std::optional<std::pair<std::int32_t, double>> plus_grande = plus_grande_valeur(series_[0].points);
    if (!plus_grande)
        return;
    const Tmise_en_page& m = mise_en_page_;
    const Ttaille ecran = ecran_courbe_;
    // The largest value of the first series goes through borne, then to the logical frame and then
    // to pixels, like the curve.
    const Tpixel point = vers_pixels(
        vers_logique(borne(plus_grande->first, plus_grande->second, m.axe_x, m.axe_y), m.axe_x, m.axe_y, m.cadre),
        ecran, m.cadre);
    const std::wstring texte = texte_marque(plus_grande->second, m.axe_y.unite);
    const wxSize taille = dc.GetTextExtent(wxString(texte));
    // The curve's pixels are passed along so that place_marque can weigh where its text sits
    // against them.
    const std::vector<Tpixel> courbe =
        extremes_par_colonne(pixels_courbe(series_[0].points, m.axe_x, m.axe_y, ecran, m.cadre));
    marque_ = place_marque(point, texte, {taille.GetWidth(), taille.GetHeight()}, zone_de_trace(m.cadre, ecran),
                           m.ecart, courbe);

    dc.SetPen(wxPen(couleur_marque, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(couleur_marque, wxBRUSHSTYLE_SOLID));
    const Tboite& r = marque_->repere;
    dc.DrawRectangle(r.x, r.y, r.w, r.h);
    if (marque_->valeur) {
        // On the background's colour: where the curve fills the area (a year,
        // hourly) no place is clear of it, and the text must still read.
        const Tboite& b = marque_->valeur->boite;
        // A box in the background colour, without an outline, goes under the value so the text
        // reads over the curve.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(couleur_fond, wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(b.x, b.y, b.w, b.h);
        trace_texte(*marque_->valeur, dc);
    }
}

void Tgraphique::trace_barres(wxDC& dc) const
{
    if (!barres_)
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(couleur_barres, wxBRUSHSTYLE_SOLID));
    for (const Tbarre& b : barres_->barres)
        if (b.rectangle.w > 0)
            dc.DrawRectangle(b.rectangle.x, b.rectangle.y, b.rectangle.w, b.rectangle.h);
    if (barres_->titre)
        trace_texte(*barres_->titre, dc);
    for (const Tbarre& b : barres_->barres)
        for (const auto* e : {&b.mois, &b.valeur})
            if (*e)
                trace_texte(**e, dc);
}

void Tgraphique::sur_peinture(wxPaintEvent&)
{
    // Unbuffered screen drawing at scale 1; the chart's layout members change with each paint.
    wxPaintDC dc(this);
    dessine(dc, 1.0f);
}
