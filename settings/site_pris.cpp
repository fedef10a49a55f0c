/*
 * Copies a weather file's site into the document when it differs from the document's own site.
 * Latitude, longitude and clock offset are each rounded to a whole number and applied through
 * their setting's declaration, and the result reports which stored values actually changed.
 */
#include "settings/site_pris.h"

#include "settings/document_pv.h"
#include "settings/reglages.h"

#include <cmath>
#include <string>

namespace {

// Applies a whole value through its declaration; whether it was taken.
bool applique(Document_PV& document, Reglage reglage, double valeur)
{
    const std::int32_t avant = declaration(reglage).valeur(document);
    const long entier = std::lround(valeur);
    const bool pris = declaration(reglage).applique(document, std::to_wstring(entier)).accepte;
    // An accepted value equal to the old one counts as not taken.
    return pris && avant != declaration(reglage).valeur(document);
}

} // namespace

Ecarts_site prend_site_du_fichier(Document_PV& document, const Site_PV& fichier)
{
    const Ecarts_site ecarts = ecarts_site(document, fichier);
    Ecarts_site pris;
    if (ecarts.aucun())
        return pris;
    pris.latitude = applique(document, Reglage::latitude, fichier.latitude);
    pris.longitude = applique(document, Reglage::longitude, fichier.longitude);
    // A clock of 5 h 30 min gives 5.5 here, which lround in applique turns into 6.
    pris.decalage = applique(document, Reglage::decalage, fichier.decalage + fichier.decalage_minutes / 60.0);
    return pris;
}
