#pragma once
// The system calls documents are read and written with: every result
// checked, EINTR and short transfers handled, descriptors closed once.

#include "core/descripteur.h"
#include "core/raison_systeme.h"

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>


// Reads until taille bytes or the end of the file; -1 on an error.
long lit_tout(int fd, unsigned char* octets, std::size_t taille);

// Never waits: a full pipe or a busy device is a failure. errno tells why
// when false (EIO for a write that took nothing).
bool ecrit_tout(int fd, const unsigned char* octets, std::size_t taille);

// ftruncate, tried again when a signal interrupts it; errno tells why when false.
bool coupe_fichier(int fd, off_t taille);

// The step that cuts a file written in place to its new length: coupe_fichier,
// or in a test a step that fails.
using Coupe = bool (*)(int fd, off_t taille);

// Gives the regular file fd writes the content octets without ever
// leaving it emptied: the old bytes the new ones will cover are kept aside
// (read through lecture, -1 when the file cannot be read), the taille new
// bytes are written over them in one go and synchronised, then the file is
// cut to utiles bytes (utiles <= taille): what follows is padding the
// file's reader skips. Once the new bytes cover the old file, that cut only
// tidies: when it fails the file still holds the new bytes, padding
// included, and that is a success. Short of that the cut is needed, and on
// a failure of any step the old bytes and the old length are put back, so
// that the file is whole, old or new. errno tells why when false.
bool remplace_contenu(int fd, int lecture, const unsigned char* octets, std::size_t taille, std::size_t utiles,
                      Coupe coupe = coupe_fichier);

// fsync; a pipe or a device that has nothing to flush is no error.
bool synchronise(int fd);

// Makes a rename in dossier durable. A folder we may not read cannot be
// synchronised; the rename is done by then, so that is no error either.
bool synchronise_dossier(const std::filesystem::path& dossier);

// The folder a file is in, "." for a bare name.
std::filesystem::path dossier_de(const std::filesystem::path& chemin);

// Follows the chain of symbolic links chemin starts, relative targets taken
// from the folder of their link; the name reached may not exist yet.
// Nothing for an empty path, a loop or a link that cannot be read, errno
// telling which.
std::optional<std::filesystem::path> resout_liens(const std::filesystem::path& chemin);
