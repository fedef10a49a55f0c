#include "app/taquets.h"

#include "presentation/taquets.h"

#include <wx/gdicmn.h>
#include <wx/textctrl.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>

double largeur_caractere_zone(wxTextCtrl* zone)
{
    // Digits fill most columns and are the widest characters of usual
    // fonts; letters are narrower but for a few, which the gap absorbs.
    const wxSize chiffres = zone->GetTextExtent(L"0123456789");
    return std::max(chiffres.x / 10.0, double(zone->GetCharWidth()));
}

double pixels_par_mm_des_taquets()
{
    // wxGTK turns tenths of a millimetre into pixels with the screen's
    // physical size, gdk_screen_width() / gdk_screen_width_mm(), not with
    // the 96 pixels an inch that fonts and wxGetDisplayPPI use (Xvfb says
    // 100). GDK is loaded with the toolkit: the same ratio is asked of it.
    using Mesure = int (*)();
    const auto largeur = reinterpret_cast<Mesure>(dlsym(RTLD_DEFAULT, "gdk_screen_width"));
    const auto largeur_mm = reinterpret_cast<Mesure>(dlsym(RTLD_DEFAULT, "gdk_screen_width_mm"));
    if (largeur && largeur_mm && largeur() > 0 && largeur_mm() > 0)
        return double(largeur()) / largeur_mm();
    return wxGetDisplayPPI().x / 25.4;
}

void pose_taquets(wxTextCtrl* zone)
{
    wxArrayInt taquets;
    for (std::int32_t position :
         positions_taquets(largeurs_colonnes_resultats(), largeur_caractere_zone(zone), pixels_par_mm_des_taquets()))
        taquets.Add(position);
    if (taquets.empty())
        return;
    wxTextAttr style;
    style.SetTabs(taquets);
    zone->SetDefaultStyle(style);
}
