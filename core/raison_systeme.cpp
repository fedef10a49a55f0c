#include "core/raison_systeme.h"

#include <locale.h>
#include <string.h>

std::string raison_systeme(int erreur, int langue)
{
    // Only the messages and their characters take the locale: numbers and
    // parsing stay those of the C locale.
    const locale_t locale =
        ::newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, langue == 0 ? "fr_FR.UTF-8" : "C.UTF-8", locale_t(0));
    if (locale == locale_t(0))
        return ::strerror(erreur);
    const std::string raison = ::strerror_l(erreur, locale);
    ::freelocale(locale);
    return raison;
}
