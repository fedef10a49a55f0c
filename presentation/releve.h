#pragma once
// What a chart command measured, as the export writes it: every sample of
// the table with its instant in legal time and its values at full
// precision, and for a production the energies by day or by month. The
// window's table text is written from the same samples.

#include "core/echantillon.h"
#include "presentation/energies.h"

#include <cstddef>
#include <cstdint>
#include <vector>

enum class Nature_releve
{
    production, // the model's quantities, in the order it gives them
    analemme,   // X, then Y
};

// An instant in legal time.
struct Date_releve
{
    std::int32_t annee;
    std::int32_t mois;
    std::int32_t jour;
    std::int32_t heure;
    std::int32_t minute;
};

struct Releve
{
    Nature_releve nature = Nature_releve::production;
    std::vector<Grandeur> grandeurs; // a production's columns after the date
    std::vector<Date_releve> dates;  // one a sample
    std::vector<double> valeurs;     // largeur() a sample, sample after sample
    std::vector<Energie_datee> energies; // empty for an analemma or a period of one day at most

    std::size_t largeur() const { return nature == Nature_releve::analemme ? 2 : grandeurs.size(); }
    std::size_t taille() const { return dates.size(); }
    const double* ligne(std::size_t i) const { return valeurs.data() + i * largeur(); }
    // Appends one sample: its date, then largeur() values.
    void ajoute(const Date_releve& date, const double* valeurs_echantillon)
    {
        dates.push_back(date);
        valeurs.insert(valeurs.end(), valeurs_echantillon, valeurs_echantillon + largeur());
    }
};
