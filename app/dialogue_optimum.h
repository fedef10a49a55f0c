#pragma once
// The Best orientation... dialog: the best azimuth and tilt and their
// energy beside the document's, the document's as a share of the best,
// and the map of every orientation. Apply closes it with wxID_APPLY: the
// window then puts the best orientation into its fields.

#include "presentation/carte_orientations.h"

#include <wx/dialog.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class Tcarte_orientations;
class wxButton;
class wxStaticText;

class Dialogue_optimum : public wxDialog
{
public:
    // meteo: the energies are a weather file's AC energies; modele says
    // what they come from. langue 0 French, 1 English.
    Dialogue_optimum(wxWindow* parent, const Carte_orientations& carte, bool meteo, const std::wstring& modele,
                     std::int32_t langue);

    const Carte_orientations& carte() const;

    wxStaticText* texte_modele = nullptr;
    // The heading row, the best orientation's and the document's: name,
    // azimuth, tilt, energy, share of the best.
    std::array<std::array<wxStaticText*, 5>, 3> cellules{};
    Tcarte_orientations* carte_affichee = nullptr;
    wxButton* bouton_appliquer = nullptr;

    void applique(wxCommandEvent& evenement);
};
