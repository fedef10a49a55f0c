// The monthly bars beside or below the curve: their part of the chart, the
// length of each bar, and labels that overlap nothing from a 300 x 300 chart
// to a full screen. Texts are measured by a model of the window's font at
// 96 dpi (taille_police): a character 0.65 of its pixel size wide, a line
// 1.25 high, rounded up; the expected places were worked out by hand from it.

#include "presentation/barres_mensuelles.h"

#include "settings/dictionnaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

Mesure_texte police_modele(Ttaille ecran)
{
    const double px = taille_police(ecran.w, ecran.h, 96, 1.0f) * 96.0 / 72.0;
    const int car = int(std::ceil(px * 0.65));
    const int ligne = int(std::ceil(px * 1.25));
    return [car, ligne](const std::wstring& texte) { return Ttaille{int(texte.size()) * car, ligne}; };
}

// A year from January, as a clear-sky year at mid-latitude shapes it.
std::vector<Tenergie_mois> annee(std::int32_t mois_debut, std::size_t n, double facteur = 1)
{
    const double kwh[] = {95.2, 120.4, 168.9, 190.3, 205.7, 213.6, 211.0, 198.4, 172.5, 138.1, 101.7, 88.3};
    std::vector<Tenergie_mois> e;
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t m = (mois_debut - 1 + std::int32_t(i)) % 12 + 1;
        e.push_back({20 + (mois_debut - 1 + std::int32_t(i)) / 12, m, kwh[m - 1] * facteur});
    }
    return e;
}

std::vector<Tboite> etiquettes(const Tbarres& b)
{
    std::vector<Tboite> t;
    if (b.titre)
        t.push_back(b.titre->boite);
    for (const Tbarre& barre : b.barres)
        for (const auto* e : {&barre.mois, &barre.valeur})
            if (*e)
                t.push_back((*e)->boite);
    return t;
}

bool dans(const Tboite& b, const Tboite& zone)
{
    return b.x >= zone.x && b.y >= zone.y && b.x + b.w <= zone.x + zone.w && b.y + b.h <= zone.y + zone.h;
}

} // namespace

TEST(BarresMensuelles, EnergiesDuDecoupageParMois)
{
    const std::vector<Tenergie_mois> mois = energies_mensuelles({{20, 12, 0, 88300.0}, {21, 1, 0, 95249.9}});
    ASSERT_EQ(mois.size(), 2u);
    EXPECT_EQ(mois[1].annee, 21);
    EXPECT_EQ(mois[1].mois, 1);
    EXPECT_DOUBLE_EQ(mois[1].kwh, 95.2499);
    EXPECT_EQ(texte_barre(mois[1].kwh), L"95.2");
    EXPECT_EQ(texte_barre(213.65), L"213.7");
    EXPECT_EQ(texte_barre(-0.01), L"0.0");
    EXPECT_EQ(texte_barre(std::nan("")), L"0.0");
    // A split by day gives no bars.
    EXPECT_TRUE(energies_mensuelles({{20, 6, 21, 1200.0}, {20, 6, 22, 1300.0}}).empty());
    EXPECT_TRUE(energies_mensuelles({}).empty());
}

TEST(BarresMensuelles, NomsDesMoisDansLesDeuxLangues)
{
    EXPECT_EQ(nom_mois_court(1, 0), L"janv.");
    EXPECT_EQ(nom_mois_court(8, 0), L"août");
    EXPECT_EQ(nom_mois_court(12, 0), L"déc.");
    EXPECT_EQ(nom_mois_court(13, 0), L"13");
    EXPECT_EQ(nom_mois_court(1, 1), L"Jan");
    EXPECT_EQ(nom_mois_court(9, 1), L"Sep");
    EXPECT_EQ(nom_mois_court(12, 1), L"Dec");
}

TEST(BarresMensuelles, ACoteOuDessousSelonLaPlaceLaisseeALaCourbe)
{
    const struct
    {
        Ttaille ecran;
        bool a_cote;
        Tboite zone;
        bool noms;
        const wchar_t* titre; // none: nullptr
        int plus_longue;
    } cas[] = {
        // 60-pixel font: characters 39 wide, lines 75, gap 18. A row's
        // texts 18 + 195 + 18 + 18 + 195 + 1 = 445; beside, two fifths: 768
        // (curve 1152 x 1080) against below 540 (1920 x 540). "kWh" alone
        // fits, 13 lines under it.
        {{1920, 1080}, true, {1152, 0, 768, 1080}, true, L"kWh", 768 - 445},
        // 16-pixel font: characters 11, lines 20, gap 5; texts 126. Beside
        // min(max(181, 120), 150) = 150 (150 x 1000 left to the curve);
        // below 5 + 12 x 21 + 1 = 258 (300 x 742): below, by name; the
        // title would leave 231 pixels to 252 of rows.
        {{300, 1000}, false, {0, 742, 300, 258}, true, nullptr, 300 - 126},
        // Square: 150 either way, beside; names would leave a 24-pixel bar,
        // shorter than a value: numbers, 22 wide, texts 93.
        {{300, 300}, true, {150, 0, 150, 300}, false, L"kWh", 150 - 93},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.ecran.w << "x" << c.ecran.h);
        const Tbarres b = met_en_page_barres(annee(1, 12), c.ecran, police_modele(c.ecran), 0);
        EXPECT_EQ(b.a_cote, c.a_cote);
        EXPECT_EQ(b.zone.x, c.zone.x);
        EXPECT_EQ(b.zone.y, c.zone.y);
        EXPECT_EQ(b.zone.w, c.zone.w);
        EXPECT_EQ(b.zone.h, c.zone.h);
        EXPECT_EQ(b.courbe.w, c.a_cote ? c.zone.x : c.ecran.w);
        EXPECT_EQ(b.courbe.h, c.a_cote ? c.ecran.h : c.zone.y);
        EXPECT_EQ(b.noms, c.noms);
        EXPECT_EQ(b.titre.has_value(), c.titre != nullptr);
        if (b.titre && c.titre) {
            EXPECT_EQ(b.titre->texte, c.titre);
        }
        ASSERT_EQ(b.barres.size(), 12u);
        // June, 213.6 kWh, the longest.
        EXPECT_EQ(b.barres[5].rectangle.w, c.plus_longue);
        ASSERT_TRUE(b.barres[5].valeur);
        EXPECT_EQ(b.barres[5].valeur->texte, L"213.6");
        ASSERT_TRUE(b.barres[0].mois);
        EXPECT_EQ(b.barres[0].mois->texte, c.noms ? L"janv." : L"1");
    }
}

TEST(BarresMensuelles, RienNeSeChevaucheDe300x300APleinEcran)
{
    const Ttaille tailles[] = {{300, 300},  {300, 600},   {600, 300},  {300, 1000}, {640, 480},
                               {800, 600},  {1024, 768},  {1280, 1024}, {1920, 1080}, {1080, 1920}};
    const struct
    {
        const char* nom;
        std::vector<Tenergie_mois> energies;
        bool toutes_les_etiquettes;
    } series[] = {
        {"a year", annee(1, 12), true},
        {"thirteen months from June", annee(6, 13), true},
        {"a large panel", annee(3, 12, 25.3), true}, // values up to 5404.1
        {"one month", annee(6, 1), true},
        {"99 years", annee(1, 1188), false},
    };
    for (const std::int32_t langue : {0, 1}) {
        for (const Ttaille ecran : tailles)
            for (const auto& s : series) {
                SCOPED_TRACE(testing::Message() << s.nom << " " << ecran.w << "x" << ecran.h << " langue " << langue);
                const Tbarres b = met_en_page_barres(s.energies, ecran, police_modele(ecran), langue);
                const Tboite courbe{0, 0, b.courbe.w, b.courbe.h};
                EXPECT_TRUE(dans(b.zone, {0, 0, ecran.w, ecran.h}));
                EXPECT_FALSE(se_chevauchent(b.zone, courbe));
                EXPECT_EQ(std::int64_t(b.zone.w) * b.zone.h + std::int64_t(courbe.w) * courbe.h,
                          std::int64_t(ecran.w) * ecran.h);
                // The curve keeps half the chart at least.
                EXPECT_GE(std::int64_t(courbe.w) * courbe.h * 2, std::int64_t(ecran.w) * ecran.h);
                ASSERT_EQ(b.barres.size(), s.energies.size());

                const std::vector<Tboite> textes = etiquettes(b);
                double plus_grande = 0;
                int plus_longue = 0;
                for (std::size_t i = 0; i < b.barres.size(); ++i) {
                    plus_grande = std::max(plus_grande, s.energies[i].kwh);
                    plus_longue = std::max(plus_longue, b.barres[i].rectangle.w);
                }
                for (std::size_t i = 0; i < b.barres.size(); ++i) {
                    const Tbarre& barre = b.barres[i];
                    EXPECT_TRUE(dans(barre.rectangle, b.zone)) << i;
                    EXPECT_GE(barre.rectangle.h, 1);
                    // As long as its energy says, to the pixel.
                    EXPECT_LE(std::abs(barre.rectangle.w - s.energies[i].kwh / plus_grande * plus_longue), 0.5 + 1e-9)
                        << i;
                    if (s.toutes_les_etiquettes) {
                        EXPECT_TRUE(barre.mois) << i;
                        ASSERT_TRUE(barre.valeur) << i;
                        EXPECT_EQ(barre.valeur->texte, texte_barre(s.energies[i].kwh));
                    }
                    // Its labels on its own line: month on the left, value on the right.
                    if (barre.mois) {
                        EXPECT_LE(barre.mois->boite.x + barre.mois->boite.w, barre.rectangle.x);
                    }
                    if (barre.valeur) {
                        EXPECT_GE(barre.valeur->boite.x, barre.rectangle.x + barre.rectangle.w);
                    }
                }
                for (std::size_t i = 0; i < textes.size(); ++i) {
                    EXPECT_TRUE(dans(textes[i], b.zone)) << i;
                    for (std::size_t j = i + 1; j < textes.size(); ++j)
                        EXPECT_FALSE(se_chevauchent(textes[i], textes[j])) << i << " " << j;
                    for (const Tbarre& barre : b.barres)
                        EXPECT_FALSE(se_chevauchent(textes[i], barre.rectangle)) << i;
                }
                // Thinned, never emptied.
                EXPECT_TRUE(b.barres[0].mois);
            }
    }
}
