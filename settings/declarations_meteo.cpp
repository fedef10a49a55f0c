/*
 * Holds the table of weather settings shared by the command line and the document extension, and
 * the helpers that read their values. Each real setting joins its option, help texts, bounds,
 * refusal message and the Reglages_meteo member it fills. Each choice setting lists its names at
 * the index of the enumeration value, padded with nullptr. lit_choix and lit_reel_meteo return
 * nothing for a refused text and leave the message to the caller.
 */
#include "settings/declarations_meteo.h"

#include <charconv>

const char* const OPTION_METEO = "--meteo";

const std::array<Declaration_reel_meteo, 4> DECLARATIONS_REELS_METEO = {{
    {"--albedo", "A", "Albedo of the ground in front of the panel, default 0.2", "0 to 1", BORNES_ALBEDO,
     L"Albédo non valide", &Reglages_meteo::albedo},
    {"--pertes", "PCT", "Losses of the system, %, default 14.0757", "0 to 100", BORNES_PERTES,
     L"Pertes non valides", &Reglages_meteo::pertes},
    {"--rendement-onduleur", "PCT", "Efficiency of the inverter, %, default 96", "over 0, at most 100",
     BORNES_RENDEMENT_ONDULEUR, L"Rendement de l'onduleur non valide", &Reglages_meteo::rendement_onduleur},
    {"--onduleur-dc", "W", "DC limit of the inverter, default the panel's rated DC power", "over 0",
     BORNES_LIMITE_DC_ONDULEUR, L"Limite DC de l'onduleur non valide", &Reglages_meteo::limite_dc_onduleur},
}};

// Refers to entry 0 by position, so the albedo must stay first in the table.
const Declaration_reel_meteo& DECLARATION_ALBEDO = DECLARATIONS_REELS_METEO[0];

const Declaration_choix_meteo DECLARATION_TRANSPOSITION = {
    "--transposition", "Sky diffuse model (default perez)", {"perez", "hay-davies", "isotropic", nullptr},
    L"Transposition non valide"};
const Declaration_choix_meteo DECLARATION_MONTAGE = {
    "--montage", "Mounting, for the cells' temperature (default open-rack)",
    {"open-rack", "close-roof", "open-rack-polymer", "insulated"}, L"Montage non valide"};
const Declaration_choix_meteo DECLARATION_IAM = {
    "--iam", "The cover glass's reflection of the beam (default on)", {"on", "off", nullptr, nullptr},
    L"IAM non valide"};

std::string noms_en_texte(const Declaration_choix_meteo& d)
{
    std::string texte;
    for (const char* nom : d.noms)
        if (nom != nullptr)
            texte += (texte.empty() ? "" : "|") + std::string(nom);
    return texte;
}

std::optional<std::uint8_t> lit_choix(const Declaration_choix_meteo& d, const std::string& texte)
{
    // The index returned is the position in noms, so it is the enumeration value:
    // "open-rack-polymer" gives 2.
    for (std::size_t i = 0; i < d.noms.size(); ++i)
        if (d.noms[i] != nullptr && texte == d.noms[i])
            return std::uint8_t(i);
    return std::nullopt;
}

std::optional<double> lit_reel_meteo(const Declaration_reel_meteo& d, const std::string& texte)
{
    double x = 0;
    const char* fin = texte.data() + texte.size();
    // The fixed format refuses exponents, and from_chars refuses a leading '+' and ignores the
    // locale. "1e3" stops after "1", so reste != fin refuses it. contient then refuses infinities,
    // NaN and "0" for the inverter efficiency, whose minimum is excluded.
    const auto [reste, erreur] = std::from_chars(texte.data(), fin, x, std::chars_format::fixed);
    if (texte.empty() || erreur != std::errc() || reste != fin || !d.bornes.contient(x))
        return std::nullopt;
    return x;
}
