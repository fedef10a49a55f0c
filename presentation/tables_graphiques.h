#pragma once
// The tables of the two chart commands, as plain text built from the
// settings: the production of every sample with the energy of the period
// (and of each day or month), and the analemma coordinates. The window only
// shows what these give; the export writes their samples (releve), from
// which the text is written.

#include "core/date_pv.h"
#include "core/entiers.h"
#include "core/modele_production.h"
#include "core/panneau_pv.h"
#include "core/site.h"
#include "presentation/energies.h"
#include "presentation/releve.h"
#include "presentation/trace_graphique.h"

#include <cstdint>
#include <string>
#include <vector>


// Lines that open each table, before its first sample: a blank line, the
// title of the analemma, the header.
constexpr std::size_t LIGNES_ENTETE_PRODUCTION = 2;
constexpr std::size_t LIGNES_ENTETE_ANALEMME = 3;

struct Table_production
{
    std::wstring texte;            // header, one line a sample, the energy line, lignes_energies
    std::vector<float> puissances; // one point of the curve a sample: the model's power
    double puissance_max = -1;     // the largest of them; -1 without samples
    Releve releve;                 // the samples and energies the text shows
    Decoupage decoupage = Decoupage::aucun; // the split of the energies
    // The energy of each legal day in Wh (Bilan_energie::jours), and the
    // largest; none for a period of a day or less.
    std::vector<float> energies_jours;
    double energie_jour_max = -1;
};

// The samples of the period by the model, in the site's legal time, with
// the energy of the period (and of each day or month); the texts in langue
// (0 French, 1 English).
Table_production table_production(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                                  const Modele_production& modele, const Site_PV& site, const Panneau_PV& panneau,
                                  std::int32_t langue);

// Keeps the energies of a table's period in it: their split, their parts
// in the releve, and their days for the chart.
void garde_energies(Bilan_energie bilan, Table_production& table);

// The clock of a site's legal time, as a releve keeps it.
Horloge_releve horloge_legale(const Site_PV& site);

// A quantity's title in the tables' headers, in French (the dictionary's
// key); the headers keep its first five letters.
const wchar_t* titre_colonne(Grandeur g);

// The axes of the production curve: the power from 0 up past the largest
// of the table (echelle_ronde); the samples along x, one step each, ten
// graduations (a pas of 0, below ten samples, is drawn as 1). Only the
// limits and steps change: titles and units are the window's.
void echelonne_axes(const Table_production& table, Taxe& axe_x, Taxe& axe_y);

// Whether the chart shows a production's daily energies rather than its
// power curve, unless the user asks for the curve: over a period split by
// month, more than a sample a day rises and falls every day, and drawn a
// few pixels a day it fills the chart with ink.
bool energies_par_jour_d_abord(const Table_production& table);

// The same axes for the daily energies: a day a step, the energy in Wh.
void echelonne_axes_jours(const Table_production& table, Taxe& axe_x, Taxe& axe_y);

// The analemma table: its title, header and one line a sample, and the
// figure the chart draws of the same samples, from one walk of the period.
struct Table_analemme
{
    std::wstring texte; // title, header, one line a sample
    Releve releve;      // the samples the text shows
    Tfigure figure;     // figure_analemme's
};

Table_analemme table_analemme(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                              const Site_PV& site, const Panneau_PV& panneau, std::int32_t langue);

// What the results area shows of a table appended to it. GTK's text view
// draws nothing (a black area) once its text is about 2^23 pixels high,
// some 645 000 lines of 13 pixels, and lays every line out in idle time,
// about 60 us a line; a 99-year hourly table holds 867 844 lines. The area
// keeps at most LIGNES_AFFICHABLES lines in all, tables appended one after
// another included: some 3 s of layout, and a 13-fold margin for a larger
// font, a doubled scale or wrapped lines.
constexpr std::size_t LIGNES_AFFICHABLES = 50000;

// A table of `lignes` line ends appended to an area already holding `deja`
// lines shows its first `gardees` lines, then a line telling that `omises`
// were left out, then its end. The `entete` opening lines are always kept;
// a table that fits, or would lose one line only, is kept whole (omises 0).
struct Coupe_affichage
{
    std::size_t gardees;
    std::size_t omises;
};
Coupe_affichage coupe_affichage(std::size_t deja, std::size_t lignes, std::size_t entete);

// "… 767 841 lignes non affichées", with its line end, in langue.
std::wstring ligne_omission(std::size_t omises, std::int32_t langue);

// The table as coupe_affichage cuts it, ready to append. Its end is always
// kept: from the energy line on (the energies by day or month follow it),
// or the last line, with no line end, of a table without one. The lines of
// the end count as already in the area.
std::wstring texte_affichable(const std::wstring& table, std::size_t deja, std::size_t entete, std::int32_t langue);
