#pragma once
// What a chart command measured, as the export writes it: every sample of
// the table with its instant in legal time and its values at full
// precision, the clock they are read on, and for a production the energies
// by day or by month (under a weather file, its bilans too). The
// window's table text is written from the same samples.

#include "core/echantillon.h"
#include "meteo/bilan_meteo.h"
#include "presentation/energies.h"

#include <cstddef>
#include <cstdint>
#include <optional>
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

// The clock a table's dates are read on: its offset from UTC in hours,
// and whether the hour of summer time is added to it (a site's legal time).
struct Horloge_releve
{
    double fuseau = 0;
    bool heure_ete = false;
};

struct Releve
{
    Nature_releve nature = Nature_releve::production;
    std::vector<Grandeur> grandeurs; // a production's columns after the date
    std::vector<Date_releve> dates;  // one a sample
    std::vector<double> valeurs;     // largeur() a sample, sample after sample
    std::vector<Energie_datee> energies; // empty for an analemma or a period of one day at most
    std::optional<Horloge_releve> horloge; // none when the dates' clock is not known
    // Under a weather file: the period's figures, and those of its days or
    // months as the energies split it.
    std::optional<Bilans_meteo> bilans;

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
