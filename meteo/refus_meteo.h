#pragma once
// Why a weather file is refused: the rule it breaks and where, and the
// message that says so in either of the program's languages.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class Regle_meteo : std::uint8_t
{
    // The path itself.
    fichier_absent,            // nothing there
    fichier_dossier,           // a folder
    fichier_tube,              // a pipe (FIFO)
    fichier_special,           // a device, a socket: not a regular file
    fichier_illisible,         // a regular file the system will not read (its reason in erreur)
    fichier_trop_grand,        // larger than any weather file
    fichier_modifie,           // changed while it was read
    // The bytes.
    fichier_vide,              // nothing but blanks
    pas_du_texte,              // a NUL byte or a UTF-16/32 byte order mark
    format_inconnu,            // none of EPW, TMY3, PVGIS csv or json
    json_invalide,             // text starting with '{' that is no JSON
    cle_en_double,             // a json object with a key given twice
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
    temperature_hors_bornes,   // air temperature outside BORNES_TEMPERATURE_AIR
    irradiance_hors_bornes,    // GHI, DNI or DHI outside BORNES_IRRADIANCE
    vent_hors_bornes,          // wind speed outside BORNES_VENT
    decalage_hors_bornes,      // a PVGIS irradiance time offset outside BORNES_DECALAGE_IRRADIANCE
    latitude_hors_bornes,      // outside BORNES_LATITUDE
    longitude_hors_bornes,     // outside BORNES_LONGITUDE
    fuseau_hors_bornes,        // outside BORNES_FUSEAU
    altitude_hors_bornes,      // outside BORNES_ALTITUDE; the last rule
};
constexpr std::size_t NOMBRE_REGLES_METEO = std::size_t(Regle_meteo::altitude_hors_bornes) + 1;

struct Refus_meteo
{
    Regle_meteo regle = Regle_meteo::format_inconnu;
    std::wstring fichier;     // the name the user knows the file by
    std::int64_t ligne = 0;   // 1-based; 0 for the whole file
    std::int64_t colonne = 0; // 1-based field (a byte in the line for json); 0 for none
    std::string nom_colonne;  // the column's name, when it has one
    std::string valeur;       // the offending text, bytes as in the file (or a count), cut by montre
    std::int64_t attendu = 0; // the count a line needs, for the rules about counts
    int erreur = 0;           // errno, for fichier_illisible
};

// What a message shows of a text of the file: enough bytes for the
// characters it quotes (and to tell that more follow), never the whole of
// a line that may be gigabytes long.
std::string montre(std::string_view octets);

// "Fichier météo refusé : <file>, ligne L, colonne C (name) : <rule's text>";
// langue 0 French, 1 English (the program's numbering).
std::wstring message_refus(const Refus_meteo& refus, std::int32_t langue);

// The warning for Fichier_meteo::decalage_suppose.
std::wstring message_decalage_suppose(const std::wstring& fichier, std::int32_t langue);
