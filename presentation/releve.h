#pragma once
// What a chart command measured, as the export writes it: every sample of
// the table with its instant in legal time and its two values at full
// precision, and for a production the energies by day or by month. The
// window's table text is written from the same samples.

#include "presentation/energies.h"

#include <cstdint>
#include <vector>

enum class Nature_releve
{
    production, // power in W, then incidence in degrees
    analemme,   // X, then Y
};

struct Mesure_datee
{
    // Legal time.
    std::int32_t annee;
    std::int32_t mois;
    std::int32_t jour;
    std::int32_t heure;
    std::int32_t minute;
    // In the order of the table's columns.
    double premiere;
    double seconde;
};

struct Releve
{
    Nature_releve nature = Nature_releve::production;
    std::vector<Mesure_datee> mesures;
    std::vector<Energie_datee> energies; // empty for an analemma or a period of one day at most
};
