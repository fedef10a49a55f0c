#include "settings/document_fichier.h"

#include "settings/dictionnaire.h"

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A name beside the target that no other save picks.
fs::path nom_provisoire(const fs::path& chemin)
{
    std::random_device alea;
    std::wostringstream suffixe;
    suffixe << L".~" << std::hex << alea() << alea();
    fs::path provisoire = chemin;
    provisoire += suffixe.str();
    return provisoire;
}

// Through a link, the document it points to is replaced, not the link.
fs::path cible_reelle(const fs::path& chemin)
{
    std::error_code erreur;
    const fs::path reelle = fs::canonical(chemin, erreur);
    return erreur ? chemin : reelle;
}

// An existing target must be one we could overwrite in place: a document
// its owner made read-only is not replaced behind his back by the rename.
bool remplacable(const fs::path& chemin)
{
    std::error_code erreur;
    if (!fs::exists(fs::symlink_status(chemin, erreur)))
        return true;
    std::fstream essai(chemin, std::ios::in | std::ios::out | std::ios::binary);
    return essai.is_open();
}

bool ecrit_octets(const fs::path& chemin, const std::array<unsigned char, TAILLE_DOCUMENT>& image)
{
    std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
    if (!fichier)
        return false;
    fichier.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    fichier.close();
    return !fichier.fail();
}

// The new file is read by the same people as the one it replaces.
void garde_permissions(const fs::path& ancien, const fs::path& nouveau)
{
    std::error_code erreur;
    const fs::file_status etat = fs::status(ancien, erreur);
    if (!erreur && fs::exists(etat))
        fs::permissions(nouveau, etat.permissions(), erreur);
}

} // namespace

Resultat_chargement charge_document(const fs::path& chemin, const std::wstring& nom_fichier)
{
    Resultat_chargement resultat{false, traduit(L"Fichier absent")};
    std::error_code erreur;
    if (fs::is_directory(chemin, erreur))
        return resultat;
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier)
        return resultat;

    resultat.message = traduit(L"Mauvais format de fichier ou données corrompues");
    std::array<unsigned char, TAILLE_DOCUMENT> octets{};
    fichier.read(reinterpret_cast<char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    const Document_PV lu = lit_image(octets.data(), static_cast<std::size_t>(fichier.gcount()));
    if (!lu.est_valide())
        return resultat;

    document_courant = lu;
    document_courant.ecrit_site_commun();
    resultat.accepte = true;
    resultat.message = nom_fichier;
    return resultat;
}

bool enregistre_document(const fs::path& chemin)
{
    document_courant.lit_site_commun();
    const fs::path cible = cible_reelle(chemin);
    if (!remplacable(cible))
        return false;

    const fs::path provisoire = nom_provisoire(cible);
    std::error_code erreur;
    if (!ecrit_octets(provisoire, image_document(document_courant))) {
        fs::remove(provisoire, erreur);
        return false;
    }
    garde_permissions(cible, provisoire);
    fs::rename(provisoire, cible, erreur);
    if (erreur) {
        fs::remove(provisoire, erreur);
        return false;
    }
    return true;
}
