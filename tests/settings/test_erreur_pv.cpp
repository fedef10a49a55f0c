/*
 * Checks how lit_entier_borne turns text into a bounded 32-bit integer, and how Erreur_PV holds
 * and translates its message. The helper lit keeps both the flag the function sets through its
 * first argument and the value it returns. A refusal therefore shows up as an empty value,
 * whatever the flag says.
 */
#include "settings/dictionnaire.h"
#include "settings/erreur_pv.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// valeur stays empty when the read threw; nombre keeps whatever lit_entier_borne set before
// throwing.
struct Lecture
{
    bool nombre;
    std::optional<std::int32_t> valeur;
};

Lecture lit(const std::wstring& texte, std::int32_t mini = -1000000, std::int32_t maxi = 1000000)
{
    Lecture l{false, std::nullopt};
    try {
        l.valeur = lit_entier_borne(l.nombre, texte, L"Latitude non valide", mini, maxi);
    } catch (const Erreur_PV& e) {
        // Every refusal must carry the message passed in.
        EXPECT_EQ(e.message, L"Latitude non valide");
    }
    return l;
}

} // namespace

TEST(LitEntierBorne, CeQuiEstUnNombre)
{
    const struct
    {
        const wchar_t* texte;
        std::int32_t valeur;
    } nombres[] = {{L"+45", 45}, {L" 45", 45}, {L"-0", 0}, {L"\t-12", -12}, {L"007", 7}};
    for (const auto& c : nombres) {
        const Lecture l = lit(c.texte);
        EXPECT_TRUE(l.nombre) << c.texte;
        EXPECT_EQ(l.valeur, c.valeur) << c.texte;
    }
    // Refused: a trailing space, decimals, exponents, lone or doubled signs, values past the
    // 32-bit range and non-ASCII digits.
    for (const wchar_t* texte : {L"45 ", L"4.5", L"", L"4e1", L"12a", L"+", L"--4", L"+-4", L"2147483648",
                                 L"-2147483649", L"99999999999999999999", L"٤٥"}) {
        const Lecture l = lit(texte);
        EXPECT_FALSE(l.nombre) << texte;
        EXPECT_FALSE(l.valeur) << texte;
    }
}

TEST(LitEntierBorne, BornesDuMotDe32Bits)
{
    bool nombre = false;
    EXPECT_EQ(lit_entier_borne(nombre, L"2147483647", L"", INT32_MIN, INT32_MAX), INT32_MAX);
    EXPECT_EQ(lit_entier_borne(nombre, L"-2147483648", L"", INT32_MIN, INT32_MAX), INT32_MIN);
}

TEST(LitEntierBorne, HorsBornesEstUnNombreRefuse)
{
    // 95 is flagged as a number but lies outside -90..90, so it is refused; both bounds are
    // accepted.
    const Lecture l = lit(L"95", -90, 90);
    EXPECT_TRUE(l.nombre);
    EXPECT_FALSE(l.valeur);
    EXPECT_EQ(lit(L"90", -90, 90).valeur, 90);
    EXPECT_EQ(lit(L"-90", -90, 90).valeur, -90);
}

TEST(ErreurPV, MessageEnFrancaisTraduitOuIlEstMontre)
{
    EXPECT_EQ(Erreur_PV(L"").message, L"Pas d'erreur");
    EXPECT_EQ(Erreur_PV().message, L"Pas d'erreur");
    EXPECT_EQ(Erreur_PV(L"Latitude non valide").message, L"Latitude non valide");
    EXPECT_EQ(traduit(Erreur_PV(L"").message, 1), L"It's Ok");
    EXPECT_EQ(traduit(Erreur_PV(L"Latitude non valide").message, 1), L"Invalid latitude");
    EXPECT_EQ(traduit(Erreur_PV(L"Longitude non valide").message, 1), L"Invalid longitude");
}
