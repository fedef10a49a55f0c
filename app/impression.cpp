// The print command: the report of the current settings in the toolkit's
// preview, its pages captioned with the document's name and kind of cells.

#include "app/etat_fenetre.h"
#include "app/main_frame.h"
#include "charts/previsualisation.h"
#include "presentation/rapport_meteo.h"
#include "settings/document_pv.h"
#include "settings/dictionnaire.h"

#include <wx/cmndata.h>
#include <wx/msgdlg.h>

void MainFrame::previsualise_rapport(wxCommandEvent&)
{
    // A4 stays the selected paper; this size is only what the record holds.
    donnees_impression->SetPaperSize(wxSize(200, 500));
    const Document_PV& document = document_courant;
    const auto nature = natures.find(document.panneau.nature);
    const Noms_rapport noms{nom_fichier, nature == natures.end() ? std::wstring() : nature->second};
    // Under a weather file, its hours and energies, in the window's language.
    const bool ouvert = meteo() ? ouvre_previsualisation(this, document, *donnees_impression,
                                                         prepare_rapport_meteo(document, noms, *meteo(), langue_courante))
                                : ouvre_previsualisation(this, document, *donnees_impression, noms, langue_courante);
    if (!ouvert)
        wxMessageBox("There was a problem previewing.\nPerhaps your current printer is not set correctly?",
                     "Previewing", wxOK);
}
