#pragma once
// Where the map of every orientation goes in a device context of a given
// size: its plotting area, the pixels of its colours, its ticks and texts,
// the labels of its contour lines and the marks of the best and the
// document's orientations, from the sizes the window measures of the
// texts. The window draws what these give, on screen or on paper.

#include "presentation/carte_orientations.h"
#include "presentation/mise_en_page_graphique.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A point in pixels, not rounded.
struct Pixel_carte
{
    double x;
    double y;
};

// The plotting area in pixels, from (gauche, haut) included to (gauche +
// largeur, haut + hauteur) excluded: the map's left edge (azimut_gauche)
// and 90° tilt at its top left corner, a whole turn later and 0° at its
// bottom right one.
struct Cadre_carte
{
    int gauche = 0;
    int haut = 0;
    int largeur = 1;
    int hauteur = 1;
    std::int32_t azimut_gauche = 0;
};

Pixel_carte pixel_carte(const Cadre_carte& cadre, Point_carte point);
Point_carte point_carte(const Cadre_carte& cadre, Pixel_carte pixel);

// The colours of the plotting area, row after row from the top, three bytes
// (red, green, blue) a pixel: each pixel the colour of the percentage the
// field takes, interpolated, at its centre.
std::vector<std::uint8_t> image_carte(const Champ_carte& champ, const Cadre_carte& cadre);

// The label of a contour line: its level's percentage, centred on a point
// of the line inside a box that covers the line under it.
// Each level's label sits where its line crosses the row of the best
// orientation on its left, else on its right, else where it crosses the
// column of the best above it, else below: the first of these places whose
// box lies inside the plotting area, meets no box to avoid (the marks) and
// stays a gap (ecart_textes of the text's height) away from every label
// already placed, levels taken in their order. A level whose line has no
// such place gets no label.
std::vector<Tetiquette> etiquettes_niveaux(const Champ_carte& champ, const Cadre_carte& cadre,
                                           const Orientation& meilleure, const std::vector<Tboite>& a_eviter,
                                           const Mesure_texte& mesure, std::int32_t langue);

// The colour scale beside the map: a bar from bas (bottom) to 100 % (top),
// linear, as tall as the plotting area; bas is the tens below the map's
// smallest percentage, 50 at most, so that the bar shows every colour the
// map has and the levels take most of it.
double bas_echelle(const Carte_orientations& carte);

// Everything the map draws besides its colours and lines.
struct Mise_en_page_carte
{
    Cadre_carte cadre;
    std::vector<Tsegment_pixels> graduations;      // ticks of both axes
    std::vector<Tetiquette> valeurs_azimut;        // every 45°, as the compass reads them (0 to 359)
    std::vector<Tetiquette> points_cardinaux;      // under those of a whole number of quarter turns
    std::vector<Tetiquette> valeurs_pendage;       // every 15°
    Tetiquette titre_azimut;
    Tetiquette titre_pendage;
    Tboite echelle;                                // the colour bar
    double bas_echelle = 0;
    std::vector<Tetiquette> valeurs_echelle;       // every ten percent shown, from the top
    std::vector<Tetiquette> etiquettes_niveaux;    // the contour lines' labels
    Pixel_carte meilleure;                         // the centre of each mark
    Pixel_carte document;
    // The document's mark again on the right edge when its azimuth is the
    // left edge's: both edges are that azimuth.
    std::optional<Pixel_carte> document_au_bord;
    int rayon_marque = 4;                          // half the side of each mark
    // The legend above the map, right-aligned: each mark's symbol and name.
    Tboite symbole_meilleure;
    Tetiquette legende_meilleure;
    Tboite symbole_document;
    Tetiquette legende_document;
};

// The layout for a device context of ecran pixels, a marge kept free along
// its edges. Texts in langue.
Mise_en_page_carte met_en_page_carte(const Carte_orientations& carte, const Champ_carte& champ, Ttaille ecran,
                                     const Mesure_texte& mesure, std::int32_t langue);
