#pragma once
// The system's text for why a file operation failed, in the program's
// languages: the layers that open files all word their refusals with it.

#include <string>

// The system's text for errno's value erreur in a language (0 French,
// 1 English), UTF-8; the system's English when it has no French locale.
std::string raison_systeme(int erreur, int langue);
