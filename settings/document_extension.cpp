/*
 * Writes and reads the block of weather settings that may follow a document. The block is mark
 * SPVX, a 2-byte version, a 4-byte count N of entry bytes, then N bytes of entries, each a 2-byte
 * key, a type byte, a 2-byte length and the value, then a CRC-32 of all the bytes before it, with
 * every integer little-endian. image_extension writes only the settings that are present.
 * lit_extension checks mark, version, length, trailing padding and checksum in that order;
 * lit_entrees then checks each entry against DEFINITIONS and stores it in Reglages_meteo. Any
 * failure returns an Extension_lue whose refus holds the translated reason.
 */
#include "settings/document_extension.h"

#include "settings/declarations_meteo.h"
#include "settings/document_bourrage.h"
#include "settings/dictionnaire.h"

#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

constexpr std::array<unsigned char, 4> MARQUE = {'S', 'P', 'V', 'X'};
// 4 bytes of mark, 2 of version, 4 of N.
constexpr std::size_t TAILLE_ENTETE = 10; // mark, version, N
constexpr std::size_t TAILLE_CRC = 4;
// 2 bytes of key, 1 of type, 2 of length.
constexpr std::size_t TAILLE_ENTETE_ENTREE = 5; // key, type, L

enum class Type_valeur : std::uint8_t { texte = 1, reel = 2, booleen = 3, choix = 4 };

// One home for each key: the version that brought it, its type, its name
// in messages and its bounds.
struct Definition
{
    Cle_extension cle;
    std::uint16_t version;
    Type_valeur type;
    const wchar_t* nom;
    Bornes_meteo bornes{0, 0, false}; // a real's (declarations_meteo.h)
    std::uint8_t nombre_choix = 0;    // a choice: below it
};

const Definition DEFINITIONS[] = {
    {Cle_extension::fichier_meteo, 1, Type_valeur::texte, L"fichier météo"},
    {Cle_extension::transposition, 1, Type_valeur::choix, L"transposition", {0, 0, false}, 3},
    {Cle_extension::albedo, 1, Type_valeur::reel, L"albédo", BORNES_ALBEDO},
    {Cle_extension::montage, 1, Type_valeur::choix, L"montage", {0, 0, false}, 4},
    {Cle_extension::iam, 1, Type_valeur::booleen, L"IAM"},
    {Cle_extension::pertes, 1, Type_valeur::reel, L"pertes", BORNES_PERTES},
    {Cle_extension::rendement_onduleur, 1, Type_valeur::reel, L"rendement de l'onduleur", BORNES_RENDEMENT_ONDULEUR},
    {Cle_extension::limite_dc_onduleur, 1, Type_valeur::reel, L"limite DC de l'onduleur",
     BORNES_LIMITE_DC_ONDULEUR},
};

// Returns the first definition with that key that the document's version already had, so a key
// brought by a later version counts as unknown.
const Definition* definition(std::uint16_t cle, std::uint16_t version)
{
    for (const Definition& d : DEFINITIONS)
        if (static_cast<std::uint16_t>(d.cle) == cle && d.version <= version)
            return &d;
    return nullptr;
}

// --- Writing ---

void ajoute_entier(std::vector<unsigned char>& octets, std::uint64_t valeur, std::size_t taille)
{
    // Little-endian: 0x0102 on 2 bytes gives 02 then 01. Bits past taille bytes are dropped.
    for (std::size_t i = 0; i < taille; ++i)
        octets.push_back(static_cast<unsigned char>(valeur >> (8 * i)));
}

void ajoute_entree(std::vector<unsigned char>& octets, Cle_extension cle, Type_valeur type,
                   const unsigned char* valeur, std::size_t taille)
{
    ajoute_entier(octets, static_cast<std::uint16_t>(cle), 2);
    octets.push_back(static_cast<unsigned char>(type));
    ajoute_entier(octets, taille, 2);
    octets.insert(octets.end(), valeur, valeur + taille);
}

void ajoute_reel(std::vector<unsigned char>& octets, Cle_extension cle, const std::optional<double>& valeur)
{
    if (!valeur)
        return;
    // The double's bit pattern is stored low byte first, so the reader gets the exact value back.
    // An absent setting writes no entry.
    std::uint64_t bits;
    std::memcpy(&bits, &*valeur, sizeof bits);
    std::array<unsigned char, 8> image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<unsigned char>(bits >> (8 * i));
    ajoute_entree(octets, cle, Type_valeur::reel, image.data(), image.size());
}

template <class T>
void ajoute_octet(std::vector<unsigned char>& octets, Cle_extension cle, Type_valeur type, const std::optional<T>& valeur)
{
    if (!valeur)
        return;
    // An enumeration becomes its value and a bool becomes 0 or 1.
    const auto octet = static_cast<unsigned char>(*valeur);
    ajoute_entree(octets, cle, type, &octet, 1);
}

// --- Reading ---

std::uint32_t lit_entier(const unsigned char* octets, std::size_t taille)
{
    std::uint32_t valeur = 0;
    for (std::size_t i = 0; i < taille; ++i)
        valeur |= std::uint32_t(octets[i]) << (8 * i);
    return valeur;
}

// Well-formed UTF-8 (RFC 3629): no overlong form, no surrogate, nothing past U+10FFFF.
bool est_utf8(const unsigned char* octets, std::size_t taille)
{
    for (std::size_t i = 0; i < taille;) {
        const unsigned char c = octets[i];
        std::size_t suite;
        std::uint32_t point;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only start overlong two-byte forms, and F5 and above only values past
        // U+10FFFF, so they are refused at once.
        if (c >= 0xC2 && c <= 0xDF)
            suite = 1, point = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF)
            suite = 2, point = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4)
            suite = 3, point = c & 0x07;
        else
            return false;
        // A lead and its continuation bytes need suite + 1 bytes. A three-byte lead two bytes
        // before the end leaves 2, which is not more than suite 2, so it is refused.
        if (taille - i <= suite)
            return false;
        for (std::size_t k = 1; k <= suite; ++k) {
            if ((octets[i + k] & 0xC0) != 0x80)
                return false;
            point = (point << 6) | (octets[i + k] & 0x3F);
        }
        // The smallest value each length may carry: E0 80 80 decodes to 0, below 0x800, and is
        // refused as overlong.
        const std::uint32_t plus_petit[] = {0, 0x80, 0x800, 0x10000};
        if (point < plus_petit[suite] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += suite + 1;
    }
    return true;
}

double lit_reel(const unsigned char* octets)
{
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i)
        bits |= std::uint64_t(octets[i]) << (8 * i);
    double valeur;
    std::memcpy(&valeur, &bits, sizeof valeur);
    return valeur;
}

bool longueur_attendue(Type_valeur type, std::size_t longueur)
{
    switch (type) {
    // A text needs at least one byte, a real exactly 8, and a boolean or choice exactly one.
    case Type_valeur::texte: return longueur > 0;
    case Type_valeur::reel: return longueur == 8;
    default: return longueur == 1;
    }
}

bool dans_les_bornes(const Definition& d, const unsigned char* valeur, std::size_t longueur)
{
    switch (d.type) {
    case Type_valeur::texte:
        // A text with a NUL byte is refused, as is any text that is not well-formed UTF-8.
        return std::memchr(valeur, 0, longueur) == nullptr && est_utf8(valeur, longueur);
    case Type_valeur::reel: {
        return d.bornes.contient(lit_reel(valeur));
    }
    case Type_valeur::booleen: return valeur[0] <= 1;
    // Transposition has 3 choices, so its byte must be 0 to 2.
    case Type_valeur::choix: return valeur[0] < d.nombre_choix;
    }
    return false;
}

// Called only after every check in lit_entrees, so each cast and each read stays within the
// value's type and length.
void range(Reglages_meteo& r, Cle_extension cle, const unsigned char* valeur, std::size_t longueur)
{
    switch (cle) {
    case Cle_extension::fichier_meteo: r.fichier = std::string(reinterpret_cast<const char*>(valeur), longueur); break;
    case Cle_extension::transposition: r.transposition = static_cast<Transposition_meteo>(valeur[0]); break;
    case Cle_extension::albedo: r.albedo = lit_reel(valeur); break;
    case Cle_extension::montage: r.montage = static_cast<Montage_meteo>(valeur[0]); break;
    case Cle_extension::iam: r.iam = valeur[0] == 1; break;
    case Cle_extension::pertes: r.pertes = lit_reel(valeur); break;
    case Cle_extension::rendement_onduleur: r.rendement_onduleur = lit_reel(valeur); break;
    case Cle_extension::limite_dc_onduleur: r.limite_dc_onduleur = lit_reel(valeur); break;
    }
}

Extension_lue refus(std::int32_t langue, const wchar_t* motif, const Definition* d = nullptr)
{
    Extension_lue lue;
    // The reason comes first, then the setting's name after the language's separator. In English:
    // "Wrong type in the document extension: albedo".
    lue.refus = traduit(motif, langue);
    if (d != nullptr)
        lue.refus += traduit(L" : ", langue) + traduit(d->nom, langue);
    return lue;
}

// The entries of a version, checksum already checked.
Extension_lue lit_entrees(const unsigned char* octets, std::size_t taille, std::uint16_t version,
                          std::int32_t langue)
{
    Extension_lue lue;
    std::uint32_t vues = 0; // one bit a key, all keys below 32
    for (std::size_t i = 0; i < taille;) {
        // Fewer than 5 bytes left cannot hold an entry's key, type and length.
        if (taille - i < TAILLE_ENTETE_ENTREE)
            return refus(langue, L"Longueur fausse dans l'extension du document");
        const auto cle = static_cast<std::uint16_t>(lit_entier(octets + i, 2));
        const auto type = static_cast<Type_valeur>(octets[i + 2]);
        const std::size_t longueur = lit_entier(octets + i + 3, 2);
        const unsigned char* valeur = octets + i + TAILLE_ENTETE_ENTREE;
        // From here, taille - i counts the bytes left for the value, which the length check below
        // compares against.
        i += TAILLE_ENTETE_ENTREE;
        const Definition* d = definition(cle, version);
        if (d == nullptr)
            return refus(langue, L"Réglage inconnu dans l'extension du document");
        if (type != d->type)
            return refus(langue, L"Type faux dans l'extension du document", d);
        // The length is checked against what remains before any value byte is read, so no read
        // runs past the entries.
        if (longueur > taille - i || !longueur_attendue(type, longueur))
            return refus(langue, L"Longueur fausse dans l'extension du document", d);
        // A repeated key is refused instead of letting the later entry overwrite the earlier one.
        if ((vues >> cle) & 1u)
            return refus(langue, L"Réglage en double dans l'extension du document", d);
        if (!dans_les_bornes(*d, valeur, longueur))
            return refus(langue, L"Valeur hors bornes dans l'extension du document", d);
        vues |= 1u << cle;
        // A later refusal returns a fresh Extension_lue, so settings already stored from earlier
        // entries are dropped with it.
        range(lue.reglages, d->cle, valeur, longueur);
        i += longueur;
    }
    return lue;
}

} // namespace

std::uint32_t crc32(const unsigned char* octets, std::size_t taille)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < taille; ++i) {
        crc ^= octets[i];
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the reflected
        // polynomial 0xEDB88320 is XORed in only then, with no branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

std::vector<unsigned char> image_extension(const Reglages_meteo& r)
{
    // Settings with nothing set give no bytes at all rather than an empty block.
    if (r.vide())
        return {};
    std::vector<unsigned char> entrees;
    if (r.fichier)
        ajoute_entree(entrees, Cle_extension::fichier_meteo, Type_valeur::texte,
                      reinterpret_cast<const unsigned char*>(r.fichier->data()), r.fichier->size());
    ajoute_octet(entrees, Cle_extension::transposition, Type_valeur::choix, r.transposition);
    ajoute_reel(entrees, Cle_extension::albedo, r.albedo);
    ajoute_octet(entrees, Cle_extension::montage, Type_valeur::choix, r.montage);
    ajoute_octet(entrees, Cle_extension::iam, Type_valeur::booleen, r.iam);
    ajoute_reel(entrees, Cle_extension::pertes, r.pertes);
    ajoute_reel(entrees, Cle_extension::rendement_onduleur, r.rendement_onduleur);
    ajoute_reel(entrees, Cle_extension::limite_dc_onduleur, r.limite_dc_onduleur);

    std::vector<unsigned char> octets(MARQUE.begin(), MARQUE.end());
    ajoute_entier(octets, VERSION_EXTENSION, 2);
    ajoute_entier(octets, entrees.size(), 4);
    octets.insert(octets.end(), entrees.begin(), entrees.end());
    // The checksum covers mark, version, N and entries, the same 10 + N bytes that lit_extension
    // hashes.
    ajoute_entier(octets, crc32(octets.data(), octets.size()), 4);
    return octets;
}

Extension_lue lit_extension(const unsigned char* octets, std::size_t taille, std::int32_t langue)
{
    // No bytes, or only a padding block, means there is no extension: the result is a default
    // Extension_lue.
    if (taille == 0 || est_bourrage(octets, taille))
        return {};
    if (taille < MARQUE.size() || !std::equal(MARQUE.begin(), MARQUE.end(), octets))
        return refus(langue, L"Extension du document illisible");
    // At least 14 bytes are needed for the 10-byte header and the 4-byte checksum, even with no
    // entry.
    if (taille < TAILLE_ENTETE + TAILLE_CRC)
        return refus(langue, L"Extension du document tronquée");
    const auto version = static_cast<std::uint16_t>(lit_entier(octets + 4, 2));
    if (version > VERSION_EXTENSION)
        return refus(langue, L"Extension du document d'une version plus récente que ce programme");
    // Every definition starts at version 1, so version 0 could match none and is refused as
    // unreadable.
    if (version == 0)
        return refus(langue, L"Extension du document illisible");
    const std::size_t n = lit_entier(octets + 6, 4);
    // taille is at least 14 here, so the subtraction cannot wrap. An N larger than the room
    // between header and checksum means bytes are missing.
    if (n > taille - TAILLE_ENTETE - TAILLE_CRC)
        return refus(langue, L"Extension du document tronquée");
    const std::size_t fin = TAILLE_ENTETE + n + TAILLE_CRC;
    // Anything after the checksum must be exactly one padding block. N 20 puts the end at 34; in a
    // 50-byte span, the last 16 bytes must be SPVB, P 8 and eight zeros.
    if (fin < taille && !est_bourrage(octets + fin, taille - fin))
        return refus(langue, L"Octets après la fin de l'extension du document");
    // Checked before any entry is decoded, so entries are read only from a block whose checksum
    // matches.
    if (crc32(octets, TAILLE_ENTETE + n) != lit_entier(octets + TAILLE_ENTETE + n, 4))
        return refus(langue, L"Somme de contrôle fausse dans l'extension du document");
    return lit_entrees(octets + TAILLE_ENTETE, n, version, langue);
}
