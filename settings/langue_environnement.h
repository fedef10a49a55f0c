#pragma once
// The language the program speaks, read from the environment without the
// toolkit, by the window's rule: French only for French as used in France.

#include <cstdint>
#include <string>

// The language (0 French, 1 English) for one locale name such as
// "fr_FR.UTF-8", "fr", "fr_CA" or "en_US": French for the language fr,
// alone or with the country FR (either case), whatever the codeset and
// modifier; English for anything else.
std::int32_t langue_de_locale(const std::string& locale);

// The same for the locale the window's toolkit reads: the first of LC_ALL,
// LC_MESSAGES and LANG that is set, neither empty nor the C or POSIX locale
// (which the toolkit passes over). English when there is none.
std::int32_t langue_de_l_environnement();
