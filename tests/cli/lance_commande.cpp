/*
 * Runs the built simpv-calc in a forked child with a given argument list and an environment of its
 * own, and collects what it writes to standard output and standard error, then its exit status. In
 * the child, both streams go through pipes, or standard error goes through a pseudo-terminal, and
 * standard input reads /dev/null. The child's working folder, user and file-size limit are set
 * before execve. The parent polls both descriptors until each closes, calls the launch's callback
 * after each read that returned data, and kills the child once two minutes have passed.
 */
#include "lance_commande.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {

// Builds the NUL-terminated array execve expects. The pointers point into textes, so textes must
// outlive the result and must not be resized meanwhile.
std::vector<char*> pointeurs(std::vector<std::string>& textes)
{
    std::vector<char*> p;
    for (std::string& t : textes)
        p.push_back(t.data());
    p.push_back(nullptr);
    return p;
}

} // namespace

Resultat_commande lance(const Lancement& lancement)
{
    std::vector<std::string> arguments{SIMPV_CALC};
    arguments.insert(arguments.end(), lancement.arguments.begin(), lancement.arguments.end());
    std::vector<std::string> environnement = lancement.environnement;
    // The child sees only the listed environment, so the sanitizers' settings are copied over from
    // the test's own environment.
    for (const char* nom : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* valeur = std::getenv(nom))
            environnement.push_back(std::string(nom) + "=" + valeur);
    std::vector<char*> argv = pointeurs(arguments);
    std::vector<char*> envp = pointeurs(environnement);

    int sortie[2];
    int erreurs[2];
    // O_CLOEXEC keeps the pipe ends out of the executed program; dup2 clears that flag on the
    // copies made onto standard output and standard error.
    if (::pipe2(sortie, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    if (lancement.erreurs_sur_terminal) {
        // The slave side becomes the child's standard error, so the program sees a terminal there,
        // while the parent reads the master side.
        if (::openpty(&erreurs[0], &erreurs[1], nullptr, nullptr, nullptr) != 0)
            throw std::runtime_error("openpty");
        ::fcntl(erreurs[0], F_SETFD, FD_CLOEXEC);
        ::fcntl(erreurs[1], F_SETFD, FD_CLOEXEC);
    } else if (::pipe2(erreurs, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe");
    }

    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::dup2(sortie[1], STDOUT_FILENO);
        ::dup2(erreurs[1], STDERR_FILENO);
        const int rien = ::open("/dev/null", O_RDONLY);
        ::dup2(rien, STDIN_FILENO);
        // A failed chdir or identity change ends the child with 126, and an execve that returns
        // ends it with 127, so these cases show up as statuses.
        if (!lancement.dossier.empty() && ::chdir(lancement.dossier.c_str()) != 0)
            ::_exit(126);
        constexpr uid_t PERSONNE = 65534;
        if (lancement.comme_personne && (::setgroups(0, nullptr) != 0 || ::setresgid(PERSONNE, PERSONNE, PERSONNE) != 0 ||
                                         ::setresuid(PERSONNE, PERSONNE, PERSONNE) != 0))
            ::_exit(126);
        if (lancement.limite_fichier > 0) {
            const rlimit limite{rlim_t(lancement.limite_fichier), rlim_t(lancement.limite_fichier)};
            ::setrlimit(RLIMIT_FSIZE, &limite);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(sortie[1]);
    ::close(erreurs[1]);

    Resultat_commande r;
    pollfd flux[2] = {{sortie[0], POLLIN, 0}, {erreurs[0], POLLIN, 0}};
    std::string* textes[2] = {&r.sortie, &r.erreurs};
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int ouverts = 2;
    bool tue = false;
    while (ouverts > 0) {
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
        if (reste.count() <= 0) {
            ::kill(enfant, SIGKILL);
            tue = true;
            break;
        }
        // An interrupted poll goes around again; any other poll failure stops the reading.
        if (::poll(flux, 2, int(reste.count())) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (flux[i].fd < 0 || flux[i].revents == 0)
                continue;
            char tampon[65536];
            const ssize_t n = ::read(flux[i].fd, tampon, sizeof tampon);
            if (n > 0) {
                textes[i]->append(tampon, std::size_t(n));
                if (lancement.pendant)
                    lancement.pendant(enfant, r);
            } else if (n == 0 || errno != EINTR) {
                // A terminal's master reads EIO once the run has closed its side.
                ::close(flux[i].fd);
                flux[i].fd = -1;
                --ouverts;
            }
        }
    }
    for (const pollfd& f : flux)
        if (f.fd >= 0)
            ::close(f.fd);
    int etat = 0;
    ::waitpid(enfant, &etat, 0);
    EXPECT_FALSE(tue) << "simpv-calc did not end within two minutes";
    // A run ended by a signal reports 128 plus its number, so one killed by SIGKILL (9) gives 137.
    r.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
    return r;
}
