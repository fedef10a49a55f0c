/*
 * Opens the toolkit's print preview of a report in a frame that floats over the parent window.
 * Each public overload builds two BilanPrintout objects from the same document: the preview draws
 * the first and printing from the preview uses the second. Both are titled in the report's
 * language and handed to ouvre_apercu. A busy cursor is held for the whole call.
 */
#include "charts/previsualisation.h"

#include "charts/bilan_printout.h"
#include "settings/dictionnaire.h"

#include <wx/cmndata.h>
#include <wx/print.h>
#include <wx/utils.h>

namespace {

// The preview of two printouts of one report, the first shown, the second
// printed; titre: the frame's.
bool ouvre_apercu(wxWindow* parent, const wxPrintData& impression, BilanPrintout* apercu_pages,
                  BilanPrintout* impression_pages, const wxString& titre)
{
    // The dialog data is copied from the print settings, with page numbers enabled so that the
    // print dialog opened from the preview offers a page range.
    wxPrintDialogData donnees_dialogue(impression);
    donnees_dialogue.EnablePageNumbers(true);
    auto* apercu = new wxPrintPreview(apercu_pages, impression_pages, &donnees_dialogue);
    // On failure the preview is deleted here and no frame is made, so the caller only sees false.
    if (!apercu->IsOk()) {
        delete apercu;
        return false;
    }
    auto* cadre = new wxPreviewFrame(apercu, parent, titre, wxPoint(100, 100), wxSize(600, 650),
                                     wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame");
    cadre->Centre(wxBOTH);
    // Initialize lays out the frame's control bar and canvas, so it must come before Show.
    cadre->Initialize();
    cadre->Show();
    return true;
}

} // namespace

bool ouvre_previsualisation(wxWindow* parent, const Document_PV& document, const wxPrintData& impression,
                            const Noms_rapport& noms, std::int32_t langue)
{
    wxBusyCursor sablier;
    return ouvre_apercu(parent, impression, new BilanPrintout(traduit(L"Prévisualisation", langue), document, langue, noms),
                        new BilanPrintout(traduit(L"Impression", langue), document, langue, noms),
                        traduit(L"Rapport", langue));
}

bool ouvre_previsualisation(wxWindow* parent, const Document_PV& document, const wxPrintData& impression,
                            const Rapport_meteo& meteo)
{
    wxBusyCursor sablier;
    // The frame's titles take the weather report's own language rather than a separate argument.
    const std::int32_t langue = meteo.langue;
    return ouvre_apercu(parent, impression,
                        new BilanPrintout(traduit(L"Prévisualisation", langue), document, meteo),
                        new BilanPrintout(traduit(L"Impression", langue), document, meteo),
                        traduit(L"Rapport", langue));
}
