#pragma once
// The clear sky at the site of a document: what tests that set its values
// expect of the program, worked out through the model's own steps.

#include "core/ciel_clair.h"
#include "core/periode.h"
#include "core/soleil.h"
#include "settings/document_pv.h"

// The document's offset, longitude and summer time, at the panel's latitude.
inline Site_PV site_commun(const Document_PV& document, const Panneau_PV& panneau)
{
    Site_PV site = document.site();
    site.latitude = panneau.latitude;
    return site;
}

inline Production_ciel_clair puissance_instant(const Document_PV& document, const Date_PV& instant,
                                               const Panneau_PV& panneau)
{
    return Panneau_prepare(site_commun(document, panneau), panneau).production(instant);
}

inline double production_periode(const Document_PV& document, const Date_PV& debut, const Date_PV& duree,
                                  const Panneau_PV& panneau)
{
    return production_periode(debut, duree, Modele_ciel_clair(), site_commun(document, panneau), panneau);
}
