// The Best orientation... command: every orientation of the panel over the
// document's period, under the window's weather file or clear sky, shown
// in its dialog; Apply puts the best one into the azimuth and tilt fields,
// which take it by their own rules, as if typed.

#include "app/dialogue_optimum.h"
#include "app/etat_fenetre.h"
#include "app/main_frame.h"
#include "meteo/modele_meteo.h"
#include "presentation/orientations_document.h"
#include "presentation/textes.h"
#include "presentation/textes_optimum.h"
#include "presentation/utf8.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <wx/menu.h>
#include <wx/progdlg.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

// A search that outlasts half a second shows how far it is; a quick one
// (a year of hours: a fraction of a second) shows only the busy cursor.
class Progression_tardive
{
public:
    explicit Progression_tardive(wxWindow* parent) : parent_(parent) {}

    void operator()(double fait)
    {
        if (!dialogue_ && std::chrono::steady_clock::now() - debut_ > std::chrono::milliseconds(500))
            dialogue_ = std::make_unique<wxProgressDialog>(
                wxString(traduit(L"Orientation optimale", langue_courante)),
                wxString(traduit(L"Calcul de chaque orientation...", langue_courante)), 1000, parent_,
                wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME | wxPD_REMAINING_TIME);
        if (dialogue_)
            dialogue_->Update(std::clamp(int(fait * 1000), 0, 999));
    }

private:
    wxWindow* parent_;
    const std::chrono::steady_clock::time_point debut_ = std::chrono::steady_clock::now();
    std::unique_ptr<wxProgressDialog> dialogue_;
};

} // namespace

void MainFrame::montre_optimum(wxCommandEvent& evenement)
{
    // A menu keeps its grab until its event returns: the search runs after.
    if (dynamic_cast<wxMenu*>(evenement.GetEventObject()) != nullptr)
        CallAfter(&MainFrame::produit_optimum);
    else
        produit_optimum();
}

void MainFrame::produit_optimum()
{
    if (saisie_refusee_dite())
        return;
    std::optional<Carte_orientations> carte;
    {
        wxBusyCursor sablier;
        Progression_tardive progression(this);
        carte = carte_du_document(document_courant, meteo_.get(), [&progression](double fait) { progression(fait); });
    }
    if (!carte) {
        signale(traduit(L"Aucune énergie sur la période : pas d'orientation optimale", langue_courante));
        return;
    }
    std::optional<std::wstring> fichier;
    if (meteo_ && document_courant.meteo.fichier)
        fichier = depuis_utf8(*document_courant.meteo.fichier);
    Dialogue_optimum dialogue(this, *carte, meteo_ != nullptr, texte_modele(fichier, langue_courante), langue_courante);
    if (dialogue.ShowModal() == wxID_APPLY)
        applique_orientation(carte->meilleure.azimut, carte->meilleure.pendage);
}

void MainFrame::applique_orientation(std::int32_t azimut, std::int32_t pendage)
{
    // Each text event applies its field's setting, as typing would.
    champ_azimut->SetValue(wxString(texte_champ(azimut)));
    champ_pendage->SetValue(wxString(texte_champ(pendage)));
    signale(traduit(L"Orientation optimale appliquée", langue_courante));
}
