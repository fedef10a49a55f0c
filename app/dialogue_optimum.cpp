/*
 * Builds the best-orientation dialog from a Carte_orientations. It shows a line naming the model,
 * then a five-column table with a heading row, the best orientation's row and the document's row.
 * Below them sits the orientation map, which takes the room gained by resizing, and then the Apply
 * and Close buttons. Apply ends the dialog with wxID_APPLY for the caller to read once it returns.
 */
#include "app/dialogue_optimum.h"

#include "charts/dessin_carte.h"
#include "presentation/textes_optimum.h"
#include "settings/dictionnaire.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// The map's size at first: two pixels a degree of azimuth, room for its texts.
const wxSize TAILLE_CARTE(820, 420);

} // namespace

Dialogue_optimum::Dialogue_optimum(wxWindow* parent, const Carte_orientations& carte, bool meteo,
                                   const std::wstring& modele, std::int32_t langue)
    : wxDialog(parent, wxID_ANY, wxString(traduit(L"Orientation optimale", langue)), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* colonne = new wxBoxSizer(wxVERTICAL);
    texte_modele = new wxStaticText(this, wxID_ANY, modele);
    colonne->Add(texte_modele, 0, wxALL, 8);

    // Both rows get the best energy as the base of their share of the best.
    const double meilleure = carte.meilleure.energie;
    const Ligne_optimum lignes[] = {entete_optimum(meteo, langue), ligne_optimum(L"Optimum", carte.meilleure, meilleure, langue),
                                    ligne_optimum(L"Document", carte.document, meilleure, langue)};
    // Five columns, 4 pixels between rows and 16 between columns; cells fill row by row in the
    // order of lignes, heading first.
    auto* table = new wxFlexGridSizer(5, 4, 16);
    for (std::size_t i = 0; i < std::size(lignes); ++i) {
        const Ligne_optimum& l = lignes[i];
        // Pointers into the row, in the heading's column order: name, azimuth, tilt, energy,
        // share.
        const std::wstring* textes[] = {&l.nom, &l.azimut, &l.pendage, &l.energie, &l.part};
        for (std::size_t j = 0; j < 5; ++j) {
            // Each label is kept in cellules by row and column, three rows as the array holds.
            cellules[i][j] = new wxStaticText(this, wxID_ANY, *textes[j]);
            // Numbers under their heading's right end.
            table->Add(cellules[i][j], 0, j == 0 ? wxALIGN_LEFT : wxALIGN_RIGHT);
        }
    }
    colonne->Add(table, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);

    carte_affichee = new Tcarte_orientations(this, carte, langue, TAILLE_CARTE);
    // Proportion 1 gives the map alone any height the window gains.
    colonne->Add(carte_affichee, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* boutons = new wxStdDialogButtonSizer;
    bouton_appliquer = new wxButton(this, wxID_APPLY, wxString(traduit(L"Appliquer", langue)));
    boutons->AddButton(bouton_appliquer);
    boutons->AddButton(new wxButton(this, wxID_CANCEL, wxString(traduit(L"Fermer", langue))));
    boutons->Realize();
    colonne->Add(boutons, 0, wxEXPAND | wxALL, 8);
    // Fits the dialog to its content and makes that its minimum size, so resizing never shrinks
    // the table or the map below it.
    SetSizerAndFit(colonne);
    bouton_appliquer->SetDefault();
    Bind(wxEVT_BUTTON, &Dialogue_optimum::applique, this, wxID_APPLY);
    Centre();
}

// The map's own carte is returned, since the dialog keeps no copy of the argument it was built
// from.
const Carte_orientations& Dialogue_optimum::carte() const { return carte_affichee->carte(); }

void Dialogue_optimum::applique(wxCommandEvent&)
{
    // Also when the dialog is not shown modally, as the tests drive it.
    SetReturnCode(wxID_APPLY);
    EndDialog(wxID_APPLY);
}
