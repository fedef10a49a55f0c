#pragma once
// What the chart commands left on screen since the document last changed:
// their tables as the results area shows them, the last one's samples for
// the export and its curves for the chart, and what they were computed
// from, so that the window tells whether they are still the document's.

#include "presentation/releve.h"
#include "presentation/tables_graphiques.h"
#include "settings/document_image.h"
#include "settings/reglages_meteo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Modele_meteo;

// One table appended to the results area.
struct Table_affichee
{
    Nature_releve nature;
    std::size_t entete; // its opening lines, kept whatever the cut
    std::wstring texte; // as appended: cut to what the area holds
};

struct Resultats_affiches
{
    // The document's settings, site values included, and the weather they
    // were computed under: its settings and the file as read then (a file
    // read again may hold other hours).
    std::array<unsigned char, TAILLE_DOCUMENT> reglages{};
    Reglages_meteo meteo;
    std::shared_ptr<const Modele_meteo> modele;
    std::int32_t langue = 0; // of the tables' texts
    std::vector<Table_affichee> tables;
    Releve releve; // the last table's samples
    // The last table's curves when it is a production, its text dropped.
    std::optional<Table_production> production;
};
