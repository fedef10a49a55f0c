// The chart drawn into a bitmap, checked pixel by pixel at 560 x 450, the
// main window's size for it: a logical x lands at x * 0.056, a y at y * 0.045.

#include "graphique_de_test.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {

const wxColour gris = palette()[3];
const wxColour jaune = palette()[6];
const wxColour ombre = palette()[0];
const wxColour noir = palette()[5];
const wxColour rouge = palette()[4];
const wxColour bleu(0, 0, 255);

struct Dessin : GraphiqueDeTest
{
    static constexpr int largeur = 560;
    static constexpr int hauteur = 450;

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

} // namespace

TEST_F(Dessin, FondAxesGraduationsEtEtiquettes)
{
    const wxImage image = dessine();
    // The background is filled, corners and plotting area alike.
    for (const wxPoint& p : {wxPoint(2, 2), wxPoint(557, 5), wxPoint(2, 447), wxPoint(300, 300)})
        EXPECT_EQ(pixel(image, p.x, p.y), gris) << p.x << ", " << p.y;

    // Horizontal axis from (56, 405) to (537, 405), its shadow a pixel lower.
    for (int x : {58, 200, 300, 535}) {
        EXPECT_TRUE(autour(image, x, 405, jaune)) << x;
        EXPECT_TRUE(autour(image, x, 407, ombre)) << x;
    }
    EXPECT_EQ(pixel(image, 545, 405), gris);
    // Vertical axis from (56, 90) down to the origin.
    for (int y : {92, 200, 300, 400})
        EXPECT_TRUE(autour(image, 56, y, jaune)) << y;
    EXPECT_EQ(pixel(image, 56, 82), gris);

    // Eleven ticks under the horizontal axis, one every 860 logical units,
    // nothing between them.
    for (int k = 0; k <= 10; ++k) {
        EXPECT_TRUE(autour(image, static_cast<int>((1000 + 860 * k) * 0.056), 415, jaune)) << k;
        if (k < 10) {
            EXPECT_EQ(pixel(image, static_cast<int>((1430 + 860 * k) * 0.056), 415), gris) << k;
        }
    }
    // Eleven ticks left of the vertical axis, one every 700.
    for (int k = 0; k <= 10; ++k) {
        EXPECT_TRUE(autour(image, 46, static_cast<int>((2000 + 700 * k) * 0.045), jaune)) << k;
        if (k < 10) {
            EXPECT_EQ(pixel(image, 46, static_cast<int>((2350 + 700 * k) * 0.045)), gris) << k;
        }
    }

    // The labels: the horizontal one below its axis toward the right edge,
    // the vertical one above the top of its axis.
    EXPECT_TRUE(autre_que(image, 300, 420, 559, 449, gris));
    EXPECT_TRUE(autre_que(image, 39, 45, 300, 82, gris));
    EXPECT_FALSE(autre_que(image, 0, 420, 40, 449, gris));
}

TEST_F(Dessin, FondGarde)
{
    graphique->garde_fond = true;
    const wxImage image = dessine(bleu);
    for (const wxPoint& p : {wxPoint(2, 2), wxPoint(557, 5), wxPoint(300, 300)})
        EXPECT_EQ(pixel(image, p.x, p.y), bleu) << p.x << ", " << p.y;
    // Axes and labels come over what was there.
    EXPECT_TRUE(autour(image, 300, 405, jaune));
    EXPECT_TRUE(autour(image, 56, 300, jaune));
    EXPECT_TRUE(autre_que(image, 300, 420, 559, 449, bleu));
}

TEST_F(Dessin, CourbesEntreLeursPoints)
{
    ASSERT_TRUE(graphique->ajoute_serie(L"Defaut", noir));
    ASSERT_TRUE(graphique->ajoute_serie(L"Autre", rouge));
    // Set out of order: joined in ascending x all the same, at y 50 from x 10 to x 90,
    // that is on row 247 from column 104 to column 489.
    for (std::int32_t x : {90, 10, 50})
        ASSERT_TRUE(graphique->fixe_point(0, x, 50.0f));
    // The second series at y 80, row 153, from x 20 to x 30.
    ASSERT_TRUE(graphique->fixe_point(1, 20, 80.0f));
    ASSERT_TRUE(graphique->fixe_point(1, 30, 80.0f));

    const wxImage image = dessine();
    for (int x : {106, 200, 300, 400, 487})
        EXPECT_TRUE(autour(image, x, 247, noir)) << x;
    EXPECT_FALSE(dans(image, 58, 240, 101, 255, noir));
    EXPECT_FALSE(dans(image, 492, 240, 535, 255, noir));
    for (int x : {155, 175, 197})
        EXPECT_TRUE(autour(image, x, 153, rouge)) << x;
    EXPECT_FALSE(dans(image, 205, 145, 535, 160, rouge));
}

TEST_F(Dessin, UnPointSeulNeTraceRien)
{
    ASSERT_TRUE(graphique->ajoute_serie(L"Defaut", noir));
    ASSERT_TRUE(graphique->fixe_point(0, 50, 50.0f));
    const wxImage image = dessine();
    EXPECT_FALSE(dans(image, 58, 92, 535, 400, noir));
}

TEST_F(Dessin, PointsHorsDesAxesSurLesBords)
{
    ASSERT_TRUE(graphique->ajoute_serie(L"Defaut", noir));
    // Above maxi: on the top edge of the plotting area (row 90), from x 20 to x 80.
    ASSERT_TRUE(graphique->fixe_point(0, 20, 1e6f));
    ASSERT_TRUE(graphique->fixe_point(0, 80, 250.0f));
    const wxImage image = dessine();
    for (int x : {160, 300, 440})
        EXPECT_TRUE(autour(image, x, 90, noir)) << x;
    EXPECT_FALSE(dans(image, 58, 95, 535, 400, noir));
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
    for (int x : {100, 300, 500})
        EXPECT_TRUE(autour(image, x, 405, noir)) << x;
    // A single tick on the vertical axis, at its top; two on the horizontal one.
    EXPECT_TRUE(autour(image, 46, 90, jaune));
    EXPECT_FALSE(dans(image, 40, 95, 50, 400, jaune));
    EXPECT_TRUE(autour(image, 56, 415, jaune));
    EXPECT_TRUE(autour(image, 537, 415, jaune));
    EXPECT_FALSE(dans(image, 60, 410, 530, 420, jaune));

    // maxi below mini: the vertical axis without ticks.
    graphique->axe_y.maxi = -1;
    image = dessine();
    EXPECT_TRUE(autour(image, 56, 300, jaune));
    EXPECT_FALSE(dans(image, 36, 85, 50, 400, jaune));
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
