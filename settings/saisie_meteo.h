#pragma once
// The weather dialog's texts: what it shows of the settings a document
// holds, and the settings it gives back, or the field refused and why.
// A field the user left as it was shown keeps what the document holds, so
// that a default shown is not written into the document.

#include "settings/reglages_meteo.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct Textes_meteo
{
    bool avec_fichier = false; // false: the program's clear sky
    std::string fichier;       // UTF-8, as typed or chosen
    std::uint8_t transposition = 0;
    std::uint8_t montage = 0;
    bool iam = true;
    // In the order of DECLARATIONS_REELS_METEO: albedo, losses, inverter
    // efficiency, DC limit (empty: the rated DC power).
    std::array<std::string, 4> reels;
};

// The fields a refusal marks; the reals in the order of their declarations.
enum class Champ_meteo : std::uint8_t { fichier, albedo, pertes, rendement_onduleur, limite_dc_onduleur };

struct Saisie_meteo
{
    std::optional<Reglages_meteo> reglages; // empty: refused
    Champ_meteo champ = Champ_meteo::fichier;
    const wchar_t* message = nullptr; // French key of the dictionary
    // The real refused reads as a number but for its decimal sign, which
    // could group thousands ("1.500" in French) or is not the only one.
    bool signe_ambigu = false;
};

// What a refusal for an ambiguous decimal sign adds to the field's message,
// French key of the dictionary.
inline constexpr const wchar_t* MESSAGE_SIGNE_AMBIGU =
    L"séparateur décimal ambigu : écrire le nombre sans séparateur de milliers";

// A real as the dialog writes it: "." whatever the locale, at most four
// decimals, no trailing zero ("0.2", "14.0757", "96").
std::string texte_reel_meteo(double x);

// The texts of the settings held, each absent one its default's, the reals
// with the decimal sign of langue (0 French, 1 English).
Textes_meteo textes_meteo(const Reglages_meteo& tenus, std::int32_t langue);

// The settings the texts give: every value read by its declaration, typed
// with either decimal sign as signe_decimal.h takes them in langue, the
// file made absolute from dossier; the clear sky keeps the options and
// drops the file. A text unchanged from textes_meteo(tenus, langue) keeps
// the value held, absent included.
Saisie_meteo lit_textes_meteo(const Textes_meteo& textes, const Reglages_meteo& tenus,
                              const std::filesystem::path& dossier, std::int32_t langue);
