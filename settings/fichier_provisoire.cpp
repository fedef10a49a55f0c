/*
 * Names, creates and clears away the temporary files a save writes beside its target. Provisoire
 * creates its file exclusively under a name built from the process identity and random digits,
 * tries a non-blocking exclusive flock on it, and unlinks it unless renomme_en succeeded.
 * retire_provisoires_abandonnes walks the target's folder and parses each name back into its
 * writer with ecrivain_provisoire. It removes only regular files whose writer is gone, or
 * older-named ones, and then only when its own lock on them succeeds.
 */
#include "settings/fichier_provisoire.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SUFFIXE_PROVISOIRE = ".~";
constexpr std::size_t CHIFFRES_ALEATOIRES = 8;
// The older naming: only hexadecimal digits, 2 to 16 of them.
constexpr std::size_t CHIFFRES_ANCIENS_MAX = 16;

bool hexadecimal(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// A name no other save picks: the writer's identity, and random digits for
// two saves of one file by one process.
fs::path nom_provisoire(const fs::path& cible)
{
    const Processus moi = processus_courant();
    std::random_device alea;
    std::ostringstream suffixe;
    suffixe << SUFFIXE_PROVISOIRE << moi.pid << '-' << moi.debut << '-' << std::hex << std::setfill('0')
            << std::setw(int(CHIFFRES_ALEATOIRES)) << (alea() & 0xFFFFFFFFu);
    fs::path provisoire = cible;
    provisoire += suffixe.str();
    return provisoire;
}

// Decimal digits up to separateur, without a leading 0, taken off texte.
template <class Entier>
std::optional<Entier> prend_nombre(std::string_view& texte, char separateur)
{
    const std::size_t fin = texte.find(separateur);
    // An empty field, a missing separator or a leading zero such as "0123-" is refused. A lone "0"
    // passes here and is refused as a pid by the caller.
    if (fin == 0 || fin == std::string_view::npos || (texte[0] == '0' && fin > 1))
        return std::nullopt;
    Entier valeur{};
    const auto [reste, erreur] = std::from_chars(texte.data(), texte.data() + fin, valeur);
    if (erreur != std::errc() || reste != texte.data() + fin)
        return std::nullopt;
    texte.remove_prefix(fin + 1);
    return valeur;
}

std::optional<Processus> ecrivain_nomme(std::string_view suffixe)
{
    // For "4321-987654-0a1b2c3d": the pid is 4321, the start is 987654, and "0a1b2c3d" is left to
    // check as 8 hexadecimal digits.
    const std::optional<pid_t> pid = prend_nombre<pid_t>(suffixe, '-');
    if (!pid || *pid <= 0)
        return std::nullopt;
    const std::optional<std::uint64_t> debut = prend_nombre<std::uint64_t>(suffixe, '-');
    if (!debut || suffixe.size() != CHIFFRES_ALEATOIRES || !std::all_of(suffixe.begin(), suffixe.end(), hexadecimal))
        return std::nullopt;
    return Processus{*pid, *debut};
}

// Nobody holds it locked: no save under way writes it.
bool libre(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

} // namespace

std::optional<Processus> ecrivain_provisoire(std::string_view nom, std::string_view cible)
{
    if (nom.substr(0, cible.size()) != cible)
        return std::nullopt;
    nom.remove_prefix(cible.size());
    if (nom.substr(0, SUFFIXE_PROVISOIRE.size()) != SUFFIXE_PROVISOIRE)
        return std::nullopt;
    nom.remove_prefix(SUFFIXE_PROVISOIRE.size());
    // A name in the current naming always holds "-", so it never matches this all-hexadecimal
    // test.
    if (nom.size() >= 2 && nom.size() <= CHIFFRES_ANCIENS_MAX && std::all_of(nom.begin(), nom.end(), hexadecimal))
        return Processus{};
    return ecrivain_nomme(nom);
}

void retire_provisoires_abandonnes(const fs::path& cible)
{
    const std::string nom = cible.filename().string();
    std::error_code erreur;
    for (fs::directory_iterator it(dossier_de(cible), erreur), fin; !erreur && it != fin; it.increment(erreur)) {
        const fs::path& chemin = it->path();
        const std::optional<Processus> ecrivain = ecrivain_provisoire(chemin.filename().string(), nom);
        // A writer still running may not have locked its temporary yet.
        if (!ecrivain || (ecrivain->pid != 0 && !processus_disparu(*ecrivain)))
            continue;
        const Descripteur fichier = ouvre(chemin, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat etat{};
        // A successful flock here stays held by this descriptor until it closes at the end of the
        // iteration, around the unlink.
        if (fichier.ouvert() && ::fstat(fichier.fd(), &etat) == 0 && S_ISREG(etat.st_mode) && libre(fichier.fd()))
            ::unlink(chemin.c_str());
    }
}

// O_EXCL makes a name clash fail instead of reusing another save's file. cree_ records whether
// this object owns a file to remove.
Provisoire::Provisoire(const fs::path& cible)
    : chemin_(nom_provisoire(cible)),
      fichier_(ouvre(chemin_, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666)),
      cree_(fichier_.ouvert())
{
    if (cree_)
        ::flock(fichier_.fd(), LOCK_EX | LOCK_NB);
}

Provisoire::~Provisoire()
{
    const int erreur = errno;
    if (cree_ && !renomme_)
        ::unlink(chemin_.c_str());
    errno = erreur;
}

bool Provisoire::renomme_en(const fs::path& cible)
{
    // renomme_ is set only on success, so after a failed rename the destructor still unlinks the
    // temporary.
    renomme_ = ::rename(chemin_.c_str(), cible.c_str()) == 0;
    return renomme_;
}
