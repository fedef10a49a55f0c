// The report's caption: what it names in each language, and its items laid
// on lines as wide as the page allows, never cut.

#include "presentation/legende_rapport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One unit a character.
double caracteres(const std::wstring& t) { return double(t.size()); }

// The lines with nothing to wrap them.
std::vector<std::wstring> sans_limite(const std::vector<Article_legende>& articles)
{
    return lignes_legende(articles, 1e9, caracteres);
}

// Every character but the blanks, in order: what no layout may lose.
std::wstring sans_blancs(const std::vector<std::wstring>& lignes)
{
    std::wstring texte;
    for (const std::wstring& l : lignes)
        for (const wchar_t c : l)
            if (c != L' ')
                texte += c;
    return texte;
}

// 21 June of year 20 at 10:00 GMT, one day every hour, two degrees east,
// one hour east of GMT with daylight saving: 12:00 legal time.
Document_PV document_d_ete()
{
    Document_PV d;
    d.debut = Date_PV(0, 10, 21, 6, 20);
    d.duree = Date_duree_PV(0, 0, 1, 0, 0);
    d.increment = Date_duree_PV(0, 1, 0, 0, 0);
    d.longitude = -2;
    d.decalage = 1;
    d.heure_ete = true;
    return d;
}

} // namespace

TEST(LegendeRapport, CeQueNommeLaLegendeDuCielClair)
{
    Document_PV hiver;
    hiver.debut = Date_PV(0, 15, 2, 1, 0); // year 0: 10:00 legal time five hours west
    hiver.duree = Date_duree_PV();
    hiver.increment = Date_duree_PV(0, 0, 0, 1, 0);
    hiver.decalage = -5;
    hiver.panneau.azimut = 90;
    hiver.panneau.pendage = 0;
    hiver.panneau.latitude = -33;
    hiver.panneau.surface = 10000;

    // The rated power: 20 m² × 15 % × 1 kW/m² = 3 kW, 10000 m² × 15 % = 1500 kW.
    const struct
    {
        std::int32_t langue;
        Document_PV document;
        Noms_rapport noms;
        std::vector<std::wstring> lignes;
    } cas[] = {
        {0, document_d_ete(), {L"site.hdyn", L"Polycristallin"},
         {L"site.hdyn \u2014 Latitude 45°, Longitude -2°, Décalage 1 h, Heure d'été active",
          L"Azimut 180°, Pendage 30°, Surface 20 m², Polycristallin, 3 kWc",
          L"Début de mesure h 12 j 21 m 6 a 20, Durée de mesure j 1, Incrément h 1"}},
        {1, document_d_ete(), {L"site.hdyn", L""},
         {L"site.hdyn \u2014 Latitude 45°, Longitude -2°, Hour gap 1 h, Daylight saving time enabled",
          L"Azimut 180°, Dip 30°, Surface 20 m², 3 kWp",
          L"Starting hour h 12 d 21 m 6 y 20, Measurement length d 1, Increment h 1"}},
        // No name, no known kind, no daylight saving, year 0, a null length.
        {0, hiver, {L"", L""},
         {L"Sans titre \u2014 Latitude -33°, Longitude 0°, Décalage -5 h, Heure d'été Inactive",
          L"Azimut 90°, Pendage 0°, Surface 10000 m², 1500 kWc",
          L"Début de mesure h 10 j 2 m 1, Durée de mesure h 0, Incrément m 1"}},
        {1, hiver, {L"", L""},
         {L"untitled \u2014 Latitude -33°, Longitude 0°, Hour gap -5 h, Daylight saving time disabled",
          L"Azimut 90°, Dip 0°, Surface 10000 m², 1500 kWp",
          L"Starting hour h 10 d 2 m 1, Measurement length h 0, Increment m 1"}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(sans_limite(articles_legende(c.document, c.noms, c.langue)), c.lignes);

    // A long name is kept whole.
    const std::wstring nom = L"abcdefghijklmnopqrstuvwxyz0123456789.hdyn";
    EXPECT_EQ(sans_limite(articles_legende(document_d_ete(), {nom, L""}, 1))[0].substr(0, nom.size() + 2),
              nom + L" \u2014");
}

TEST(LegendeRapport, DesLignesAussiLargesQueLaPlaceJamaisCoupees)
{
    const std::vector<Article_legende> articles = {
        {L"site.hdyn", L""}, {L"Lat 45°", L" \u2014 "}, {L"Lon 0°", L", "}, {L"Azimut 180°", L""}, {L"Pendage 30°", L", "},
    };
    const struct
    {
        double largeur;
        std::vector<std::wstring> lignes;
    } cas[] = {
        {1000, {L"site.hdyn \u2014 Lat 45°, Lon 0°", L"Azimut 180°, Pendage 30°"}},
        {27, {L"site.hdyn \u2014 Lat 45°, Lon 0°", L"Azimut 180°, Pendage 30°"}}, // exactly the first line
        // A line that stops before an item ends with its separator's mark.
        {26, {L"site.hdyn \u2014 Lat 45°,", L"Lon 0°", L"Azimut 180°, Pendage 30°"}},
        {20, {L"site.hdyn \u2014 Lat 45°,", L"Lon 0°", L"Azimut 180°,", L"Pendage 30°"}},
        {19, {L"site.hdyn \u2014", L"Lat 45°, Lon 0°", L"Azimut 180°,", L"Pendage 30°"}},
        // Items wider than the room: broken at their blanks, then a word
        // between its characters.
        {8, {L"site.hdy", L"n \u2014", L"Lat 45°,", L"Lon 0°", L"Azimut", L"180°,", L"Pendage", L"30°"}},
        {3, {L"sit", L"e.h", L"dyn", L"\u2014", L"Lat", L"45°", L",", L"Lon", L"0°", L"Azi", L"mut", L"180", L"°,",
             L"Pen", L"dag", L"e", L"30°"}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(lignes_legende(articles, c.largeur, caracteres), c.lignes) << c.largeur;
    EXPECT_TRUE(lignes_legende({}, 10, caracteres).empty());

    // Whatever the room, every line fits and every character is there.
    const std::vector<Article_legende> vraie = articles_legende(document_d_ete(), {L"site.hdyn", L"Polycristallin"}, 0);
    const std::wstring tout = sans_blancs(sans_limite(vraie));
    for (int largeur = 1; largeur <= 120; ++largeur) {
        const std::vector<std::wstring> lignes = lignes_legende(vraie, largeur, caracteres);
        for (const std::wstring& l : lignes)
            EXPECT_LE(caracteres(l), largeur) << largeur << ": " << testing::PrintToString(l);
        EXPECT_EQ(sans_blancs(lignes), tout) << largeur;
    }
}

TEST(LegendeRapport, RangsEtMargeHaute)
{
    // Lines of the caption's font (11 units high) in rows of the table's (16).
    const struct
    {
        std::size_t lignes;
        double hauteur_ligne, hauteur_cellule;
        std::int32_t rangs;
    } cas[] = {
        {1, 11, 16, 1}, {2, 11, 16, 2}, {3, 11, 16, 3}, {5, 11, 16, 4}, {0, 11, 16, 1},
        {4, 12, 16, 3}, // 48 units: three rows exactly
        {3, 11, 0, 1},  // no context measured
    };
    for (const auto& c : cas)
        EXPECT_EQ(rangs_legende(c.lignes, c.hauteur_ligne, c.hauteur_cellule), c.rangs) << c.lignes;
    // Row 1, the caption's rows, a blank row, then the page number.
    EXPECT_EQ(marge_haute_legende(1), 3);
    EXPECT_EQ(marge_haute_legende(4), 6);
    EXPECT_EQ(marge_haute_legende(0), 3);
}
