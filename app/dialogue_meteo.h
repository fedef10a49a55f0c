#pragma once
// The Weather... dialog: the program's clear sky or a weather file, and the
// options of the chain from a file's hours to AC power, each shown with the
// value the document holds or its default. OK checks every value and reads
// the file; a refusal is said in the dialog, which stays open, until the
// field it marks reads again.

#include "settings/reglages_meteo.h"
#include "settings/saisie_meteo.h"

#include <wx/dialog.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

class Modele_meteo;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

class Dialogue_meteo : public wxDialog
{
public:
    // dossier: where a relative path is taken from; langue 0 French, 1 English.
    Dialogue_meteo(wxWindow* parent, const Reglages_meteo& tenus, std::filesystem::path dossier,
                   std::int32_t langue);

    // After OK: the settings (the file's path absolute) and the file read
    // with them; no model for the clear sky.
    const Reglages_meteo& reglages() const { return reglages_; }
    std::shared_ptr<const Modele_meteo> modele() const { return modele_; }
    // After OK: whether the document is to take the file's site where it
    // differs (settings/site_pris.h); never for the clear sky.
    bool prend_site() const;

    wxRadioButton* choix_ciel_clair = nullptr;
    wxRadioButton* choix_fichier = nullptr;
    wxTextCtrl* champ_fichier = nullptr;
    wxButton* bouton_parcourir = nullptr;
    wxChoice* choix_transposition = nullptr;
    wxChoice* choix_montage = nullptr;
    wxCheckBox* case_iam = nullptr;
    // Checked by default: the file's latitude, longitude and offset into
    // the document when its own differ.
    wxCheckBox* case_site = nullptr;
    // Albedo, losses, inverter efficiency, DC limit: the declarations' order.
    std::array<wxTextCtrl*, 4> champs_reels{};
    // Where a refusal is said; several lines for a file's message.
    wxTextCtrl* message = nullptr;

    void valide(wxCommandEvent& evenement);
    void parcourt(wxCommandEvent& evenement);
    void change_ciel(wxCommandEvent& evenement);
    // A refused field typed in: its mark and message go once it reads.
    void revoit_champ(wxCommandEvent& evenement);

private:
    void cree_controles(const Textes_meteo& textes);
    // The file's field, its button and the site's box, with the file's choice.
    void active_fichier(bool avec_fichier);
    Textes_meteo textes() const;
    wxTextCtrl* champ(Champ_meteo champ) const;
    void refuse(wxTextCtrl* champ, const std::wstring& texte);
    void accepte(wxTextCtrl* champ);
    // Whether the field's text alone, the others as shown, would be read.
    bool champ_lisible(wxTextCtrl* champ) const;
    std::wstring tr(const wchar_t* texte) const;

    Reglages_meteo tenus_;
    std::filesystem::path dossier_;
    std::int32_t langue_;
    Reglages_meteo reglages_;
    std::shared_ptr<const Modele_meteo> modele_;
    // The field marked refused, if any.
    wxTextCtrl* refuse_ = nullptr;
};
