#include "cli/textes_calc.h"

#include "settings/dictionnaire.h"

#include <locale.h>
#include <string.h>

#include <string_view>

std::string en_langue(const char* francais, const char* anglais)
{
    return langue_courante == 0 ? francais : anglais;
}

std::string raison_systeme(int erreur)
{
    // Only the messages and their characters take the locale: numbers and
    // parsing stay those of the C locale.
    const locale_t locale = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK,
                                      langue_courante == 0 ? "fr_FR.UTF-8" : "C.UTF-8", locale_t(0));
    if (locale == locale_t(0))
        return ::strerror(erreur);
    const std::string raison = ::strerror_l(erreur, locale);
    freelocale(locale);
    return raison;
}

std::optional<int> langue_demandee(int argc, const char* const* argv)
{
    std::optional<int> langue;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::string_view valeur;
        if (argument == "--lang" && i + 1 < argc)
            valeur = argv[++i];
        else if (argument.substr(0, 7) == "--lang=")
            valeur = argument.substr(7);
        if (valeur == "fr")
            langue = 0;
        else if (valeur == "en")
            langue = 1;
    }
    return langue;
}
