#include "settings/fichier_systeme.h"

#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The system's own bound on a chain of links (SYMLOOP_MAX on Linux).
constexpr int LIENS_MAX = 40;

} // namespace

long lit_tout(int fd, unsigned char* octets, std::size_t taille)
{
    std::size_t lus = 0;
    while (lus < taille) {
        const ssize_t n = ::read(fd, octets + lus, taille - lus);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        lus += static_cast<std::size_t>(n);
    }
    return static_cast<long>(lus);
}

bool ecrit_tout(int fd, const unsigned char* octets, std::size_t taille)
{
    std::size_t ecrits = 0;
    while (ecrits < taille) {
        const ssize_t n = ::write(fd, octets + ecrits, taille - ecrits);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // A write that takes nothing would loop for ever.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        ecrits += static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

// Calls transfert(done) until taille bytes have moved, an error or an end
// of file; gives the number moved. EINTR is tried again.
template <class Transfert>
std::size_t transfere_tout(std::size_t taille, Transfert transfert)
{
    std::size_t faits = 0;
    while (faits < taille) {
        const ssize_t n = transfert(faits);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        faits += static_cast<std::size_t>(n);
    }
    return faits;
}

// pread and pwrite from position: the descriptor's offset stays.
bool lit_tout_a(int fd, unsigned char* octets, std::size_t taille, off_t position)
{
    return transfere_tout(taille, [&](std::size_t f) { return ::pread(fd, octets + f, taille - f, position + off_t(f)); })
           == taille;
}

// The number of bytes written: taille unless a write failed.
std::size_t ecrit_tout_a(int fd, const unsigned char* octets, std::size_t taille, off_t position)
{
    return transfere_tout(taille,
                          [&](std::size_t f) { return ::pwrite(fd, octets + f, taille - f, position + off_t(f)); });
}

} // namespace

bool coupe_fichier(int fd, off_t taille)
{
    int resultat;
    do
        resultat = ::ftruncate(fd, taille);
    while (resultat != 0 && errno == EINTR);
    return resultat == 0;
}

bool remplace_contenu(int fd, int lecture, const unsigned char* octets, std::size_t taille, std::size_t utiles,
                      Coupe coupe)
{
    struct stat etat{};
    if (::fstat(fd, &etat) != 0)
        return false;
    const auto longueur = static_cast<std::size_t>(etat.st_size);
    // Only what the new bytes cover needs keeping: past them the old bytes
    // stay until the file is cut.
    std::vector<unsigned char> ancien(std::min(longueur, taille));
    // A file we may write but not read is written all the same, with nothing to put back.
    const bool garde = lecture >= 0 && lit_tout_a(lecture, ancien.data(), ancien.size(), 0);
    const std::size_t ecrits = ecrit_tout_a(fd, octets, taille, 0);
    // Synchronised before the cut: a crash must not keep the shorter
    // length over bytes still old on the disk.
    if (ecrits == taille && synchronise(fd)) {
        if (taille >= longueur) {
            if (utiles < taille && coupe(fd, off_t(utiles)))
                synchronise(fd);
            return true;
        }
        if (coupe(fd, off_t(utiles)) && synchronise(fd))
            return true;
    }
    const int erreur = errno;
    // Only over bytes the file held, then back to its old length: the full
    // disk or the size limit that stopped the new bytes lets these by.
    const std::size_t a_remettre = std::min(ecrits, ancien.size());
    if (garde && ecrit_tout_a(fd, ancien.data(), a_remettre, 0) == a_remettre && coupe_fichier(fd, etat.st_size))
        synchronise(fd);
    errno = erreur;
    return false;
}

bool synchronise(int fd)
{
    if (::fsync(fd) == 0)
        return true;
    return errno == EINVAL || errno == EROFS || errno == ENOTSUP;
}

bool synchronise_dossier(const fs::path& dossier)
{
    const Descripteur d = ouvre(dossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return !d.ouvert() || synchronise(d.fd());
}

fs::path dossier_de(const fs::path& chemin)
{
    return chemin.has_parent_path() ? chemin.parent_path() : fs::path(".");
}

namespace {

std::optional<fs::path> lit_lien(const fs::path& lien)
{
    std::string cible(PATH_MAX, '\0');
    const ssize_t n = ::readlink(lien.c_str(), cible.data(), cible.size());
    if (n < 0)
        return std::nullopt;
    // A target that fills the buffer may have been cut.
    if (n == 0 || static_cast<std::size_t>(n) == cible.size()) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    cible.resize(static_cast<std::size_t>(n));
    return fs::path(cible);
}

} // namespace

std::optional<fs::path> resout_liens(const fs::path& chemin)
{
    fs::path courant = chemin;
    for (int i = 0; !courant.empty() && i <= LIENS_MAX; ++i) {
        struct stat etat{};
        if (::lstat(courant.c_str(), &etat) != 0)
            return errno == ENOENT ? std::optional(courant) : std::nullopt;
        if (!S_ISLNK(etat.st_mode))
            return courant;
        const std::optional<fs::path> cible = lit_lien(courant);
        if (!cible)
            return std::nullopt;
        courant = cible->is_absolute() ? *cible : courant.parent_path() / *cible;
    }
    errno = courant.empty() ? ENOENT : ELOOP;
    return std::nullopt;
}
