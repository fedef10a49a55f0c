#include "settings/dictionnaire.h"

#include <gtest/gtest.h>

TEST(Langue, TraduitDansLesDeuxLangues)
{
    const struct
    {
        const wchar_t* texte;
        const wchar_t* anglais;
    } cas[] = {
        {L"Ouvrir", L"Open"},
        {L"Azimut", L"Azimut"}, // no entry: stays French
        {L"Open", L"Open"},     // English given: unchanged
        {L"Type de panneaux :", L"Type de panneaux :"},
        {L"Type de panneaux : ", L"Type of panel : "},
        {L"u.a", L"a.u"},
        {L"Décalage horaire modifié", L"Hour gap changed"},
        {L" Inactive", L" disabled"},
        {L"heliodynfrahlp", L"heliodynenghlp"},
        {L"DisclaimimageFra.png", L"DisclaimimageEng.png"},
        {L"Fichier d'aide non trouvé\n", L"Help file not found\n"},
        {L"Impossible d'enregistrer le fichier", L"Cannot save the file"},
        {L"Impossible d'exporter le fichier", L"Cannot export the file"},
        {L"Production par mois", L"Monthly production"},
        {L"", L""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(traduit(c.texte, 0), c.texte);
        EXPECT_EQ(traduit(c.texte, 1), c.anglais);
    }
}

TEST(Langue, RetraduitRameneALaLangueDonnee)
{
    const struct
    {
        const wchar_t* texte;
        const wchar_t* francais;
        const wchar_t* anglais;
    } cas[] = {
        {L"Files", L"Fichiers", L"Files"},
        {L"Fichiers", L"Fichiers", L"Files"},
        {L"Incidence", L"Incidence", L"Incidence"},
        {L"Photovoltaic panels simulation", L"Simulation panneaux photovoltaïques",
         L"Photovoltaic panels simulation"},
        {L" 45", L" 45", L" 45"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(retraduit(c.texte, 0), c.francais);
        EXPECT_EQ(retraduit(c.texte, 1), c.anglais);
        // There and back gives the same text.
        const std::wstring aller = retraduit(c.texte, 1);
        EXPECT_EQ(retraduit(aller, 0), c.francais);
    }
}

TEST(Dictionnaire, UneEntreeParTexteFrancais)
{
    // The 78 entries, the one telling that a save failed, the one telling
    // how many lines of a table are not shown, the two titles of the
    // energies by day or month, the four of the export, the four of the
    // command line, ten more: "A propos" written "À propos", the
    // longitude's refusal, the About window's box, the help books with
    // seven of their pages whose names differ; two of documents: the
    // question before a file that is not a document is replaced, and the
    // name a refused start-up document is kept under; the colon between a
    // message and its subject, and the seventeen of a refused document
    // extension; the sixteen column headers of weather tables and
    // energies, and the seven refusals of weather settings; the weather
    // help page and the twelve short months beside the chart's monthly bars;
    // the thirteen of the summary's weather lines, the two of the weather
    // table's energy line, the twenty-two more of the weather dialog and
    // its command; the two of the dialog's site box and message, the four
    // of the chain's line, the one of the weather report's caption, the
    // rated power's unit and the refusal of an ambiguous decimal sign; the
    // refusal of a table's increment under a weather file; the eleven of the
    // best orientation's command, dialog and map; the export's summer hour,
    // the save's message and the three of the chart of a long period.
    EXPECT_EQ(Dictionnaire_PV().taille(), 218u);
}

TEST(Dictionnaire, DansLaLangueDonneeQuelleQueSoitLaPrecedente)
{
    // A text asked in one language whatever the one asked before it.
    for (const std::int32_t precedente : {0, 1}) {
        traduit(L"Ouvrir", precedente);
        EXPECT_EQ(traduit(L"Latitude non valide", 1), L"Invalid latitude");
        EXPECT_EQ(traduit(L"Latitude non valide", 0), L"Latitude non valide");
        EXPECT_EQ(traduit(L"texte sans entrée", 1), L"texte sans entrée");
    }
}
