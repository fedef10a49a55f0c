/*
 * Builds the refusal a field throws and turns field text into a bounded 32-bit integer. lit_entier
 * does the strict parse and lit_entier_borne adds the range check, setting est_nombre before it
 * decides whether to throw.
 */
#include "settings/erreur_pv.h"

#include <optional>

// An empty text still yields a non-empty message: the French words for no error.
Erreur_PV::Erreur_PV(const std::wstring& texte)
    : message(texte.empty() ? std::wstring(L"Pas d'erreur") : texte)
{
}

namespace {

bool est_blanc(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

std::optional<std::int32_t> lit_entier(const std::wstring& texte)
{
    std::size_t i = 0;
    while (i < texte.size() && est_blanc(texte[i]))
        ++i;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == L'+' || texte[i] == L'-')) {
        negatif = texte[i] == L'-';
        ++i;
    }
    const std::size_t premier_chiffre = i;
    std::int64_t valeur = 0;
    // The magnitude is allowed to reach 2^31 so that "-2147483648" passes. Once negated, that
    // value is below au_dela, while "2147483648" is refused at the final check.
    constexpr std::int64_t au_dela = std::int64_t(1) << 31;
    for (; i < texte.size() && texte[i] >= L'0' && texte[i] <= L'9'; ++i) {
        valeur = valeur * 10 + (texte[i] - L'0');
        if (valeur > au_dela)
            return std::nullopt;
    }
    // No digits, or anything after them, is refused. " 12" passes; "12 " and "-" do not.
    if (i == premier_chiffre || i != texte.size())
        return std::nullopt;
    if (negatif)
        valeur = -valeur;
    if (valeur >= au_dela)
        return std::nullopt;
    return static_cast<std::int32_t>(valeur);
}

} // namespace

std::int32_t lit_entier_borne(bool& est_nombre, const std::wstring& texte,
                              const std::wstring& message, std::int32_t mini, std::int32_t maxi)
{
    const std::optional<std::int32_t> valeur = lit_entier(texte);
    est_nombre = valeur.has_value();
    if (!valeur || *valeur < mini || *valeur > maxi)
        throw Erreur_PV(message);
    return *valeur;
}
