// Writes the default document that ships in the data directory: the
// settings of a first run, the defaults from year 14. A document already
// there is the user's, saved with Enregistrer: it is left as it is.

#include "settings/document_fichier.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " path/defaut.hdyn\n";
        return 2;
    }
    if (std::filesystem::exists(argv[1]))
        return 0;
    document_courant = Document_PV();
    prepare_premier_lancement(document_courant);
    return enregistre_document(argv[1]) ? 0 : 1;
}
