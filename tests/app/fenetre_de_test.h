#pragma once
// A main window built in a data directory of the test's own, so that a test
// chooses which of the help books, pictures and documents exist.

#include "app/main_frame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class FenetreDeTest : public ::testing::Test
{
protected:
    // Files copied from the build's data directory into the test's one.
    virtual std::vector<std::string> fichiers_donnees() const { return {}; }
    // Whether the data directory exists (and can be written) at start.
    virtual bool cree_dossier_donnees() const { return true; }
    // Called with the data directory before the window is built.
    virtual void prepare_donnees() {}

    void SetUp() override;
    void TearDown() override;

    // Runs the update pass as the next paint would.
    void peint();
    // Sends a menu or tool command to the window.
    void commande(wxWindowID id);

    std::filesystem::path prefixe;
    std::filesystem::path donnees;
    MainFrame* fenetre = nullptr;
};

// The build's own data directory, beside the test executable's bin/.
std::filesystem::path donnees_du_build();
