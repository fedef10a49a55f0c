#include "app/langue_systeme.h"

#include "app/etat_fenetre.h"
#include "settings/dictionnaire.h"

#include <wx/intl.h>
#include <wx/uilocale.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

struct Langue
{
    std::uint16_t primaire;
    std::map<std::string, std::uint16_t> pays; // country -> sublanguage
};

// Languages and countries as the Windows identifiers number them; the
// sublanguage 1 is the language's own country.
const std::map<std::string, Langue>& langues()
{
    static const std::map<std::string, Langue> table = {
        {"fr", {0x0C, {{"FR", 1}, {"BE", 2}, {"CA", 3}, {"CH", 4}, {"LU", 5}, {"MC", 6}}}},
        {"en", {0x09, {{"US", 1}, {"GB", 2}, {"AU", 3}, {"CA", 4}, {"NZ", 5}, {"IE", 6}}}},
        {"de", {0x07, {{"DE", 1}, {"CH", 2}, {"AT", 3}, {"LU", 4}}}},
        {"es", {0x0A, {{"ES", 3}, {"MX", 2}}}},
        {"it", {0x10, {{"IT", 1}, {"CH", 2}}}},
        {"nl", {0x13, {{"NL", 1}, {"BE", 2}}}},
        {"pt", {0x16, {{"BR", 1}, {"PT", 2}}}},
    };
    return table;
}

} // namespace

std::uint16_t identifiant_langue(const std::string& locale)
{
    // "ll_CC.codeset@modifier": the codeset and the modifier do not matter.
    const std::string nom = locale.substr(0, locale.find_first_of(".@"));
    const std::string langue = nom.substr(0, nom.find_first_of("_-"));
    const auto l = langues().find(langue);
    if (l == langues().end())
        return LANGUE_ANGLAIS_ETATS_UNIS;
    std::uint16_t sous_langue = 1;
    const std::size_t separateur = nom.find_first_of("_-");
    if (separateur != std::string::npos) {
        const auto p = l->second.pays.find(nom.substr(separateur + 1));
        // A country the table does not know: the language's neutral form (a
        // language given alone keeps sublanguage 1, its own country).
        sous_langue = p == l->second.pays.end() ? 0 : p->second;
    }
    return static_cast<std::uint16_t>(l->second.primaire | (sous_langue << 10));
}

std::uint16_t identifiant_langue_systeme()
{
    const int langue = wxUILocale::GetSystemLanguage();
    if (langue == wxLANGUAGE_UNKNOWN || langue == wxLANGUAGE_DEFAULT)
        return LANGUE_ANGLAIS_ETATS_UNIS;
    return identifiant_langue(wxUILocale::GetLanguageCanonicalName(langue).ToStdString());
}

void choisit_langue()
{
    langue_courante = identifiant_langue_systeme() == LANGUE_FRANCAIS_FRANCE ? 0 : 1;
}

std::string regle_langue_des_messages(std::int32_t langue)
{
    const bool en_francais = langue == 0;
    const std::vector<const char*> locales = en_francais
        ? std::vector<const char*>{"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR"}
        : std::vector<const char*>{"en_US.UTF-8", "en_US.utf8", "C.UTF-8", "C.utf8"};
    // A LANGUAGE of the user's would come first: it follows too, before
    // setlocale, which makes gettext forget the texts it has found. Unset,
    // it stays so, since the toolkit reads it to find the system's language.
    if (std::getenv("LANGUAGE"))
        setenv("LANGUAGE", en_francais ? "fr_FR:fr" : "en_US:en", 1);
    for (const char* locale : locales)
        if (const char* posee = std::setlocale(LC_MESSAGES, locale))
            return posee;
    return {};
}
