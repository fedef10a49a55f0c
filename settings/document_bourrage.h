#pragma once
// The padding a document file may end with, which the reader skips. A save
// that must write over the old file in place makes the new document as
// long as the old one with it, so that one write replaces the old bytes
// whole and the file is the old document or the new one after any step;
// the file is then cut to the document, and the padding stays only when
// that cut never came.
//
// Layout, after the document's last byte (its image's, or its extension's
// checksum), and ending the file (integers little-endian):
//   0  4  mark "SPVB"
//   4  4  P, the number of bytes that follow
//   8  P  bytes 0
// Nothing in it is free: a damaged mark, P or byte, a second block or
// anything after it, and the file is refused as a whole.

#include "settings/document_extension.h"
#include "settings/document_image.h"

#include <cstddef>
#include <vector>

constexpr std::size_t TAILLE_BOURRAGE_MIN = 8;
// The longest file a document is read from: the longest document and the
// shortest padding.
constexpr std::size_t TAILLE_FICHIER_DOCUMENT_MAX = TAILLE_DOCUMENT + TAILLE_EXTENSION_MAX + TAILLE_BOURRAGE_MIN;

// Whether the taille bytes are one padding block, exactly.
bool est_bourrage(const unsigned char* octets, std::size_t taille);

// The document's bytes, padded to be at least longueur bytes long: to
// longueur itself, or by the shortest block when the gap is smaller. As
// they are when already that long, or when longueur is past
// TAILLE_FICHIER_DOCUMENT_MAX (no reader would take the file).
std::vector<unsigned char> bourre(std::vector<unsigned char> octets, std::size_t longueur);
