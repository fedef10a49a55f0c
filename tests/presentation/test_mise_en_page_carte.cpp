// Where the map of every orientation goes in pixels: degrees to pixels and
// back, the colour of each pixel, the contour labels on their lines clear
// of each other and of the marks, and the whole layout's texts apart and
// inside the device context, in both languages and both layouts.

#include "presentation/mise_en_page_carte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Texts measured as a fixed-width font would: 7 pixels a character, 13 high.
Ttaille mesure_fixe(const std::wstring& texte) { return {int(texte.size()) * 7, 13}; }

std::vector<double> energies_de(const std::function<double(double, double)>& f)
{
    const Grille_orientations g;
    std::vector<double> e;
    for (std::size_t i = 0; i < g.taille(); ++i)
        e.push_back(f(g.azimut(i), g.pendage(i)));
    return e;
}

// The top of energies at (azimut, pendage), falling with the squared
// distance, the shorter way round in azimuth.
std::function<double(double, double)> sommet(double azimut, double pendage)
{
    return [=](double a, double p) {
        double da = std::fmod(std::fabs(a - azimut), 360.0);
        da = std::min(da, 360 - da);
        return 100000 - da * da - 10 * (p - pendage) * (p - pendage);
    };
}

Champ_carte cone(double pente, double azimut, double pendage)
{
    Champ_carte c;
    c.colonnes = 361;
    c.rangs = 91;
    for (std::size_t j = 0; j < c.rangs; ++j)
        for (std::size_t i = 0; i < c.colonnes; ++i)
            c.valeurs.push_back(100 - pente * std::hypot(double(i) - azimut, double(j) - pendage));
    return c;
}

bool dans(const Tboite& b, Ttaille ecran) { return b.x >= 0 && b.y >= 0 && b.x + b.w <= ecran.w && b.y + b.h <= ecran.h; }

} // namespace

TEST(MiseEnPageCarte, DegresEtPixels)
{
    const struct
    {
        Cadre_carte cadre;
        Point_carte point;
        Pixel_carte pixel;
    } cas[] = {
        {{50, 20, 720, 360, 0}, {0, 90}, {50, 20}},
        {{50, 20, 720, 360, 0}, {360, 0}, {770, 380}},
        {{50, 20, 720, 360, 0}, {180, 45}, {410, 200}},
        {{50, 20, 720, 360, 180}, {180, 90}, {50, 20}},
        {{50, 20, 720, 360, 180}, {363, 30}, {416, 260}},
        {{0, 0, 100, 30, 0}, {90, 60}, {25, 10}},
    };
    for (const auto& c : cas) {
        const Pixel_carte p = pixel_carte(c.cadre, c.point);
        EXPECT_NEAR(p.x, c.pixel.x, 1e-9) << c.point.azimut << ", " << c.point.pendage;
        EXPECT_NEAR(p.y, c.pixel.y, 1e-9) << c.point.azimut << ", " << c.point.pendage;
        const Point_carte retour = point_carte(c.cadre, c.pixel);
        EXPECT_NEAR(retour.azimut, c.point.azimut, 1e-9);
        EXPECT_NEAR(retour.pendage, c.point.pendage, 1e-9);
    }
    // An azimuth placed on the map's turn.
    const struct
    {
        double azimut;
        std::int32_t gauche;
        double place;
    } places[] = {{0, 0, 0}, {359, 0, 359}, {360, 0, 0}, {3, 180, 363}, {180, 180, 180}, {179, 180, 539}, {-1, 0, 359}};
    for (const auto& p : places)
        EXPECT_EQ(azimut_sur_carte(p.azimut, p.gauche), p.place) << p.azimut << " from " << p.gauche;
}

TEST(MiseEnPageCarte, ChaquePixelALaCouleurDeSonCentre)
{
    // 360 x 90 pixels for a whole turn: a pixel's centre lies half a degree
    // in from its corner, where a field linear in azimuth (or in tilt)
    // takes its value exactly.
    const Cadre_carte cadre{10, 5, 360, 90, 0};
    const struct
    {
        std::function<double(double, double)> f;
        int x, y;
        double centre;
    } cas[] = {
        {[](double a, double) { return a / 3.6; }, 0, 0, 0.5 / 3.6},
        {[](double a, double) { return a / 3.6; }, 359, 89, 359.5 / 3.6},
        {[](double a, double) { return a / 3.6; }, 252, 40, 252.5 / 3.6},
        {[](double, double p) { return p; }, 17, 0, 89.5},
        {[](double, double p) { return p; }, 17, 89, 0.5},
    };
    for (const auto& c : cas) {
        Champ_carte champ;
        champ.colonnes = 361;
        champ.rangs = 91;
        for (std::size_t j = 0; j < champ.rangs; ++j)
            for (std::size_t i = 0; i < champ.colonnes; ++i)
                champ.valeurs.push_back(c.f(double(i), double(j)));
        const std::vector<std::uint8_t> image = image_carte(champ, cadre);
        ASSERT_EQ(image.size(), 360u * 90u * 3u);
        const std::size_t k = (std::size_t(c.y) * 360 + std::size_t(c.x)) * 3;
        const Couleur_rvb attendue = couleur_pourcentage(c.centre);
        EXPECT_EQ(image[k], attendue.r) << c.x << ' ' << c.y;
        EXPECT_EQ(image[k + 1], attendue.g) << c.x << ' ' << c.y;
        EXPECT_EQ(image[k + 2], attendue.b) << c.x << ' ' << c.y;
    }
}

TEST(MiseEnPageCarte, EtiquettesSurLeursLignesSansSeGener)
{
    // Two pixels a degree; labels 7 pixels a character and 13 high, in
    // boxes 4 wider and 2 higher, kept 3 pixels (a quarter of 13) apart,
    // tried on the left, the right, above, below.
    // On a cone of slope s around (180, 40), level L lies (100 - L) / s
    // degrees away along the row and the column.
    const Cadre_carte cadre{0, 0, 720, 180, 0};
    struct Attendue
    {
        const wchar_t* texte;
        Point_carte point; // where the label is centred
    };
    const struct
    {
        const char* nom;
        double pente;
        double azimut, pendage;
        std::vector<Tboite> a_eviter;
        std::vector<Attendue> attendues;
    } cas[] = {
        // 10° (20 pixels) between 95 and 90 on the left: 90 goes right.
        {"cone doux", 0.5, 180, 40, {},
         {{L"95 %", {170, 40}}, {L"90 %", {200, 40}}, {L"80 %", {140, 40}}, {L"70 %", {120, 40}}}},
        // A mark where 95 would go on the left: right; then 90 left.
        {"marque", 0.5, 180, 40, {{338, 95, 6, 10}},
         {{L"95 %", {190, 40}}, {L"90 %", {160, 40}}, {L"80 %", {140, 40}}, {L"70 %", {120, 40}}}},
        // Steeper: 5° between lines; 90 finds the row taken and goes above,
        // 80 the left taken and goes right.
        {"cone raide", 1, 180, 40, {},
         {{L"95 %", {175, 40}}, {L"90 %", {180, 50}}, {L"80 %", {200, 40}}, {L"70 %", {150, 40}}}},
        // Steeper still: no place left for 90, which goes without a label.
        {"cone tres raide", 2, 180, 40, {},
         {{L"95 %", {177.5, 40}}, {L"80 %", {180, 50}}, {L"70 %", {195, 40}}}},
        // Near the left edge: no crossing on the left.
        {"bord", 0.5, 10, 40, {},
         {{L"95 %", {20, 40}}, {L"90 %", {10, 60}}, {L"80 %", {50, 40}}, {L"70 %", {70, 40}}}},
    };
    for (const auto& c : cas) {
        const Orientation meilleure{std::int32_t(c.azimut), std::int32_t(c.pendage), 1};
        const std::vector<Tetiquette> e =
            etiquettes_niveaux(cone(c.pente, c.azimut, c.pendage), cadre, meilleure, c.a_eviter, mesure_fixe, 0);
        ASSERT_EQ(e.size(), c.attendues.size()) << c.nom;
        for (std::size_t i = 0; i < e.size(); ++i) {
            const Attendue& a = c.attendues[i];
            EXPECT_EQ(e[i].texte, a.texte) << c.nom;
            const double x = 2 * a.point.azimut, y = 2 * (90 - a.point.pendage);
            EXPECT_EQ(e[i].boite.w, 32) << c.nom;
            EXPECT_EQ(e[i].boite.h, 15) << c.nom;
            EXPECT_EQ(e[i].boite.x, std::lround(x - 16)) << c.nom << ' ' << i;
            EXPECT_EQ(e[i].boite.y, std::lround(y - 7.5)) << c.nom << ' ' << i;
        }
    }

    // A level the field never falls to (80 and 70 %) has no line, and no label.
    const std::vector<Tetiquette> plat =
        etiquettes_niveaux(cone(0.1, 180, 40), cadre, {180, 40, 1}, {}, mesure_fixe, 1);
    ASSERT_EQ(plat.size(), 2u);
    EXPECT_EQ(plat[0].texte, L"95%");
    EXPECT_EQ(plat[1].texte, L"90%");
}

TEST(MiseEnPageCarte, BasDeLEchelle)
{
    const struct
    {
        double mini;
        double bas;
    } cas[] = {{43.7, 40}, {72, 50}, {0, 0}, {50, 50}, {9.99, 0}};
    for (const auto& c : cas) {
        Carte_orientations carte;
        carte.pourcentages = {100, c.mini, 99};
        EXPECT_EQ(bas_echelle(carte), c.bas) << c.mini;
    }
}

TEST(MiseEnPageCarte, TextesApartEtDansLaFenetre)
{
    const struct
    {
        const char* nom;
        std::function<double(double, double)> f;
        Point_carte meilleure; // as the map places it
        std::vector<const wchar_t*> azimuts;
        std::vector<const wchar_t*> cardinaux_fr;
        std::vector<const wchar_t*> cardinaux_en;
    } cartes[] = {
        {"nord", sommet(182, 40), {182, 40}, {L"0", L"45", L"90", L"135", L"180", L"225", L"270", L"315", L"0"},
         {L"Nord", L"Est", L"Sud", L"Ouest", L"Nord"},
         {L"North", L"East", L"South", L"West", L"North"}},
        {"sud", sommet(3, 30), {363, 30}, {L"180", L"225", L"270", L"315", L"0", L"45", L"90", L"135", L"180"},
         {L"Sud", L"Ouest", L"Nord", L"Est", L"Sud"},
         {L"South", L"West", L"North", L"East", L"South"}},
    };
    const Ttaille ecrans[] = {{820, 420}, {480, 260}, {1600, 900}};
    for (const auto& c : cartes)
        for (const Ttaille ecran : ecrans)
            for (const std::int32_t langue : {0, 1}) {
                const std::string cas = std::string(c.nom) + " " + std::to_string(ecran.w) + " " + std::to_string(langue);
                const std::optional<Carte_orientations> carte = carte_orientations(energies_de(c.f), 180, 30);
                ASSERT_TRUE(carte);
                const Mise_en_page_carte m = met_en_page_carte(*carte, champ_carte(*carte), ecran, mesure_fixe, langue);

                const Cadre_carte& k = m.cadre;
                EXPECT_GT(k.largeur, ecran.w / 2) << cas;
                EXPECT_GT(k.hauteur, ecran.h / 3) << cas;
                EXPECT_TRUE(dans({k.gauche, k.haut, k.largeur, k.hauteur}, ecran)) << cas;

                std::vector<std::wstring> azimuts, cardinaux;
                for (const Tetiquette& e : m.valeurs_azimut)
                    azimuts.push_back(e.texte);
                for (const Tetiquette& e : m.points_cardinaux)
                    cardinaux.push_back(e.texte);
                EXPECT_EQ(azimuts, std::vector<std::wstring>(c.azimuts.begin(), c.azimuts.end())) << cas;
                const auto& attendus = langue == 0 ? c.cardinaux_fr : c.cardinaux_en;
                EXPECT_EQ(cardinaux, std::vector<std::wstring>(attendus.begin(), attendus.end())) << cas;
                EXPECT_EQ(m.titre_azimut.texte, langue == 0 ? L"Azimut (°)" : L"Azimuth (°)");
                EXPECT_EQ(m.titre_pendage.texte, langue == 0 ? L"Pendage (°)" : L"Tilt (°)");
                ASSERT_FALSE(m.valeurs_echelle.empty());
                EXPECT_EQ(m.valeurs_echelle.front().texte, langue == 0 ? L"100 %" : L"100%");

                const Pixel_carte p = pixel_carte(k, c.meilleure);
                EXPECT_NEAR(m.meilleure.x, p.x, 1e-9) << cas;
                EXPECT_NEAR(m.meilleure.y, p.y, 1e-9) << cas;
                EXPECT_NEAR(m.document.x, pixel_carte(k, {180, 30}).x, 1e-9) << cas;
                // South on the left edge of the southern map is on its right edge too.
                EXPECT_EQ(m.document_au_bord.has_value(), c.meilleure.azimut > 360) << cas;
                if (m.document_au_bord) {
                    EXPECT_NEAR(m.document_au_bord->x, k.gauche + k.largeur, 1e-9) << cas;
                    EXPECT_NEAR(m.document_au_bord->y, m.document.y, 1e-9) << cas;
                }

                // Every text inside the device context and clear of the others.
                std::vector<Tetiquette> textes;
                for (const auto* liste : {&m.valeurs_azimut, &m.points_cardinaux, &m.valeurs_pendage,
                                          &m.valeurs_echelle, &m.etiquettes_niveaux})
                    textes.insert(textes.end(), liste->begin(), liste->end());
                for (const Tetiquette* e : {&m.titre_azimut, &m.titre_pendage, &m.legende_meilleure, &m.legende_document})
                    textes.push_back(*e);
                textes.push_back({L"symbole optimum", m.symbole_meilleure});
                textes.push_back({L"symbole document", m.symbole_document});
                textes.push_back({L"echelle", m.echelle});
                for (std::size_t i = 0; i < textes.size(); ++i) {
                    EXPECT_TRUE(dans(textes[i].boite, ecran)) << cas << ' ' << std::string(textes[i].texte.begin(), textes[i].texte.end());
                    for (std::size_t j = i + 1; j < textes.size(); ++j)
                        EXPECT_FALSE(se_chevauchent(textes[i].boite, textes[j].boite))
                            << cas << ": " << std::string(textes[i].texte.begin(), textes[i].texte.end()) << " / "
                            << std::string(textes[j].texte.begin(), textes[j].texte.end());
                }
                // The scale beside the map, not over it.
                EXPECT_GE(m.echelle.x, k.gauche + k.largeur) << cas;
            }
}
