#pragma once
// Letters A to Z lowered, whatever the locale: names of languages, units
// and kinds of cells are compared without their case.

#include <string>

inline std::string minuscules(std::string texte)
{
    for (char& c : texte)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return texte;
}
