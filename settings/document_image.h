#pragma once
// The fixed 160-byte image in which a settings record is stored: no header,
// integers little-endian, booleans one byte, padding 0. The image is made
// and read member by member, whatever the layout of the class in memory.

#include "settings/document_pv.h"

#include <array>
#include <cstddef>
#include <vector>

constexpr std::size_t TAILLE_DOCUMENT = 160;

std::array<unsigned char, TAILLE_DOCUMENT> image_document(const Document_PV& document);

// The image of a default record, overwritten by the first
// min(taille, TAILLE_DOCUMENT) bytes, then decoded. Block tags and padding
// are not read. Any bytes give a record; est_valide tells whether to keep
// it, and a file shorter than the image is no document (charge_document).
Document_PV lit_image(const unsigned char* octets, std::size_t taille);

// What a document file holds: the image, then the extension of the
// settings beyond it (document_extension.h) when one of them is used.
std::vector<unsigned char> octets_document(const Document_PV& document);
