/*
 * Converts numbers between the point the program stores and the sign a language shows and types.
 * texte_au_point accepts either sign, once. It refuses the sign that is not the language's own
 * when groupe_par_milliers sees a possible thousands group. avec_signe_decimal turns points
 * between digits into commas, for French only.
 */
#include "settings/signe_decimal.h"

#include <algorithm>

namespace {

template <typename Car> bool chiffre(Car c) { return c >= Car('0') && c <= Car('9'); }

// "1,500", "-12,345": one to three digits, the first not 0, then the sign
// and exactly three digits, as a whole number grouped by thousands reads.
bool groupe_par_milliers(const std::string& texte, std::size_t signe)
{
    // A leading sign is not counted among the digits before the separator.
    const std::size_t debut = !texte.empty() && (texte[0] == '-' || texte[0] == '+') ? 1 : 0;
    const std::size_t avant = signe - debut, apres = texte.size() - signe - 1;
    // "1,500" has one digit before, three after and no leading 0, so it could be grouped; "0,500"
    // and "1,50" could not.
    if (avant < 1 || avant > 3 || texte[debut] == '0' || apres != 3)
        return false;
    for (std::size_t i = debut; i < texte.size(); ++i)
        if (i != signe && !chiffre(texte[i]))
            return false;
    return true;
}

template <typename Texte> Texte remplace_les_points(Texte texte, std::int32_t langue)
{
    using Car = typename Texte::value_type;
    if (langue != 0)
        return texte;
    // Starting at 1 and stopping before the last character keeps each changed point between two
    // characters, so "alb." keeps its point.
    for (std::size_t i = 1; i + 1 < texte.size(); ++i)
        if (texte[i] == Car('.') && chiffre(texte[i - 1]) && chiffre(texte[i + 1]))
            texte[i] = Car(',');
    return texte;
}

} // namespace

std::optional<std::string> texte_au_point(const std::string& texte, std::int32_t langue)
{
    const auto points = std::count(texte.begin(), texte.end(), '.');
    const auto virgules = std::count(texte.begin(), texte.end(), ',');
    if (points + virgules == 0)
        return texte;
    if (points + virgules > 1)
        return std::nullopt;
    const char propre = langue == 0 ? ',' : '.';
    const std::size_t signe = texte.find(points > 0 ? '.' : ',');
    // The language's own sign is never taken as grouping: in English "1.500" stays a decimal.
    if (texte[signe] != propre && groupe_par_milliers(texte, signe))
        return std::nullopt;
    std::string au_point = texte;
    au_point[signe] = '.';
    return au_point;
}

std::string avec_signe_decimal(std::string texte, std::int32_t langue)
{
    return remplace_les_points(std::move(texte), langue);
}

std::wstring avec_signe_decimal(std::wstring texte, std::int32_t langue)
{
    return remplace_les_points(std::move(texte), langue);
}
