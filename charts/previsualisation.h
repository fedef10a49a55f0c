#pragma once
// The report in the toolkit's preview, from which it can be printed.

#include "presentation/pages_rapport.h"
#include "presentation/rapport_meteo.h"
#include "settings/document_pv.h"

class wxPrintData;
class wxWindow;

// Opens a preview of the report of document, over parent, under a busy
// cursor until its first page is drawn (the pages are counted from every
// sample of the period: seconds for 99 years hourly). False when the toolkit
// cannot make a preview; nothing is shown then. noms: what the pages'
// caption calls the document and its kind of cells; every text in langue
// (0 French, 1 English).
bool ouvre_previsualisation(wxWindow* parent, const Document_PV& document, const wxPrintData& impression,
                            const Noms_rapport& noms, std::int32_t langue);

// The same for the report under a weather file, its hours, energies and
// caption computed already; the frame's titles in the report's language.
bool ouvre_previsualisation(wxWindow* parent, const Document_PV& document, const wxPrintData& impression,
                            const Rapport_meteo& meteo);
