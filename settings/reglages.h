#pragma once
// One declaration per setting: its names, unit, bounds, the message its
// field refuses a text with, what applies a text to a document, and its
// command-line option with the help line. The window's fields, simpv-calc's
// options and help, the document's checks and the manual read it; a new
// setting is one more declaration.

#include "settings/document_pv.h"
#include "settings/modifications.h"

#include <array>
#include <cstdint>
#include <string>

// The declarations' index in DECLARATIONS_REGLAGES, in the order the
// command line lists and applies them.
enum class Reglage
{
    latitude,
    longitude,
    decalage,
    azimut,
    pendage,
    surface,
};
constexpr std::size_t NOMBRE_REGLAGES = 6;

// Where a setting stands among the others: the site's come before the
// daylight-saving box, the panel's before the kind of cells.
enum class Groupe_reglage
{
    site,
    panneau,
};

struct Declaration_reglage
{
    Reglage identifiant;
    Groupe_reglage groupe;
    const wchar_t* nom_fr;
    const wchar_t* nom_en;
    const wchar_t* unite;
    std::int32_t minimum;
    std::int32_t maximum;
    const wchar_t* message; // the field's refusal, French key of the dictionary
    const wchar_t* succes;  // the summary's text on acceptance, French key
    const char* option;     // "--latitude"
    const char* valeur_option;
    // English, as simpv-calc's help writes it; "{}" stands for the bounds.
    const char* aide_option;
    // Reads the text by the field's rule and applies it to the document, as
    // the window's field does.
    Resultat_saisie (*applique)(Document_PV& document, const std::wstring& texte);
    // Where the document holds the value.
    std::int32_t& (*valeur)(Document_PV& document);
};

extern const std::array<Declaration_reglage, NOMBRE_REGLAGES> DECLARATIONS_REGLAGES;

const Declaration_reglage& declaration(Reglage reglage);

// "-90 to 90", as the help lines and the manual write bounds.
std::string bornes_en_texte(std::int32_t minimum, std::int32_t maximum);

// The help line with its bounds.
std::string aide_option(const Declaration_reglage& declaration);

// The field's rule: an integer within the bounds, or Erreur_PV with the
// field's message (est_nombre as lit_entier_borne sets it).
std::int32_t lit_reglage(bool& est_nombre, Reglage reglage, const std::wstring& texte);
