#include "settings/processus.h"

#include "settings/fichier_systeme.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

namespace {

struct Etat_processus
{
    char etat;
    std::uint64_t debut;
};

// /proc/PID/stat: "pid (name) state ..." with the start time the 22nd
// field. The name may hold spaces and parentheses: the fields are counted
// from the last ')'.
std::optional<Etat_processus> lit_etat(pid_t pid)
{
    const Descripteur fichier = ouvre("/proc/" + std::to_string(pid) + "/stat", O_RDONLY | O_CLOEXEC);
    if (!fichier.ouvert())
        return std::nullopt;
    std::string texte(1024, '\0');
    const long lus = lit_tout(fichier.fd(), reinterpret_cast<unsigned char*>(texte.data()), texte.size());
    if (lus <= 0)
        return std::nullopt;
    texte.resize(static_cast<std::size_t>(lus));
    const std::size_t fin_nom = texte.rfind(')');
    if (fin_nom == std::string::npos || fin_nom + 2 >= texte.size())
        return std::nullopt;
    // Field 3, the state, then 19 more to the start time.
    std::size_t position = fin_nom + 2;
    const char etat = texte[position];
    for (int champ = 3; champ < 22; ++champ) {
        position = texte.find(' ', position);
        if (position == std::string::npos)
            return std::nullopt;
        ++position;
    }
    std::uint64_t debut = 0;
    bool chiffre = false;
    for (; position < texte.size() && texte[position] >= '0' && texte[position] <= '9'; ++position, chiffre = true)
        debut = debut * 10 + std::uint64_t(texte[position] - '0');
    if (!chiffre)
        return std::nullopt;
    return Etat_processus{etat, debut};
}

} // namespace

Processus processus_courant()
{
    // Read at each call: a child made by fork has a pid and a start of its own.
    Processus p;
    p.pid = ::getpid();
    if (const std::optional<Etat_processus> etat = lit_etat(p.pid))
        p.debut = etat->debut;
    return p;
}

bool processus_disparu(const Processus& processus)
{
    if (processus.pid <= 0)
        return false;
    // Signal 0 only asks: another user's process answers EPERM, which
    // /proc may hide from us.
    if (::kill(processus.pid, 0) != 0 && errno == ESRCH)
        return true;
    const std::optional<Etat_processus> etat = lit_etat(processus.pid);
    // A writer that could not read its own start is told only by its pid.
    if (!etat || processus.debut == 0)
        return false;
    return etat->debut != processus.debut || etat->etat == 'Z' || etat->etat == 'X';
}
