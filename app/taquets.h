#pragma once
// The results area's tab stops on the control itself: measured with its
// font and set once in its default style, which every later write keeps
// (the summary's ChangeValue, the tables' AppendText).

class wxTextCtrl;

// Sets the stops of presentation/taquets on zone's default style.
void pose_taquets(wxTextCtrl* zone);

// What pose_taquets measures: the width of a character of zone's font in
// pixels (a digit's, or the font's mean width when wider), and the pixels a
// millimetre the toolkit turns tab stops into pixels with.
double largeur_caractere_zone(wxTextCtrl* zone);
double pixels_par_mm_des_taquets();
