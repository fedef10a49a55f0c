#pragma once
// The About window: built hidden with the main window, shown by its command,
// hidden again (never destroyed) when closed.

#include <wx/frame.h>
#include <wx/panel.h>

// A panel that paints the About picture at its top-left corner.
class wxPanelArdoise : public wxPanel
{
public:
    explicit wxPanelArdoise(wxWindow* parent);

private:
    void peint_ardoise(wxPaintEvent& evenement);
    wxDECLARE_EVENT_TABLE();
};

class APropos : public wxFrame
{
public:
    APropos(wxWindow* parent, wxWindowID identifiant);

    // After a change of language: the size its texts need now.
    void ajuste_aux_textes();

    void cache_apropos(wxCommandEvent& evenement);
    // Closing only hides: the window lives as long as the main one.
    void ferme_apropos(wxCloseEvent& evenement);

private:
    wxDECLARE_EVENT_TABLE();
};

extern const wxWindowID ID_FERMER;

// Shown in the box around the window's contents.
extern const wchar_t* const AUTEUR_ET_VILLE;
extern const wchar_t* const VERSION_PROGRAMME;
