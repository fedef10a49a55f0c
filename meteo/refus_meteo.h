#pragma once
// Why a weather file is refused: the rule it breaks and where, and the
// message that says so in either of the program's languages.

#include <cstdint>
#include <string>

enum class Regle_meteo : std::uint8_t
{
    fichier_illisible,         // not a regular file that can be read
    format_inconnu,            // none of EPW, TMY3, PVGIS csv or json
    entete_absent,             // a header line missing or out of place
    champs_manquants,          // fewer fields than the line needs
    nombre_de_champs,          // a PVGIS or TMY3 row whose field count is not its header's
    colonne_absente,           // a column (or json member) the reader needs
    trop_peu_de_lignes,        // fewer than 8760 hours
    trop_de_lignes,            // more than 8760 hours
    heure_hors_suite,          // not the hour after the previous row
    vingt_neuf_fevrier,        // a 29 February
    date_impossible,           // a date or hour that cannot be
    plusieurs_periodes,        // EPW DATA PERIODS: more than one period
    plusieurs_releves_heure,   // EPW DATA PERIODS: more than one record an hour
    valeur_non_numerique,      // not a number where one is needed
    valeur_manquante,          // the format's missing marker in a used field
    irradiance_negative,       // GHI, DNI or DHI below 0
    latitude_hors_bornes,      // outside [-90, 90]
    longitude_hors_bornes,     // outside [-180, 180]
    fuseau_hors_bornes,        // outside [-12, 14] h
    altitude_hors_bornes,      // outside [-1000, 9999.9] m
};

struct Refus_meteo
{
    Regle_meteo regle = Regle_meteo::format_inconnu;
    std::wstring fichier;     // the name the user knows the file by
    std::int64_t ligne = 0;   // 1-based; 0 for the whole file
    std::int64_t colonne = 0; // 1-based field (a byte in the line for json); 0 for none
    std::string nom_colonne;  // the column's name, when it has one
    std::string valeur;       // the offending text, bytes as in the file (or a count)
    std::int64_t attendu = 0; // the count a line needs, for the rules about counts
};

// "Fichier météo refusé : <file>, ligne L, colonne C (name) : <rule's text>";
// langue 0 French, 1 English (the program's numbering).
std::wstring message_refus(const Refus_meteo& refus, std::int32_t langue);

// The warning for Fichier_meteo::decalage_suppose.
std::wstring message_decalage_suppose(const std::wstring& fichier, std::int32_t langue);
