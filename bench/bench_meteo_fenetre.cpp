// Météo... with the PVGIS csv sample, from OK in the dialog to the summary
// shown in the window: the file read, the Sun of the twelve months laid on
// the file's clock, the site checked, the summary rewritten. Goal: 100 ms.

#include "fenetre_de_mesure.h"

#include "app/dialogue_meteo.h"

#include <benchmark/benchmark.h>

#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <string>

namespace {

// The user of the dialog: the file named, then OK.
class Choix_du_fichier : public wxExpectModalBase<Dialogue_meteo>
{
public:
    explicit Choix_du_fichier(std::string chemin) : chemin_(std::move(chemin)) {}

protected:
    int OnInvoked(Dialogue_meteo* dialogue) const override
    {
        dialogue->choix_fichier->SetValue(true);
        dialogue->champ_fichier->SetValue(wxString::FromUTF8(chemin_.c_str()));
        wxCommandEvent clic(wxEVT_BUTTON, wxID_OK);
        clic.SetEventObject(dialogue->FindWindow(wxID_OK));
        dialogue->ProcessWindowEvent(clic);
        return dialogue->GetReturnCode();
    }

private:
    std::string chemin_;
};

void BM_choix_meteo_jusqu_au_resume_affiche(benchmark::State& state)
{
    Fenetre_de_mesure mesure;
    const std::string chemin = std::string(SIMPV_ECHANTILLONS_METEO) + "/pvgis_tmy_45.000_8.000_2005_2023.csv";
    for (auto _ : state) {
        wxCommandEvent commande(wxEVT_MENU, ID_METEO);
        commande.SetEventObject(mesure.fenetre);
        wxTEST_DIALOG(mesure.fenetre->ProcessWindowEvent(commande), Choix_du_fichier(chemin));
        // The paint that follows the command.
        mesure.fenetre->met_a_jour();
        if (!mesure.fenetre->zone_resultats->GetValue().Contains("PVGIS TMY (csv)")) {
            state.SkipWithError("no weather lines in the summary");
            break;
        }
    }
}
BENCHMARK(BM_choix_meteo_jusqu_au_resume_affiche)->Unit(benchmark::kMillisecond);

} // namespace
