#include "app/langue_systeme.h"
#include "settings/dictionnaire.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(LangueSysteme, IdentifiantsDesLocales)
{
    const struct
    {
        const char* locale;
        std::uint16_t identifiant;
    } cas[] = {
        {"fr_FR", 0x040C}, {"fr_FR.UTF-8", 0x040C}, {"fr_FR@euro", 0x040C}, {"fr", 0x040C},
        {"fr_CA", 0x0C0C}, {"fr_BE", 0x080C},       {"fr_CH", 0x100C},      {"en_US", 0x0409},
        {"en_GB", 0x0809}, {"de_DE", 0x0407},       {"C", 0x0409},          {"POSIX", 0x0409},
        {"", 0x0409},      {"xx_YY", 0x0409},
    };
    for (const auto& c : cas)
        EXPECT_EQ(identifiant_langue(c.locale), c.identifiant) << c.locale;
}

TEST(LangueSysteme, SeulLeFrancaisDeFranceDonneLeFrancais)
{
    const struct
    {
        const char* lc_all;
        std::int32_t langue;
    } cas[] = {{"fr_FR.UTF-8", 0}, {"fr_CA.UTF-8", 1}, {"en_US.UTF-8", 1}, {"C", 1}};
    const char* avant = std::getenv("LC_ALL");
    const std::string ancien = avant ? avant : "";
    for (const auto& c : cas) {
        setenv("LC_ALL", c.lc_all, 1);
        choisit_langue();
        EXPECT_EQ(langue_courante, c.langue) << c.lc_all;
    }
    if (avant)
        setenv("LC_ALL", ancien.c_str(), 1);
    else
        unsetenv("LC_ALL");
    langue_courante = 0;
}
