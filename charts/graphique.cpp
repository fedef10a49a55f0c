#include "charts/graphique.h"

#include "settings/dictionnaire.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/font.h>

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
    if (series_.size() >= static_cast<std::size_t>(nb_series_max))
        return false;
    series_.push_back({nom_serie.empty() ? traduit(L"sans titre") : nom_serie, couleur, {}});
    return true;
}

bool Tgraphique::fixe_point(std::int32_t s, std::int32_t x, float y)
{
    if (x >= x_limite || s < 0 || static_cast<std::size_t>(s) >= series_.size())
        return false;
    series_[static_cast<std::size_t>(s)].points[x] = y;
    return true;
}

void Tgraphique::efface_points()
{
    for (Tserie& serie : series_)
        serie.points.clear();
}

void Tgraphique::dessine(wxDC& dc, float echelle)
{
    choisit_police(dc, echelle);
    if (!garde_fond)
        peint_fond(dc);
    trace_axe(true, true, dc);
    trace_axe(false, true, dc);
    trace_axe(true, false, dc);
    trace_axe(false, false, dc);
    for (const Tserie& serie : series_)
        trace_courbe(serie, dc);
}

void Tgraphique::choisit_police(wxDC& dc, float echelle) const
{
    const Ttaille t = taille_de(dc);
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
    const Tsegment_pixels p = pixels_segment(s, ombre, taille_de(dc), cadre);
    dc.SetPen(wxPen(ombre ? couleur_ombre : couleur_axes, 2, wxPENSTYLE_SOLID));
    dc.DrawLine(p.p.x, p.p.y, p.q.x, p.q.y);
}

void Tgraphique::trace_axe(bool ombre, bool horizontal, wxDC& dc)
{
    Taxe& axe = horizontal ? axe_x : axe_y;
    const wxString texte(etiquette(axe));
    const Tpixel coin = place_etiquette(horizontal, dc.GetTextExtent(texte).GetWidth(), taille_de(dc), cadre);
    dc.DrawText(texte, coin.x, coin.y);
    for (const Tsegment& s : segments_axe(axe, horizontal, cadre))
        trace_segment(ombre, s, dc);
}

void Tgraphique::trace_courbe(const Tserie& serie, wxDC& dc) const
{
    const std::vector<Tpixel> p = pixels_courbe(serie.points, axe_x, axe_y, taille_de(dc), cadre);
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

void Tgraphique::sur_peinture(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dessine(dc, 1.0f);
}
