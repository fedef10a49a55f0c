#pragma once
// Reading an hourly weather file: EPW (standard or PVGIS's), NREL TMY3 csv
// (or SolarAnywhere's), PVGIS TMY csv or json, told apart by their content,
// never by the name. A file that breaks a rule of its format throws
// Refus_meteo; any bytes give a file or a refusal.

#include "meteo/fichier_meteo.h"
#include "meteo/refus_meteo.h"

#include <filesystem>
#include <string>
#include <string_view>

// nom is the name the messages give the file. Bytes that are no text, or
// nothing but blanks, are refused as such; a text of no known format is
// refused without quoting any of it.
Fichier_meteo lit_fichier_meteo(std::string_view octets, const std::wstring& nom);
// The same from a path, read once into memory: a path that is no regular
// file, one the system will not read (with its reason), one larger than
// TAILLE_MAXIMALE_FICHIER_METEO or that changes while it is read is
// refused, each by its own rule.
Fichier_meteo lit_fichier_meteo(const std::filesystem::path& chemin, const std::wstring& nom);
