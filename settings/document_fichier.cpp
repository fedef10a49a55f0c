#include "settings/document_fichier.h"

#include "settings/dictionnaire.h"
#include "settings/document_bourrage.h"
#include "settings/document_extension.h"
#include "settings/fichier_provisoire.h"
#include "settings/fichier_systeme.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string_view>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Only a regular file is a document: a pipe, a device or a folder is refused
// before any read, so opening never waits and /dev/zero is no record of
// zeros. Reads one byte more than the longest document file, so that a
// longer file is seen to be one. Nothing when there is no document to read.
std::optional<std::vector<unsigned char>> lit_document(const fs::path& chemin)
{
    const Descripteur fichier = ouvre(chemin, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat etat{};
    if (!fichier.ouvert() || ::fstat(fichier.fd(), &etat) != 0 || !S_ISREG(etat.st_mode))
        return std::nullopt;
    std::vector<unsigned char> octets(TAILLE_FICHIER_DOCUMENT_MAX + 1);
    const long lus = lit_tout(fichier.fd(), octets.data(), octets.size());
    if (lus < 0)
        return std::nullopt;
    octets.resize(static_cast<std::size_t>(lus));
    return octets;
}

// Renaming over the target would change what it is: the other names of a
// hard-linked file would keep the old bytes, a device or a pipe would
// become a regular file.
bool remplacable(const struct stat& etat)
{
    return S_ISREG(etat.st_mode) && etat.st_nlink == 1;
}

// The new file keeps the owner, group and mode of the one it replaces; when
// it cannot, the rename would hand the document over to someone else.
bool garde_attributs(int fd, const struct stat& ancien)
{
    struct stat nouveau{};
    if (::fstat(fd, &nouveau) != 0)
        return false;
    if ((nouveau.st_uid != ancien.st_uid || nouveau.st_gid != ancien.st_gid)
        && ::fchown(fd, ancien.st_uid, ancien.st_gid) != 0)
        return false;
    return ::fchmod(fd, ancien.st_mode & 07777) == 0;
}

// The folder will not take a new name or give up the old one, or the
// temporary's name is too long where the target's is not; the file itself
// may still be written.
bool refus_du_dossier(int erreur) { return erreur == EACCES || erreur == EPERM || erreur == ENAMETOOLONG; }

enum class Remplacement { fait, refuse, echoue };

bool ecrit_octets(int fd, std::string_view octets)
{
    return ecrit_tout(fd, reinterpret_cast<const unsigned char*>(octets.data()), octets.size());
}

// Writes a temporary beside cible and renames it over, so that a failure
// leaves the previous file whole. ancien is the file replaced, if any.
Remplacement remplace(const fs::path& cible, std::string_view octets, const struct stat* ancien)
{
    Provisoire provisoire(cible);
    if (!provisoire.cree())
        return refus_du_dossier(errno) ? Remplacement::refuse : Remplacement::echoue;
    if (ancien != nullptr && !garde_attributs(provisoire.fd(), *ancien))
        return Remplacement::refuse;
    if (!ecrit_octets(provisoire.fd(), octets) || !synchronise(provisoire.fd()))
        return Remplacement::echoue;
    // Renamed still open, so still locked: another save's clean-up passes it by.
    if (!provisoire.renomme_en(cible))
        return refus_du_dossier(errno) ? Remplacement::refuse : Remplacement::echoue;
    const bool ferme = provisoire.ferme();
    return ferme && synchronise_dossier(dossier_de(cible)) ? Remplacement::fait : Remplacement::echoue;
}

// What a save in place may do beyond writing the bytes.
struct Sur_place
{
    // The bytes lengthened to at least a length so that their reader takes
    // them the same (a document's padding); nullptr for bytes that have none.
    std::vector<unsigned char> (*allonge)(std::vector<unsigned char> octets, std::size_t longueur) = nullptr;
    Coupe coupe = coupe_fichier;
};

// The file itself takes the new bytes: its other names, owner and kind stay.
// Only used where renaming is not possible. A regular file is never emptied
// first, and is put back as it was on a failure (remplace_contenu), its old
// bytes read through lecture. Padded to the old length where the bytes
// allow it, the new bytes replace the old ones in one write.
bool ecrit_sur_place(Descripteur fichier, int lecture, const struct stat& etat, std::string_view octets,
                     const Sur_place& sur_place)
{
    if (!S_ISREG(etat.st_mode))
        return ecrit_octets(fichier.fd(), octets) && synchronise(fichier.fd()) && fichier.ferme();
    std::vector<unsigned char> ecrits(octets.begin(), octets.end());
    if (sur_place.allonge != nullptr)
        ecrits = sur_place.allonge(std::move(ecrits), static_cast<std::size_t>(etat.st_size));
    return remplace_contenu(fichier.fd(), lecture, ecrits.data(), ecrits.size(), octets.size(), sur_place.coupe)
           && fichier.ferme();
}

// The same file opened for reading, or nothing. The descriptor written with
// stays write only: that open is what tells whether a pipe has a reader.
Descripteur ouvre_en_lecture(const fs::path& chemin, const struct stat& etat)
{
    Descripteur lecture = ouvre(chemin, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat lu{};
    if (lecture.ouvert() && (::fstat(lecture.fd(), &lu) != 0 || lu.st_dev != etat.st_dev || lu.st_ino != etat.st_ino))
        return Descripteur();
    return lecture;
}

bool enregistre_sur(const fs::path& cible, std::string_view octets, const Sur_place& sur_place)
{
    retire_provisoires_abandonnes(cible);
    // Opening an existing target for writing is the test that it may be
    // overwritten: a document its owner made read-only is not replaced
    // behind his back. O_NONBLOCK: a pipe nobody reads is refused at once.
    Descripteur existant = ouvre(cible, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (!existant.ouvert()) {
        if (errno != ENOENT)
            return false;
        const Remplacement r = remplace(cible, octets, nullptr);
        if (r != Remplacement::refuse)
            return r == Remplacement::fait;
        // No temporary beside it: the new file is made under its own name.
        existant = ouvre(cible, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (!existant.ouvert())
            return false;
    }

    struct stat etat{};
    if (::fstat(existant.fd(), &etat) != 0)
        return false;
    if (remplacable(etat)) {
        const Remplacement r = remplace(cible, octets, &etat);
        if (r != Remplacement::refuse)
            return r == Remplacement::fait;
    }
    const Descripteur lecture = ouvre_en_lecture(cible, etat);
    return ecrit_sur_place(std::move(existant), lecture.fd(), etat, octets, sur_place);
}

bool ecrit_fichier(const fs::path& chemin, std::string_view octets, const Sur_place& sur_place)
{
    // A pipe or a device named through /proc or /dev/fd links to no path of
    // its own: what the name opens is written, as it is.
    {
        Descripteur ouvert = ouvre(chemin, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat etat{};
        if (ouvert.ouvert() && ::fstat(ouvert.fd(), &etat) == 0 && !S_ISREG(etat.st_mode))
            return ecrit_sur_place(std::move(ouvert), -1, etat, octets, sur_place);
    }
    // Through links, the file they name is written, never a link replaced.
    const std::optional<fs::path> cible = resout_liens(chemin);
    return cible && enregistre_sur(*cible, octets, sur_place);
}

Ecriture_fichier ecrit(const fs::path& chemin, std::string_view octets, const Sur_place& sur_place)
{
    errno = 0;
    const bool fait = ecrit_fichier(chemin, octets, sur_place);
    // Every failing step sets errno; a write that took nothing sets none.
    return Ecriture_fichier{fait ? 0 : (errno != 0 ? errno : EIO)};
}

} // namespace

void ignore_signal_taille_fichier() { std::signal(SIGXFSZ, SIG_IGN); }

Resultat_chargement charge_document(const fs::path& chemin, const std::wstring& nom_fichier, Document_PV& document,
                                    std::int32_t langue)
{
    Resultat_chargement resultat{false, traduit(L"Fichier absent", langue)};
    const std::optional<std::vector<unsigned char>> octets = lit_document(chemin);
    if (!octets)
        return resultat;

    resultat.message = traduit(L"Mauvais format de fichier ou données corrompues", langue);
    // A shorter file is no record: what it lacks would be made up.
    if (octets->size() < TAILLE_DOCUMENT)
        return resultat;
    Document_PV lu = lit_image(octets->data(), TAILLE_DOCUMENT);
    if (const std::optional<std::wstring> refus = lu.premier_refus(langue)) {
        if (!refus->empty())
            resultat.message += L": " + *refus;
        return resultat;
    }
    const Extension_lue extension = lit_extension(octets->data() + TAILLE_DOCUMENT, octets->size() - TAILLE_DOCUMENT, langue);
    if (!extension.refus.empty()) {
        resultat.message += L": " + extension.refus;
        return resultat;
    }
    lu.meteo = extension.reglages;

    document = lu;
    resultat.accepte = true;
    resultat.message = nom_fichier;
    return resultat;
}

Ecriture_fichier enregistre_fichier(const fs::path& chemin, std::string_view octets)
{
    return ecrit(chemin, octets, Sur_place());
}

Ecriture_fichier enregistre_document(const fs::path& chemin, const Document_PV& document, Coupe coupe)
{
    const std::vector<unsigned char> octets = octets_document(document);
    return ecrit(chemin, std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()),
                 Sur_place{&bourre, coupe});
}
