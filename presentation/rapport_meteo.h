#pragma once
// The printed report under a weather file, without the toolkit: the table
// of the hours on the file's clock (AC power, irradiance on the plane, cell
// temperature, hour, day, month), then the AC energy of the period and its
// energies by day or month, and the caption naming the site, the panel,
// the period, the file and the chain's options, and what the columns hold.
// Numbers are written with the language's decimal sign.
//
// The pages have the rows and the two groups of columns of pages_rapport.h,
// but each group has its titles: a row of names ("AC", "POA", "Tcel",
// "heure", "jour", "mois"), a row of units and a blank row, then its
// samples, the left group's filled first. The lines after the table are as
// wide as the page: they start on the row after the last sample when it is
// in the left group (the right one is then empty), else at the top of a
// page of their own, and go on over as many pages as they need. A page
// without samples has no column titles: its lines start on their row.

#include "meteo/bilan_meteo.h"
#include "meteo/modele_meteo.h"
#include "presentation/legende_rapport.h"
#include "presentation/pages_rapport.h"
#include "settings/document_pv.h"

#include <cstdint>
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
// irradiance, cell temperature ("-40.0"), hour, day, month; six cells for
// "heure" and five for "jour", whose titles are whole words.
inline constexpr std::int32_t colonnes_meteo[6] = {0, 9, 15, 21, 27, 32};
// Columns of their titles: the power's over the end of its right-aligned
// values, clear of the left group's last title ("month") when it is the
// right group's.
inline constexpr std::int32_t colonnes_titres_meteo[6] = {4, 9, 15, 21, 27, 32};
// Rows of a group's titles: names, units, a blank row.
inline constexpr std::int32_t LIGNES_TITRES_METEO = 3;

// Where page p (from 1) puts its samples among n: each group's rows from
// the fourth after the page number's, the left group's first. A page
// outside the samples' pages has none.
std::vector<Place_echantillon> dispose_page_meteo(std::int32_t page, std::int64_t n, std::int32_t lignes_utiles,
                                                  const Marges_rapport& marges = {});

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

// The caption of the weather report in langue, on five lines: the
// document's name and the site computed (the file's, and its clock), the
// panel, the period (its start as the document shows it, read on the file's
// clock), the file and the chain's options, and what the columns hold:
//   "site.hdyn — Site du fichier 45,000° Nord, 8,000° Est, altitude 250 m,
//    horloge UTC"
//   "Azimut 180°, Pendage 35°, Surface 20 m², Polycristallin, 3 kWc"
//   "Début de mesure h 0 j 1 m 1 a 23, Durée de mesure m 12, Incrément h 1"
//   "Fichier météo pvgis.csv (PVGIS TMY (csv)) — transposition Perez ;
//    albédo 0,2 ; … ; limite DC de l'onduleur 3000 W"
//   "AC : puissance AC (W) ; POA : éclairement du plan (W/m²) ; Tcel :
//    température des cellules (°C) ; heure, jour et mois sur l'horloge du
//    fichier"
std::vector<Article_legende> articles_legende_meteo(const Document_PV& document, const Noms_rapport& noms,
                                                    const Fichier_meteo& fichier, std::int32_t langue);

// What a printout of the weather report needs, computed once.
struct Rapport_meteo
{
    Tableau_rapport_meteo tableau;
    std::vector<Article_legende> legende;
    std::int32_t langue = 0;
};
Rapport_meteo prepare_rapport_meteo(const Document_PV& document, const Noms_rapport& noms, const Modele_meteo& modele,
                                    std::int32_t langue);
