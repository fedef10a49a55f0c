#pragma once
// simpv-calc, the model from the command line: one run, from its arguments
// to its exit status. Nothing is written unless the run succeeds up to its
// results: a refused option or document leaves no --output nor --save file.

#include "cli/statuts.h"

#include <iosfwd>

struct Flux_calc
{
    std::ostream& sortie;
    std::ostream& erreurs;
    bool erreurs_sur_terminal = false; // whether a progress bar may be drawn on erreurs
};

// Sets document_calc and langue_calc (cli/etat_calc.h).
int simpv_calc(int argc, const char* const* argv, const Flux_calc& flux);
