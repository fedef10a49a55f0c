/*
 * Lets the user choose clear sky or a weather file and set the calculation chain's options,
 * starting from the settings held. On OK all texts go to lit_textes_meteo; a refusal colours the
 * named field, writes the reason and keeps the dialog open. When the accepted settings name a
 * file, it is read into a model before anything is kept, so reglages_ and modele_ change together
 * or not at all. After a refusal, editing that field rechecks it alone and clears the mark once it
 * reads.
 */
#include "app/dialogue_meteo.h"

#include "app/apparence.h"
#include "app/chemin_systeme.h"
#include "meteo/lecture_meteo.h"
#include "meteo/modele_meteo.h"
#include "presentation/options_meteo.h"
#include "presentation/utf8.h"
#include "settings/declarations_meteo.h"
#include "settings/dictionnaire.h"
#include "settings/meteo_document.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace fs = std::filesystem;

namespace {

// In the order of champs_reels: the first goes above the mounting choice, the other three below
// the IAM box.
const wchar_t* const ETIQUETTES_REELS[] = {L"Albédo", L"Pertes (%)", L"Rendement de l'onduleur (%)",
                                           L"Limite DC de l'onduleur (W)"};

// The settings' readers take UTF-8 texts.
std::string utf8(const wxTextCtrl* champ) { return std::string(champ->GetValue().ToUTF8()); }

} // namespace

// tenus_ stays as given for the per-field checks; reglages_ starts equal to it and is replaced
// only by a successful OK.
Dialogue_meteo::Dialogue_meteo(wxWindow* parent, const Reglages_meteo& tenus, fs::path dossier,
                               std::int32_t langue)
    : wxDialog(parent, wxID_ANY, wxString(traduit(L"Météo", langue))), tenus_(tenus), dossier_(std::move(dossier)),
      langue_(langue), reglages_(tenus)
{
    // The held settings, as texts, fill the controls.
    cree_controles(textes_meteo(tenus, langue));
    // Bound on the dialog so valide decides when it ends; not skipping it keeps the default OK
    // handling from closing it.
    Bind(wxEVT_BUTTON, &Dialogue_meteo::valide, this, wxID_OK);
    bouton_parcourir->Bind(wxEVT_BUTTON, &Dialogue_meteo::parcourt, this);
    choix_ciel_clair->Bind(wxEVT_RADIOBUTTON, &Dialogue_meteo::change_ciel, this);
    choix_fichier->Bind(wxEVT_RADIOBUTTON, &Dialogue_meteo::change_ciel, this);
    // Only these five texts are rechecked while typed; the choices and the check boxes are read at
    // OK alone.
    for (wxTextCtrl* c : {champ_fichier, champs_reels[0], champs_reels[1], champs_reels[2], champs_reels[3]})
        c->Bind(wxEVT_TEXT, &Dialogue_meteo::revoit_champ, this);
    Centre();
}

// Uses the language given at construction, not the one current later.
std::wstring Dialogue_meteo::tr(const wchar_t* texte) const { return traduit(texte, langue_); }

void Dialogue_meteo::cree_controles(const Textes_meteo& t)
{
    auto* colonne = new wxBoxSizer(wxVERTICAL);
    choix_ciel_clair = new wxRadioButton(this, wxID_ANY, tr(L"Ciel clair (modèle du programme)"), wxDefaultPosition,
                                         wxDefaultSize, wxRB_GROUP);
    choix_fichier = new wxRadioButton(this, wxID_ANY, tr(L"Fichier météo"));
    champ_fichier = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(t.fichier.c_str()), wxDefaultPosition,
                                   wxSize(360, -1));
    bouton_parcourir = new wxButton(this, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    (t.avec_fichier ? choix_fichier : choix_ciel_clair)->SetValue(true);
    auto* ligne_fichier = new wxBoxSizer(wxHORIZONTAL);
    ligne_fichier->Add(choix_fichier, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    ligne_fichier->Add(champ_fichier, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    ligne_fichier->Add(bouton_parcourir, 0, wxALIGN_CENTER_VERTICAL);
    case_site = new wxCheckBox(this, wxID_ANY,
                               tr(L"Prendre le site du fichier (latitude, longitude, décalage) s'il diffère du "
                                  L"document"));
    // Checked at each opening; this choice is not part of the held settings.
    case_site->SetValue(true);
    colonne->Add(choix_ciel_clair, 0, wxALL, 8);
    colonne->Add(ligne_fichier, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    colonne->Add(case_site, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);

    auto* boite = new wxStaticBoxSizer(wxVERTICAL, this, tr(L"Options de la chaîne de calcul"));
    // Two columns, label then control, with gaps of 4 vertically and 8 horizontally; the control
    // column takes the spare width.
    auto* grille = new wxFlexGridSizer(2, 4, 8);
    grille->AddGrowableCol(1);
    auto ligne = [&](const wchar_t* etiquette, wxWindow* controle) {
        // Controls inside a wxStaticBoxSizer are made children of its box.
        grille->Add(new wxStaticText(boite->GetStaticBox(), wxID_ANY, tr(etiquette)), 0, wxALIGN_CENTER_VERTICAL);
        grille->Add(controle, 1, wxEXPAND);
    };
    auto choix = [&](const auto& noms, std::uint8_t rang) {
        auto* c = new wxChoice(boite->GetStaticBox(), wxID_ANY);
        for (const wchar_t* nom : noms)
            c->Append(tr(nom));
        c->SetSelection(rang);
        return c;
    };
    choix_transposition = choix(NOMS_TRANSPOSITIONS, t.transposition);
    ligne(L"Transposition", choix_transposition);
    for (std::size_t i = 0; i < champs_reels.size(); ++i)
        champs_reels[i] = new wxTextCtrl(boite->GetStaticBox(), wxID_ANY, wxString::FromUTF8(t.reels[i].c_str()));
    champs_reels[3]->SetHint(tr(L"puissance DC nominale"));
    ligne(ETIQUETTES_REELS[0], champs_reels[0]);
    choix_montage = choix(NOMS_MONTAGES, t.montage);
    ligne(L"Montage", choix_montage);
    case_iam = new wxCheckBox(boite->GetStaticBox(), wxID_ANY, tr(L"IAM : reflet du verre sur le rayonnement direct"));
    case_iam->SetValue(t.iam);
    // The spacer fills the label column so the IAM box sits under the controls.
    grille->AddSpacer(0);
    grille->Add(case_iam);
    for (std::size_t i = 1; i < champs_reels.size(); ++i)
        ligne(ETIQUETTES_REELS[i], champs_reels[i]);
    boite->Add(grille, 1, wxEXPAND | wxALL, 4);
    colonne->Add(boite, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

    // Room for a refused file's message, which names the file and the place.
    message = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(-1, 60),
                             wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL | wxBORDER_NONE);
    // The dialog's own background makes the read-only message look like plain text.
    message->SetBackgroundColour(GetBackgroundColour());
    colonne->Add(message, 0, wxEXPAND | wxALL, 8);

    auto* boutons = new wxStdDialogButtonSizer;
    boutons->AddButton(new wxButton(this, wxID_OK, "OK"));
    boutons->AddButton(new wxButton(this, wxID_CANCEL, tr(L"Annuler")));
    boutons->Realize();
    colonne->Add(boutons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(colonne);
    // The file's name, button and site box start enabled only with the file choice.
    active_fichier(t.avec_fichier);
}

void Dialogue_meteo::active_fichier(bool avec_fichier)
{
    champ_fichier->Enable(avec_fichier);
    bouton_parcourir->Enable(avec_fichier);
    case_site->Enable(avec_fichier);
}

// modele_ is set only when valide read a file, so with clear sky the box's value is ignored.
bool Dialogue_meteo::prend_site() const { return modele_ && case_site->GetValue(); }

Textes_meteo Dialogue_meteo::textes() const
{
    Textes_meteo t;
    t.avec_fichier = choix_fichier->GetValue();
    t.fichier = utf8(champ_fichier);
    t.transposition = std::uint8_t(choix_transposition->GetSelection());
    t.montage = std::uint8_t(choix_montage->GetSelection());
    t.iam = case_iam->GetValue();
    for (std::size_t i = 0; i < champs_reels.size(); ++i)
        t.reels[i] = utf8(champs_reels[i]);
    return t;
}

wxTextCtrl* Dialogue_meteo::champ(Champ_meteo c) const
{
    // Any value other than fichier, c, gives champs_reels[c - 1]: a value of 1 gives the albedo
    // field.
    return c == Champ_meteo::fichier ? champ_fichier : champs_reels[std::size_t(c) - 1];
}

void Dialogue_meteo::refuse(wxTextCtrl* champ, const std::wstring& texte)
{
    // One field is marked at a time: valide clears any earlier mark before it can refuse again.
    refuse_ = champ;
    champ->SetBackgroundColour(couleur_refus());
    champ->Refresh();
    message->SetValue(texte);
    champ->SetFocus();
}

void Dialogue_meteo::accepte(wxTextCtrl* champ)
{
    // A field that holds no mark is left as it is: change_ciel passing the file field while a
    // number field is refused does nothing.
    if (champ != refuse_)
        return;
    refuse_ = nullptr;
    champ->SetBackgroundColour(wxNullColour);
    champ->Refresh();
    message->Clear();
}

bool Dialogue_meteo::champ_lisible(wxTextCtrl* c) const
{
    // The settings' own reader, given this text among the others as shown:
    // it refuses them only for this one.
    Textes_meteo t = textes_meteo(tenus_, langue_);
    if (c == champ_fichier) {
        // Forced on so the name is read even when the held settings use clear sky.
        t.avec_fichier = true;
        t.fichier = utf8(c);
    } else {
        for (std::size_t i = 0; i < champs_reels.size(); ++i)
            if (champs_reels[i] == c)
                t.reels[i] = utf8(c);
    }
    // Only whether settings come out counts here; the reason is shown again at OK.
    return lit_textes_meteo(t, tenus_, dossier_, langue_).reglages.has_value();
}

void Dialogue_meteo::revoit_champ(wxCommandEvent& evenement)
{
    // Lets the text control's own handling go on.
    evenement.Skip();
    auto* champ = dynamic_cast<wxTextCtrl*>(evenement.GetEventObject());
    // A file refused once read was another file: a new name reads again at OK.
    if (champ != nullptr && champ == refuse_ && champ_lisible(champ))
        accepte(champ);
}

void Dialogue_meteo::valide(wxCommandEvent&)
{
    if (refuse_ != nullptr)
        accepte(refuse_);
    // All texts are read together; saisie.champ names the field at fault.
    const Saisie_meteo saisie = lit_textes_meteo(textes(), tenus_, dossier_, langue_);
    if (!saisie.reglages) {
        // An ambiguous sign adds its explanation after a translated separator.
        const std::wstring pourquoi = saisie.signe_ambigu ? tr(L" : ") + tr(MESSAGE_SIGNE_AMBIGU) : std::wstring();
        // Returning here keeps the dialog open with the held settings unchanged.
        return refuse(champ(saisie.champ), tr(saisie.message) + pourquoi);
    }
    std::shared_ptr<const Modele_meteo> modele;
    // With clear sky no file is named, so modele stays empty and the dialog ends without a model.
    if (const std::optional<std::string>& fichier = saisie.reglages->fichier) {
        wxBusyCursor sablier;
        try {
            // The UTF-8 text becomes the path through u8path; the same name goes as a wide text
            // too.
            modele = std::make_shared<const Modele_meteo>(lit_fichier_meteo(fs::u8path(*fichier), depuis_utf8(*fichier)),
                                                          options_meteo(*saisie.reglages));
        } catch (const Refus_meteo& refus) {
            // Nothing changes: the settings and the model stay those held.
            return refuse(champ_fichier, message_refus(refus, langue_));
        }
    }
    // Kept only once the file, if any, has been read.
    reglages_ = *saisie.reglages;
    modele_ = std::move(modele);
    // Also when the dialog is not shown modally, as the tests drive it.
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}

void Dialogue_meteo::parcourt(wxCommandEvent&)
{
    // Pairs of description and pattern: weather files first, then every file.
    const wxString filtre = wxString(tr(L"Fichiers météo")) + " (*.epw;*.csv;*.json)|*.epw;*.csv;*.json|" +
                            wxString(tr(L"Tous fichiers")) + " (*.*)|*.*";
    // The folder of the file named, else the document's.
    const fs::path nomme = dossier_ / fs::u8path(utf8(champ_fichier));
    // With dossier_ "/d" and the field "meteo/x.epw" this browses "/d/meteo"; an absolute name
    // replaces dossier_ whole, and an empty field browses dossier_.
    const fs::path dossier = champ_fichier->IsEmpty() ? dossier_ : nomme.parent_path();
    wxFileDialog dialogue(this, wxString(tr(L"Choisir un fichier météo")), wxString::FromUTF8(dossier.u8string().c_str()),
                          wxString(), filtre, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    dialogue.Centre();
    // Cancelling leaves the field as it was; a chosen path goes in by SetValue, whose text event
    // runs revoit_champ.
    if (dialogue.ShowModal() != wxID_OK)
        return;
    // The whole path: GTK's directory is the folder being browsed, which
    // need not be the chosen file's.
    champ_fichier->SetValue(dialogue.GetPath());
}

void Dialogue_meteo::change_ciel(wxCommandEvent&)
{
    // Either radio button comes here; the file button's state says which is chosen.
    const bool avec_fichier = choix_fichier->GetValue();
    active_fichier(avec_fichier);
    // The clear sky reads no file.
    if (!avec_fichier)
        accepte(champ_fichier);
}
