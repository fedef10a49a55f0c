#pragma once
// The command line of simpv-calc: the command and its options as texts.
// Only their form is checked here; the values are read later by the
// window's field rules, with the fields' messages.

#include "settings/declarations_meteo.h"
#include "settings/reglages.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

enum class Commande
{
    table,
    analemme,
    energie,
    optimum,
};

enum class Par
{
    total,
    jour,
    mois,
};

struct Arguments
{
    Commande commande = Commande::table;

    std::optional<std::string> document;
    // Settings, applied over the document's in this order: the declared
    // settings of the site, daylight saving, those of the panel, the kind
    // of cells, then the period.
    std::array<std::optional<std::string>, NOMBRE_REGLAGES> reglages; // by Reglage
    std::optional<bool> heure_ete;
    std::optional<std::int32_t> nature;
    std::optional<std::string> debut;
    std::optional<std::string> duree;
    std::optional<std::string> increment;
    // The weather file and its settings, applied over the document's.
    std::optional<std::string> meteo;
    std::array<std::optional<std::string>, DECLARATIONS_REELS_METEO.size()> reels_meteo; // by declaration
    std::optional<std::string> transposition;
    std::optional<std::string> montage;
    std::optional<std::string> iam;

    Par par = Par::total;
    std::optional<std::string> plage_azimut;
    std::optional<std::string> plage_pendage;
    bool grille = false; // --grille: every orientation's energy

    std::optional<std::string> enregistre; // --save
    std::optional<std::string> sortie;     // --output
    bool json = false;
};

// The texts of a start, a length or an increment, as the options give
// them, split into the field texts each unit's setter reads.
struct Texte_debut
{
    std::string annee, mois, jour, heure;
    std::optional<std::string> minute, seconde;
};
std::optional<Texte_debut> decoupe_debut(const std::string& texte);

struct Texte_duree
{
    char unite; // 'h', 'j' or 'm'
    std::string nombre;
};
std::optional<Texte_duree> decoupe_duree(const std::string& texte);

// "A-B", or "A" alone for one value.
struct Texte_plage
{
    std::string premier, dernier;
};
std::optional<Texte_plage> decoupe_plage(const std::string& texte);

// The kind of cells: 0, 1, 2, or the window's names (Polycristallin,
// Monocristallin, Film mince, and their English names where the dictionary
// has them), whatever their case.
std::optional<std::int32_t> lit_nature(const std::string& texte);

struct Analyse_arguments
{
    // Set when the run ends here: 0 after --help or --version, 2 for a
    // command line that does not parse (the usage is then written).
    std::optional<int> statut;
    Arguments arguments;
};

// --help and --version are written on sortie, a refusal and the usage on erreurs.
Analyse_arguments analyse_arguments(int argc, const char* const* argv, std::ostream& sortie,
                                    std::ostream& erreurs);
