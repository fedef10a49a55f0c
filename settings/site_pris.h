#pragma once
// The weather file's site put into the document, so that the fields, the
// summary and the report show the site the computation takes.

#include "core/site.h"
#include "settings/meteo_document.h"

class Document_PV;

// When the document's site differs from the file's (ecarts_site), the
// file's latitude and longitude in whole degrees and its clock in whole
// hours (a clock of half or quarter hours to the nearest, halves away from
// 0: UTC+5:30 gives 6), each applied as its field applies it: the offset
// moves the stored start, so that the start keeps its legal time. A value
// its field refuses (a clock of 13 or 14 hours) is left as it was. fichier
// is the program's site of the file (longitude positive West). Gives the
// items changed.
Ecarts_site prend_site_du_fichier(Document_PV& document, const Site_PV& fichier);
