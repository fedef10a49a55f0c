/*
 * Checks and rewrites the file paths the options name before they are used. Empty paths are
 * refused, the weather file's path is made absolute and normalised, and the path a saved document
 * keeps for its weather file is rebuilt for the saved document's folder. Each refusal carries the
 * usage status and a message that begins with the option, in the run's language. Both path texts
 * must come back unchanged from a round trip through wide text, which is the UTF-8 test.
 */
#include "cli/chemins.h"

#include "cli/etat_calc.h"
#include "cli/statuts.h"
#include "cli/textes_calc.h"
#include "presentation/utf8.h"
#include "settings/fichier_systeme.h"
#include "settings/meteo_document.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

Refus refus_chemin(const std::string& option, const std::string& message)
{
    return Refus{STATUT_USAGE, depuis_utf8(option + ": " + message)};
}

// Bytes that read back the same through the wide texts are well-formed UTF-8.
bool est_utf8(const std::string& octets) { return vers_utf8(depuis_utf8(octets)) == octets; }

} // namespace

std::optional<Refus> refus_chemin_vide(const Arguments& a)
{
    // The pairs refer to the optionals without copying them, and their order decides which option
    // is named when several paths are empty.
    const std::pair<const char*, const std::optional<std::string>&> chemins[] = {
        {"--document", a.document}, {"--meteo", a.meteo}, {"--save", a.enregistre}, {"--output", a.sortie}};
    for (const auto& [option, chemin] : chemins)
        if (chemin && chemin->empty())
            return refus_chemin(option, en_langue("chemin vide", "empty path"));
    return std::nullopt;
}

Meteo_absolue meteo_absolue(const std::string& meteo)
{
    std::error_code erreur;
    // absolute prefixes the working folder, so failing to know that folder sets erreur.
    // lexically_normal removes "." and ".." without touching the disk: "a/../b.epw" in /w gives
    // /w/b.epw.
    const fs::path absolu = fs::absolute(fs::u8path(meteo), erreur).lexically_normal();
    if (erreur)
        return {std::string(), refus_chemin("--meteo", raison_systeme(erreur.value(), langue_calc))};
    // JSON has no escape for a byte, and a document holds UTF-8 only: a
    // path written otherwise would name another file.
    const std::string chemin = absolu.u8string();
    if (!est_utf8(chemin))
        return {std::string(), refus_chemin("--meteo", en_langue("le chemin n'est pas de l'UTF-8, que documents et "
                                                                 "JSON ne peuvent tenir : renommez le fichier ou son dossier",
                                                                 "the path is not UTF-8, which documents and JSON "
                                                                 "cannot hold: rename the file or its folder"))};
    return {chemin, std::nullopt};
}

Document_a_enregistrer document_a_enregistrer(const Arguments& a)
{
    // The document is copied from document_calc and comes back unchanged when it names no weather
    // file.
    Document_a_enregistrer e{document_calc, std::nullopt};
    std::optional<std::string>& fichier = e.document.meteo.fichier;
    if (!fichier)
        return e;
    // Where the file is: --meteo's is absolute; a document's is kept from its folder.
    const fs::path lu = chemin_meteo_lu(*fichier, a.document ? fs::u8path(*a.document) : fs::path());
    // *a.enregistre is read here, so this must only be called with --save given when a weather
    // file is set.
    fichier = chemin_meteo_garde(lu, fs::u8path(*a.enregistre));
    if (!est_utf8(*fichier))
        e.refus = refus_chemin(
            "--save " + *a.enregistre,
            en_langue("le fichier météo y serait gardé par un chemin qui n'est pas de l'UTF-8, qu'un document ne peut "
                      "tenir : enregistrez le document à côté du fichier météo ou renommez ses dossiers",
                      "the weather file would be kept there by a path that is not UTF-8, which a document cannot "
                      "hold: save the document beside the weather file or rename its folders"));
    return e;
}
