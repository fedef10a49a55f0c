/*
 * Fixed look values, each built once at its first call as a function-local static and returned by
 * reference; police_reduite changes only the size of the window's current font.
 */
#include "app/apparence.h"

#include <wx/settings.h>
#include <wx/window.h>

const wxRect& rectangle_initial()
{
    static const wxRect r(250, 50, 600, 600);
    return r;
}

const wxColour& couleur_fenetre()
{
    // Read once at the first call, so a later change of the system colours is not followed.
    static const wxColour c = wxSystemSettings::GetColour(wxSYS_COLOUR_ACTIVEBORDER);
    return c;
}

const wxColour& couleur_refus()
{
    static const wxColour c(255, 190, 190);
    return c;
}

void police_reduite(wxWindow* fenetre)
{
    wxFont police = fenetre->GetFont();
    police.SetPointSize(8);
    fenetre->SetFont(police);
}
