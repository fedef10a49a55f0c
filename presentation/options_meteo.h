#pragma once
// The weather chain's options as the program names them to the user: the
// dialog's lists, the summary's line and the report's caption say the same,
// in the language given (0 French, 1 English), numbers with its decimal
// sign.

#include "core/panneau_pv.h"

#include <cstdint>
#include <string>
#include <vector>

class Document_PV;

// French keys of the dictionary, in the order of the enumerations' values.
inline constexpr const wchar_t* NOMS_TRANSPOSITIONS[] = {L"Perez", L"Hay-Davies", L"isotrope"};
inline constexpr const wchar_t* NOMS_MONTAGES[] = {L"Châssis ouvert, verre/verre", L"Près du toit, verre/verre",
                                                   L"Châssis ouvert, verre/polymère", L"Dos isolé, verre/polymère"};

// The options the document's hours are computed with, absent ones at the
// chain's defaults, the DC limit at the rated power when the document has
// none: "transposition Perez", "albédo 0,2", "montage châssis ouvert,
// verre/verre", "IAM actif", "pertes 14,0757 %", "rendement de l'onduleur
// 96 %", "limite DC de l'onduleur 3000 W".
std::vector<std::wstring> articles_options_meteo(const Document_PV& document, std::int32_t langue);

// Between two options: " ; " in French, "; " in English, as a mounting's
// name holds a comma.
std::wstring separateur_options(std::int32_t langue);

// "Chaîne de calcul : transposition Perez ; albédo 0,2 ; …", on one line,
// without its end; no-break spaces within each option and before its
// separator's mark, so that a narrow area wraps the line between options.
std::wstring ligne_options_meteo(const Document_PV& document, std::int32_t langue);

// The panel's rated DC power, at 1000 W/m² and 25 °C: "3 kWc", "1,05 kWc",
// "3 kWp".
std::wstring texte_puissance_crete(const Panneau_PV& panneau, std::int32_t langue);

// A real as the dialog shows it (saisie_meteo.h's texte_reel_meteo) with
// langue's decimal sign: "0,2", "14,0757", "96".
std::wstring texte_reel_affiche(double x, std::int32_t langue);
