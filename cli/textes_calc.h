#pragma once
// The texts only simpv-calc writes, in its two languages. The window's
// texts stay in the dictionary; the system's reasons for a failure come
// from raison_systeme (settings/fichier_systeme.h).

#include <optional>
#include <string>

// francais or anglais, by langue_calc (cli/etat_calc.h).
std::string en_langue(const char* francais, const char* anglais);

// The language --lang asks for (0 French, 1 English), read before the
// command line is parsed, so that a command line refused is told in it.
std::optional<int> langue_demandee(int argc, const char* const* argv);
