#pragma once
// The window's document set on the PVGIS sample's site, as a user types
// it in the fields: 45° N, 8° E (-8, counted positive toward the West), on
// UTC, South, tilted 35°, 20 m² of polycrystalline cells (3 kWp), hourly
// from 00:00 on the start's day of 2023.

#include "app/etat_fenetre.h"
#include "settings/document_pv.h"

#include <cstdint>

inline void regle_document_pvgis(const Date_duree_PV& duree, std::int32_t mois = 1, std::int32_t jour = 1)
{
    Document_PV& d = document_courant;
    d.panneau.latitude = 45;
    d.longitude = -8;
    d.decalage = 0;
    d.heure_ete = false;
    d.panneau.azimut = 180;
    d.panneau.pendage = 35;
    d.panneau.surface = 20;
    d.panneau.nature = 0;
    d.debut = Date_PV(0, 0, jour, mois, 23);
    d.duree = duree;
    d.increment = Date_duree_PV(0, 1, 0, 0, 0);
}
