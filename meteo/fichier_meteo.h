#pragma once
// An hourly weather file as the readers give it: the site, the format and
// the 8760 hours of a typical year, each on the file's own clock with the
// UTC instant of its Sun. Plain values: what reads them and what computes
// with them stay apart.

#include <cstdint>
#include <vector>

enum class Format_meteo : std::uint8_t
{
    epw,                // EnergyPlus, hour 1..24 ending the hour, local standard time
    epw_pvgis,          // PVGIS's EPW export: hour 1..24 on UTC, Sun shifted by its offset
    tmy3,               // NREL TMY3 csv, hour 01:00..24:00 ending the hour, local standard time
    tmy3_solaranywhere, // the same, midnight written 00:00 of the next day
    pvgis_csv,          // PVGIS TMY csv, stamps 00:00..23:00 UTC starting the hour
    pvgis_json,         // PVGIS TMY json, the same clock as the csv
};

struct Site_meteo
{
    double latitude = 0;  // degrees, positive toward the North
    double longitude = 0; // degrees, positive toward the EAST (simpv's setting is the opposite)
    double altitude = 0;  // m
    // The file's clock, hours from UTC: the standard time zone of an EPW or
    // a TMY3, 0 for every PVGIS file (its EPW's LOCATION zone included:
    // its rows are on UTC).
    double fuseau = 0;
};

struct Heure_meteo
{
    // The row's date and hour on the file's clock, as the file writes the
    // hour: 1..24 (the hour ending then) for EPW and TMY3, 0..23 (the hour
    // starting then) for PVGIS. Row i of a file is always hour i of the
    // year on that clock, from 1 January 00:00.
    std::int8_t mois = 1;
    std::int8_t jour = 1;
    std::int8_t heure = 0;
    // The instant of the row's Sun, in seconds from 1 January 00:00 UTC of
    // the common (365-day) year the row's date is taken in: negative or
    // past the year's end for the first and last rows of a zone far from
    // UTC. instant_sur_annee gives the instant of a calendar year.
    double secondes_utc = 0;
    double ghi = 0;         // W/m², global horizontal
    double dni = 0;         // W/m², direct normal
    double dhi = 0;         // W/m², diffuse horizontal
    double temperature = 0; // °C, air
    double vent = 0;        // m/s, at 10 m
};

struct Fichier_meteo
{
    Format_meteo format = Format_meteo::epw;
    Site_meteo site;
    // A PVGIS file without its irradiance time offset: the Sun is taken at
    // the bare stamp (the csv and json) or an hour before the EPW hour
    // (an older EPW export), which the user should be told.
    bool decalage_suppose = false;
    std::vector<Heure_meteo> heures; // exactly 8760
};

// Instants of a calendar year: Unix seconds, since 1970-01-01 00:00 UTC
// (leap seconds not counted); the Julian day is 2440587.5 + s / 86400,
// what jour_julien_unix of the Sun's algorithm gives.
bool annee_bissextile(std::int32_t annee);
// 1 January 00:00 UTC of annee (Gregorian calendar), in Unix seconds.
double debut_annee_unix(std::int32_t annee);

// The Sun instant of a row once the typical year is laid on annee: the row
// takes year annee on the file's clock (a leap year puts the rows from
// March one day later); Unix seconds.
double instant_sur_annee(const Heure_meteo& heure, std::int32_t annee);

// One hour of a calendar year on the file's clock, and the file row that
// gives its weather.
struct Heure_posee
{
    std::uint32_t rang = 0; // index in Fichier_meteo::heures
    std::int8_t mois = 1;   // the calendar date on the file's clock
    std::int8_t jour = 1;
    double secondes_unix = 0; // the instant of this hour's Sun
};

// The typical year laid on annee: 8760 hours, or 8784 in a leap year. The
// files have no 29 February (a leap February is cut to 28 days), so that
// day repeats 28 February's weather under the Sun of the 29th: the day's
// light and temperature are as close as any other row's, and the Sun, the
// one thing known for sure, stays right.
std::vector<Heure_posee> pose_sur_annee(const Fichier_meteo& fichier, std::int32_t annee);
