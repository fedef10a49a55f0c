/*
 * Turns the XPM pictures built into the program into the window's icon and bitmaps. Each call
 * makes a new object from the embedded picture data, so callers own what they get. The sun is the
 * only one made a wxIcon, the type a window's icon takes; the others are wxBitmaps.
 */
#include "app/images.h"

#include "app/pictures/aide.xpm"
#include "app/pictures/ardoise.xpm"
#include "app/pictures/drapeau_en.xpm"
#include "app/pictures/drapeau_fr.xpm"
#include "app/pictures/enregistrer.xpm"
#include "app/pictures/imprimer.xpm"
#include "app/pictures/ouvrir.xpm"
#include "app/pictures/quitter.xpm"
#include "app/pictures/rapport.xpm"
#include "app/pictures/soleil.xpm"

wxIcon icone_soleil() { return wxIcon(soleil_xpm); }
wxBitmap image_ouvrir() { return wxBitmap(ouvrir_xpm); }
wxBitmap image_enregistrer() { return wxBitmap(enregistrer_xpm); }
wxBitmap image_imprimer() { return wxBitmap(imprimer_xpm); }
wxBitmap image_rapport() { return wxBitmap(rapport_xpm); }
wxBitmap image_drapeau_fr() { return wxBitmap(drapeau_fr_xpm); }
wxBitmap image_drapeau_en() { return wxBitmap(drapeau_en_xpm); }
wxBitmap image_aide() { return wxBitmap(aide_xpm); }
wxBitmap image_quitter() { return wxBitmap(quitter_xpm); }
wxBitmap image_ardoise() { return wxBitmap(ardoise_xpm); }
