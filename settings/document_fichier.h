#pragma once
// Opening and saving documents: a document from and to a file holding its
// 160-byte image and its extension, and the careful save of
// any bytes it is written with. No window here; the window's commands add the dialogs, the
// kind list and the repaint.

#include "settings/document_image.h"
#include "settings/document_pv.h"
#include "settings/fichier_systeme.h"

#include <filesystem>
#include <string>
#include <string_view>

struct Resultat_chargement
{
    bool accepte;
    std::wstring message; // already in the language asked
};

// Reads the 160-byte image and the extension after it, if any, and skips
// the padding that may end the file (document_bourrage.h). Anything
// but a regular file (a missing one, a folder, a pipe, a device; links are
// followed) gives "Fichier absent", without waiting for a writer; a file
// shorter than 160 bytes, a record that fails est_valide or an extension
// refused by lit_extension gives "Mauvais format de fichier ou données
// corrompues", followed by ": " and the message of the first value refused
// when a field has one ("...: Latitude non valide") or the extension's
// refusal, in langue (0 French, 1 English); in all these cases document is
// left alone. An accepted record replaces document; the message is then
// nom_fichier.
Resultat_chargement charge_document(const std::filesystem::path& chemin, const std::wstring& nom_fichier,
                                    Document_PV& document, std::int32_t langue);

// How a write ended: erreur is 0 when the file holds the new bytes, else
// the errno of the step that failed (never 0 then).
struct Ecriture_fichier
{
    int erreur = 0;
    explicit operator bool() const { return erreur == 0; }
};

// Writes octets to the file chemin names, through any chain of links. A
// temporary file beside it is renamed over it, so that a failure leaves the
// previous file whole, with the old owner and mode. Where a rename would not
// keep the file what it was (other hard links, a device, a pipe, an owner we
// cannot give the new file) or the folder refuses it, the file is written in
// place: over its old bytes, then cut to the new length, the old bytes put
// back on a failure, so that it is never left emptied or cut short. An
// existing file that cannot be opened for writing is refused, and so is a
// pipe nobody reads. Fails when the file could not be written, with the
// errno of the step that failed; no temporary file is left behind, and
// those a killed save left beside the file are removed, never those of a
// save still running (fichier_provisoire.h). Documents and exported tables
// alike.
Ecriture_fichier enregistre_fichier(const std::filesystem::path& chemin, std::string_view octets);

// Writes the document's bytes (octets_document) to chemin as
// enregistre_fichier does. In place, the bytes are padded to the old
// file's length (document_bourrage.h) and written in one go before the
// cut: a save stopped after any step leaves the old document or the new
// one. coupe is that cut, which a test makes fail.
Ecriture_fichier enregistre_document(const std::filesystem::path& chemin, const Document_PV& document,
                                     Coupe coupe = coupe_fichier);

// Past the file-size limit (ulimit -f) a write raises SIGXFSZ, which kills
// the program by default; ignored, the write fails with EFBIG and the save
// reports it. Called once at start-up.
void ignore_signal_taille_fichier();
