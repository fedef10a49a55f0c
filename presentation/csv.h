#pragma once
// The export of a table as CSV (RFC 4180): UTF-8, comma separated, CRLF
// line ends, "." as decimal point whatever the locale, values in the
// shortest form that reads back to the same double (nombre_csv). Headers are in the
// language given (0 French, 1 English). No window here: a command-line companion writes the
// same files.

#include "presentation/releve.h"

#include <optional>
#include <string>
#include <vector>

// One header row, then one row a sample: year, month, day, hour, minute in
// legal time (the hour's title naming the releve's clock, titre_heure),
// then the model's quantities with their units (the clear sky's power (W)
// and incidence (degrees)), or X and Y. Under a weather file (bilans): a
// blank line, the period's plane irradiation, DC energy, specific yield,
// performance ratio and AC energy under their header; then, for a period
// split by day or month, a blank line and the same by day (year, month,
// day first) or month (year, month), as simpv-calc's energy command writes
// them. Otherwise, when there are energies: a blank line, their header and
// one row each: year, month, day and energy (kWh) by day; year, month and
// energy (kWh) by month (entries whose day is 0).
std::string texte_csv(const Releve& releve, std::int32_t langue);

// The hour column's title: "heure", or with the clock its dates are read
// on, "heure (UTC)", "hour (UTC−9)", "heure (UTC+1, heure d'été UTC+2)".
std::wstring titre_heure(const std::optional<Horloge_releve>& horloge, std::int32_t langue);

// texte_csv's pieces, for a table written as its samples come: the header
// row of the samples (the hour's title naming the clock when one is given),
// and the row of one sample appended to texte.
std::string entete_csv(Nature_releve nature, const std::vector<Grandeur>& grandeurs, std::int32_t langue,
                       const std::optional<Horloge_releve>& horloge = std::nullopt);
void ajoute_mesure_csv(std::string& texte, const Date_releve& date, const double* valeurs, std::size_t n);

// A quantity's column header, with its unit, in French (the dictionary's key).
const wchar_t* nom_colonne(Grandeur grandeur);

// One field in UTF-8, between quotes (inner ones doubled) when it holds a
// comma, a quote or a line end.
std::string champ_csv(const std::wstring& texte);

// A double in the shortest text that reads back to it, never locale-dependent;
// without an exponent from 1e-4 to 1e15.
std::string nombre_csv(double valeur);
