#pragma once
// The fixed look of the program's windows.

#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxWindow;

// The main window's place and size at start, whatever the screen.
const wxRect& rectangle_initial();
// Background of the main and About windows: the system's active border colour.
const wxColour& couleur_fenetre();
// Light red: a field's text is refused, not what the settings hold.
const wxColour& couleur_refus();
// Sets the window's font to 8 points; controls created in it afterwards inherit it.
void police_reduite(wxWindow* fenetre);
