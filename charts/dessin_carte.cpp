/*
 * Draws the orientation map into a device context in layers. It builds the field from the map, and
 * met_en_page_carte places every frame, tick and text at the context's size, measuring texts with
 * the context's current font. It then paints colours, contour lines, white-boxed level labels, the
 * frame, axis texts, the colour scale and the marks, in that order, so each layer covers the ones
 * before it. The window repaints through a buffered, anti-aliased context on every paint event and
 * keeps the layout of its last paint.
 */
#include "charts/dessin_carte.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcbuffer.h>
#include <wx/dcgraph.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Rounds half away from zero: 2.5 gives 3, -2.5 gives -3.
int entier(double v) { return int(std::lround(v)); }

wxColour couleur(Couleur_rvb c) { return wxColour(c.r, c.g, c.b); }

void ecrit(wxDC& dc, const Tetiquette& e) { dc.DrawText(e.texte, e.boite.x, e.boite.y); }

void trace_couleurs(wxDC& dc, const Champ_carte& champ, const Cadre_carte& c)
{
    // An empty pixel vector means there is nothing to draw. Otherwise the copy below expects
    // largeur x hauteur x 3 bytes, row by row, which is wxImage's RGB layout.
    const std::vector<std::uint8_t> pixels = image_carte(champ, c);
    if (pixels.empty())
        return;
    // The image is not cleared, because the copy overwrites its whole buffer.
    wxImage image(c.largeur, c.hauteur, false);
    std::memcpy(image.GetData(), pixels.data(), pixels.size());
    dc.DrawBitmap(wxBitmap(image), c.gauche, c.haut);
}

void trace_courbes(wxDC& dc, const Champ_carte& champ, const Cadre_carte& c)
{
    dc.SetPen(wxPen(*wxBLACK, 1));
    // Each level's segments are mapped from field coordinates to pixels and rounded end by end.
    for (const double niveau : NIVEAUX_CARTE)
        for (const Segment_carte& s : courbe_de_niveau(champ, niveau)) {
            const Pixel_carte p = pixel_carte(c, s.p);
            const Pixel_carte q = pixel_carte(c, s.q);
            dc.DrawLine(entier(p.x), entier(p.y), entier(q.x), entier(q.y));
        }
}

// Each label on a white box that hides the line under it.
void trace_etiquettes(wxDC& dc, const std::vector<Tetiquette>& etiquettes)
{
    // No pen, so the white box has no outline and only hides the line beneath it; the text sits 2
    // pixels right and 1 down inside its box.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(*wxWHITE));
    for (const Tetiquette& e : etiquettes) {
        dc.DrawRectangle(e.boite.x, e.boite.y, e.boite.w, e.boite.h);
        dc.DrawText(e.texte, e.boite.x + 2, e.boite.y + 1);
    }
}

void trace_echelle(wxDC& dc, const Mise_en_page_carte& m)
{
    const Tboite& b = m.echelle;
    for (int y = 0; y < b.h; ++y) {
        // The scale is painted one line per pixel row, sampled at the row's middle, with the top
        // at 100 and the bottom at bas_echelle: with h = 100 and bas_echelle = 50, row 0 gives
        // 99.75 and row 99 gives 50.25.
        const double p = 100 - (y + 0.5) / b.h * (100 - m.bas_echelle);
        dc.SetPen(wxPen(couleur(couleur_pourcentage(p)), 1));
        dc.DrawLine(b.x, b.y + y, b.x + b.w, b.y + y);
    }
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(b.x, b.y, b.w, b.h);
    for (const Tetiquette& e : m.valeurs_echelle) {
        // The tick runs from the scale's right edge to one pixel before its label, at the label's
        // vertical middle.
        const int y = e.boite.y + e.boite.h / 2;
        dc.DrawLine(b.x + b.w, y, e.boite.x - 1, y);
        ecrit(dc, e);
    }
}

// The best orientation: a white disc ringed in black with a black centre;
// the document's: a white square framed in black.
void marque_meilleure(wxDC& dc, int x, int y, int r)
{
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.SetBrush(wxBrush(*wxWHITE));
    dc.DrawCircle(x, y, r);
    dc.SetBrush(wxBrush(*wxBLACK));
    // The centre disc has a third of the radius but never less than 1 pixel, so a mark of radius 2
    // still shows it.
    dc.DrawCircle(x, y, std::max(1, r / 3));
}

void marque_document(wxDC& dc, int x, int y, int r)
{
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.SetBrush(wxBrush(*wxWHITE));
    // Side 2r + 1 keeps the square centred on the pixel (x, y).
    dc.DrawRectangle(x - r, y - r, 2 * r + 1, 2 * r + 1);
}

void centre_de(const Tboite& b, int& x, int& y)
{
    // Integer halves, so an odd width's centre falls on the left or upper middle pixel.
    x = b.x + b.w / 2;
    y = b.y + b.h / 2;
}

} // namespace

Mise_en_page_carte dessine_carte(wxDC& dc, const Carte_orientations& carte, std::int32_t langue)
{
    const wxSize taille = dc.GetSize();
    // Captures dc by reference, so the layout measures texts in whatever font the caller set on
    // the context.
    const Mesure_texte mesure = [&dc](const std::wstring& texte) {
        const wxSize s = dc.GetTextExtent(texte);
        return Ttaille{s.GetWidth(), s.GetHeight()};
    };
    const Champ_carte champ = champ_carte(carte);
    const Mise_en_page_carte m = met_en_page_carte(carte, champ, {taille.GetWidth(), taille.GetHeight()}, mesure, langue);
    const Cadre_carte& c = m.cadre;

    dc.SetBackground(wxBrush(*wxWHITE));
    dc.Clear();
    dc.SetTextForeground(*wxBLACK);
    trace_couleurs(dc, champ, c);
    trace_courbes(dc, champ, c);
    trace_etiquettes(dc, m.etiquettes_niveaux);

    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The frame lies one pixel outside the coloured area, so it covers none of its edge pixels.
    dc.DrawRectangle(c.gauche - 1, c.haut - 1, c.largeur + 2, c.hauteur + 2);
    for (const Tsegment_pixels& g : m.graduations)
        dc.DrawLine(g.p.x, g.p.y, g.q.x, g.q.y);
    for (const auto* textes : {&m.valeurs_azimut, &m.points_cardinaux, &m.valeurs_pendage})
        for (const Tetiquette& e : *textes)
            ecrit(dc, e);
    ecrit(dc, m.titre_azimut);
    ecrit(dc, m.titre_pendage);
    trace_echelle(dc, m);

    marque_document(dc, entier(m.document.x), entier(m.document.y), m.rayon_marque);
    if (m.document_au_bord)
        marque_document(dc, entier(m.document_au_bord->x), entier(m.document_au_bord->y), m.rayon_marque);
    // Drawn after the document's squares, so the best mark stays on top when they coincide.
    marque_meilleure(dc, entier(m.meilleure.x), entier(m.meilleure.y), m.rayon_marque);
    int x = 0, y = 0;
    // The legend's symbols are centred in their boxes, at the same radius as on the map.
    centre_de(m.symbole_document, x, y);
    marque_document(dc, x, y, m.rayon_marque);
    centre_de(m.symbole_meilleure, x, y);
    marque_meilleure(dc, x, y, m.rayon_marque);
    ecrit(dc, m.legende_document);
    ecrit(dc, m.legende_meilleure);
    return m;
}

Tcarte_orientations::Tcarte_orientations(wxWindow* parent, Carte_orientations carte, std::int32_t langue, wxSize taille)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, taille, wxFULL_REPAINT_ON_RESIZE), carte_(std::move(carte)),
      langue_(langue)
{
    // The paint handler covers the whole window, so wx skips erasing it; this avoids flicker and
    // is what wxAutoBufferedPaintDC expects.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(taille);
    Bind(wxEVT_PAINT, &Tcarte_orientations::sur_peinture, this);
}

void Tcarte_orientations::sur_peinture(wxPaintEvent&)
{
    wxAutoBufferedPaintDC tampon(this);
    // Smooth lines and discs on screen.
    wxGCDC dc(tampon);
    // The window's font, so the texts are measured and drawn alike.
    dc.SetFont(GetFont());
    // Kept for donne_mise_en_page; it changes on every paint.
    mise_en_page_ = dessine_carte(dc, carte_, langue_);
}
