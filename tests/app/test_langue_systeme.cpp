#include "app/langue_systeme.h"
#include "settings/dictionnaire.h"
#include "settings/langue_environnement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

TEST(LangueSysteme, LaLigneDeCommandeChoisitCommeLaFenetre)
{
    // simpv-calc reads the environment without the toolkit: both must pick
    // the same language for the same environment.
    const char* const variables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    std::vector<std::pair<std::string, std::optional<std::string>>> avant;
    for (const char* v : variables) {
        const char* valeur = std::getenv(v);
        avant.emplace_back(v, valeur ? std::optional<std::string>(valeur) : std::nullopt);
    }
    const struct
    {
        const char *lc_all, *lc_messages, *lang, *language;
    } cas[] = {
        {"fr_FR.UTF-8", nullptr, nullptr, nullptr}, {nullptr, nullptr, "fr_FR.UTF-8", nullptr},
        {nullptr, "fr_FR.UTF-8", "en_US.UTF-8", nullptr}, {"", nullptr, "fr_FR.UTF-8", nullptr},
        {"C", nullptr, "fr_FR.UTF-8", nullptr}, {nullptr, nullptr, "fr_CA.UTF-8", nullptr},
        {nullptr, nullptr, "fr", nullptr}, {nullptr, nullptr, "en_GB.UTF-8", "fr_FR"},
        {nullptr, nullptr, nullptr, nullptr}, {"de_DE.UTF-8", nullptr, "fr_FR.UTF-8", nullptr},
    };
    for (const auto& c : cas) {
        const char* valeurs[] = {c.lc_all, c.lc_messages, c.lang, c.language};
        for (std::size_t i = 0; i < std::size(variables); ++i)
            valeurs[i] ? setenv(variables[i], valeurs[i], 1) : unsetenv(variables[i]);
        choisit_langue();
        EXPECT_EQ(langue_de_l_environnement(), langue_courante)
            << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " "
            << (c.lang ? c.lang : "-") << " " << (c.language ? c.language : "-");
    }
    for (const auto& [nom, valeur] : avant)
        valeur ? setenv(nom.c_str(), valeur->c_str(), 1) : unsetenv(nom.c_str());
}
