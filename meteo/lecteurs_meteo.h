#pragma once
// The reader of each format, behind lit_fichier_meteo which chooses it.

#include "meteo/texte_meteo.h"

#include <string_view>

Fichier_meteo lit_epw(std::string_view texte, const Lecteur_meteo& lecteur);
Fichier_meteo lit_tmy3(std::string_view texte, const Lecteur_meteo& lecteur);
Fichier_meteo lit_pvgis_csv(std::string_view texte, const Lecteur_meteo& lecteur);
Fichier_meteo lit_pvgis_json(std::string_view texte, const Lecteur_meteo& lecteur);

// A PVGIS hour (csv or json) from its used fields, in the order of
// COLONNES_PVGIS: a YYYYMMDD:HHMM stamp on UTC that must be hour rang of
// the year, its Sun at stamp + decalage hours.
struct Champ_lu
{
    std::string_view texte;
    Position_meteo ou;
};
constexpr std::string_view COLONNES_PVGIS[6] = {"time(UTC)", "T2m", "G(h)", "Gb(n)", "Gd(h)", "WS10m"};
Heure_meteo heure_pvgis(const Lecteur_meteo& lecteur, const Champ_lu (&champs)[6], std::size_t rang,
                        double decalage);
