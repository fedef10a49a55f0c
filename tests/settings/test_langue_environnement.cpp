/*
 * Checks how a locale name picks the language index, whether given alone or taken from the
 * environment: 0 for French of France, 1 for anything else. The second test really changes LC_ALL,
 * LC_MESSAGES and LANG, so it saves them first and puts them back after.
 */
#include "settings/langue_environnement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

TEST(LangueEnvironnement, SeulLeFrancaisDeFrance)
{
    // What the window's toolkit makes of each name, under the window's rule.
    const struct
    {
        const char* locale;
        std::int32_t langue;
    } cas[] = {
        {"fr_FR", 0},  {"fr_FR.UTF-8", 0}, {"fr_FR@euro", 0}, {"fr_FR.ISO-8859-15@euro", 0}, {"fr", 0},
        {"fr.UTF-8", 0}, {"fr_fr", 0},     {"FR_FR", 0},      {"fr_CA.UTF-8", 1},           {"fr_BE", 1},
        {"fr-FR", 1},  {"fr_", 1},         {"fr_FR:en", 1},   {"en_US.UTF-8", 1},           {"en_FR", 1},
        {"de_DE", 1},  {"french", 1},      {"", 1},
    };
    // Letter case does not matter, and an encoding or modifier suffix is allowed. A bare "fr"
    // counts as France, while another country, a hyphen or a colon list gives 1.
    for (const auto& c : cas)
        EXPECT_EQ(langue_de_locale(c.locale), c.langue) << c.locale;
}

TEST(LangueEnvironnement, LaPremiereVariableQuiNommeUneLangue)
{
    const char* const noms[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Empty where the variable was unset, so the restore unsets it rather than setting an empty
    // string.
    std::optional<std::string> avant[3];
    for (int i = 0; i < 3; ++i)
        if (const char* v = std::getenv(noms[i]))
            avant[i] = v;

    const struct
    {
        const char* valeurs[3]; // LC_ALL, LC_MESSAGES, LANG; nullptr: unset
        std::int32_t langue;
    } cas[] = {
        {{nullptr, nullptr, "fr_FR.UTF-8"}, 0},
        {{"en_US.UTF-8", nullptr, "fr_FR.UTF-8"}, 1},
        {{"fr_FR.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, 0},
        {{nullptr, "en_US.UTF-8", "fr_FR.UTF-8"}, 1},
        // Empty, C and POSIX name no language: the next variable decides.
        {{"", nullptr, "fr_FR.UTF-8"}, 0},
        {{"C", nullptr, "fr_FR.UTF-8"}, 0},
        {{"C.UTF-8", "POSIX", "fr_FR.UTF-8"}, 0},
        {{"C", nullptr, nullptr}, 1},
        {{nullptr, nullptr, nullptr}, 1},
    };
    for (const auto& c : cas) {
        for (int i = 0; i < 3; ++i) {
            if (c.valeurs[i])
                setenv(noms[i], c.valeurs[i], 1);
            else
                unsetenv(noms[i]);
        }
        // LC_ALL wins over LC_MESSAGES, which wins over LANG, skipping any that name no language;
        // with none left the result is 1.
        EXPECT_EQ(langue_de_l_environnement(), c.langue)
            << (c.valeurs[0] ? c.valeurs[0] : "-") << " " << (c.valeurs[1] ? c.valeurs[1] : "-") << " "
            << (c.valeurs[2] ? c.valeurs[2] : "-");
    }
    for (int i = 0; i < 3; ++i) {
        if (avant[i])
            setenv(noms[i], avant[i]->c_str(), 1);
        else
            unsetenv(noms[i]);
    }
}
