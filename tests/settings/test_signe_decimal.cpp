// The decimal sign of each language: what a typed number reads as, and how
// a number is shown.

#include "settings/signe_decimal.h"

#include <gtest/gtest.h>

TEST(SigneDecimal, UnNombreTapeDansChaqueLangue)
{
    // The help writes "0,2" and "14,08 %" in French; a text that could be a
    // thousand grouped by its sign, or that holds two signs, reads as nothing.
    const struct
    {
        const char* texte;
        std::int32_t langue;
        const char* au_point; // nullptr: refused as ambiguous
    } cas[] = {
        // The language's own sign.
        {"0,3", 0, "0.3"},
        {"14,08", 0, "14.08"},
        {"1,000", 0, "1.000"},
        {"-0,5", 0, "-0.5"},
        {"0.3", 1, "0.3"},
        {"1.000", 1, "1.000"},
        // The other language's, where no grouping by thousands reads it.
        {"0.3", 0, "0.3"},
        {"14.0757", 0, "14.0757"},
        {"0.200", 0, "0.200"}, // a group never starts with 0
        {"1234.500", 0, "1234.500"},
        {"0,3", 1, "0.3"},
        {"96,5", 1, "96.5"},
        // ... and where it does: a thousand or one and a half?
        {"1.500", 0, nullptr},
        {"-12.345", 0, nullptr},
        {"1,000", 1, nullptr},
        {"250,000", 1, nullptr},
        // Two signs, or one twice.
        {"1,000.5", 1, nullptr},
        {"1,000.5", 0, nullptr},
        {"1.000,5", 0, nullptr},
        {"0,3,4", 0, nullptr},
        {"0,3,4", 1, nullptr},
        {"1.2.3", 1, nullptr},
        // No sign: the text as typed, for its reader to judge.
        {"96", 0, "96"},
        {"", 0, ""},
        {"dix", 1, "dix"},
        // The other characters are the reader's: the sign alone is changed.
        {"2,5 W", 0, "2.5 W"},
        {",5", 0, ".5"},
    };
    for (const auto& c : cas) {
        const std::optional<std::string> lu = texte_au_point(c.texte, c.langue);
        if (c.au_point == nullptr)
            EXPECT_FALSE(lu) << c.texte << " in " << c.langue << ": " << lu.value_or("");
        else
            EXPECT_EQ(lu, std::optional<std::string>(c.au_point)) << c.texte << " in " << c.langue;
    }
}

TEST(SigneDecimal, UnNombreMontreDansChaqueLangue)
{
    const struct
    {
        const wchar_t* texte;
        std::int32_t langue;
        const wchar_t* montre;
    } cas[] = {
        {L"0.2", 0, L"0,2"},
        {L"0.2", 1, L"0.2"},
        {L"-12.34", 0, L"-12,34"},
        {L"96", 0, L"96"},
        {L"45.000° Nord, 8.000° Est", 0, L"45,000° Nord, 8,000° Est"},
        // Points that are no decimal sign stay.
        {L"pvgis.csv, alb. 0.2", 0, L"pvgis.csv, alb. 0,2"},
        {L"pertes 14.1 %.", 0, L"pertes 14,1 %."},
        {L".5", 0, L".5"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(avec_signe_decimal(std::wstring(c.texte), c.langue), c.montre) << c.texte;
    EXPECT_EQ(avec_signe_decimal(std::string("14.0757"), 0), "14,0757");
    EXPECT_EQ(avec_signe_decimal(std::string("14.0757"), 1), "14.0757");
}
