#pragma once
// One declaration per weather setting: its command-line option, its help
// line, its bounds and the message a refused value gets. simpv-calc's
// options, the manual and the document extension's checks read them.

#include "settings/reglages_meteo.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

// A real within [minimum, maximum], minimum itself excluded when
// minimum_exclu; always finite.
struct Bornes_meteo
{
    double minimum;
    double maximum;
    bool minimum_exclu;

    bool contient(double x) const
    {
        return std::isfinite(x) && (minimum_exclu ? x > minimum : x >= minimum) && x <= maximum;
    }
};

constexpr Bornes_meteo BORNES_ALBEDO{0, 1, false};
constexpr Bornes_meteo BORNES_PERTES{0, 100, false};
constexpr Bornes_meteo BORNES_RENDEMENT_ONDULEUR{0, 100, true};
constexpr Bornes_meteo BORNES_LIMITE_DC_ONDULEUR{0, HUGE_VAL, true};

// The real settings.
struct Declaration_reel_meteo
{
    const char* option;        // "--albedo"
    const char* valeur_option; // "A"
    const char* aide_option;   // English, as simpv-calc's help writes it
    const char* bornes_texte;  // "0 to 1", as the help and the manual write the bounds
    Bornes_meteo bornes;
    const wchar_t* message; // the refusal, French key of the dictionary
    std::optional<double> Reglages_meteo::*membre;
};
extern const std::array<Declaration_reel_meteo, 4> DECLARATIONS_REELS_METEO;

// The settings of a few named values: the names, in the order of the
// enumeration's values.
struct Declaration_choix_meteo
{
    const char* option;
    const char* aide_option;
    std::array<const char*, 4> noms; // nullptr past the last
    const wchar_t* message;
};
extern const Declaration_choix_meteo DECLARATION_TRANSPOSITION;
extern const Declaration_choix_meteo DECLARATION_MONTAGE;
extern const Declaration_choix_meteo DECLARATION_IAM; // on, off
extern const Declaration_reel_meteo& DECLARATION_ALBEDO;
extern const char* const OPTION_METEO; // "--meteo"

// "perez|hay-davies|isotropic", as the help writes the choices.
std::string noms_en_texte(const Declaration_choix_meteo& declaration);

// The index of a name among the choices; nothing for any other text.
std::optional<std::uint8_t> lit_choix(const Declaration_choix_meteo& declaration, const std::string& texte);

// A decimal number with "." whatever the locale, nothing after it, within
// the bounds; nothing otherwise.
std::optional<double> lit_reel_meteo(const Declaration_reel_meteo& declaration, const std::string& texte);
