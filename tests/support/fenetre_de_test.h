#pragma once
// A main window built in a data directory of the test's own, so that a test
// chooses which of the help books, pictures and documents exist.

#include "app/main_frame.h"

#include <gtest/gtest.h>

#include <wx/filedlg.h>
#include <wx/testing.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class FenetreDeTest : public ::testing::Test
{
protected:
    // Files copied from the build's data directory into the test's one.
    virtual std::vector<std::string> fichiers_donnees() const { return {}; }
    // Whether the user's folder can be created (XDG_DATA_HOME under a
    // regular file when not).
    virtual bool dossier_utilisateur_possible() const { return true; }
    // Called before the window is built, with both folders named (the
    // user's folder does not exist yet).
    virtual void prepare_donnees() {}
    // The system's language the window starts in.
    virtual const char* locale_au_demarrage() const { return "fr_FR.UTF-8"; }

    void SetUp() override;
    void TearDown() override;

    // Runs the update pass as the next paint would.
    void peint();
    // Sends a menu or tool command to the window.
    void commande(wxWindowID id);
    // The same, chosen in the menu bar's menus or clicked in the toolbar:
    // the event comes from them.
    void commande_du_menu(wxWindowID id);
    void commande_de_la_barre(wxWindowID id);

    std::filesystem::path prefixe;
    std::filesystem::path donnees;   // the program's data directory: help books, pictures
    std::filesystem::path documents; // the user's folder: $XDG_DATA_HOME/simpv
    MainFrame* fenetre = nullptr;

private:
    std::optional<std::string> xdg_data_home_avant;
};

// Runs the event loop for a while, as if the user watched the window.
void laisse_vivre(std::chrono::milliseconds duree);

// The build's own data directory, beside the test executable's bin/.
std::filesystem::path donnees_du_build();

// A file chosen in a file dialog, as GTK hands it over: the path is there
// once the chooser has taken it in, which takes a turn of the event loop.
class Choix_de_fichier : public wxExpectModalBase<wxFileDialog>
{
public:
    explicit Choix_de_fichier(std::filesystem::path chemin, int reponse = wxID_OK)
        : chemin_(std::move(chemin)), reponse_(reponse)
    {
    }

protected:
    int OnInvoked(wxFileDialog* dialogue) const override;

private:
    std::filesystem::path chemin_;
    int reponse_;
};
