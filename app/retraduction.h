#pragma once

class wxWindow;

// Brings a window's title or label, its tooltip, and those of all its
// descendants into the current language.
void retraduit_fenetres(wxWindow* fenetre);
