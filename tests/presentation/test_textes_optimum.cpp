// The texts of the best orientation's dialog and map in both languages.

#include "presentation/textes_optimum.h"

#include <gtest/gtest.h>

TEST(TextesOptimum, NombresAuSigneDeLaLangue)
{
    const struct
    {
        double valeur;
        int decimales;
        const wchar_t* francais;
        const wchar_t* anglais;
    } cas[] = {
        {4017.38, 1, L"4017,4", L"4017.4"},
        {99.746, 1, L"99,7", L"99.7"},
        {-0.04, 1, L"0,0", L"0.0"},
        {-2.25, 1, L"-2,3", L"-2.3"},
        {95, 0, L"95", L"95"},
        {1e9, 1, L"1000000000,0", L"1000000000.0"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(texte_decimal(c.valeur, c.decimales, 0), c.francais) << c.valeur;
        EXPECT_EQ(texte_decimal(c.valeur, c.decimales, 1), c.anglais) << c.valeur;
        EXPECT_EQ(texte_pourcentage(c.valeur, c.decimales, 0), std::wstring(c.francais) + L" %") << c.valeur;
        EXPECT_EQ(texte_pourcentage(c.valeur, c.decimales, 1), std::wstring(c.anglais) + L"%") << c.valeur;
    }
}

// The first header column is left empty. With a weather file, the energy column is named as AC
// energy.
TEST(TextesOptimum, TableauDeLaMeilleureEtDuDocument)
{
    const struct
    {
        bool meteo;
        std::int32_t langue;
        Ligne_optimum entete;
    } entetes[] = {
        {false, 0, {L"", L"Azimut (°)", L"Pendage (°)", L"Énergie (kWh)", L"Part de l'optimum"}},
        {true, 0, {L"", L"Azimut (°)", L"Pendage (°)", L"Énergie AC (kWh)", L"Part de l'optimum"}},
        {false, 1, {L"", L"Azimuth (°)", L"Tilt (°)", L"Energy (kWh)", L"Share of the optimum"}},
        {true, 1, {L"", L"Azimuth (°)", L"Tilt (°)", L"AC energy (kWh)", L"Share of the optimum"}},
    };
    for (const auto& e : entetes) {
        const Ligne_optimum l = entete_optimum(e.meteo, e.langue);
        EXPECT_EQ(l.azimut, e.entete.azimut);
        EXPECT_EQ(l.pendage, e.entete.pendage);
        EXPECT_EQ(l.energie, e.entete.energie);
        EXPECT_EQ(l.part, e.entete.part);
    }

    // 4006.25 kWh of a best 4017.38 kWh: 99.72 %.
    const Orientation document{180, 35, 4006248.6};
    const Ligne_optimum fr = ligne_optimum(L"Document", document, 4017380.2, 0);
    EXPECT_EQ(fr.nom, L"Document");
    EXPECT_EQ(fr.azimut, L"180°");
    EXPECT_EQ(fr.pendage, L"35°");
    EXPECT_EQ(fr.energie, L"4006,2");
    EXPECT_EQ(fr.part, L"99,7 %");
    const Ligne_optimum en = ligne_optimum(L"Optimum", {182, 40, 4017380.2}, 4017380.2, 1);
    EXPECT_EQ(en.nom, L"Optimum");
    EXPECT_EQ(en.energie, L"4017.4");
    EXPECT_EQ(en.part, L"100.0%");
}

// Only the four quarter turns get a name, with 360 wrapping to north; 45 and 315 give an empty
// text. With no file name, the model is the clear sky; otherwise the file name is shown.
TEST(TextesOptimum, PointsCardinauxEtModele)
{
    const struct
    {
        std::int32_t azimut;
        const wchar_t* francais;
        const wchar_t* anglais;
    } cas[] = {{0, L"Nord", L"North"}, {90, L"Est", L"East"}, {180, L"Sud", L"South"}, {270, L"Ouest", L"West"},
               {360, L"Nord", L"North"}, {45, L"", L""},   {315, L"", L""}};
    for (const auto& c : cas) {
        EXPECT_EQ(point_cardinal(c.azimut, 0), c.francais) << c.azimut;
        EXPECT_EQ(point_cardinal(c.azimut, 1), c.anglais) << c.azimut;
    }
    EXPECT_EQ(texte_modele(std::nullopt, 0), L"Ciel clair (modèle du programme)");
    EXPECT_EQ(texte_modele(std::nullopt, 1), L"Clear sky (the program's model)");
    EXPECT_EQ(texte_modele(L"pvgis.csv", 0), L"Fichier météo : pvgis.csv");
    EXPECT_EQ(texte_modele(L"pvgis.csv", 1), L"Weather file: pvgis.csv");
}
