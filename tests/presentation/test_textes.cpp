/*
 * Tests the text builders of the results area: padded number fields and date lines, the parameter
 * summary with its peak power, the translation of a kept message into the current language, the
 * wrapping of summary items to a measured width, the labels of the horizontal axis, and the
 * comparison of numbers typed as text. Each test builds its inputs on the spot and compares whole
 * strings, or looks for a fragment, in French (language 0) and English (language 1). No state is
 * shared between tests, so they run in any order.
 */
#include "presentation/options_meteo.h"
#include "presentation/textes.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"
#include "settings/saisies.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace {

using Textes = ::testing::Test;

} // namespace

// A field is a space and then the number right-aligned in two characters, so a third digit widens
// it: 180 gives " 180" and -3 gives " -3". A duration line stops after the month, and English
// swaps both the label and the letters d and y.
TEST_F(Textes, LigneDeDate)
{
    EXPECT_EQ(texte_champ(45), L" 45");
    EXPECT_EQ(texte_champ(5), L"  5");
    EXPECT_EQ(texte_champ(-3), L" -3");
    EXPECT_EQ(texte_champ(180), L" 180");
    EXPECT_EQ(ligne_date(L"Début de mesure", Date_PV(0, 14, 3, 6, 14), 0),
              L"Début de mesure\th 14\tj  3\tm  6\ta 14\n");
    EXPECT_EQ(ligne_date(L"Incrément", Date_duree_PV(0, 1, 0, 0, 0), 0), L"Incrément\th  1\tj  0\tm  0\n");
    EXPECT_EQ(ligne_date(L"Début de mesure", Date_PV(0, 14, 3, 6, 14), 1),
              L"Starting hour\th 14\td  3\tm  6\ty 14\n");
}

// The start is stored at 10 h, and the summary shows 12 h: the offset of 1 and the active summer
// time each add one hour. The duration typed as "1" day shows as j 1.
TEST_F(Textes, ResumeDesParametres)
{
    Document_PV d;
    d.debut = Date_PV(0, 10, 15, 6, 20);
    saisit_jour(d.duree, L"1");
    d.decalage = 1;
    d.heure_ete = true;
    EXPECT_EQ(texte_resume(L"Latitude modifiée", d, L"Polycristallin", 0),
              L"Latitude modifiée\n"
              L"Début de mesure\th 12\tj 15\tm  6\ta 20\n"
              L"Durée de mesure\th  0\tj  1\tm  0\n"
              L"Incrément\th  0\tj  0\tm  0\n"
              L"Type de panneaux : Polycristallin, 3 kWc\n"
              L"Azimut\u00a0180   Pendage\u00a030   Latitude\u00a045   Longitude\u00a00   Surface\u00a020   "
              L"Décalage\u00a01\n"
              L"Heure d'été active\n");
    // A default document has summer time off and a year 0 start. Its title is passed in French and
    // comes out in English, so the summary runs it through the dictionary.
    Document_PV film;
    film.panneau.nature = 2;
    const std::wstring anglais = texte_resume(L"Latitude modifiée", film, L"Film mince", 1);
    EXPECT_EQ(anglais.substr(0, anglais.find(L'\n')), L"Latitude changed");
    // 20 m² of thin film, 10 % efficient: 2 kWp.
    EXPECT_NE(anglais.find(L"Type of panel : Film mince, 2 kWp\n"), std::wstring::npos);
    EXPECT_NE(anglais.find(L"Azimut\u00a0180   Dip\u00a030   "), std::wstring::npos);
    EXPECT_NE(anglais.find(L"Daylight saving time disabled\n"), std::wstring::npos);
    // A year 0 start has no year part.
    EXPECT_NE(anglais.find(L"Starting hour\th  0\td  1\tm  1\n"), std::wstring::npos);
}

// With 15 %, 7 m² gives 1.05 kWp, 13 m² of the 20 % kind gives 2.6, and 10000 m² gives 2000.
// Trailing zeros are dropped, so 20 m² shows as 3 and not 3.00.
TEST_F(Textes, PuissanceCreteDuPanneau)
{
    // Surface × efficiency of the kind (15 %, 20 %, 10 %) × 1 kW/m², with
    // the language's decimal sign.
    const struct
    {
        std::int32_t surface, nature, langue;
        const wchar_t* texte;
    } cas[] = {
        {20, 0, 0, L"3 kWc"},    {7, 0, 0, L"1,05 kWc"}, {7, 0, 1, L"1.05 kWp"},  {13, 1, 0, L"2,6 kWc"},
        {1, 2, 1, L"0.1 kWp"},   {0, 0, 0, L"0 kWc"},    {10000, 1, 1, L"2000 kWp"},
    };
    // Each case is checked twice: once on its own, and once inside the summary after the panel
    // name, so both paths must give the same text.
    for (const auto& c : cas) {
        Panneau_PV p;
        p.surface = c.surface;
        p.nature = c.nature;
        EXPECT_EQ(texte_puissance_crete(p, c.langue), c.texte) << c.surface << " m², kind " << c.nature;
        Document_PV d;
        d.panneau = p;
        const std::wstring resume = texte_resume(L"", d, L"Polycristallin", c.langue);
        EXPECT_NE(resume.find(L"Polycristallin, " + std::wstring(c.texte) + L"\n"), std::wstring::npos) << resume;
    }
}

// Only the start of the summary is compared. A two-line message is translated line by line, and a
// file name is left as it is.
TEST_F(Textes, LeMessageSuitLaLangueQuelleQueSoitCelleOuIlAEteEcrit)
{
    // A message kept from before a change of language, in either language,
    // line by line; a text the dictionary does not know stays as it is.
    const struct
    {
        const wchar_t* message;
        std::int32_t langue;
        const wchar_t* premieres_lignes;
    } cas[] = {
        {L"Invalid latitude", 0, L"Latitude non valide\n"},
        {L"Latitude non valide", 1, L"Invalid latitude\n"},
        {L"Longitude non valide", 1, L"Invalid longitude\n"},
        {L"Bad format or corrupted file", 0, L"Mauvais format de fichier ou données corrompues\n"},
        {L"Cannot save the file\nMissing File", 0, L"Impossible d'enregistrer le fichier\nFichier absent\n"},
        {L"essai.hdyn", 1, L"essai.hdyn\n"},
    };
    for (const auto& c : cas) {
        const std::wstring resume = texte_resume(c.message, Document_PV(), L"Polycristallin", c.langue);
        EXPECT_EQ(resume.substr(0, std::wcslen(c.premieres_lignes)), c.premieres_lignes) << c.message;
    }
}

// At 47 the whole line fits: 10+3+6+3+11+3+11. At 46, "Longitude 0" moves down. At 32, adding "
// Latitude 45" to the first 19 characters would make 33, so it starts the second line.
TEST(RepartitionDesArticles, UnSautDeLigneSeulementEntreDeuxArticles)
{
    // Widths in characters: "Longitude 0" is 11 wide, a separator 3.
    const std::vector<std::wstring> articles = {L"Azimut 180", L"Dip 30", L"Latitude 45", L"Longitude 0"};
    const auto en_caracteres = [](const std::wstring& t) { return double(t.size()); };
    const struct
    {
        double largeur;
        const wchar_t* attendu;
    } cas[] = {
        {1000, L"Azimut 180   Dip 30   Latitude 45   Longitude 0\n"},
        {47, L"Azimut 180   Dip 30   Latitude 45   Longitude 0\n"}, // exactly the whole line
        {46, L"Azimut 180   Dip 30   Latitude 45\nLongitude 0\n"},
        {33, L"Azimut 180   Dip 30   Latitude 45\nLongitude 0\n"},
        {32, L"Azimut 180   Dip 30\nLatitude 45   Longitude 0\n"},
        {19, L"Azimut 180   Dip 30\nLatitude 45\nLongitude 0\n"},
        {11, L"Azimut 180\nDip 30\nLatitude 45\nLongitude 0\n"},
        // Narrower than an item: each item whole on a line of its own.
        {4, L"Azimut 180\nDip 30\nLatitude 45\nLongitude 0\n"},
        {0, L"Azimut 180\nDip 30\nLatitude 45\nLongitude 0\n"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(repartit_articles(articles, L"   ", Mesure_ligne{c.largeur, en_caracteres}), c.attendu) << c.largeur;
    // With no measure there is no wrapping: the items stay on one line.
    EXPECT_EQ(repartit_articles(articles, L"   ", std::nullopt), cas[0].attendu);
    // No items still give a line end.
    EXPECT_EQ(repartit_articles({}, L"   ", Mesure_ligne{10, en_caracteres}), L"\n");
}

// The unit line shows the increment's amount times the step. A day increment of 2 with a step of 5
// gives 10. A step of zero or below is kept as 1, so 6 hours show as 6. The unit is right-aligned
// in five characters.
TEST_F(Textes, AxeHorizontal)
{
    const struct
    {
        Date_duree_PV increment;
        std::int32_t pas;
        std::int32_t langue;
        const wchar_t* titre;
        const wchar_t* unite;
        std::int32_t pas_garde;
    } cas[] = {
        {{0, 1, 0, 0, 0}, 10, 0, L"heures ", L"   10 par graduation", 10},
        {{0, 1, 0, 0, 0}, 10, 1, L"hours ", L"   10 per graduation", 10},
        {{0, 0, 0, 1, 0}, 10, 0, L"mois", L"   10 par graduation", 10},
        {{0, 0, 0, 1, 0}, 10, 1, L"months ", L"   10 per graduation", 10},
        {{0, 0, 2, 0, 0}, 5, 0, L"jours ", L"   10 par graduation", 5},
        {{0, 6, 0, 0, 0}, 0, 0, L"heures ", L"    6 par graduation", 1},
        {{0, 6, 0, 0, 0}, -4, 0, L"heures ", L"    6 par graduation", 1},
        {{0, 0, 0, 0, 0}, 10, 0, L"mois", L"    0 par graduation", 10},
        // Any stored unit: no overflow.
        {{0, 0, 0, 2147483647, 0}, 10, 0, L"mois", L"21474836470 par graduation", 10},
    };
    for (const auto& c : cas) {
        const Textes_axe_x t = textes_axe_x(c.increment, c.pas, c.langue);
        EXPECT_EQ(t.titre, c.titre);
        EXPECT_EQ(t.unite, c.unite);
        EXPECT_EQ(t.pas, c.pas_garde);
    }
}

// Numbers are compared by value, so leading spaces, leading zeros, a plus sign and "-0" make no
// difference. An empty text, letters, or a number followed by letters never match.
TEST_F(Textes, MemeNombre)
{
    const struct
    {
        const wchar_t* a;
        const wchar_t* b;
        bool meme;
    } cas[] = {
        {L" 180", L"180", true},  {L"0180", L" 180", true}, {L"-0", L" 0", true},   {L"+7", L"  7", true},
        {L" 18", L" 180", false}, {L"", L" 0", false},      {L"abc", L"abc", false}, {L" 12a", L" 12", false},
        {L"99999999999", L" -1", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(meme_nombre(c.a, c.b), c.meme) << c.a << " / " << c.b;
}
