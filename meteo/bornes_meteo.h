#pragma once
// What a weather file's values may be: beyond these no real hour or site
// goes, so a value outside is an error of the file, refused rather than
// computed. The readers check them and the refusals quote them from here.

#include <cstddef>

struct Bornes_meteo
{
    double minimum;
    double maximum;
};

// Each hour. The air has never been measured below -89.2 °C (Vostok) nor
// above 56.7 °C (Death Valley); above the air the Sun gives at most
// 1414 W/m² (early January), and an hour's mean on the ground, even under
// broken clouds that add their reflection, stays below 1500; 75 m/s
// (270 km/h) as an hour's mean wind is beyond any hour a file holds.
constexpr Bornes_meteo BORNES_TEMPERATURE_AIR{-90, 60}; // °C
constexpr Bornes_meteo BORNES_IRRADIANCE{0, 1500};      // W/m², each of GHI, DNI and DHI
constexpr Bornes_meteo BORNES_VENT{0, 75};              // m/s at 10 m
// A PVGIS file's irradiance time offset: where in its hour the satellite
// saw the light, within the hour (an EPW export's is an hour less).
constexpr Bornes_meteo BORNES_DECALAGE_IRRADIANCE{-2, 2}; // hours

// The site.
constexpr Bornes_meteo BORNES_LATITUDE{-90, 90};      // degrees
constexpr Bornes_meteo BORNES_LONGITUDE{-180, 180};   // degrees
constexpr Bornes_meteo BORNES_FUSEAU{-12, 14};        // hours from UTC
constexpr Bornes_meteo BORNES_ALTITUDE{-1000, 9999.9}; // m

// A weather file is a few megabytes; a file larger than this is no weather
// file, refused before it is read.
constexpr std::size_t TAILLE_MAXIMALE_FICHIER_METEO = std::size_t(64) << 20; // bytes
