// The monthly bars drawn into a bitmap beside or below the curve, checked
// pixel by pixel where their layout (donne_barres, worked out and tested in
// presentation/) puts them, with the toolkit's own fonts, at several sizes.

#include "graphique_de_test.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <vector>

namespace {

const wxColour gris = palette()[3];

struct Barres : GraphiqueDeTest
{
    // Drawn at w x h.
    wxImage dessine(int w, int h)
    {
        wxBitmap image(w, h, 24);
        {
            wxMemoryDC dc(image);
            graphique->dessine(dc, 1.0f);
        }
        return image.ConvertToImage();
    }

    // A curve of a year, hourly, and its axes, as Rapport leaves them.
    void une_annee()
    {
        graphique->ajoute_serie(L"Rapport", palette()[5]);
        std::vector<float> puissances(8760);
        for (std::size_t i = 0; i < puissances.size(); ++i)
            puissances[i] = float((i % 24 >= 6 && i % 24 <= 18) ? 100 + i % 700 : 0);
        graphique->fixe_courbe(0, puissances);
        graphique->axe_x.maxi = 8760;
        graphique->axe_x.pas = 876;
        graphique->axe_y.maxi = 800;
        graphique->axe_y.pas = 80;
    }
};

wxColour pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

bool dans(const Tboite& b, const Tboite& zone)
{
    return b.x >= zone.x && b.y >= zone.y && b.x + b.w <= zone.x + zone.w && b.y + b.h <= zone.y + zone.h;
}

// June the largest, December the smallest: a mid-latitude year in kWh.
const std::vector<Tenergie_mois> annee_kwh{{20, 1, 95.2},  {20, 2, 120.4}, {20, 3, 168.9},  {20, 4, 190.3},
                                           {20, 5, 205.7}, {20, 6, 213.6}, {20, 7, 211.0},  {20, 8, 198.4},
                                           {20, 9, 172.5}, {20, 10, 138.1}, {20, 11, 101.7}, {20, 12, 88.3}};

} // namespace

TEST_F(Barres, ChaqueBarreDessineeOuSaValeurLeDit)
{
    une_annee();
    graphique->montre_barres(annee_kwh);
    const wxColour bleu = graphique->couleur_barres;
    for (const wxSize taille : {wxSize(300, 300), wxSize(560, 450), wxSize(300, 800), wxSize(1600, 900)}) {
        SCOPED_TRACE(testing::Message() << taille.x << "x" << taille.y);
        const wxImage image = dessine(taille.x, taille.y);
        ASSERT_TRUE(graphique->donne_barres());
        const Tbarres& b = *graphique->donne_barres();
        ASSERT_EQ(b.barres.size(), 12u);
        // Beside in a wide chart, below in a tall one.
        EXPECT_EQ(b.a_cote, taille.x >= taille.y);
        EXPECT_EQ(graphique->donne_taille_courbe().w, b.courbe.w);
        EXPECT_EQ(graphique->donne_taille_courbe().h, b.courbe.h);

        // The longest bar is June's, and the bars end where their values say:
        // the last column of each in the bar's colour, the next one not.
        int plus_longue = 0;
        for (const Tbarre& barre : b.barres)
            plus_longue = std::max(plus_longue, barre.rectangle.w);
        EXPECT_EQ(b.barres[5].rectangle.w, plus_longue);
        for (std::size_t i = 0; i < 12; ++i) {
            const Tboite& r = b.barres[i].rectangle;
            SCOPED_TRACE(i);
            ASSERT_GT(r.w, 1);
            EXPECT_NEAR(r.w, plus_longue * annee_kwh[i].kwh / 213.6, 0.5);
            const int milieu = r.y + r.h / 2;
            EXPECT_EQ(pixel(image, r.x, milieu), bleu);
            EXPECT_EQ(pixel(image, r.x + r.w - 1, milieu), bleu);
            EXPECT_NE(pixel(image, r.x + r.w, milieu), bleu);
            EXPECT_NE(pixel(image, r.x - 1, milieu), bleu);
            EXPECT_EQ(pixel(image, r.x + r.w / 2, r.y), bleu);
            EXPECT_EQ(pixel(image, r.x + r.w / 2, r.y + r.h - 1), bleu);
            EXPECT_NE(pixel(image, r.x + r.w / 2, r.y - 1), bleu);
            EXPECT_NE(pixel(image, r.x + r.w / 2, r.y + r.h), bleu);
            // Its value written in its box: something else than the background.
            ASSERT_TRUE(b.barres[i].valeur);
            const Tboite& v = b.barres[i].valeur->boite;
            bool ecrit = false;
            for (int y = v.y; y < v.y + v.h && !ecrit; ++y)
                for (int x = v.x; x < v.x + v.w && !ecrit; ++x)
                    ecrit = pixel(image, x, y) != gris;
            EXPECT_TRUE(ecrit);
        }
        EXPECT_EQ(b.barres[5].valeur->texte, L"213.6");

        // The curve's texts stay in its part, clear of the bars'.
        const Tboite courbe{0, 0, b.courbe.w, b.courbe.h};
        const Tmise_en_page& m = graphique->donne_mise_en_page();
        for (const auto* valeurs : {&m.valeurs_x, &m.valeurs_y})
            for (const Tetiquette& e : *valeurs)
                EXPECT_TRUE(dans(e.boite, courbe)) << e.texte;
        EXPECT_TRUE(dans(m.titre_x.boite, courbe));
        EXPECT_TRUE(dans(m.titre_y.boite, courbe));
        ASSERT_TRUE(graphique->donne_marque());
        EXPECT_TRUE(dans(graphique->donne_marque()->repere, courbe));
        // No bar colour in the curve's part.
        bool dans_la_courbe = false;
        for (int y = 0; y < b.courbe.h && !dans_la_courbe; y += 2)
            for (int x = 0; x < b.courbe.w && !dans_la_courbe; x += 2)
                dans_la_courbe = pixel(image, x, y) == bleu;
        EXPECT_FALSE(dans_la_courbe);
    }
}

TEST_F(Barres, SansEnergiesNiAvecUneFigure)
{
    une_annee();
    dessine(560, 450);
    EXPECT_FALSE(graphique->donne_barres());
    EXPECT_EQ(graphique->donne_taille_courbe().w, 560);
    EXPECT_EQ(graphique->donne_taille_courbe().h, 450);

    // efface_points takes the bars with the points.
    graphique->montre_barres(annee_kwh);
    dessine(560, 450);
    EXPECT_TRUE(graphique->donne_barres());
    graphique->efface_points();
    EXPECT_TRUE(graphique->donne_energies_barres().empty());
    const wxImage image = dessine(560, 450);
    EXPECT_FALSE(graphique->donne_barres());
    bool bleu = false;
    for (int y = 0; y < 450 && !bleu; ++y)
        for (int x = 0; x < 560 && !bleu; ++x)
            bleu = pixel(image, x, y) == graphique->couleur_barres;
    EXPECT_FALSE(bleu);

    // A figure is drawn alone, in the whole chart.
    graphique->montre_barres(annee_kwh);
    graphique->montre_figure(Tfigure{L"X", L"Y", L"1/100", {{{0, 0}, {10, 10}}}}, palette()[5]);
    dessine(560, 450);
    EXPECT_FALSE(graphique->donne_barres());
    EXPECT_EQ(graphique->donne_taille_courbe().w, 560);
}
