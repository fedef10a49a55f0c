// The map of every orientation drawn into a bitmap, checked pixel by pixel
// where its layout (presentation/mise_en_page_carte, tested there) puts
// things: each pixel of the plotting area in the colour of its percentage,
// the contour lines in black where they cross, the best orientation's mark.

#include "charts/dessin_carte.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// The top of energies at (azimut, pendage), falling with the squared
// distance, the shorter way round in azimuth.
Carte_orientations carte_de(double azimut, double pendage)
{
    const Grille_orientations g;
    std::vector<double> e;
    for (std::size_t i = 0; i < g.taille(); ++i) {
        double da = std::fmod(std::fabs(g.azimut(i) - azimut), 360.0);
        da = std::min(da, 360 - da);
        e.push_back(100000 - da * da - 10 * (g.pendage(i) - pendage) * (g.pendage(i) - pendage));
    }
    return *carte_orientations(e, 180, 30);
}

struct Dessin
{
    wxImage image;
    Mise_en_page_carte page;
};

Dessin dessine(const Carte_orientations& carte, std::int32_t langue)
{
    wxBitmap bitmap(820, 420, 24);
    Dessin d;
    {
        wxMemoryDC dc(bitmap);
        dc.SetFont(*wxNORMAL_FONT);
        d.page = dessine_carte(dc, carte, langue);
    }
    d.image = bitmap.ConvertToImage();
    return d;
}

Couleur_rvb pixel(const wxImage& image, int x, int y) { return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)}; }

bool dans(const Tboite& b, int x, int y) { return x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h; }

} // namespace

TEST(DessinCarte, CouleursLignesEtMarque)
{
    for (const auto& [azimut, pendage] : {std::pair{182.0, 40.0}, std::pair{3.0, 30.0}}) {
        SCOPED_TRACE(azimut);
        const Carte_orientations carte = carte_de(azimut, pendage);
        const Champ_carte champ = champ_carte(carte);
        const Dessin d = dessine(carte, 0);
        const Cadre_carte& c = d.page.cadre;
        ASSERT_GT(c.largeur, 400);

        // A pixel far from every line (below 60 %, lines from 70 %) and
        // from every text: the colour of the percentage at its centre.
        int vus = 0;
        for (int y = c.haut + 2; y < c.haut + c.hauteur - 2; y += 17)
            for (int x = c.gauche + 2; x < c.gauche + c.largeur - 2; x += 23) {
                const Point_carte p = point_carte(c, {x + 0.5, y + 0.5});
                const double pourcentage = champ.interpole(p);
                if (pourcentage > 60)
                    continue;
                ++vus;
                EXPECT_TRUE(pixel(d.image, x, y) == couleur_pourcentage(pourcentage)) << x << ' ' << y;
            }
        EXPECT_GT(vus, 20);

        // Each line, where it crosses the best's column above it, is dark
        // within a pixel, unless its label covers the place.
        const std::size_t colonne = std::size_t(std::lround(azimut_sur_carte(azimut, carte.azimut_gauche)) - carte.azimut_gauche);
        for (const double niveau : NIVEAUX_CARTE) {
            const std::optional<Point_carte> p = traversee(champ, colonne, std::size_t(pendage), 0, 1, niveau);
            if (!p)
                continue;
            const Pixel_carte q = pixel_carte(c, *p);
            const int x = int(std::lround(q.x)), y = int(std::lround(q.y));
            bool sous_etiquette = false;
            for (const Tetiquette& e : d.page.etiquettes_niveaux)
                sous_etiquette = sous_etiquette || dans(e.boite, x, y);
            if (sous_etiquette)
                continue;
            // The toolkit may smooth a line over two pixels: at least half black.
            const Couleur_rvb fond = couleur_pourcentage(niveau);
            const int clair = fond.r + fond.g + fond.b;
            int sombre = clair;
            for (int dy = -1; dy <= 1; ++dy) {
                const Couleur_rvb v = pixel(d.image, x, y + dy);
                sombre = std::min(sombre, v.r + v.g + v.b);
            }
            EXPECT_LE(sombre, clair * 3 / 4) << niveau << " at " << x << ' ' << y;
        }

        // The best's mark: black at its centre, on the percentage's pale yellow.
        EXPECT_TRUE(pixel(d.image, int(std::lround(d.page.meilleure.x)), int(std::lround(d.page.meilleure.y))) ==
                    (Couleur_rvb{0, 0, 0}));
    }
}
