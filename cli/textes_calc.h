#pragma once
// The texts only simpv-calc writes, in its two languages, and the reasons
// the system gives for a failure, in the same language. The window's texts
// stay in the dictionary.

#include <optional>
#include <string>

// francais or anglais, by langue_courante.
std::string en_langue(const char* francais, const char* anglais);

// The reason for errno's value erreur, as the system words it in the
// current language (the system's English when it has no French locale).
std::string raison_systeme(int erreur);

// The language --lang asks for (0 French, 1 English), read before the
// command line is parsed, so that a command line refused is told in it.
std::optional<int> langue_demandee(int argc, const char* const* argv);
