#pragma once
// The paths the options name. None may be empty. The weather file's is held
// absolute, and as text (UTF-8) since documents and JSON hold it so; the
// document --save writes keeps that file as the window keeps it.

#include "cli/arguments.h"
#include "cli/reglages.h"
#include "settings/document_pv.h"

#include <optional>
#include <string>

// The first path option given empty: status 2, "--meteo: chemin vide".
std::optional<Refus> refus_chemin_vide(const Arguments& arguments);

// The weather file --meteo names, absolute and without "." or "..";
// refused (status 2) when that path is not UTF-8 (the working folder's
// name counts) or the working folder cannot be known.
struct Meteo_absolue
{
    std::string chemin;
    std::optional<Refus> refus;
};
Meteo_absolue meteo_absolue(const std::string& meteo);

// The document --save writes: document_calc with its weather file kept from
// the saved document's folder by the window's rule (chemin_meteo_garde);
// refused (status 2) when the path kept so is not UTF-8, which a document
// cannot hold.
struct Document_a_enregistrer
{
    Document_PV document;
    std::optional<Refus> refus;
};
Document_a_enregistrer document_a_enregistrer(const Arguments& arguments);
