// The document commands of the window: open, save, save as, and the
// default document opened (or created) at start.

#include "app/chemin_document.h"
#include "app/chemin_systeme.h"
#include "app/main_frame.h"
#include "settings/dictionnaire.h"
#include "settings/document_fichier.h"

#include <wx/combobox.h>
#include <wx/filedlg.h>

namespace {

wxString filtre_documents()
{
    return wxString(traduit(L"Fichiers")) + "(*.hdyn)|*.hdyn|" + wxString(traduit(L"Tous fichiers")) + "(*.*)|*.*";
}

} // namespace

std::wstring MainFrame::chemin_document() const { return joint_chemin({dossier_documents, nom_fichier}); }

void MainFrame::choisit_chemin(const wxString& chemin)
{
    // The whole path: GTK's directory is the folder being browsed, which
    // need not be the chosen file's (a typed full path, a recent file).
    Chemin_document choisi = decoupe_chemin(chemin.ToStdWstring());
    dossier_documents = std::move(choisi.dossier);
    nom_fichier = std::move(choisi.nom);
}

void MainFrame::selectionne_nature()
{
    const std::int32_t nature = document_courant.panneau.nature;
    // A document may hold a kind outside the list: then none is selected.
    const bool connue = nature >= 0 && unsigned(nature) < choix_nature->GetCount();
    choix_nature->SetSelection(connue ? nature : wxNOT_FOUND);
    // GTK keeps the last item's text in the box when nothing is selected.
    if (!connue)
        choix_nature->ChangeValue(wxString());
}

bool MainFrame::charge_document(const std::wstring& chemin)
{
    const Resultat_chargement r = ::charge_document(chemin_systeme(chemin), nom_fichier);
    if (r.accepte)
        selectionne_nature();
    signale(r.message);
    return r.accepte;
}

void MainFrame::commande_enregistrer(wxCommandEvent&) { enregistre_document(); }

void MainFrame::enregistre_document()
{
    if (!::enregistre_document(chemin_systeme(chemin_document())))
        signale(traduit(L"Impossible d'enregistrer le fichier"));
    Refresh();
}

void MainFrame::ouvre_document(wxCommandEvent&)
{
    wxFileDialog dialogue(this, wxString(traduit(L"Ouvrir")), wxString(dossier_documents), wxString(),
                          filtre_documents(), wxFD_OPEN);
    dialogue.Centre();
    if (dialogue.ShowModal() != wxID_OK)
        return;
    // The names change before the file is read, and stay changed if it is refused.
    choisit_chemin(dialogue.GetPath());
    charge_document(chemin_document());
}

void MainFrame::enregistre_document_sous(wxCommandEvent&)
{
    wxFileDialog dialogue(this, wxString(traduit(L"Enregistrer sous...")), wxString(dossier_documents),
                          wxString(traduit(L"Sans titre")) + ".hdyn", filtre_documents(),
                          wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    dialogue.Centre();
    if (dialogue.ShowModal() == wxID_OK) {
        choisit_chemin(dialogue.GetPath());
        enregistre_document();
    }
    Refresh();
}

void MainFrame::charge_document_par_defaut()
{
    if (charge_document(chemin_document()))
        return;
    // Missing or refused: the settings in memory, from year 14, become the default document.
    prepare_premier_lancement(document_courant);
    enregistre_document();
    charge_document(chemin_document());
}
