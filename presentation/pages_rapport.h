#pragma once
// The printed report without the toolkit: how many rows a page has, which
// sample goes to which character cell, where the energy line goes, and the
// texts of one page. The printout only measures its device context and
// draws what these functions give.
//
// A page is a grid of character cells. The left group of columns starts at
// marge_gauche and holds L - 2 samples from row 6 down; the right group,
// 35 columns further, holds L samples from row 4 down, level with the column
// titles; L is the page's number of useful rows. A caption in the top margin
// says which document, site, panel and period the page belongs to.

#include "settings/document_pv.h"

#include <cstdint>
#include <string>
#include <vector>

struct Marges_rapport
{
    std::int32_t marge_gauche = 2;  // column of the table's left edge
    std::int32_t marge_basse = 5;   // rows left free at the bottom
    std::int32_t marge_haute = 3;   // row of the page title
    std::int32_t lignes_entete = 2; // column titles and one blank row
};

// Columns of one group, from its left edge: power, incidence, hour, day, month.
inline constexpr std::int32_t colonnes_groupe[5] = {0, 10, 20, 25, 30};
// From the left group's edge to the right group's.
inline constexpr std::int32_t ecart_groupes = 35;

// Rows on a page of h pixels with characters c logical units high and a
// vertical user scale y: trunc(h / (c * y + 0.01)) + 1. Without a device
// context the values 10, 10 and 1 give 1.
std::int32_t lignes_par_page(double h, double c, double y);
// L: the rows of a page less the top and bottom margins.
std::int32_t lignes_utiles(std::int32_t lignes_page, const Marges_rapport& marges = {});

// Pages smaller than 10 rows (L below 2) would leave the page count and the
// group choice dividing by zero or worse; such pages are laid out as if L
// were 2: two samples a page, both at the top of the right group.
std::int32_t lignes_disposees(std::int32_t lignes_utiles, const Marges_rapport& marges = {});

// Samples a page holds: 2L - 2.
std::int64_t echantillons_par_page(std::int32_t lignes_utiles, const Marges_rapport& marges = {});
// n / (2L - 2) + 1: the last page may hold no sample, only its titles and
// the energy line.
std::int32_t compte_pages(std::int64_t n, std::int32_t lignes_utiles, const Marges_rapport& marges = {});

// User scale that makes one logical unit one screen pixel on the page:
// (w / page width in printer pixels) x (printer's resolution / screen's),
// in single precision. 1 when a value is missing (zero or negative).
float echelle_page(std::int32_t largeur_dc, std::int32_t largeur_page, std::int32_t ppp_imprimante,
                   std::int32_t ppp_ecran);

struct Cellule
{
    std::int32_t colonne = 0;
    std::int32_t ligne = 0;
};
bool operator==(const Cellule& a, const Cellule& b);

struct Place_echantillon
{
    std::int64_t indice = 0; // in the period, 0 for its first sample
    Cellule cellule;         // the group's left edge, on the sample's row
};

struct Disposition_page
{
    std::vector<Place_echantillon> echantillons;
    bool porte_energie = false; // the last page
    Cellule energie;            // the energy line, when porte_energie
};

// Where page p (from 1) puts its samples among n, and the energy line when
// it is the last page. A page outside 1 .. compte_pages is empty.
Disposition_page dispose_page(std::int32_t page, std::int64_t n, std::int32_t lignes_utiles,
                              const Marges_rapport& marges = {});

// One sample as the report prints it.
struct Echantillon_rapport
{
    double puissance = 0; // W
    double incidence = 0; // degrees, -1 when the panel is not lit
    std::int32_t heure = 0; // legal time
    std::int32_t jour = 0;
    std::int32_t mois = 0;
};

struct Tableau_rapport
{
    std::vector<Echantillon_rapport> echantillons;
    double energie = 0; // Wh over the period
};

// Every sample of the document's period and the period's energy, computed
// with the document's own site values (longitude, offset, daylight saving).
Tableau_rapport calcule_tableau_rapport(const Document_PV& document);


struct Texte_place
{
    std::wstring texte;
    Cellule cellule;
};
bool operator==(const Texte_place& a, const Texte_place& b);

// Everything page p writes, in drawing order: its number, the column
// titles in langue (0 French, 1 English), its samples and, on the last
// page, the energy of the period in kWh.
std::vector<Texte_place> textes_page(std::int32_t page, const Tableau_rapport& tableau, std::int32_t lignes_utiles,
                                     std::int32_t langue, const Marges_rapport& marges = {});

// What the caption names beside the document's values: its file name (empty
// when it has none) and the name of its kind of cells as the window lists it
// (empty when the kind is unknown).
struct Noms_rapport
{
    std::wstring document;
    std::wstring nature;
};

// Where the caption starts: at the table's left edge in the top margin, its
// `rangs` rows ending with a blank row before the page number when the
// margin has room for them, and never below the page's last whole rows
// (lignes_page - 1 - rangs), so that a page of a few rows still shows it.
// No other text of the page is on its rows. With no top margin it goes on
// the title row, past the widest page number.
Cellule cellule_legende(std::int32_t lignes_page, const Marges_rapport& marges = {}, std::int32_t rangs = 1);

// Room for the caption on a page largeur_page wide with cells largeur_cellule
// wide: from its cell to a right margin as wide as the left one. Never
// negative.
double largeur_legende(double largeur_page, double largeur_cellule, Cellule legende,
                       const Marges_rapport& marges = {});
