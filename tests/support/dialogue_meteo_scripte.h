#pragma once
// The Météo... dialog played by a test: its buttons clicked, a file named
// in its field, the dialog the command opens handed to a script, and a
// weather file the readers refuse.

#include "app/dialogue_meteo.h"

#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

// A click on one of the dialog's buttons.
inline void clique(wxWindow* bouton)
{
    wxCommandEvent clic(wxEVT_BUTTON, bouton->GetId());
    clic.SetEventObject(bouton);
    bouton->ProcessWindowEvent(clic);
}

inline void valide(Dialogue_meteo& d) { clique(d.FindWindow(wxID_OK)); }

inline void choisit_fichier(Dialogue_meteo& d, const std::filesystem::path& chemin)
{
    d.choix_fichier->SetValue(true);
    d.champ_fichier->SetValue(wxString::FromUTF8(chemin.u8string().c_str()));
}

// The PVGIS csv sample of echantillons, its row at line 20 with "abc" for
// G(h), the fourth column, written in dossier as refuse.csv.
inline std::filesystem::path fichier_refuse(const std::filesystem::path& echantillons,
                                            const std::filesystem::path& dossier)
{
    std::ifstream source(echantillons / "pvgis_tmy_45.000_8.000_2005_2023.csv", std::ios::binary);
    std::ostringstream copie;
    std::string ligne;
    for (int numero = 1; std::getline(source, ligne); ++numero)
        copie << (numero == 20 ? "20180101:0100,1.98,95.45,abc,-0.0,0.0,291.44,0.78,258.0,99800.0" : ligne) << '\n';
    const std::filesystem::path chemin = dossier / "refuse.csv";
    std::ofstream(chemin, std::ios::binary) << copie.str();
    return chemin;
}

// The dialog as the command opens it, handed to a script that plays the user.
class Dialogue_scripte : public wxExpectModalBase<Dialogue_meteo>
{
public:
    explicit Dialogue_scripte(std::function<int(Dialogue_meteo&)> script) : script_(std::move(script)) {}

protected:
    int OnInvoked(Dialogue_meteo* dialogue) const override { return script_(*dialogue); }

private:
    std::function<int(Dialogue_meteo&)> script_;
};
