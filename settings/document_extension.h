#pragma once
// The extension a document holds after its 160-byte image when a setting
// beyond that image is used; a document without one stays those 160 bytes.
//
// Layout (integers little-endian, offsets from the extension's first byte):
//   0   4   mark "SPVX"
//   4   2   version (1 here); a program reads the versions up to its own
//   6   4   N, the length of the entries that follow
//   10  N   entries, one after another, each:
//             0  2  key (a number; see Cle_extension)
//             2  1  type: 1 text (UTF-8, no NUL, not empty), 2 real
//                   (IEEE 754 binary64), 3 boolean (0 or 1), 4 choice (an index)
//             3  2  L, the length of the value: text any (at most the
//                   extension's limit), real 8, boolean 1, choice 1
//             5  L  the value
//   10+N 4  CRC-32 (IEEE 802.3, as zlib's crc32) of bytes 0 to 10+N-1
// and nothing after but padding (document_bourrage.h), which may also
// follow an image alone. Each key comes in the version that defines it, at
// most once, with the type and bounds of its setting; the entries are
// written in the order of their keys. A later version adds keys, never
// changes one. Anything else is refused: an unknown mark, a newer version,
// a key unknown to the document's version, a wrong type or length, a value
// out of its bounds, a wrong checksum, bytes missing or bytes after the
// checksum that are not one whole padding block.

#include "settings/reglages_meteo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr std::uint16_t VERSION_EXTENSION = 1;
// Far above what version 1 can hold (a path of PATH_MAX bytes and seven values).
constexpr std::size_t TAILLE_EXTENSION_MAX = 65536;

enum class Cle_extension : std::uint16_t {
    fichier_meteo = 1,
    transposition = 2,
    albedo = 3,
    montage = 4,
    iam = 5,
    pertes = 6,
    rendement_onduleur = 7,
    limite_dc_onduleur = 8,
};

// The extension's bytes; empty when no setting is held. The values are
// written as they are: out of their bounds, the reader refuses them.
std::vector<unsigned char> image_extension(const Reglages_meteo& reglages);

struct Extension_lue
{
    Reglages_meteo reglages;
    std::wstring refus; // empty when read; otherwise why, in the language asked
};

// Reads the taille bytes after a document's image (none, or only padding:
// no setting held);
// a refusal is told in langue (0 French, 1 English).
Extension_lue lit_extension(const unsigned char* octets, std::size_t taille, std::int32_t langue);

// CRC-32 of IEEE 802.3 (reflected, polynomial 0xEDB88320, initial and final
// value 0xFFFFFFFF): 0xCBF43926 for "123456789".
std::uint32_t crc32(const unsigned char* octets, std::size_t taille);
