#include "settings/document_fichier.h"

#include "settings/dictionnaire.h"
#include "settings/document_extension.h"
#include "settings/fichier_systeme.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iomanip>
#include <random>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Only a regular file is a document: a pipe, a device or a folder is refused
// before any read, so opening never waits and /dev/zero is no record of
// zeros. Reads one byte more than the longest document, so that a longer
// file is seen to be one. Nothing when there is no document to read.
std::optional<std::vector<unsigned char>> lit_document(const fs::path& chemin)
{
    const Descripteur fichier = ouvre(chemin, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat etat{};
    if (!fichier.ouvert() || ::fstat(fichier.fd(), &etat) != 0 || !S_ISREG(etat.st_mode))
        return std::nullopt;
    std::vector<unsigned char> octets(TAILLE_DOCUMENT + TAILLE_EXTENSION_MAX + 1);
    const long lus = lit_tout(fichier.fd(), octets.data(), octets.size());
    if (lus < 0)
        return std::nullopt;
    octets.resize(static_cast<std::size_t>(lus));
    return octets;
}

constexpr std::string_view SUFFIXE_PROVISOIRE = ".~";
constexpr std::size_t CHIFFRES_PROVISOIRE = 16;

// A name beside the target that no other save picks: its name, ".~" and
// 16 hexadecimal digits.
fs::path nom_provisoire(const fs::path& cible)
{
    std::random_device alea;
    std::ostringstream suffixe;
    suffixe << SUFFIXE_PROVISOIRE << std::hex << std::setfill('0');
    for (std::size_t i = 0; i < CHIFFRES_PROVISOIRE / 8; ++i)
        suffixe << std::setw(8) << (alea() & 0xFFFFFFFFu);
    fs::path provisoire = cible;
    provisoire += suffixe.str();
    return provisoire;
}

// Whether nom is a temporary of the file named cible. Saves before this
// naming wrote the digits unpadded: 2 to 16 of them.
bool est_provisoire_de(std::string_view nom, std::string_view cible)
{
    if (nom.substr(0, cible.size()) != cible)
        return false;
    nom.remove_prefix(cible.size());
    if (nom.substr(0, SUFFIXE_PROVISOIRE.size()) != SUFFIXE_PROVISOIRE)
        return false;
    nom.remove_prefix(SUFFIXE_PROVISOIRE.size());
    const auto hexadecimal = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return nom.size() >= 2 && nom.size() <= CHIFFRES_PROVISOIRE && std::all_of(nom.begin(), nom.end(), hexadecimal);
}

// The temporaries a killed save left beside cible. A save under way holds a
// lock on its own, which a killed one has lost: those are left alone.
void retire_provisoires_abandonnes(const fs::path& cible)
{
    const std::string nom = cible.filename().string();
    std::error_code erreur;
    for (fs::directory_iterator it(dossier_de(cible), erreur), fin; !erreur && it != fin; it.increment(erreur)) {
        const fs::path& chemin = it->path();
        if (!est_provisoire_de(chemin.filename().string(), nom))
            continue;
        const Descripteur fichier = ouvre(chemin, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat etat{};
        if (fichier.ouvert() && ::fstat(fichier.fd(), &etat) == 0 && S_ISREG(etat.st_mode)
            && ::flock(fichier.fd(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(chemin.c_str());
    }
}

// The temporary file a save writes before renaming it over the target;
// removed on every path but the rename, and locked while it lives.
class Provisoire
{
public:
    explicit Provisoire(const fs::path& cible)
        : chemin_(nom_provisoire(cible)),
          fichier_(ouvre(chemin_, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666))
    {
        if (cree_)
            ::flock(fichier_.fd(), LOCK_EX | LOCK_NB);
    }
    Provisoire(const Provisoire&) = delete;
    Provisoire& operator=(const Provisoire&) = delete;
    // errno stays the failed step's.
    ~Provisoire()
    {
        const int erreur = errno;
        if (cree_ && !renomme_)
            ::unlink(chemin_.c_str());
        errno = erreur;
    }

    bool cree() const { return cree_; }
    int fd() const { return fichier_.fd(); }
    bool ferme() { return fichier_.ferme(); }
    // errno tells why when false.
    bool renomme_en(const fs::path& cible)
    {
        renomme_ = ::rename(chemin_.c_str(), cible.c_str()) == 0;
        return renomme_;
    }

private:
    fs::path chemin_;
    Descripteur fichier_;
    bool cree_ = fichier_.ouvert();
    bool renomme_ = false;
};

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

// The file itself takes the new bytes: its other names, owner and kind stay.
// Only used where renaming is not possible. A regular file is never emptied
// first, and is put back as it was on a failure (remplace_contenu), its old
// bytes read through lecture.
bool ecrit_sur_place(Descripteur fichier, int lecture, const struct stat& etat, std::string_view octets)
{
    if (S_ISREG(etat.st_mode))
        return remplace_contenu(fichier.fd(), lecture, reinterpret_cast<const unsigned char*>(octets.data()),
                                octets.size())
               && fichier.ferme();
    return ecrit_octets(fichier.fd(), octets) && synchronise(fichier.fd()) && fichier.ferme();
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

bool enregistre_sur(const fs::path& cible, std::string_view octets)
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
    return ecrit_sur_place(std::move(existant), lecture.fd(), etat, octets);
}

bool ecrit_fichier(const fs::path& chemin, std::string_view octets)
{
    // A pipe or a device named through /proc or /dev/fd links to no path of
    // its own: what the name opens is written, as it is.
    {
        Descripteur ouvert = ouvre(chemin, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat etat{};
        if (ouvert.ouvert() && ::fstat(ouvert.fd(), &etat) == 0 && !S_ISREG(etat.st_mode))
            return ecrit_sur_place(std::move(ouvert), -1, etat, octets);
    }
    // Through links, the file they name is written, never a link replaced.
    const std::optional<fs::path> cible = resout_liens(chemin);
    return cible && enregistre_sur(*cible, octets);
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
    errno = 0;
    const bool ecrit = ecrit_fichier(chemin, octets);
    // Every failing step sets errno; a write that took nothing sets none.
    return Ecriture_fichier{ecrit ? 0 : (errno != 0 ? errno : EIO)};
}

Ecriture_fichier enregistre_document(const fs::path& chemin, const Document_PV& document)
{
    const std::vector<unsigned char> octets = octets_document(document);
    return enregistre_fichier(chemin, std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
}
