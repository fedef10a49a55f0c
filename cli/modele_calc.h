#pragma once
// The model a run computes with: the program's clear sky, or the sky of a
// weather file, named by --meteo or held by the document, with the
// weather settings of the document and of the options.

#include "cli/arguments.h"
#include "cli/reglages.h"
#include "meteo/modele_meteo.h"
#include "settings/meteo_document.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Modele_calc
{
    std::unique_ptr<Modele_meteo> meteo; // empty: the clear sky
    std::optional<Refus> refus;
    // What standard error tells before the results, one line each.
    std::vector<std::string> avertissements;
};

// After prepare_reglages: applies the weather options to the document (a
// value refused: status 2 with its message), then reads the weather file
// (refused: status 3 with the reader's message). A path the document holds
// relative is relative to the document's folder; a path given by --meteo
// is held absolute (cli/chemins.h). Under the file, table's increment is
// the file's step (increment_meteo; refused: status 2). analemma keeps the
// clear sky.
Modele_calc lit_modele(const Arguments& arguments);
