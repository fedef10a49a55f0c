#pragma once
// The manual page of simpv-calc as its tests read it.

#include <fstream>
#include <sstream>
#include <string>

// The manual's source, as written in data/man.
inline std::string texte_du_manuel()
{
    std::ifstream f(SIMPV_SOURCES "/data/man/simpv-calc.1", std::ios::binary);
    std::ostringstream t;
    t << f.rdbuf();
    return t.str();
}

// "\-\-latitude", "(\-90 to 90": the manual's roff escapes its dashes.
inline std::string en_roff(const std::string& texte)
{
    std::string roff;
    for (char c : texte)
        roff += c == '-' ? std::string("\\-") : std::string(1, c);
    return roff;
}

// The manual's paragraph of an option: its ".BI" or ".BR" line up to the
// next paragraph; empty when the manual has none.
inline std::string paragraphe_du_manuel(const std::string& manuel, const std::string& option)
{
    for (const char* macro : {".BI ", ".BR "}) {
        const std::size_t debut = manuel.find(macro + en_roff(option) + " ");
        if (debut != std::string::npos)
            return manuel.substr(debut, manuel.find(".TP", debut) - debut);
    }
    return std::string();
}
