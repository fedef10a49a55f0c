/*
 * Chooses simpv-calc's own texts by langue_calc. It also reads the --lang option straight from
 * argv, before the real parser runs. It takes both the "--lang fr" and the "--lang=en" forms.
 */
#include "cli/textes_calc.h"

#include "cli/etat_calc.h"
#include "settings/dictionnaire.h"

#include <string_view>

std::string en_langue(const char* francais, const char* anglais)
{
    // Any value of langue_calc other than 0 gives the English text.
    return langue_calc == 0 ? francais : anglais;
}

std::optional<int> langue_demandee(int argc, const char* const* argv)
{
    std::optional<int> langue;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::string_view valeur;
        // A "--lang" given as the last argument has no value and is ignored.
        if (argument == "--lang" && i + 1 < argc)
            valeur = argv[++i];
        else if (argument.substr(0, 7) == "--lang=")
            valeur = argument.substr(7);
        // The last "fr" or "en" wins; any other value leaves the earlier choice in place.
        if (valeur == "fr")
            langue = 0;
        else if (valeur == "en")
            langue = 1;
    }
    return langue;
}
