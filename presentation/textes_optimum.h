#pragma once
// The texts of the best orientation's dialog and of its map, in langue
// (0 French, 1 English): numbers with the language's decimal sign, the
// table of the best orientation beside the document's, the map's titles.

#include "core/optimum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// A number with decimales digits after the language's decimal sign: a
// comma in French, a point in English ("4017,4", "4017.4").
std::wstring texte_decimal(double valeur, int decimales, std::int32_t langue);

// A percentage with decimales digits: "99,7 %" in French, "99.7%" in English.
std::wstring texte_pourcentage(double pourcentage, int decimales, std::int32_t langue);

// The table of the dialog: a heading row, then the best orientation's row
// and the document's.
struct Ligne_optimum
{
    std::wstring nom;
    std::wstring azimut;  // "182°"
    std::wstring pendage; // "40°"
    std::wstring energie; // kWh, one decimal
    std::wstring part;    // of the best energy, one decimal
};
// meteo: the energy is the AC energy of a weather file's hours.
Ligne_optimum entete_optimum(bool meteo, std::int32_t langue);
Ligne_optimum ligne_optimum(const wchar_t* nom, const Orientation& orientation, double energie_meilleure,
                            std::int32_t langue);

// The map's axis titles, and the cardinal point an azimuth that is a whole
// number of quarter turns names ("Nord", "Est", "Sud", "Ouest"), empty for
// any other.
std::wstring titre_azimut(std::int32_t langue);
std::wstring titre_pendage(std::int32_t langue);
std::wstring point_cardinal(std::int32_t azimut, std::int32_t langue);

// What the energies come from: "Ciel clair (modèle du programme)", or
// "Fichier météo : " and the file's name.
std::wstring texte_modele(const std::optional<std::wstring>& fichier, std::int32_t langue);
