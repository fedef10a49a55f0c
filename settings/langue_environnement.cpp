#include "settings/langue_environnement.h"

#include "settings/minuscules.h"

#include <cstdlib>

namespace {

// "ll_CC.codeset@modifier" without its codeset and modifier.
std::string sans_codage(const std::string& locale) { return locale.substr(0, locale.find_first_of(".@")); }

} // namespace

std::int32_t langue_de_locale(const std::string& locale)
{
    const std::string nom = minuscules(sans_codage(locale));
    // Only "_" parts a country: the toolkit reads "fr-FR" as no French.
    return nom == "fr" || nom == "fr_fr" ? 0 : 1;
}

std::int32_t langue_de_l_environnement()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* valeur = std::getenv(variable);
        if (valeur == nullptr)
            continue;
        const std::string nom = sans_codage(valeur);
        if (nom.empty() || nom == "C" || nom == "POSIX")
            continue;
        return langue_de_locale(valeur);
    }
    return 1;
}
