/*
 * Converts a document to and from its fixed 160-byte image, and builds a file's bytes by appending
 * the weather extension to that image. Each integer takes four bytes, least significant first, and
 * each boolean takes one byte. The header fields come first, then three 40-byte date blocks and
 * the 24-byte panel block, at the offsets below. Writing starts from a zeroed image, so bytes no
 * field covers stay 0. Reading starts from the default record's image, so bytes the input lacks
 * keep their default values. lit_image checks no value; the caller judges the record it returns.
 */
#include "settings/document_image.h"

#include "settings/document_extension.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

using Image = std::array<unsigned char, TAILLE_DOCUMENT>;
using Etiquette = std::array<unsigned char, 8>;

// Where the members lie in the image.
constexpr std::size_t POS_DECALAGE = 0;
constexpr std::size_t POS_LONGITUDE = 4;
// heure_ete takes only byte 8, so bytes 9 to 15 stay 0 and the first date block starts on a
// 16-byte boundary.
constexpr std::size_t POS_HEURE_ETE = 8;
// Each date block spans 40 bytes (16+40=56, 56+40=96, 96+40=136), and the panel block's 24 bytes
// end the image at 136+24=160.
constexpr std::size_t POS_DEBUT = 16;
constexpr std::size_t POS_DUREE = 56;
constexpr std::size_t POS_INCREMENT = 96;
constexpr std::size_t POS_PANNEAU = 136;

// Inside a 40-byte date block.
namespace bloc_date {
constexpr std::size_t ETIQUETTE = 0;
// One byte of flag after the 8-byte tag; bytes 9 to 11 stay 0 so the integers start at 12.
constexpr std::size_t SAISIE_VALIDE = 8;
constexpr std::size_t MINUTE = 12;
constexpr std::size_t HEURE = 16;
constexpr std::size_t JOUR = 20;
constexpr std::size_t MOIS = 24;
constexpr std::size_t ANNEE = 28;
constexpr std::size_t RESERVE = 32;
// A one-byte flag; bytes 37 to 39 of the block stay 0.
constexpr std::size_t AFFICHAGE_LEGAL = 36;
} // namespace bloc_date

// Inside the 24-byte panel block.
namespace bloc_panneau {
constexpr std::size_t SAISIE_VALIDE = 0;
constexpr std::size_t AZIMUT = 4;
constexpr std::size_t PENDAGE = 8;
constexpr std::size_t LATITUDE = 12;
constexpr std::size_t SURFACE = 16;
constexpr std::size_t NATURE = 20;
} // namespace bloc_panneau

// The tag bytes every document holds at the head of its date blocks: a
// reader may expect them, so they are written as they are, and they are
// ignored on reading.
constexpr Etiquette ETIQUETTE_INSTANT = {0x80, 0xB2, 0xAE, 0, 0, 0, 0, 0};
// ETIQUETTE_DUREE heads both the duration and the increment blocks; only the start block takes
// ETIQUETTE_INSTANT.
constexpr Etiquette ETIQUETTE_DUREE = {0xB0, 0xB2, 0xAA, 0, 0, 0, 0, 0};

// Stores the two's-complement bits least significant byte first: -2 becomes 0xFFFFFFFE, written as
// FE FF FF FF.
void ecrit_entier(Image& image, std::size_t position, std::int32_t valeur)
{
    const auto u = static_cast<std::uint32_t>(valeur);
    for (std::size_t i = 0; i < 4; ++i)
        image[position + i] = static_cast<unsigned char>(u >> (8 * i));
}

std::int32_t lit_entier(const Image& image, std::size_t position)
{
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i)
        u |= std::uint32_t(image[position + i]) << (8 * i);
    // Two's complement, spelt out: converting a large unsigned value to a
    // signed one is not defined the same everywhere.
    if (u <= std::uint32_t(std::numeric_limits<std::int32_t>::max()))
        return static_cast<std::int32_t>(u);
    // Example: the bytes FE FF FF FF give u = 0xFFFFFFFE; ~u is 1, and -1 - 1 gives -2.
    return -static_cast<std::int32_t>(~u) - 1;
}

void ecrit_booleen(Image& image, std::size_t position, bool valeur)
{
    image[position] = valeur ? 1 : 0;
}

// Any nonzero byte reads as true, so a stored 2 comes back as true and is written again as 1.
bool lit_booleen(const Image& image, std::size_t position) { return image[position] != 0; }

void ecrit_date(Image& image, std::size_t bloc, const Date_PV& date, const Etiquette& etiquette)
{
    std::copy(etiquette.begin(), etiquette.end(), image.begin() + bloc + bloc_date::ETIQUETTE);
    ecrit_booleen(image, bloc + bloc_date::SAISIE_VALIDE, date.saisie_valide);
    ecrit_entier(image, bloc + bloc_date::MINUTE, date.minute);
    ecrit_entier(image, bloc + bloc_date::HEURE, date.heure);
    ecrit_entier(image, bloc + bloc_date::JOUR, date.jour);
    ecrit_entier(image, bloc + bloc_date::MOIS, date.mois);
    ecrit_entier(image, bloc + bloc_date::ANNEE, date.annee);
    ecrit_entier(image, bloc + bloc_date::RESERVE, date.reserve);
    ecrit_booleen(image, bloc + bloc_date::AFFICHAGE_LEGAL, date.affichage_legal);
}

// The 8-byte tag is skipped, so a block with other tag bytes still reads the same.
void lit_date(const Image& image, std::size_t bloc, Date_PV& date)
{
    date.saisie_valide = lit_booleen(image, bloc + bloc_date::SAISIE_VALIDE);
    date.minute = lit_entier(image, bloc + bloc_date::MINUTE);
    date.heure = lit_entier(image, bloc + bloc_date::HEURE);
    date.jour = lit_entier(image, bloc + bloc_date::JOUR);
    date.mois = lit_entier(image, bloc + bloc_date::MOIS);
    date.annee = lit_entier(image, bloc + bloc_date::ANNEE);
    date.reserve = lit_entier(image, bloc + bloc_date::RESERVE);
    date.affichage_legal = lit_booleen(image, bloc + bloc_date::AFFICHAGE_LEGAL);
}

void ecrit_panneau(Image& image, const Panneau_PV& panneau)
{
    ecrit_booleen(image, POS_PANNEAU + bloc_panneau::SAISIE_VALIDE, panneau.saisie_valide);
    ecrit_entier(image, POS_PANNEAU + bloc_panneau::AZIMUT, panneau.azimut);
    ecrit_entier(image, POS_PANNEAU + bloc_panneau::PENDAGE, panneau.pendage);
    ecrit_entier(image, POS_PANNEAU + bloc_panneau::LATITUDE, panneau.latitude);
    ecrit_entier(image, POS_PANNEAU + bloc_panneau::SURFACE, panneau.surface);
    ecrit_entier(image, POS_PANNEAU + bloc_panneau::NATURE, panneau.nature);
}

void lit_panneau(const Image& image, Panneau_PV& panneau)
{
    panneau.saisie_valide = lit_booleen(image, POS_PANNEAU + bloc_panneau::SAISIE_VALIDE);
    panneau.azimut = lit_entier(image, POS_PANNEAU + bloc_panneau::AZIMUT);
    panneau.pendage = lit_entier(image, POS_PANNEAU + bloc_panneau::PENDAGE);
    panneau.latitude = lit_entier(image, POS_PANNEAU + bloc_panneau::LATITUDE);
    panneau.surface = lit_entier(image, POS_PANNEAU + bloc_panneau::SURFACE);
    panneau.nature = lit_entier(image, POS_PANNEAU + bloc_panneau::NATURE);
}

} // namespace

std::array<unsigned char, TAILLE_DOCUMENT> image_document(const Document_PV& document)
{
    Image image{}; // padding stays 0
    ecrit_entier(image, POS_DECALAGE, document.decalage);
    ecrit_entier(image, POS_LONGITUDE, document.longitude);
    ecrit_booleen(image, POS_HEURE_ETE, document.heure_ete);
    ecrit_date(image, POS_DEBUT, document.debut, ETIQUETTE_INSTANT);
    ecrit_date(image, POS_DUREE, document.duree, ETIQUETTE_DUREE);
    ecrit_date(image, POS_INCREMENT, document.increment, ETIQUETTE_DUREE);
    ecrit_panneau(image, document.panneau);
    return image;
}

Document_PV lit_image(const unsigned char* octets, std::size_t taille)
{
    // What a short file does not hold keeps the default record's bytes.
    Image image = image_document(Document_PV());
    // Only the first min(taille, 160) bytes are copied. With taille 140, for example, the panel
    // block's fields from byte 140 onwards keep their default values.
    if (taille > 0)
        std::copy_n(octets, std::min(taille, TAILLE_DOCUMENT), image.begin());

    Document_PV document;
    document.decalage = lit_entier(image, POS_DECALAGE);
    document.longitude = lit_entier(image, POS_LONGITUDE);
    document.heure_ete = lit_booleen(image, POS_HEURE_ETE);
    lit_date(image, POS_DEBUT, document.debut);
    lit_date(image, POS_DUREE, document.duree);
    lit_date(image, POS_INCREMENT, document.increment);
    lit_panneau(image, document.panneau);
    return document;
}

// The extension is empty when no weather setting is held, so such a document stays exactly its
// 160-byte image.
std::vector<unsigned char> octets_document(const Document_PV& document)
{
    const auto image = image_document(document);
    std::vector<unsigned char> octets(image.begin(), image.end());
    const std::vector<unsigned char> extension = image_extension(document.meteo);
    octets.insert(octets.end(), extension.begin(), extension.end());
    return octets;
}
