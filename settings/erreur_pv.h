#pragma once
// A field text that is refused, with its message in French: the dictionary's
// key, brought into a language where it is shown.

#include <cstdint>
#include <string>

struct Erreur_PV
{
    std::wstring message;
    // From a French text; an empty one means there is no error.
    explicit Erreur_PV(const std::wstring& texte = std::wstring());
};

// Reads a decimal integer: leading white space and one sign allowed, at
// least one digit, nothing after the digits, and a value that fits in
// 32 bits. est_nombre tells whether the text was such a number; a text
// that is not one, or a number outside [mini, maxi], throws Erreur_PV
// built from message.
std::int32_t lit_entier_borne(bool& est_nombre, const std::wstring& texte,
                              const std::wstring& message, std::int32_t mini, std::int32_t maxi);
