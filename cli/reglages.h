#pragma once
// The settings a run works from: document_calc (cli/etat_calc.h), taken
// from a document or from a first start, then changed by the
// options through the window's own field handlers (settings/modifications).

#include "cli/arguments.h"
#include "core/optimum.h"

#include <optional>
#include <string>

struct Refus
{
    int statut;           // the exit status
    std::wstring message; // in the run's language (langue_calc)
};

// Reads the document (a refusal: status 3 with its message) or prepares the
// first start's settings, then applies the options in the order of
// Arguments; a value its field refuses gives status 2 with the field's
// message. Nothing is written.
std::optional<Refus> prepare_reglages(const Arguments& arguments);

// The orientations optimum tries, each bound read by the rule and with the
// message of its field; the grid's limits are the defaults of Grille_orientations.
struct Grille_lue
{
    Grille_orientations grille;
    std::optional<Refus> refus;
};
Grille_lue lit_grille(const Arguments& arguments);
