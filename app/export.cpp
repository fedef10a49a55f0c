// The Exporter... command: the last table of Rapport or Positions shown
// written as CSV where the user chooses, with the care of a document save.

#include "app/identifiants.h"
#include "app/chemin_systeme.h"
#include "app/etat_fenetre.h"
#include "app/main_frame.h"
#include "presentation/csv.h"
#include "presentation/utf8.h"
#include "settings/dictionnaire.h"
#include "settings/document_fichier.h"
#include "settings/fichier_systeme.h"

#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include <filesystem>

void MainFrame::exporte_table(wxCommandEvent&)
{
    if (saisie_refusee_dite())
        return;
    // The entry may be greyed only since the last update pass.
    const Releve* table = table_exportable();
    if (table == nullptr)
        return;
    const wxString filtre =
        wxString(traduit(L"Fichiers", langue_courante)) + "(*.csv)|*.csv|" + wxString(traduit(L"Tous fichiers", langue_courante)) + "(*.*)|*.*";
    wxFileDialog dialogue(this, wxString(traduit(L"Exporter...", langue_courante)), wxString(dossier_documents), "simpv.csv", filtre,
                          wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    dialogue.Centre();
    if (dialogue.ShowModal() != wxID_OK)
        return;
    // 99 years hourly make some 50 MB.
    wxBusyCursor sablier;
    const std::string texte = texte_csv(*table, langue_courante);
    // The whole path the user chose.
    // The program's message and the file, then the system's reason in the same language.
    if (const Ecriture_fichier e = enregistre_fichier(chemin_systeme(dialogue.GetPath()), texte); !e)
        ajoute_message(traduit(L"Impossible d'exporter le fichier", langue_courante) + L" " + dialogue.GetPath().ToStdWstring()
                       + traduit(L" : ", langue_courante) + depuis_utf8(raison_systeme(e.erreur, langue_courante)));
    Refresh();
}
