#pragma once
// The lines the window's summary adds when a document computes under a
// weather file: the file, its source, its site and clock, what differs
// from the document's own site, the chain's options on one line; or, when
// the document's file is missing or refused, why the clear sky is shown
// instead. Numbers with the language's decimal sign.

#include "meteo/fichier_meteo.h"

#include <cstdint>
#include <string>
#include <vector>

class Document_PV;
struct Meteo_document;

// The format as its users know it: "PVGIS TMY (csv)", "EnergyPlus EPW"...
std::wstring nom_format_meteo(Format_meteo format);

// The file's clock: "UTC", "UTC−9" (U+2212, the minus sign), "UTC+5:30".
std::wstring texte_horloge(double fuseau);

// "45,000° Nord, 8,000° Est, altitude 250 m, horloge UTC": the latitude and
// longitude in degrees with their hemisphere, as the weather files and
// their sites show them, rather than signed: the program's own longitude
// counts positive toward the West, the files' toward the East, and a
// hemisphere reads the same either way.
std::wstring texte_site_meteo(const Site_meteo& site, std::int32_t langue);
// The same items apart: "45,000° Nord", "8,000° Est", "altitude 250 m",
// "horloge UTC".
std::vector<std::wstring> articles_site_meteo(const Site_meteo& site, std::int32_t langue);

// The summary's weather lines, each ended by "\n"; nothing when the
// document names no weather file. langue: 0 French, 1 English.
std::wstring texte_resume_meteo(const Document_PV& document, const Meteo_document& meteo, std::int32_t langue);
