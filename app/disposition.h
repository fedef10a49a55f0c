#pragma once
// Placement of the main window's controls in thousandths of its client
// area, so that the whole layout scales with the window.

#include <wx/gdicmn.h>

// A point in thousandths of the client area, in pixels.
wxPoint position_relative(const wxPoint& milliemes, const wxSize& client);
// A size in thousandths of the client area, in pixels.
wxSize taille_relative(const wxSize& milliemes, const wxSize& client);
// taille, grown where it is below minimum.
wxSize au_moins(const wxSize& taille, const wxSize& minimum);

// Where each control goes, in thousandths.
struct Place
{
    wxPoint position;
    wxSize taille;
};

namespace places {
// Rows of the left column and the two areas on the right.
inline const Place etiquette_azimut{{20, 50}, {200, 40}};
inline const Place champ_azimut{{220, 50}, {100, 40}};
inline const Place etiquette_latitude{{20, 130}, {100, 40}};
inline const Place champ_latitude{{120, 130}, {100, 40}};
inline const Place etiquette_longitude{{320, 130}, {200, 40}};
inline const Place champ_longitude{{220, 130}, {100, 40}};
inline const Place etiquette_decalage{{20, 210}, {200, 40}};
inline const Place champ_decalage{{220, 210}, {100, 40}};
inline const Place etiquette_surface{{20, 370}, {200, 40}};
inline const Place champ_surface{{220, 370}, {100, 40}};
inline const Place etiquette_pendage{{20, 450}, {200, 40}};
inline const Place champ_pendage{{220, 450}, {100, 40}};
inline const Place etiquette_h{{238, 610}, {60, 40}};
inline const Place etiquette_j{{298, 610}, {60, 40}};
inline const Place etiquette_m{{358, 610}, {60, 40}};
inline const Place etiquette_annee{{20, 610}, {100, 40}};
inline const Place etiquette_debut{{20, 690}, {200, 40}};
inline const Place champ_annee{{120, 610}, {60, 40}};
inline const Place champ_debut_heure{{220, 690}, {60, 40}};
inline const Place champ_debut_jour{{280, 690}, {60, 40}};
inline const Place champ_debut_mois{{340, 690}, {60, 40}};
inline const Place etiquette_duree{{20, 770}, {200, 40}};
inline const Place champ_duree_heure{{220, 770}, {60, 40}};
inline const Place champ_duree_jour{{280, 770}, {60, 40}};
inline const Place champ_duree_mois{{340, 770}, {60, 40}};
inline const Place etiquette_increment{{20, 850}, {200, 40}};
inline const Place champ_increment_heure{{220, 850}, {60, 40}};
inline const Place champ_increment_jour{{280, 850}, {60, 40}};
inline const Place champ_increment_mois{{340, 850}, {60, 40}};
inline const Place zone_resultats{{420, 50}, {560, 450}};
inline const Place choix_nature{{20, 530}, {380, 66}};
inline const Place case_heure_ete{{20, 290}, {380, 66}};
inline const Place graphique{{420, 500}, {560, 450}};
// Where controls wait until the first placement.
inline const Place provisoire{{10, 100}, {50, 50}};
} // namespace places
