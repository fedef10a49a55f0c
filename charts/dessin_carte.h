#pragma once
// The map of every orientation drawn: its colours, its contour lines and
// their labels, its axes, the colour scale and the marks of the best and
// the document's orientations (presentation/mise_en_page_carte), into any
// device context at its size; and a window that shows it.

#include "presentation/carte_orientations.h"
#include "presentation/mise_en_page_carte.h"

#include <wx/window.h>

#include <cstdint>
#include <optional>

class wxDC;
class wxPaintEvent;

// Draws the whole map over the device context, its texts in the context's
// font and in langue; gives back what it laid out.
Mise_en_page_carte dessine_carte(wxDC& dc, const Carte_orientations& carte, std::int32_t langue);

class Tcarte_orientations : public wxWindow
{
public:
    Tcarte_orientations(wxWindow* parent, Carte_orientations carte, std::int32_t langue, wxSize taille);

    const Carte_orientations& carte() const { return carte_; }
    // What the last paint laid out; none before the first.
    const std::optional<Mise_en_page_carte>& donne_mise_en_page() const { return mise_en_page_; }

private:
    Carte_orientations carte_;
    std::int32_t langue_;
    std::optional<Mise_en_page_carte> mise_en_page_;

    void sur_peinture(wxPaintEvent& evenement);
};
