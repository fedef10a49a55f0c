#pragma once
// What each command writes, as CSV (RFC 4180: a header row, commas, CRLF
// line ends, "." as decimal point, every value in the shortest text that
// reads back to the same double) or as JSON, from the settings
// prepare_reglages left. Energies are in kWh; in every CSV of energy,
// the energy is the last column. Headers are in the run's language, JSON
// keys in none: settings under the names of their options, measures in
// English with their unit.

#include "cli/arguments.h"
#include "core/optimum.h"
#include "meteo/modele_meteo.h"

#include <functional>
#include <string_view>

// Takes the results a piece at a time: the rows of a table as they are
// computed, so that a long period needs no more memory than a short one.
using Ecriture = std::function<void(std::string_view)>;

// meteo: the weather file's model, or nullptr for the clear sky.
void ecrit_resultat(const Arguments& arguments, const Modele_meteo* meteo, const Grille_orientations& grille,
                    const Avancement& avancement, const Ecriture& ecrit);

// Whether the command's table has no rows at all: an increment of 0.
bool table_sans_lignes(const Arguments& arguments);
