#pragma once
// The production table under a weather file, as PVGIS and PVWatts show
// their hours: the date and hour on the file's clock, the light on the
// ground and on the plane, the cells' temperature and the AC power, then
// the AC energy of the period with its DC energy, yield and performance
// ratio, and the AC energy of each day or month. It is a Table_production,
// so that the curve, the monthly bars and the export take it as they take
// the clear sky's.

#include "core/date_pv.h"
#include "core/panneau_pv.h"
#include "core/site.h"
#include "meteo/bilan_meteo.h"
#include "meteo/modele_meteo.h"
#include "presentation/tables_graphiques.h"

#include <cstdint>
#include <string>

// The blank line, the header and the line of units.
constexpr std::size_t LIGNES_ENTETE_METEO = 3;

// The clock of a file's site, as resume_meteo's texte_horloge writes it:
// "UTC", "UTC−5" (a minus sign, U+2212), "UTC+5:30".
std::wstring texte_horloge(const Site_PV& site);

// The table of the period from debut (GMT, the start read on the file's
// clock) under the model, at the file's site, in the language given (0
// French, 1 English). One row an hour at most, as simpv-calc writes the
// table: a weather file's hour is one sample. The releve holds every quantity the model gives, at full
// precision, and the AC energies by day or month; the curve is the AC power.
Table_production table_meteo(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                             const Modele_meteo& modele, const Panneau_PV& panneau, std::int32_t langue);

// "Production AC sur la période =   12.3 kWh (DC 14.1 kWh, 4.1 kWh/kWc,
// PR 81.2 %)", with no line end.
std::wstring ligne_energie_meteo(const Bilan_meteo& bilan, std::int32_t langue);
