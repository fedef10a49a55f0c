#include "app/chemin_document.h"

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
        EXPECT_EQ(joint_chemin(d), c.chemin);
    }
    // A bare name stays in the current folder.
    EXPECT_EQ(joint_chemin(decoupe_chemin(L"toit.hdyn")), L"./toit.hdyn");
}
