// The chart drawn into a bitmap, checked pixel by pixel: what the window
// draws where its layout (donne_mise_en_page, worked out and tested in
// presentation/) puts it, with the toolkit's own fonts. Mostly at 560 x 450,
// the chart's size in a 1000 x 1000 main window.

#include "graphique_de_test.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const wxColour gris = palette()[3];
const wxColour jaune = palette()[6];
const wxColour ombre = palette()[0];
const wxColour noir = palette()[5];
const wxColour rouge = palette()[4];
const wxColour bleu(0, 0, 255);

struct Dessin : GraphiqueDeTest
{
    int largeur = 560;
    int hauteur = 450;

    // The chart drawn over a bitmap first filled with dessous.
    wxImage dessine(const wxColour& dessous = bleu)
    {
        wxBitmap image(largeur, hauteur, 24);
        {
            wxMemoryDC dc(image);
            dc.SetBackground(wxBrush(dessous));
            dc.Clear();
            graphique->dessine(dc, 1.0f);
        }
        return image.ConvertToImage();
    }

    const Tmise_en_page& page() const { return graphique->donne_mise_en_page(); }
    const Tcadre& cadre() const { return page().cadre; }

    // A logical coordinate to its pixel, truncated as the window maps it.
    int colonne(double x) const { return static_cast<int>(x / 10000 * largeur); }
    int rangee(double y) const { return static_cast<int>(y / 10000 * hauteur); }
    int ox() const { return colonne(cadre().origine.x); }
    int ex() const { return colonne(cadre().extremite_x.x); }
    int oy() const { return rangee(cadre().origine.y); }
    int sy() const { return rangee(cadre().sommet_y.y); }
    // Where a value lies along the drawn axes.
    int colonne_de(double v) const
    {
        const Taxe& a = page().axe_x;
        return colonne(cadre().origine.x + (cadre().extremite_x.x - cadre().origine.x) * (v - a.mini) / (a.maxi - a.mini));
    }
    int rangee_de(double v) const
    {
        const Taxe& a = page().axe_y;
        return rangee(cadre().origine.y - (cadre().origine.y - cadre().sommet_y.y) * (v - a.mini) / (a.maxi - a.mini));
    }
};

wxColour pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Whether the colour is found at (x, y) or one pixel around it: a 2-pixel
// pen may fall on either side of its line.
bool autour(const wxImage& image, int x, int y, const wxColour& c)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (pixel(image, x + dx, y + dy) == c)
                return true;
    return false;
}

// Whether the colour appears anywhere in the rectangle, ends included.
bool dans(const wxImage& image, int x0, int y0, int x1, int y1, const wxColour& c)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (pixel(image, x, y) == c)
                return true;
    return false;
}

// Whether something other than the colour appears in the rectangle.
bool autre_que(const wxImage& image, int x0, int y0, int x1, int y1, const wxColour& c)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (pixel(image, x, y) != c)
                return true;
    return false;
}

bool autre_que(const wxImage& image, const Tboite& b, const wxColour& c)
{
    return autre_que(image, b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, c);
}

int distance(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) + std::abs(a.Green() - b.Green()) + std::abs(a.Blue() - b.Blue());
}

// A pixel of an antialiased (slanting) line: nearer to its colour than to
// the background, somewhere at (x, y) or one pixel around it.
bool trait_autour(const wxImage& image, int x, int y, const wxColour& c)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (distance(pixel(image, x + dx, y + dy), c) < distance(pixel(image, x + dx, y + dy), gris))
                return true;
    return false;
}

// Whether a pixel can be seen against the background: the toolkit's
// smallest fonts leave faint edges, a few levels off, beside their extent.
bool visible(const wxColour& c) { return distance(c, gris) > 3 * 16; }

bool contient(const Tboite& b, int x, int y) { return x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h; }

std::wstring en_texte(const Tboite& b)
{
    return L"{" + std::to_wstring(b.x) + L", " + std::to_wstring(b.y) + L", " + std::to_wstring(b.w) + L", " +
           std::to_wstring(b.h) + L"}";
}

Taxe axe(std::int32_t pas, std::int32_t maxi, const wchar_t* titre, const wchar_t* unite)
{
    Taxe a;
    a.pas = pas;
    a.maxi = maxi;
    a.mini = 0;
    a.titre = titre;
    a.unite = unite;
    return a;
}

} // namespace

TEST_F(Dessin, FondAxesGraduationsEtEtiquettes)
{
    const wxImage image = dessine();
    // The texts took room from the base plotting area, never gave any.
    EXPECT_GE(cadre().origine.x, 1000);
    EXPECT_LE(cadre().extremite_x.x, 9600);
    EXPECT_LE(cadre().origine.y, 9000);
    EXPECT_GE(cadre().sommet_y.y, 2000);
    EXPECT_EQ(cadre().sommet_y.x, cadre().origine.x);
    EXPECT_EQ(cadre().extremite_x.y, cadre().origine.y);

    // The background is filled, corners and plotting area alike.
    for (const wxPoint& p : {wxPoint(2, 2), wxPoint(557, 5), wxPoint(2, 447), wxPoint((ox() + ex()) / 2, (sy() + oy()) / 2)})
        EXPECT_EQ(pixel(image, p.x, p.y), gris) << p.x << ", " << p.y;

    // The horizontal axis from the origin to its end, its shadow a pixel lower.
    for (int x : {ox() + 2, (ox() + ex()) / 2, ex() - 2}) {
        EXPECT_TRUE(autour(image, x, oy(), jaune)) << x;
        EXPECT_TRUE(autour(image, x, oy() + 2, ombre)) << x;
    }
    EXPECT_EQ(pixel(image, ex() + 8, oy()), gris);
    // The vertical axis from its top down to the origin.
    for (int y : {sy() + 2, (sy() + oy()) / 2, oy() - 5})
        EXPECT_TRUE(autour(image, ox(), y, jaune)) << y;
    EXPECT_EQ(pixel(image, ox(), sy() - 8), gris);

    // Eleven ticks under the horizontal axis, one every tenth, nothing
    // between them; eleven left of the vertical axis.
    const int sous_l_axe = oy() + (rangee(cadre().origine.y + (cadre().extremite_x.x - cadre().origine.x) / 20) - oy()) / 2;
    const int a_gauche = ox() - (ox() - colonne(cadre().origine.x - (cadre().origine.y - cadre().sommet_y.y) / 20)) / 2;
    for (int k = 0; k <= 10; ++k) {
        EXPECT_TRUE(autour(image, colonne_de(10 * k), sous_l_axe, jaune)) << k;
        EXPECT_TRUE(autour(image, a_gauche, rangee_de(10 * k), jaune)) << k;
        if (k < 10) {
            EXPECT_EQ(pixel(image, colonne_de(10 * k + 5), sous_l_axe), gris) << k;
            EXPECT_EQ(pixel(image, a_gauche, rangee_de(10 * k + 5)), gris) << k;
        }
    }

    // The titles: the horizontal one ends at the right edge on the bottom
    // line, the vertical one above the top of its axis; each drawn in its box.
    EXPECT_EQ(page().titre_x.texte, L"Abscisse(unité)");
    EXPECT_EQ(page().titre_y.texte, L"Ordonnée(unité)");
    EXPECT_EQ(page().titre_x.boite.x + page().titre_x.boite.w, largeur);
    EXPECT_EQ(page().titre_x.boite.y + page().titre_x.boite.h, hauteur - 1);
    EXPECT_LT(page().titre_y.boite.y + page().titre_y.boite.h, sy());
    for (const Tetiquette* e : {&page().titre_x, &page().titre_y})
        EXPECT_TRUE(autre_que(image, e->boite, gris)) << e->texte;
    // The values: 0 first on both axes, each drawn in its box.
    ASSERT_FALSE(page().valeurs_x.empty());
    ASSERT_FALSE(page().valeurs_y.empty());
    EXPECT_EQ(page().valeurs_x.front().texte, L"0");
    EXPECT_EQ(page().valeurs_y.front().texte, L"0");
    for (const auto* valeurs : {&page().valeurs_x, &page().valeurs_y})
        for (const Tetiquette& e : *valeurs)
            EXPECT_TRUE(autre_que(image, e.boite, gris)) << e.texte;
}

TEST_F(Dessin, TextesDansLeursBoitesSelonLaTaille)
{
    // Twelve months hourly, at the chart's size in a main window of its
    // smallest, its first, 900 x 800, 1280 x 800, a 1920 x 1200 screen, and
    // narrow and tall. Whatever the font gives: no two texts share a pixel,
    // none touches a pixel an axis or a tick may colour, and every pixel
    // drawn belongs to a text or to a line. The values shown are every one,
    // every second, fifth... from 0, each at its tick.
    const std::vector<std::wstring> annee{L"0",    L"876",  L"1752", L"2628", L"3504", L"4380",
                                          L"5256", L"6132", L"7008", L"7884", L"8760"};
    struct Cas
    {
        int w, h;
    };
    std::vector<std::size_t> montrees;
    for (const Cas c : {Cas{168, 104}, Cas{336, 238}, Cas{504, 333}, Cas{717, 351}, Cas{1075, 495}, Cas{168, 450}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        largeur = c.w;
        hauteur = c.h;
        graphique->axe_x = axe(876, 8761, L"heures ", L"  876 par graduation");
        graphique->axe_y = axe(341, 3417, L"Puissance", L"W");
        const wxImage image = dessine(gris);
        const Tmise_en_page& m = page();

        std::vector<const Tetiquette*> textes{&m.titre_x, &m.titre_y};
        for (const auto* valeurs : {&m.valeurs_x, &m.valeurs_y})
            for (const Tetiquette& e : *valeurs)
                textes.push_back(&e);
        std::vector<Tboite> traits;
        for (const auto* segments : {&m.segments_x, &m.segments_y})
            for (const Tsegment& s : *segments)
                traits.push_back(boite_trait(pixels_segment(s, false, {largeur, hauteur}, m.cadre)));
        for (std::size_t i = 0; i < textes.size(); ++i) {
            const Tboite& b = textes[i]->boite;
            if (i >= 2) {
                EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= largeur && b.y + b.h <= hauteur)
                    << textes[i]->texte << en_texte(b);
            }
            EXPECT_TRUE(autre_que(image, b, gris)) << textes[i]->texte;
            for (std::size_t j = i + 1; j < textes.size(); ++j)
                EXPECT_FALSE(se_chevauchent(b, textes[j]->boite)) << textes[i]->texte << " " << textes[j]->texte;
            for (const Tboite& t : traits)
                EXPECT_FALSE(se_chevauchent(b, t)) << textes[i]->texte << en_texte(b) << en_texte(t);
        }
        int egares = 0;
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < largeur; ++x) {
                if (!visible(pixel(image, x, y)))
                    continue;
                const auto dedans = [&](const Tboite& b) { return contient(b, x, y); };
                if (std::none_of(traits.begin(), traits.end(), dedans) &&
                    std::none_of(textes.begin(), textes.end(), [&](const Tetiquette* e) { return dedans(e->boite); }))
                    ++egares;
            }
        EXPECT_EQ(egares, 0);

        // Every k-th value from 0, at its tick.
        ASSERT_GE(m.valeurs_x.size(), 2u);
        std::size_t pas = 0;
        for (const std::size_t p : {1, 2, 5, 10})
            if (m.valeurs_x[1].texte == annee[p])
                pas = p;
        ASSERT_NE(pas, 0u) << m.valeurs_x[1].texte;
        for (std::size_t k = 0; k < m.valeurs_x.size(); ++k) {
            ASSERT_LT(k * pas, annee.size());
            EXPECT_EQ(m.valeurs_x[k].texte, annee[k * pas]);
            const Tboite& b = m.valeurs_x[k].boite;
            EXPECT_LE(std::abs(b.x + b.w / 2 - colonne_de(876.0 * k * pas)), 1) << k;
        }
        EXPECT_EQ(m.valeurs_x.size(), (annee.size() - 1) / pas + 1);
        montrees.push_back(m.valeurs_x.size());
    }
    // All at the largest size; thinned at some (which, the font decides:
    // here at the first window size, every second).
    EXPECT_EQ(montrees[4], 11u);
    EXPECT_TRUE(std::any_of(montrees.begin(), montrees.end(), [](std::size_t n) { return n < 11; }));
}

TEST_F(Dessin, FondGarde)
{
    graphique->garde_fond = true;
    const wxImage image = dessine(bleu);
    for (const wxPoint& p : {wxPoint(2, 2), wxPoint(557, 5), wxPoint((ox() + ex()) / 2, (sy() + oy()) / 2)})
        EXPECT_EQ(pixel(image, p.x, p.y), bleu) << p.x << ", " << p.y;
    // Axes and texts come over what was there.
    EXPECT_TRUE(autour(image, (ox() + ex()) / 2, oy(), jaune));
    EXPECT_TRUE(autour(image, ox(), (sy() + oy()) / 2, jaune));
    EXPECT_TRUE(autre_que(image, page().titre_x.boite, bleu));
}

TEST_F(Dessin, CourbesEntreLeursPoints)
{
    ASSERT_TRUE(graphique->ajoute_serie(L"Defaut", noir));
    ASSERT_TRUE(graphique->ajoute_serie(L"Autre", rouge));
    // Set out of order: joined in ascending x all the same, at y 50 from x 10 to x 90.
    for (std::int32_t x : {90, 10, 50})
        ASSERT_TRUE(graphique->fixe_point(0, x, 50.0f));
    // The second series at y 80, from x 20 to x 30.
    ASSERT_TRUE(graphique->fixe_point(1, 20, 80.0f));
    ASSERT_TRUE(graphique->fixe_point(1, 30, 80.0f));

    const wxImage image = dessine();
    const int y50 = rangee_de(50);
    const int y80 = rangee_de(80);
    for (double x : {12.0, 30.0, 50.0, 70.0, 88.0})
        EXPECT_TRUE(autour(image, colonne_de(x), y50, noir)) << x;
    EXPECT_FALSE(dans(image, ox() + 2, y50 - 7, colonne_de(10) - 3, y50 + 7, noir));
    EXPECT_FALSE(dans(image, colonne_de(90) + 3, y50 - 7, ex() - 2, y50 + 7, noir));
    for (double x : {21.0, 25.0, 29.0})
        EXPECT_TRUE(autour(image, colonne_de(x), y80, rouge)) << x;
    EXPECT_FALSE(dans(image, colonne_de(30) + 3, y80 - 7, ex() - 2, y80 + 7, rouge));
}

TEST_F(Dessin, UnPointSeulNeTraceRien)
{
    ASSERT_TRUE(graphique->ajoute_serie(L"Defaut", noir));
    ASSERT_TRUE(graphique->fixe_point(0, 50, 50.0f));
    const wxImage image = dessine();
    const Tboite z = zone_de_trace(cadre(), {largeur, hauteur});
    EXPECT_FALSE(autre_que(image, z, gris));
    EXPECT_FALSE(graphique->donne_marque());
}

TEST_F(Dessin, PointsHorsDesAxesSurLesBords)
{
    ASSERT_TRUE(graphique->ajoute_serie(L"Defaut", noir));
    // Above maxi: on the top edge of the plotting area, from x 20 to x 80.
    ASSERT_TRUE(graphique->fixe_point(0, 20, 1e6f));
    ASSERT_TRUE(graphique->fixe_point(0, 80, 250.0f));
    const wxImage image = dessine();
    for (double x : {25.0, 50.0, 75.0})
        EXPECT_TRUE(autour(image, colonne_de(x), sy(), noir)) << x;
    // Below the top edge only the mark's text, black on its box.
    ASSERT_TRUE(graphique->donne_marque() && graphique->donne_marque()->valeur);
    const Tboite& texte = graphique->donne_marque()->valeur->boite;
    for (int y = sy() + 5; y < oy() - 5; ++y)
        for (int x = ox() + 2; x < ex() - 2; ++x)
            if (!contient(texte, x, y)) {
                ASSERT_NE(pixel(image, x, y), noir) << x << ", " << y;
            }
}

TEST_F(Dessin, AxesDegeneres)
{
    ASSERT_TRUE(graphique->ajoute_serie(L"Defaut", noir));
    // A production that never lit the panel: a vertical axis from 0 to 0
    // and a horizontal axis of one sample, whose pas 0 counts as 1.
    graphique->axe_y.maxi = 0;
    graphique->axe_y.pas = 0;
    graphique->axe_x.maxi = 1;
    graphique->axe_x.pas = 0;
    ASSERT_TRUE(graphique->fixe_point(0, 0, 0.0f));
    ASSERT_TRUE(graphique->fixe_point(0, 1, 0.0f));

    wxImage image = dessine();
    EXPECT_EQ(graphique->axe_x.pas, 1);
    EXPECT_EQ(graphique->axe_y.pas, 1);
    // The curve lies along the horizontal axis, over it.
    for (int x : {ox() + 20, (ox() + ex()) / 2, ex() - 20})
        EXPECT_TRUE(autour(image, x, oy(), noir)) << x;
    // A single tick on the vertical axis, at the origin where 0 is; two on the
    // horizontal one, and their values.
    const int a_gauche = ox() - 5;
    EXPECT_TRUE(autour(image, a_gauche, oy(), jaune));
    EXPECT_FALSE(dans(image, a_gauche - 3, sy() - 2, a_gauche + 3, oy() - 3, jaune));
    EXPECT_TRUE(autour(image, ox(), oy() + 6, jaune));
    EXPECT_TRUE(autour(image, ex(), oy() + 6, jaune));
    EXPECT_FALSE(dans(image, ox() + 4, oy() + 4, ex() - 4, oy() + 8, jaune));
    ASSERT_EQ(page().valeurs_y.size(), 1u);
    EXPECT_EQ(page().valeurs_y[0].texte, L"0");
    ASSERT_EQ(page().valeurs_x.size(), 2u);
    EXPECT_EQ(page().valeurs_x[1].texte, L"1");

    // maxi below mini: the vertical axis without ticks nor values.
    graphique->axe_y.maxi = -1;
    image = dessine();
    EXPECT_TRUE(autour(image, ox(), (sy() + oy()) / 2, jaune));
    EXPECT_FALSE(dans(image, ox() - 20, sy() - 2, ox() - 3, oy() + 2, jaune));
    EXPECT_TRUE(page().valeurs_y.empty());
}

TEST_F(Dessin, MarqueDeLaPlusGrandeValeur)
{
    // A day's bell: the largest power at sample 12, two later samples as high
    // as the first ones.
    graphique->axe_x = axe(2, 24, L"heures ", L"    2 par graduation");
    graphique->axe_y = axe(340, 3417, L"Puissance", L"W");
    ASSERT_TRUE(graphique->ajoute_serie(L"Defaut", noir));
    const float p[] = {0, 0, 0, 0, 0, 0, 300, 900, 1700, 2500, 3100, 3400, 3417.9f, 3390, 3100, 2500, 1700, 900, 300,
                       0, 0, 0, 0, 0, 0};
    for (std::int32_t x = 0; x <= 24; ++x)
        ASSERT_TRUE(graphique->fixe_point(0, x, p[x]));

    const wxImage image = dessine();
    ASSERT_TRUE(graphique->donne_marque());
    const Tmarque& m = *graphique->donne_marque();
    // A red square around the point of 12 h at the top of the area.
    const int x12 = colonne_de(12);
    EXPECT_EQ(pixel(image, x12, rangee_de(3417)), rouge);
    EXPECT_LE(std::abs(m.repere.x + m.repere.w / 2 - x12), 1);
    EXPECT_LE(std::abs(m.repere.y + m.repere.h / 2 - sy()), 1);
    // Its value in W, drawn inside the plotting area, under the bell's top
    // and crossing none of its lines, clear of every value of the axes.
    ASSERT_TRUE(m.valeur);
    EXPECT_EQ(m.valeur->texte, L"3417 W");
    const Tboite z = zone_de_trace(cadre(), {largeur, hauteur});
    const Tboite& b = m.valeur->boite;
    EXPECT_TRUE(b.x >= z.x && b.y >= z.y && b.x + b.w <= z.x + z.w && b.y + b.h <= z.y + z.h) << en_texte(b);
    EXPECT_GT(b.y, m.repere.y + m.repere.h);
    EXPECT_LE(std::abs(b.x + b.w / 2 - x12), 1);
    EXPECT_TRUE(dans(image, b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, noir));
    const std::vector<Tpixel> courbe =
        pixels_courbe(graphique->donne_series()[0].points, page().axe_x, page().axe_y, {largeur, hauteur}, cadre());
    for (std::size_t i = 1; i < courbe.size(); ++i)
        EXPECT_FALSE(traverse(courbe[i - 1], courbe[i], b)) << i;
    for (const auto* valeurs : {&page().valeurs_x, &page().valeurs_y})
        for (const Tetiquette& e : *valeurs)
            EXPECT_FALSE(se_chevauchent(b, e.boite)) << e.texte;
}

// A year of hourly powers on the round axis the window gives it (2500 W
// for a 2438.6 W peak), at the window's first size and smaller: the axis
// drawn reaches above the peak, and the peak's mark and value stay inside
// the axes, the value clear of the curve that fills the area below.
TEST_F(Dessin, LaMarqueDUneAnneeResteDansLesAxesEtHorsDeLaCourbe)
{
    ASSERT_TRUE(graphique->ajoute_serie(L"Defaut", noir));
    std::vector<float> annee(8760);
    for (std::size_t h = 0; h < annee.size(); ++h) {
        const double jour = double(h / 24), heure = double(h % 24);
        const double enveloppe = 1500 + 938.6 * std::sin(M_PI * jour / 364);
        annee[h] = float(std::max(0.0, enveloppe * std::sin(M_PI * (heure - 6) / 12)));
    }
    ASSERT_TRUE(graphique->fixe_courbe(0, annee));
    const double pic = *std::max_element(annee.begin(), annee.end());
    ASSERT_NEAR(pic, 2438.6, 0.5);
    graphique->axe_x = axe(876, 8760, L"heures ", L"  876 par graduation");
    graphique->axe_y = axe(500, 2500, L"Puissance", L"W");
    for (const wxSize taille : {wxSize(336, 238), wxSize(220, 140), wxSize(560, 450)}) {
        SCOPED_TRACE(testing::Message() << taille.x << "x" << taille.y);
        largeur = taille.x;
        hauteur = taille.y;
        dessine();
        Taxe y = page().axe_y;
        const std::vector<std::int64_t> graduations = valeurs_graduations(y);
        ASSERT_FALSE(graduations.empty());
        EXPECT_GT(double(graduations.back()), pic);
        ASSERT_TRUE(graphique->donne_marque());
        const Tmarque& m = *graphique->donne_marque();
        const Tboite z = zone_de_trace(cadre(), {largeur, hauteur});
        const auto dedans = [&z](const Tboite& b) {
            return b.x >= z.x && b.y >= z.y && b.x + b.w <= z.x + z.w && b.y + b.h <= z.y + z.h;
        };
        EXPECT_TRUE(dedans(m.repere)) << en_texte(m.repere) << " " << en_texte(z);
        ASSERT_TRUE(m.valeur);
        EXPECT_EQ(m.valeur->texte, L"2438 W");
        const Tboite& b = m.valeur->boite;
        EXPECT_TRUE(dedans(b)) << en_texte(b) << " " << en_texte(z);
        const std::vector<Tpixel> courbe = extremes_par_colonne(
            pixels_courbe(graphique->donne_series()[0].points, page().axe_x, page().axe_y, {largeur, hauteur}, cadre()));
        for (std::size_t i = 1; i < courbe.size(); ++i)
            ASSERT_FALSE(traverse(courbe[i - 1], courbe[i], b)) << i;
        for (const auto* valeurs : {&page().valeurs_x, &page().valeurs_y})
            for (const Tetiquette& e : *valeurs)
                EXPECT_FALSE(se_chevauchent(b, e.boite)) << e.texte;
    }
}

TEST_F(Dessin, FigureAEchelleEgale)
{
    ASSERT_TRUE(graphique->ajoute_serie(L"Defaut", noir));
    ASSERT_TRUE(graphique->fixe_point(0, 10, 20.0f));
    ASSERT_TRUE(graphique->fixe_point(0, 20, 40.0f));
    const Taxe avant = graphique->axe_x;
    // A square 40 across, then, after a break, a bar from 60 to 80 at the
    // height of its top, and a lone point.
    Tfigure figure{L"X", L"Y", L"1/100", {{{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}, {40, 40}}, {{60, 40}, {80, 40}},
                                           {{70, 0}}}};
    graphique->montre_figure(figure, rouge);
    ASSERT_TRUE(graphique->donne_figure());
    const wxImage image = dessine();

    // The figure's own axes: its titles, ranges about its points, one pas.
    EXPECT_EQ(page().titre_x.texte, L"X(1/100)");
    EXPECT_EQ(page().titre_y.texte, L"Y(1/100)");
    EXPECT_LT(page().axe_x.mini, 0);
    EXPECT_GT(page().axe_x.maxi, 80);
    EXPECT_LT(page().axe_y.mini, 0);
    EXPECT_GT(page().axe_y.maxi, 40);
    EXPECT_EQ(page().axe_x.pas, page().axe_y.pas);
    // The series and the window's axes are left as they were, not drawn.
    EXPECT_EQ(graphique->axe_x.maxi, avant.maxi);
    EXPECT_EQ(graphique->axe_x.titre, avant.titre);
    EXPECT_EQ(graphique->donne_series()[0].points.size(), 2u);
    EXPECT_FALSE(graphique->donne_marque());
    EXPECT_FALSE(dans(image, ox() + 2, sy(), ex() - 1, oy() - 2, noir));

    // The square comes out square: its red pixels span as many columns as rows.
    int gauche = largeur, droite = -1, haut = hauteur, bas = -1;
    for (int y = sy(); y < oy() - 1; ++y)
        for (int x = ox() + 2; x < colonne_de(50); ++x)
            if (pixel(image, x, y) == rouge) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
    ASSERT_GE(droite, 0);
    EXPECT_GT(droite - gauche, 40);
    EXPECT_LE(std::abs((droite - gauche) - (bas - haut)), 1) << droite - gauche << " x " << bas - haut;
    // Its diagonal is drawn; the bar too, but nothing joins the square's last
    // point (40, 40) to the bar's first (60, 40), nor the bar to the lone point.
    EXPECT_TRUE(trait_autour(image, colonne_de(20), rangee_de(20), rouge));
    EXPECT_TRUE(autour(image, colonne_de(70), rangee_de(40), rouge));
    EXPECT_FALSE(dans(image, colonne_de(40) + 3, rangee_de(40) - 1, colonne_de(60) - 3, rangee_de(40) + 1, rouge));
    EXPECT_FALSE(dans(image, colonne_de(62), rangee_de(38), colonne_de(78), rangee_de(2), rouge));
    EXPECT_TRUE(autour(image, colonne_de(70), rangee_de(0), rouge));

    // Emptied, the chart draws its series on its own axes again.
    graphique->efface_points();
    EXPECT_FALSE(graphique->donne_figure());
    ASSERT_TRUE(graphique->fixe_point(0, 10, 20.0f));
    ASSERT_TRUE(graphique->fixe_point(0, 20, 40.0f));
    const wxImage apres = dessine();
    EXPECT_EQ(page().titre_x.texte, L"Abscisse(unité)");
    EXPECT_EQ(page().axe_x.mini, 0);
    EXPECT_EQ(page().axe_x.maxi, avant.maxi);
    EXPECT_TRUE(trait_autour(apres, colonne_de(15), rangee_de(30), noir));
    // Of red, the mark's square alone.
    ASSERT_TRUE(graphique->donne_marque());
    const Tboite& repere = graphique->donne_marque()->repere;
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            if (!contient(repere, x, y)) {
                ASSERT_NE(pixel(apres, x, y), rouge) << x << ", " << y;
            }
}

TEST_F(Dessin, LaPeintureDessineLeGraphique)
{
    // The paint handler is the only one to draw; the pas it brings to 1 shows it ran.
    graphique->axe_x.pas = 0;
    graphique->SetSize(560, 450);
    cadre_parent->Show();
    graphique->Refresh();
    graphique->Update();
    for (int i = 0; i < 50 && graphique->axe_x.pas != 1; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    EXPECT_EQ(graphique->axe_x.pas, 1);
}
