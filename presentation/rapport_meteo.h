#pragma once
// The printed report under a weather file, without the toolkit: the table
// of the hours on the file's clock (AC power, irradiance on the plane, cell
// temperature, hour, day, month), then the AC energy of the period and its
// energies by day or month, and the caption naming the file and the chain's
// options. The pages are those of pages_rapport.h: the same rows, the same
// two groups of columns, the samples at the same cells.
//
// The lines after the table are as wide as the page: they start on the row
// after the last sample when it is in the left group (the right one is then
// empty), else at the top of a page of their own, and go on over as many
// pages as they need. A page without samples has no column titles: its
// lines start on their row.

#include "meteo/bilan_meteo.h"
#include "meteo/modele_meteo.h"
#include "presentation/pages_rapport.h"
#include "settings/document_pv.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One hour as the report prints it, on the file's clock.
struct Echantillon_rapport_meteo
{
    double puissance_ac = 0;        // W
    double eclairement_plan = 0;    // W/m²
    double temperature_cellule = 0; // °C
    std::int32_t heure = 0;
    std::int32_t jour = 0;
    std::int32_t mois = 0;
};

struct Tableau_rapport_meteo
{
    std::vector<Echantillon_rapport_meteo> echantillons;
    Parts_bilan parts = Parts_bilan::aucune;
    Bilans_meteo bilans;
};

// The document's period under the model: its start, as the document's own
// legal time shows it, read on the file's clock; one sample an increment,
// both ends included as in every table of the program; the energies split
// by day or month as the window splits the period.
Tableau_rapport_meteo calcule_tableau_meteo(const Document_PV& document, const Modele_meteo& modele);

// Columns of one group, from its left edge: AC power (up to "99999.9"),
// irradiance, cell temperature ("-40.0"), hour, day, month; a blank cell
// after each four-letter title of the clock, the last where the right
// group starts, whose powers are right-aligned.
inline constexpr std::int32_t colonnes_meteo[6] = {0, 9, 15, 21, 26, 31};

// A text at a column from the table's left edge.
struct Morceau_ligne
{
    std::int32_t colonne = 0;
    std::wstring texte;
};
using Ligne_rapport = std::vector<Morceau_ligne>;

// The lines after the table: the energy line as the results area writes it
// (table_meteo.h's ligne_energie_meteo), then, when the period is
// split, the split's title and a line a day or month ("j 21", "m  6",
// "a 23", "  12.3 kWh" in their columns).
std::vector<Ligne_rapport> lignes_fin_meteo(const Tableau_rapport_meteo& tableau, std::int32_t langue);

// Pages of n samples followed by `lignes` lines (at least one page).
std::int32_t compte_pages_meteo(std::int64_t n, std::int64_t lignes, std::int32_t lignes_utiles,
                                const Marges_rapport& marges = {});

// Where line k (from 0) of the lines after n samples goes: its page and
// its row, at the table's left edge.
struct Place_ligne
{
    std::int32_t page = 1;
    Cellule cellule;
};
Place_ligne place_ligne_fin(std::int64_t k, std::int64_t n, std::int32_t lignes_utiles,
                            const Marges_rapport& marges = {});

// Everything page p writes, in drawing order: its number, the column titles
// when it holds samples, its samples and its share of the lines after them.
std::vector<Texte_place> textes_page_meteo(std::int32_t page, const Tableau_rapport_meteo& tableau,
                                           std::int32_t lignes_utiles, std::int32_t langue,
                                           const Marges_rapport& marges = {});

// The caption of the weather report, longest form first: the document's
// caption (formes_legende), then the weather file's name and the chain's
// options:
//   "… — fichier météo tmy.csv, transposition perez, albédo 0.2, montage
//    open-rack, IAM on, pertes 14.0757 %, rendement de l'onduleur 96 %,
//    limite DC de l'onduleur 1000 W"
// the same after the document's compact form, and last a compact one with
// the weather first, so that a cut one keeps it before the document's site
// and period, which the pages show anyway:
//   "name — tmy.csv, perez, alb. 0.2, open-rack, IAM on, pertes 14.1 %,
//    ond. 96 %, DC 1000 W — Lat. 45°, …"
// Options the document leaves out show the chain's defaults, the DC limit
// the panel's rated DC power.
std::vector<std::wstring> formes_legende_meteo(const Document_PV& document, const Noms_rapport& noms,
                                               std::int32_t langue);

// The first of these forms that fits, else the compact one cut, as
// texte_legende chooses.
std::wstring texte_legende_meteo(const Document_PV& document, const Noms_rapport& noms, std::int32_t langue,
                                 double largeur, const std::function<double(const std::wstring&)>& mesure);

// What a printout of the weather report needs, computed once.
struct Rapport_meteo
{
    Tableau_rapport_meteo tableau;
    std::vector<std::wstring> formes_legende; // longest first
    std::int32_t langue = 0;
};
Rapport_meteo prepare_rapport_meteo(const Document_PV& document, const Noms_rapport& noms, const Modele_meteo& modele,
                                    std::int32_t langue);
