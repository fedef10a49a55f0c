// The document commands of the window: open, save, save as, and the
// default document opened (or created) at start.

#include "app/chemin_document.h"
#include "app/chemin_systeme.h"
#include "app/etat_fenetre.h"
#include "app/main_frame.h"
#include "presentation/utf8.h"
#include "settings/dictionnaire.h"
#include "settings/document_fichier.h"
#include "settings/fichier_systeme.h"
#include "settings/meteo_document.h"

#include <wx/combobox.h>
#include <wx/datetime.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <filesystem>
#include <optional>

namespace {

wxString filtre_documents()
{
    return wxString(traduit(L"Fichiers", langue_courante)) + "(*.hdyn)|*.hdyn|" + wxString(traduit(L"Tous fichiers", langue_courante)) + "(*.*)|*.*";
}

// Whether the file at chemin would be opened, asked of the reader itself
// and leaving the settings as they are.
bool est_un_document(const std::filesystem::path& chemin)
{
    const Document_PV document = document_courant;
    const bool lu = ::charge_document(chemin, std::wstring(), document_courant, langue_courante).accepte;
    document_courant = document;
    return lu;
}

// The name a refused start-up document is kept under, beside it: the local
// time of the renaming, then a number when that name is taken.
std::filesystem::path nom_du_refuse(const std::filesystem::path& chemin)
{
    const std::wstring base = chemin.filename().wstring() + L".refuse-" +
                              wxDateTime::Now().Format(L"%Y%m%d-%H%M%S").ToStdWstring();
    std::filesystem::path nom = chemin.parent_path() / base;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(nom)); ++n)
        nom = chemin.parent_path() / (base + L"-" + std::to_wstring(n));
    return nom;
}

// The document as written at chemin: its weather file kept relative to
// that document's folder when it lies there or below, so that the two can
// be moved together.
Document_PV document_a_ecrire(const std::filesystem::path& chemin)
{
    Document_PV document = document_courant;
    if (const std::optional<std::string>& fichier = document.meteo.fichier)
        document.meteo.fichier = chemin_meteo_garde(std::filesystem::u8path(*fichier), chemin);
    return document;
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
    const Resultat_chargement r = ::charge_document(chemin_systeme(chemin), nom_fichier, document_courant, langue_courante);
    if (r.accepte) {
        selectionne_nature();
        lit_meteo_du_document();
    }
    signale(r.message);
    return r.accepte;
}

void MainFrame::lit_meteo_du_document()
{
    const std::filesystem::path chemin = chemin_systeme(chemin_document());
    const Meteo_document lu = lit_meteo_document(document_courant.meteo, chemin, langue_courante);
    // A file missing or refused leaves the clear sky on screen; the document
    // keeps its path and options, so that saving again loses nothing.
    prend_meteo(lu.modele);
    // Said in either language after a switch.
    refus_meteo_ = lu.refus_par_langue;
    if (const std::optional<std::string>& garde = document_courant.meteo.fichier)
        document_courant.meteo.fichier = chemin_meteo_lu(*garde, chemin).u8string();
}

bool MainFrame::remplacement_accepte()
{
    const std::filesystem::path chemin = chemin_systeme(chemin_document());
    std::error_code erreur;
    if (!std::filesystem::exists(chemin, erreur) || est_un_document(chemin))
        return true;
    // A refused Open leaves its file current: a CSV, a picture, another's data.
    const wxString texte = wxString(nom_fichier) + "\n" +
                           traduit(L"Ce fichier n'est pas un document lisible. Le remplacer par les réglages ?", langue_courante);
    wxMessageDialog question(this, texte, wxString(traduit(L"Enregistrer", langue_courante)), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    return question.ShowModal() == wxID_YES;
}

void MainFrame::commande_enregistrer(wxCommandEvent&)
{
    if (!saisie_refusee_dite() && remplacement_accepte())
        enregistre_document();
}

void MainFrame::enregistre_document()
{
    // The program's message, then the system's reason in the same language.
    const std::filesystem::path chemin = chemin_systeme(chemin_document());
    if (const Ecriture_fichier e = ::enregistre_document(chemin, document_a_ecrire(chemin)); !e)
        ajoute_message(traduit(L"Impossible d'enregistrer le fichier", langue_courante) + traduit(L" : ", langue_courante)
                       + depuis_utf8(raison_systeme(e.erreur, langue_courante)));
    else
        // In place of what changed since: the document now holds it. The
        // path on a line of its own, so that the first follows the language.
        signale(traduit(L"Document enregistré", langue_courante) + L"\n" + chemin_document());
    Refresh();
}

void MainFrame::ouvre_document(wxCommandEvent&)
{
    wxFileDialog dialogue(this, wxString(traduit(L"Ouvrir", langue_courante)), wxString(dossier_documents), wxString(),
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
    if (saisie_refusee_dite())
        return;
    wxFileDialog dialogue(this, wxString(traduit(L"Enregistrer sous...", langue_courante)), wxString(dossier_documents),
                          wxString(traduit(L"Sans titre", langue_courante)) + ".hdyn", filtre_documents(),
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
    const std::wstring refus = message_courant;
    const std::filesystem::path chemin = chemin_systeme(chemin_document());
    std::error_code erreur;
    std::optional<std::filesystem::path> garde;
    if (std::filesystem::is_regular_file(chemin, erreur)) {
        // Refused: kept aside under a name that says so, never written over.
        garde = nom_du_refuse(chemin);
        std::filesystem::rename(chemin, *garde, erreur);
        if (erreur) {
            // Left where it is: the settings in memory, unsaved.
            prepare_premier_lancement(document_courant);
            signale(refus);
            return;
        }
    }
    // Missing or put aside: the settings in memory, from year 14, become the default document.
    prepare_premier_lancement(document_courant);
    enregistre_document();
    charge_document(chemin_document());
    if (garde)
        signale(refus + L"\n" + traduit(L"Document refusé gardé sous ", langue_courante) + garde->filename().wstring());
}
