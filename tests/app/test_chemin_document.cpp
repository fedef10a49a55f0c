/*
 * Checks that a document path splits at its last separator and joins back to the same text. It
 * also checks which data folder is chosen from XDG_DATA_HOME and the home directory.
 */
#include "app/chemin_document.h"
#include "app/dossier_utilisateur.h"

#include <gtest/gtest.h>

TEST(CheminDocument, DecoupeAuDernierSeparateurEtRejoint)
{
    const struct
    {
        const wchar_t* chemin;
        const wchar_t* dossier;
        const wchar_t* nom;
    } cas[] = {
        {L"/home/marie/sites/toit.hdyn", L"/home/marie/sites", L"toit.hdyn"},
        {L"/toit.hdyn", L"", L"toit.hdyn"},
        {L"/un dossier/é t é/Sans titre.hdyn", L"/un dossier/é t é", L"Sans titre.hdyn"},
        {L"/a//b/c", L"/a//b", L"c"},
        {L"/a.b/sans_extension", L"/a.b", L"sans_extension"},
    };
    for (const auto& c : cas) {
        const Chemin_document d = decoupe_chemin(c.chemin);
        EXPECT_EQ(d.dossier, c.dossier) << c.chemin;
        EXPECT_EQ(d.nom, c.nom) << c.chemin;
        // Joining the two parts gives the path back unchanged, spaces and doubled separators
        // included. A path at the root splits into an empty folder and a name.
        EXPECT_EQ(joint_chemin(d), c.chemin);
    }
    // A bare name stays in the current folder.
    EXPECT_EQ(joint_chemin(decoupe_chemin(L"toit.hdyn")), L"./toit.hdyn");
}

TEST(CheminDocument, DossierDeLUtilisateur)
{
    const struct
    {
        const wchar_t* xdg_data_home;
        const wchar_t* home;
        const wchar_t* dossier;
    } cas[] = {
        {nullptr, L"/home/marie", L"/home/marie/.local/share/simpv"},
        {L"", L"/home/marie", L"/home/marie/.local/share/simpv"},
        {L"relatif/donnees", L"/home/marie", L"/home/marie/.local/share/simpv"},
        {L"/srv/donnees", L"/home/marie", L"/srv/donnees/simpv"},
    };
    // A missing, empty or relative XDG_DATA_HOME falls back to the home directory's .local/share.
    // Only an absolute one is used, with simpv appended to it.
    for (const auto& c : cas)
        EXPECT_EQ(dossier_xdg(c.xdg_data_home, c.home), c.dossier) << (c.xdg_data_home ? c.xdg_data_home : L"(none)");
}
