#pragma once
// What the report's printout tests share: a printout that keeps what it
// writes, and the look at the bitmap it drew into.

#include "charts/bilan_printout.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <string>
#include <vector>

// A printout that also keeps what it writes, cell by cell, and the lines
// of its caption with the caption's cell.
class BilanEnregistre : public BilanPrintout
{
public:
    using BilanPrintout::BilanPrintout;
    void ecrit_cellule(const std::wstring& texte, std::int32_t colonne, std::int32_t ligne) override
    {
        ecrits.push_back({texte, {colonne, ligne}});
        BilanPrintout::ecrit_cellule(texte, colonne, ligne);
    }
    void ecrit_ligne_legende(const std::wstring& texte, Cellule cellule, std::size_t k) override
    {
        if (k == 0)
            legende.clear();
        legende.push_back({texte, cellule});
        BilanPrintout::ecrit_ligne_legende(texte, cellule, k);
    }
    std::vector<Texte_place> ecrits;
    std::vector<Texte_place> legende;
};

// The height of a line of the caption's font and the width of a text in
// it, on the context.
inline int hauteur_legende(wxDC& dc)
{
    const wxFont police = dc.GetFont();
    dc.SetFont(BilanPrintout::police_legende());
    const int h = dc.GetCharHeight();
    dc.SetFont(police);
    return h;
}
inline double largeur_en_legende(wxDC& dc, const std::wstring& texte)
{
    const wxFont police = dc.GetFont();
    dc.SetFont(BilanPrintout::police_legende());
    wxCoord l = 0, h = 0;
    dc.GetTextExtent(texte, &l, &h);
    dc.SetFont(police);
    return l;
}

// The bitmap as drawn so far; dc draws into it again after.
inline wxImage copie_dessinee(wxMemoryDC& dc, wxBitmap& image)
{
    dc.SelectObject(wxNullBitmap);
    wxImage copie = image.ConvertToImage();
    dc.SelectObject(image);
    return copie;
}

// A character cell of the table on the context.
inline wxSize cellule_de(wxDC& dc)
{
    wxCoord largeur = 0, hauteur = 0;
    dc.GetTextExtent(L"QQQMMMWWWChiffres Lettres AQlWX0123456", &largeur, &hauteur);
    return {largeur / 38, hauteur};
}

// Whether a pixel of the rectangle is darker than the page's background.
inline bool encre_dans(const wxImage& im, int x0, int y0, int x1, int y1)
{
    for (int y = std::max(y0, 0); y < std::min(y1, im.GetHeight()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, im.GetWidth()); ++x)
            if (im.GetRed(x, y) < 160 && im.GetGreen(x, y) < 160 && im.GetBlue(x, y) < 160)
                return true;
    return false;
}
