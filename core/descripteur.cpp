/*
 * Owns a descriptor through moves: each move leaves the source at -1, so only one object closes
 * it, and ouvre retries open while a signal interrupts it.
 */
#include "core/descripteur.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

Descripteur& Descripteur::operator=(Descripteur&& autre) noexcept
{
    if (this != &autre) {
        ferme();
        fd_ = autre.fd_;
        autre.fd_ = -1;
    }
    return *this;
}

Descripteur::~Descripteur()
{
    // Saved so that closing here does not overwrite the errno of an earlier failed step.
    const int erreur = errno;
    ferme();
    errno = erreur;
}

bool Descripteur::ferme() noexcept
{
    if (fd_ < 0)
        return true;
    // On Linux the descriptor is gone even when close is interrupted: never again.
    const int resultat = ::close(fd_);
    fd_ = -1;
    return resultat == 0 || errno == EINTR;
}

Descripteur ouvre(const std::filesystem::path& chemin, int options, mode_t mode)
{
    int fd;
    do
        fd = ::open(chemin.c_str(), options, mode);
    while (fd < 0 && errno == EINTR);
    return Descripteur(fd);
}
