/*
 * Writes and recognises the zero-filled block that may end a document file. bourre appends the
 * mark, the count P and P zero bytes. est_bourrage accepts a span only when it is exactly one such
 * block.
 */
#include "settings/document_bourrage.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr std::array<unsigned char, 4> MARQUE = {'S', 'P', 'V', 'B'};

} // namespace

bool est_bourrage(const unsigned char* octets, std::size_t taille)
{
    if (taille < TAILLE_BOURRAGE_MIN || !std::equal(MARQUE.begin(), MARQUE.end(), octets))
        return false;
    std::uint64_t p = 0;
    for (std::size_t i = 0; i < 4; ++i)
        p |= std::uint64_t(octets[4 + i]) << (8 * i);
    return p == taille - TAILLE_BOURRAGE_MIN
           && std::all_of(octets + TAILLE_BOURRAGE_MIN, octets + taille, [](unsigned char o) { return o == 0; });
}

std::vector<unsigned char> bourre(std::vector<unsigned char> octets, std::size_t longueur)
{
    if (longueur <= octets.size() || longueur > TAILLE_FICHIER_DOCUMENT_MAX)
        return octets;
    // The gap includes the 8-byte head. Padding 100 bytes to 120 gives P 12 and 120 bytes; padding
    // 100 to 103 gives P 0 and 108 bytes.
    const std::size_t p = std::max(longueur - octets.size(), TAILLE_BOURRAGE_MIN) - TAILLE_BOURRAGE_MIN;
    octets.insert(octets.end(), MARQUE.begin(), MARQUE.end());
    for (std::size_t i = 0; i < 4; ++i)
        octets.push_back(static_cast<unsigned char>(std::uint64_t(p) >> (8 * i)));
    octets.resize(octets.size() + p, 0);
    return octets;
}
