/*
 * Parses CSV one character at a time, reporting each malformed spot as a non-fatal gtest failure
 * so one run shows every fault.
 */
#include "support/lecture_csv.h"

#include <gtest/gtest.h>

#include <cstdlib>

std::vector<Enregistrement_csv> lit_csv(const std::string& texte)
{
    std::vector<Enregistrement_csv> enregistrements;
    Enregistrement_csv courant;
    std::string champ;
    std::size_t i = 0;
    while (i < texte.size()) {
        if (texte[i] == '"') {
            EXPECT_TRUE(champ.empty()) << "quote inside a field at " << i;
            // A doubled quote adds one quote and skips both; a lone quote closes the field, so
            // "a""b" gives a"b.
            for (++i;; ++i) {
                if (i >= texte.size()) {
                    ADD_FAILURE() << "unclosed quote";
                    return enregistrements;
                }
                if (texte[i] == '"' && i + 1 < texte.size() && texte[i + 1] == '"') {
                    champ += '"';
                    ++i;
                } else if (texte[i] == '"') {
                    ++i;
                    break;
                } else {
                    champ += texte[i];
                }
            }
        }
        if (i < texte.size() && texte[i] == ',') {
            courant.push_back(champ);
            champ.clear();
            ++i;
        } else if (texte.compare(i, 2, "\r\n") == 0) {
            courant.push_back(champ);
            champ.clear();
            enregistrements.push_back(courant);
            courant.clear();
            i += 2;
        } else if (i < texte.size()) {
            EXPECT_TRUE(texte[i] != '\r' && texte[i] != '\n' && texte[i] != '"') << "at " << i;
            champ += texte[i++];
        }
    }
    EXPECT_TRUE(courant.empty() && champ.empty()) << "the last record has no CRLF";
    return enregistrements;
}

double reel_csv(const std::string& champ)
{
    char* fin = nullptr;
    const double x = std::strtod(champ.c_str(), &fin);
    // strtod stops at the first unreadable character, so "1,5" leaves fin at the comma and fails,
    // returning 1.
    EXPECT_EQ(fin, champ.c_str() + champ.size()) << champ;
    return x;
}
