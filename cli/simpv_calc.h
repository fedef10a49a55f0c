#pragma once
// simpv-calc, the model from the command line: one run, from its arguments
// to its exit status. Nothing is written unless the run succeeds up to its
// results: a refused option or document leaves no --output nor --save file.

#include <iosfwd>

// Exit statuses.
constexpr int STATUT_SUCCES = 0;
constexpr int STATUT_ECRITURE = 1; // a result or document that could not be written
constexpr int STATUT_USAGE = 2;    // a command line that does not parse, or a value its field refuses
constexpr int STATUT_DOCUMENT = 3; // a document missing, not a regular file, or refused

struct Flux_calc
{
    std::ostream& sortie;
    std::ostream& erreurs;
    bool erreurs_sur_terminal = false; // whether a progress bar may be drawn on erreurs
};

// Sets document_courant, the class-wide site values and the language.
int simpv_calc(int argc, const char* const* argv, const Flux_calc& flux);
