// simpv-calc: the model of simpv from the command line, for scripted studies.

#include "cli/simpv_calc.h"
#include "settings/document_fichier.h"

#include <unistd.h>

#include <iostream>

int main(int argc, char** argv)
{
    // A file-size limit makes a save fail cleanly instead of killing the run.
    ignore_signal_taille_fichier();
    std::ios::sync_with_stdio(false);
    return simpv_calc(argc, argv, {std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1});
}
