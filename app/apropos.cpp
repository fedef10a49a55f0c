/*
 * Builds the About frame: a painted picture panel beside a column of texts and a close button, all
 * inside a titled static box, in the reduced font on the window colour. The Close button and the
 * window's close box only hide the frame, so the same object is shown again by the main window;
 * ajuste_aux_textes refits it when its texts change.
 */
#include "app/apropos.h"

#include "app/apparence.h"
#include "app/images.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// Taken once at static initialisation, so the button and the event table share the same id.
const wxWindowID ID_FERMER = wxWindow::NewControlId();

const wchar_t* const AUTEUR_ET_VILLE = L"L'équipe simpv Grenoble";
const wchar_t* const VERSION_PROGRAMME = L"" SIMPV_VERSION " W 64";

wxBEGIN_EVENT_TABLE(APropos, wxFrame)
    EVT_BUTTON(ID_FERMER, APropos::cache_apropos)
    EVT_CLOSE(APropos::ferme_apropos)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(wxPanelArdoise, wxPanel)
    EVT_PAINT(wxPanelArdoise::peint_ardoise)
wxEND_EVENT_TABLE()

wxPanelArdoise::wxPanelArdoise(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel")
{
}

// The picture is fetched on every paint and drawn at its own size at the top-left corner, without
// a mask.
void wxPanelArdoise::peint_ardoise(wxPaintEvent&)
{
    const wxBitmap image = image_ardoise();
    wxPaintDC dc(this);
    dc.DrawBitmap(image, 0, 0, false);
}

APropos::APropos(wxWindow* parent, wxWindowID identifiant)
    : wxFrame(parent, identifiant, L"À propos", wxPoint(300, 100), wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE, "frame")
{
    police_reduite(this);
    SetBackgroundColour(couleur_fenetre());
    // The top-left corner at the centre of the main window's first place.
    const wxRect& r = rectangle_initial();
    // With the initial rectangle at 250, 50, 600 by 600, this gives the corner at 550, 350.
    SetSize(r.x + r.width / 2, r.y + r.height / 2, 300, 100);
    SetIcon(icone_soleil());

    auto* ardoise = new wxPanelArdoise(this);
    auto* boite = new wxStaticBoxSizer(wxHORIZONTAL, this, AUTEUR_ET_VILLE);
    auto* colonne_image = new wxBoxSizer(wxVERTICAL);
    colonne_image->Add(ardoise, 1, wxEXPAND, 0);
    auto* colonne_textes = new wxBoxSizer(wxVERTICAL);
    colonne_textes->Add(new wxStaticText(this, wxID_ANY, L"Simulation panneaux photovoltaïques"), 1, wxALL, 4);
    colonne_textes->Add(new wxStaticText(this, wxID_ANY, VERSION_PROGRAMME), 1, wxALL, 4);
    colonne_textes->Add(new wxStaticText(this, wxID_ANY, L"10 octobre 2013 / 31 janvier 2021"), 1, wxALL, 4);
    colonne_textes->Add(new wxButton(this, ID_FERMER, L"Fermer"), 1, wxALL, 4);
    boite->Add(colonne_image, 1, wxEXPAND | wxALL, 4);
    boite->Add(colonne_textes, 1, wxALL, 4);
    // Fits the frame to the sizer's minimum, which replaces the size given above while keeping the
    // position.
    SetSizerAndFit(boite);
}

// Sets the minimum size from the sizer and fits the frame to it again.
void APropos::ajuste_aux_textes() { GetSizer()->SetSizeHints(this); }

void APropos::cache_apropos(wxCommandEvent&) { Show(false); }

// The close event is neither skipped nor vetoed, so the default handler that would destroy the
// frame never runs.
void APropos::ferme_apropos(wxCloseEvent&) { Show(false); }
