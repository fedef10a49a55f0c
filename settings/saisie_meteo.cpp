/*
 * Turns a document's weather settings into the dialog's texts, and the dialog's texts back into
 * settings. textes_meteo shows each absent setting as the chain's default. lit_textes_meteo
 * rebuilds those same texts to compare: a field still equal to what was shown keeps the held
 * value, absent included, so a default is not written into the document. Reals are read through
 * texte_au_point and their declaration, and the first one refused returns its field and message.
 */
#include "settings/saisie_meteo.h"

#include "meteo/chaine.h"
#include "settings/declarations_meteo.h"
#include "settings/signe_decimal.h"

#include <charconv>

namespace fs = std::filesystem;

namespace {

// The chain's defaults, in the order of the real declarations; the DC
// limit has none of its own (the rated DC power), shown as an empty text.
std::array<std::optional<double>, 4> defauts_reels()
{
    // A default-built Options_meteo holds the chain's defaults, so the dialog shows what the chain
    // would use.
    const Options_meteo o;
    return {o.albedo, o.pertes_pct, o.rendement_onduleur_pct, std::nullopt};
}

// The choices' defaults are their first names: Perez, open rack, IAM on.
constexpr std::uint8_t CHOIX_PAR_DEFAUT = 0;

template <typename T> std::optional<T> choix_lu(std::uint8_t affiche, std::uint8_t choisi, std::optional<T> tenu)
{
    // A choice left on the shown index keeps the held value, absent or not; any other index
    // becomes that enum value, so choosing 1 for the mounting gives close_roof.
    return choisi == affiche ? tenu : std::optional<T>(T(choisi));
}

} // namespace

std::string texte_reel_meteo(double x)
{
    // Up to 309 digits before the point for the largest double.
    char tampon[512];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::fixed, 4).ptr;
    std::string texte(tampon, fin);
    // to_chars writes exactly four decimals, so trailing zeros are cut: "0.2000" becomes "0.2",
    // and "96.0000" becomes "96." and then loses its lone point.
    texte.erase(texte.find_last_not_of('0') + 1);
    if (texte.back() == '.')
        texte.pop_back();
    // A small negative value rounds to "-0.0000", which the trimming leaves as "-0".
    return texte == "-0" ? "0" : texte;
}

Textes_meteo textes_meteo(const Reglages_meteo& tenus, std::int32_t langue)
{
    Textes_meteo t;
    t.avec_fichier = tenus.fichier.has_value();
    t.fichier = tenus.fichier.value_or("");
    t.transposition = tenus.transposition ? std::uint8_t(*tenus.transposition) : CHOIX_PAR_DEFAUT;
    t.montage = tenus.montage ? std::uint8_t(*tenus.montage) : CHOIX_PAR_DEFAUT;
    t.iam = tenus.iam.value_or(true);
    const auto defauts = defauts_reels();
    for (std::size_t i = 0; i < DECLARATIONS_REELS_METEO.size(); ++i) {
        const std::optional<double> valeur = tenus.*DECLARATIONS_REELS_METEO[i].membre;
        const std::optional<double> montree = valeur ? valeur : defauts[i];
        t.reels[i] = montree ? avec_signe_decimal(texte_reel_meteo(*montree), langue) : "";
    }
    return t;
}

Saisie_meteo lit_textes_meteo(const Textes_meteo& textes, const Reglages_meteo& tenus, const fs::path& dossier,
                              std::int32_t langue)
{
    const Textes_meteo affiches = textes_meteo(tenus, langue);
    Reglages_meteo r;
    for (std::size_t i = 0; i < DECLARATIONS_REELS_METEO.size(); ++i) {
        const Declaration_reel_meteo& d = DECLARATIONS_REELS_METEO[i];
        const std::string& texte = textes.reels[i];
        if (texte == affiches.reels[i]) {
            r.*d.membre = tenus.*d.membre;
            continue;
        }
        // Only the DC limit may be left empty: it then follows the panel.
        if (texte.empty() && !defauts_reels()[i])
            continue;
        const std::optional<std::string> au_point = texte_au_point(texte, langue);
        if (!au_point)
            return {std::nullopt, Champ_meteo(i + 1), d.message, true};
        r.*d.membre = lit_reel_meteo(d, *au_point);
        if (!(r.*d.membre))
            return {std::nullopt, Champ_meteo(i + 1), d.message};
    }
    r.transposition = choix_lu(affiches.transposition, textes.transposition, tenus.transposition);
    r.montage = choix_lu(affiches.montage, textes.montage, tenus.montage);
    r.iam = textes.iam == affiches.iam ? tenus.iam : std::optional<bool>(textes.iam);
    if (textes.avec_fichier) {
        if (textes.fichier.empty())
            return {std::nullopt, Champ_meteo::fichier, L"Aucun fichier météo choisi"};
        // A relative file is taken from dossier, then resolved lexically and kept absolute;
        // without a file the options stay and no file is set.
        r.fichier = fs::absolute(dossier / fs::u8path(textes.fichier)).lexically_normal().u8string();
    }
    return {r};
}
