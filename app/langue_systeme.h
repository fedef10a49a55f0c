#pragma once
// The system's language as a Windows language identifier (primary language
// in the low 10 bits, sublanguage above), which the language rule is written
// against: French only for French as used in France, 0x040C.

#include <cstdint>
#include <string>

constexpr std::uint16_t LANGUE_FRANCAIS_FRANCE = 0x040C;
constexpr std::uint16_t LANGUE_ANGLAIS_ETATS_UNIS = 0x0409;

// From a locale name such as "fr_FR", "fr_CA.UTF-8", "en_US" or "C".
// Names we do not know give English (United States).
std::uint16_t identifiant_langue(const std::string& locale);

// The identifier of the user's language, from the locale the toolkit reads
// (LC_ALL, LC_MESSAGES, LANG).
std::uint16_t identifiant_langue_systeme();

// Sets langue_courante from the system's language.
void choisit_langue();

// Gives the toolkit's own messages (GTK's file chooser, print dialog,
// confirmations) the program's language (0 French, 1 English): the messages
// category of the process locale, and LANGUAGE, which gettext reads first,
// when the user has set it.
// The first locale the system has among those of the language (C.UTF-8 for
// English when en_US.UTF-8 is missing); none changes nothing. Numbers stay
// in the C locale: no other category is touched. Returns the locale set, or
// an empty text when the system has none of them.
std::string regle_langue_des_messages(std::int32_t langue);
