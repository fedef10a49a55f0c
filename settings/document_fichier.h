#pragma once
// Opening and saving documents: document_courant from and to a file
// holding its 160-byte image. No window here; the window's commands add
// the dialogs, the kind list and the repaint.

#include "settings/document_image.h"
#include "settings/document_pv.h"

#include <filesystem>
#include <string>

struct Resultat_chargement
{
    bool accepte;
    std::wstring message; // already in the current language
};

// Reads at most 160 bytes. A file that cannot be opened (a directory
// included) gives "Fichier absent"; a record that fails est_valide gives
// "Mauvais format de fichier ou données corrompues"; in both cases
// document_courant and the class-wide values are left alone. An accepted
// record replaces document_courant and its site values become the
// class-wide ones; the message is then nom_fichier.
Resultat_chargement charge_document(const std::filesystem::path& chemin,
                                    const std::wstring& nom_fichier);

// Takes the class-wide site values into document_courant, then writes its
// image to a temporary file beside chemin and renames it over chemin, so
// that a failure leaves the previous file whole. False when the file could
// not be written; no temporary file is left behind.
bool enregistre_document(const std::filesystem::path& chemin);
