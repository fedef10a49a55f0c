#pragma once
// Everything the user chooses for one simulation: the site, the panel and
// the measurement period, in one record.

#include "core/date_pv.h"
#include "core/panneau_pv.h"
#include "settings/reglages_meteo.h"

#include <cstdint>
#include <optional>
#include <string>

class Document_PV
{
public:
    // The site beside the panel's latitude (site() gathers them).
    std::int32_t decalage = 0;  // legal time minus GMT, hours, summer time aside
    std::int32_t longitude = 0; // degrees, positive toward the West
    bool heure_ete = false;
    Date_PV debut;           // a GMT instant
    Date_duree_PV duree;     // every unit 0
    Date_duree_PV increment; // every unit 0
    Panneau_PV panneau;
    // Beyond the 160-byte image: kept in the document's extension.
    Reglages_meteo meteo;

    // Members are copied one by one, flags included; each date member keeps
    // its own class, so duree and increment stay durations.
    Document_PV() = default;
    Document_PV(const Document_PV&) = default;
    Document_PV& operator=(const Document_PV&) = default;

    // The check a record read from a file must pass: every value a field
    // shows passes that field's rules (the start in legal time, as shown),
    // the start is a date of the calendar in GMT, and each duration holds
    // one unit. The kind of cells is not checked: the window shows an
    // unknown kind as none.
    bool est_valide() const { return !premier_refus(0); }
    // Nothing when the record passes; otherwise the message of the first
    // value refused, in the order of the image: its field's own, in the
    // language given (0 French, 1 English), or an empty text for a value no
    // field shows (the minutes, a second unit in a duration).
    std::optional<std::wstring> premier_refus(std::int32_t langue) const;
    // The site these settings describe, as the models take it.
    Site_PV site() const;
};

// What a first run starts from when there is no default document to read:
// the record's start moved to year 14, through the year field's own rule.
void prepare_premier_lancement(Document_PV& document);
