#include "charts/previsualisation.h"

#include "charts/bilan_printout.h"
#include "settings/dictionnaire.h"

#include <wx/cmndata.h>
#include <wx/print.h>
#include <wx/utils.h>

bool ouvre_previsualisation(wxWindow* parent, const Document_PV& document, const wxPrintData& impression,
                            const Noms_rapport& noms, std::int32_t langue)
{
    wxBusyCursor sablier;
    wxPrintDialogData donnees_dialogue(impression);
    donnees_dialogue.EnablePageNumbers(true);
    auto* apercu = new wxPrintPreview(new BilanPrintout(traduit(L"Prévisualisation", langue), document, langue, noms),
                                      new BilanPrintout(traduit(L"Impression", langue), document, langue, noms),
                                      &donnees_dialogue);
    if (!apercu->IsOk()) {
        delete apercu;
        return false;
    }
    auto* cadre = new wxPreviewFrame(apercu, parent, traduit(L"Rapport", langue), wxPoint(100, 100), wxSize(600, 650),
                                     wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame");
    cadre->Centre(wxBOTH);
    cadre->Initialize();
    cadre->Show();
    return true;
}
