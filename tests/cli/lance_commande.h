#pragma once
// simpv-calc run as a user runs it: a command line, an environment, and
// what comes back on standard output and standard error with the exit status.

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

struct Resultat_commande
{
    int statut = -1; // the exit status, or 128 + the signal that ended it
    std::string sortie;
    std::string erreurs;
};

struct Lancement
{
    std::vector<std::string> arguments;
    // The whole environment of the run (the sanitizers' options are added).
    std::vector<std::string> environnement{"LANG=fr_FR.UTF-8"};
    // Standard error on a terminal (a pseudo-terminal) instead of a pipe.
    bool erreurs_sur_terminal = false;
    // A file-size limit in bytes (ulimit -f); none when 0.
    long limite_fichier = 0;
    // The working folder of the run; the test's own when empty.
    std::string dossier;
    // Run as nobody (65534), to meet the permissions a user meets.
    bool comme_personne = false;
    // Called with the run's pid and what it wrote so far, after each read
    // while it runs: to signal it once it has written something.
    std::function<void(pid_t, const Resultat_commande&)> pendant;
};

// The run is killed, and the test fails, past two minutes.
Resultat_commande lance(const Lancement& lancement);
