// The Weather... command: the dialog opened on the document's weather
// settings; on OK the document holds the new ones and the window the file
// read with them, its Sun worked out for the period. The model the window
// holds is set here alone, for the command and for an opened document.

#include "app/chemin_systeme.h"
#include "app/dialogue_meteo.h"
#include "app/etat_fenetre.h"
#include "app/main_frame.h"
#include "meteo/modele_meteo.h"
#include "meteo/refus_meteo.h"
#include "presentation/utf8.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"
#include "settings/meteo_document.h"
#include "settings/site_pris.h"

#include <wx/utils.h>

namespace {

// The Sun of the years the period covers on the file's clock, worked out
// now so that Rapport only reads it: the document's start as its own
// legal time shows it, read on the file's clock.
void prepare_soleil(const Modele_meteo& modele, const Document_PV& d)
{
    const Date_PV debut = debut_sur_horloge_du_fichier(d, modele);
    const Date_PV derniere_minute = debut + d.duree - Date_duree_PV(1, 0, 0, 0, 0);
    modele.heure(debut);
    modele.heure(derniere_minute);
}

} // namespace

void MainFrame::choisit_meteo(wxCommandEvent&)
{
    Dialogue_meteo dialogue(this, document_courant.meteo, chemin_systeme(wxString(dossier_documents)),
                            langue_courante);
    if (dialogue.ShowModal() != wxID_OK)
        return;
    document_courant.meteo = dialogue.reglages();
    const bool site_pris =
        dialogue.prend_site() && !prend_site_du_fichier(document_courant, dialogue.modele()->site()).aucun();
    prend_meteo(dialogue.modele());
    std::wstring message =
        traduit(site_pris ? L"Météo modifiée ; site du fichier pris dans le document" : L"Météo modifiée",
                langue_courante);
    if (meteo_ && meteo_->fichier().decalage_suppose)
        message = message_decalage_suppose(depuis_utf8(*document_courant.meteo.fichier), langue_courante);
    signale(message);
}

void MainFrame::prend_meteo(std::shared_ptr<const Modele_meteo> modele)
{
    meteo_ = std::move(modele);
    refus_meteo_ = {};
    if (meteo_) {
        wxBusyCursor sablier;
        prepare_soleil(*meteo_, document_courant);
    }
}
