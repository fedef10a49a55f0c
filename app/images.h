/*
 * Functions that give the main window its icon and toolbar pictures, each returned by value to the
 * caller that builds them.
 */
#pragma once
// The program's pictures, drawn as XPM.

#include <wx/bitmap.h>
#include <wx/icon.h>

wxIcon icone_soleil();
wxBitmap image_ouvrir();
wxBitmap image_enregistrer();
wxBitmap image_imprimer();
wxBitmap image_rapport();
wxBitmap image_drapeau_fr();
wxBitmap image_drapeau_en();
wxBitmap image_aide();
wxBitmap image_quitter();
wxBitmap image_ardoise();
