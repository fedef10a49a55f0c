/*
 * Holds the six settings' declarations, indexed by Reglage, and the helpers that read a text by a
 * declaration's bounds and write its help line. Each declaration carries its applier. Latitude,
 * azimuth, dip and surface go through their panel setters and change_site. Longitude goes through
 * change_du_site. The offset goes through change_decalage, which also moves the start. The valeur
 * accessors give a reference to where the document stores each value, in the panel or in the
 * document itself.
 */
#include "settings/reglages.h"

#include "settings/erreur_pv.h"
#include "settings/saisies.h"

namespace {

// A setting of the panel or of the site that its setter alone changes.
template <void (*saisie)(Panneau_PV&, const std::wstring&), Reglage reglage>
Resultat_saisie change_panneau(Document_PV& document, const std::wstring& texte)
{
    // The setter throws the declaration's own message through lit_reglage, change_site turns it
    // into a refusal, and the success text comes from the same declaration.
    return change_site(document.panneau, saisie, texte, declaration(reglage).succes);
}

// The valeur accessors: latitude, azimuth, dip and surface live in the panel, while longitude and
// offset live in the document itself.
std::int32_t& latitude(Document_PV& d) { return d.panneau.latitude; }
std::int32_t& longitude(Document_PV& d) { return d.longitude; }
std::int32_t& decalage(Document_PV& d) { return d.decalage; }
std::int32_t& azimut(Document_PV& d) { return d.panneau.azimut; }
std::int32_t& pendage(Document_PV& d) { return d.panneau.pendage; }
std::int32_t& surface(Document_PV& d) { return d.panneau.surface; }

// A setting of the site that the document holds itself, read by its
// declaration's rule; the panel's flag tells whether the text was a number.
template <Reglage reglage, std::int32_t& (*valeur)(Document_PV&)>
Resultat_saisie change_du_site(Document_PV& document, const std::wstring& texte)
{
    try {
        // A refused text leaves the value as it was, since the assignment happens only once
        // lit_reglage returns.
        valeur(document) = lit_reglage(document.panneau.saisie_valide, reglage, texte);
    } catch (const Erreur_PV& e) {
        return {false, e.message};
    }
    return {true, declaration(reglage).succes};
}

} // namespace

// The site, then the panel, as the window's fields and the command line's
// options follow them.
constexpr std::array<Declaration_reglage, NOMBRE_REGLAGES> DECLARATIONS_REGLAGES = {{
    {Reglage::latitude, Groupe_reglage::site, L"Latitude", L"Latitude", L"°", -90, 90, L"Latitude non valide",
     L"Latitude modifiée", "--latitude", "DEGREES", "Latitude of the site, positive North ({})",
     change_panneau<&saisit_latitude, Reglage::latitude>, latitude},
    {Reglage::longitude, Groupe_reglage::site, L"Longitude", L"Longitude", L"°", -180, 180, L"Longitude non valide",
     L"Longitude modifiée", "--longitude", "DEGREES", "Longitude of the site, positive toward the West ({})",
     change_du_site<Reglage::longitude, longitude>, longitude},
    // A new offset moves the stored start, so that its legal time stays.
    {Reglage::decalage, Groupe_reglage::site, L"Décalage", L"Hour gap", L"h", -12, 12, L"Décalage non valide",
     L"Décalage horaire modifié", "--decalage", "HOURS",
     "Legal time minus GMT, daylight saving aside ({}); the start keeps its legal time", change_decalage, decalage},
    {Reglage::azimut, Groupe_reglage::panneau, L"Azimut", L"Azimuth", L"°", 0, 360, L"Azimut non valide",
     L"Azimut modifié", "--azimut", "DEGREES", "Direction the panel faces, from North toward East ({})",
     change_panneau<&saisit_azimut, Reglage::azimut>, azimut},
    {Reglage::pendage, Groupe_reglage::panneau, L"Pendage", L"Dip", L"°", 0, 90, L"Pendage non valide",
     L"Pendage modifié", "--pendage", "DEGREES", "Tilt of the panel from the horizontal ({})",
     change_panneau<&saisit_pendage, Reglage::pendage>, pendage},
    {Reglage::surface, Groupe_reglage::panneau, L"Surface", L"Surface", L"m²", 0, 10000, L"Surface non valide",
     L"Surface modifiée", "--surface", "M2", "Area of the cells ({})",
     change_panneau<&saisit_surface, Reglage::surface>, surface},
}};

const Declaration_reglage& declaration(Reglage reglage)
{
    // Indexing by the enum's value needs the table in Reglage's order, which it keeps: latitude at
    // 0 through surface at 5.
    return DECLARATIONS_REGLAGES[static_cast<std::size_t>(reglage)];
}

std::string bornes_en_texte(std::int32_t minimum, std::int32_t maximum)
{
    return std::to_string(minimum) + " to " + std::to_string(maximum);
}

std::string aide_option(const Declaration_reglage& d)
{
    std::string aide = d.aide_option;
    // Only the first "{}" is replaced, so the latitude's line becomes "Latitude of the site,
    // positive North (-90 to 90)".
    const std::size_t place = aide.find("{}");
    if (place != std::string::npos)
        aide.replace(place, 2, bornes_en_texte(d.minimum, d.maximum));
    return aide;
}

std::int32_t lit_reglage(bool& est_nombre, Reglage reglage, const std::wstring& texte)
{
    const Declaration_reglage& d = declaration(reglage);
    // Message and bounds both come from the declaration, so a change of bounds there changes what
    // every caller of lit_reglage accepts.
    return lit_entier_borne(est_nombre, texte, d.message, d.minimum, d.maximum);
}
