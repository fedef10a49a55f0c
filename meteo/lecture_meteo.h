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

// nom is the name the messages give the file.
Fichier_meteo lit_fichier_meteo(std::string_view octets, const std::wstring& nom);
// The same from a path: anything but a regular file that can be read is
// refused (Regle_meteo::fichier_illisible).
Fichier_meteo lit_fichier_meteo(const std::filesystem::path& chemin, const std::wstring& nom);
