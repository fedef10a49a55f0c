#pragma once
// A document's weather as the window and simpv-calc use it: the options of
// the chain from its settings, where its file is kept and read, the file
// read without throwing, and how the document's site stands against the
// file's. Plain functions, no window.

#include "core/date_pv.h"
#include "core/site.h"
#include "meteo/chaine.h"
#include "meteo/modele_meteo.h"
#include "settings/reglages_meteo.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class Document_PV;

// The chain's options from the document's weather settings: an absent
// setting takes the chain's default.
Options_meteo options_meteo(const Reglages_meteo& reglages);

// The weather file as a document keeps it (UTF-8, '/' separators): relative
// to the document's folder when the file lies in that folder or below, so
// that the two move together; absolute otherwise, or when the document has
// no path yet (never saved). fichier is absolute. The comparison is lexical
// ("." and ".." resolved, symbolic links not followed): a file reached
// through a link to the document's folder is kept absolute, which still
// finds it. Never throws: when the working folder a relative path needs is
// gone, the file is kept as it is given.
std::string chemin_meteo_garde(const std::filesystem::path& fichier, const std::filesystem::path& document);

// The file a kept path names: a relative one from the document's folder
// (left as it is when that folder cannot be known). Never throws.
std::filesystem::path chemin_meteo_lu(const std::string& garde, const std::filesystem::path& document);

// A document's weather once read: a model, or the message that says why
// there is none although the document names a file; neither when it names
// none (the clear sky).
struct Meteo_document
{
    std::shared_ptr<const Modele_meteo> modele;
    std::optional<std::wstring> refus;
    // The same in French and in English, for a window that changes
    // language, from the one reading.
    std::array<std::wstring, 2> refus_par_langue;
    // The name the messages give the file: the path as the document keeps it.
    std::wstring nom;
};

// Reads the file the settings name (relative to the document's folder if
// so kept) with the settings' options; never throws. A file that is not
// there: "Fichier météo absent : <name>"; a file refused: the reader's
// message, which says where. langue: 0 French, 1 English.
Meteo_document lit_meteo_document(const Reglages_meteo& reglages, const std::filesystem::path& document,
                                  std::int32_t langue);

// Which of the document's latitude, longitude (the shorter way round) and
// time offset stand more than a degree or an hour from the file's: the
// computation takes the file's site, which the user should then be told.
struct Ecarts_site
{
    bool latitude = false;
    bool longitude = false;
    bool decalage = false;

    bool aucun() const { return !latitude && !longitude && !decalage; }
};
Ecarts_site ecarts_site(const Document_PV& document, const Site_PV& fichier);

// Whether the document's site (latitude, longitude, time offset) is still
// a first start's, which nobody chose: that it differs from a file's site
// tells the user nothing.
bool site_de_premier_lancement(const Document_PV& document);

// The step of a table under a weather file, which holds one value an hour:
// an increment of 0 (a first start's) takes the file's hour, and minutes
// that make whole hours are counted in hours. Nothing for an increment that
// is not a whole number of hours (minutes a document may hold), which
// INCREMENT_METEO_REFUSE says why (through traduit).
std::optional<Date_duree_PV> increment_meteo(const Date_duree_PV& increment);
extern const wchar_t* const INCREMENT_METEO_REFUSE;
// The window's step under a weather file: increment_meteo's, and the file's
// hour for minutes that make no whole hours, which only a document can hold
// and which the window has no field to show or correct.
Date_duree_PV increment_fenetre_meteo(const Date_duree_PV& increment);

// The start of the period on the file's clock: the document's start as its
// own site's legal time shows it, the same date and hour read on the file's
// clock.
Date_PV debut_sur_horloge_du_fichier(const Document_PV& document, const Modele_meteo& modele);
