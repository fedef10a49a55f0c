// The print command: the report opens in the toolkit's preview, from which
// it can be printed.

#include "app/main_frame.h"
#include "charts/bilan_printout.h"
#include "charts/previsualisation.h"
#include "settings/dictionnaire.h"

#include <wx/cmndata.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/utils.h>

#include <optional>

std::function<void()> signale_previsualisation_impossible = [] {
    wxMessageBox("There was a problem previewing.\nPerhaps your current printer is not set correctly?", "Previewing",
                 wxOK);
};

void MainFrame::previsualise_rapport(wxCommandEvent&)
{
    // A4 stays the selected paper; this size is only what the record holds.
    donnees_impression->SetPaperSize(wxSize(200, 500));
    wxPrintDialogData donnees_dialogue(*donnees_impression);
    donnees_dialogue.EnablePageNumbers(true);

    // The preview counts its pages from every sample of the period, then
    // draws the first one: seconds for 99 years hourly. No busy cursor over
    // the message box.
    std::optional<wxBusyCursor> sablier(std::in_place);
    auto* apercu = new wxPrintPreview(new BilanPrintout(traduit(L"Prévisualisation")),
                                      new BilanPrintout(traduit(L"Impression")), &donnees_dialogue);
    if (!apercu->IsOk()) {
        delete apercu;
        sablier.reset();
        signale_previsualisation_impossible();
        return;
    }
    auto* cadre = new wxPreviewFrame(apercu, this, traduit(L"Rapport"), wxPoint(100, 100), wxSize(600, 650),
                                     wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame");
    cadre->Centre(wxBOTH);
    cadre->Initialize();
    cadre->Show();
}
