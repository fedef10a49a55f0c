#include "presentation/textes.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <gtest/gtest.h>

namespace {

struct Textes : ::testing::Test
{
    void TearDown() override
    {
        langue_courante = 0;
        base_site_et_date::decalage = 0;
        base_site_et_date::heure_ete = false;
    }
};

} // namespace

TEST_F(Textes, LigneDeDate)
{
    EXPECT_EQ(texte_champ(45), L" 45");
    EXPECT_EQ(texte_champ(5), L"  5");
    EXPECT_EQ(texte_champ(-3), L" -3");
    EXPECT_EQ(texte_champ(180), L" 180");
    EXPECT_EQ(ligne_date(L"Début de mesure", Date_PV(0, 14, 3, 6, 14)),
              L"Début de mesure\th 14\tj  3\tm  6\ta 14\n");
    EXPECT_EQ(ligne_date(L"Incrément", Date_duree_PV(0, 1, 0, 0, 0)), L"Incrément\th  1\tj  0\tm  0\n");
    langue_courante = 1;
    EXPECT_EQ(ligne_date(L"Début de mesure", Date_PV(0, 14, 3, 6, 14)),
              L"Starting hour\th 14\td  3\tm  6\ty 14\n");
}

TEST_F(Textes, ResumeDesParametres)
{
    Document_PV d;
    d.debut = Date_PV(0, 10, 15, 6, 20);
    d.duree.saisit_jour(L"1");
    base_site_et_date::decalage = 1;
    base_site_et_date::heure_ete = true;
    EXPECT_EQ(texte_resume(L"Latitude modifiée", d, L"Polycristallin"),
              L"Latitude modifiée\n"
              L"Début de mesure\th 12\tj 15\tm  6\ta 20\n"
              L"Durée de mesure\th  0\tj  1\tm  0\n"
              L"Incrément\th  0\tj  0\tm  0\n"
              L"Type de panneaux : Polycristallin\n"
              L"Azimut 180\tPendage 30\tLatitude 45\tLongitude  0\tSurface 20\tDécalage  1\t\n"
              L"Heure d'été active\n");
    langue_courante = 1;
    base_site_et_date::heure_ete = false;
    base_site_et_date::decalage = 0;
    const std::wstring anglais = texte_resume(L"Latitude modifiée", Document_PV(), L"Film mince");
    EXPECT_EQ(anglais.substr(0, anglais.find(L'\n')), L"Latitude changed");
    EXPECT_NE(anglais.find(L"Type of panel : Film mince\n"), std::wstring::npos);
    EXPECT_NE(anglais.find(L"Azimut 180\tDip 30\t"), std::wstring::npos);
    EXPECT_NE(anglais.find(L"Daylight saving time disabled\n"), std::wstring::npos);
    // A year 0 start has no year part.
    EXPECT_NE(anglais.find(L"Starting hour\th  0\td  1\tm  1\n"), std::wstring::npos);
}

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
        langue_courante = c.langue;
        const Textes_axe_x t = textes_axe_x(c.increment, c.pas);
        EXPECT_EQ(t.titre, c.titre);
        EXPECT_EQ(t.unite, c.unite);
        EXPECT_EQ(t.pas, c.pas_garde);
    }
}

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
