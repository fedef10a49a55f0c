// The results area's tab stops, set on the main window's own area and
// looked at on the screen as GTK draws it.

#include "support/fenetre_de_test.h"

#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "app/taquets.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

class Taquets : public FenetreDeTest
{
protected:
    wxTextCtrl* zone() const { return fenetre->zone_resultats; }

    // The stops in pixels from the area's left edge.
    std::vector<double> taquets_en_pixels() const
    {
        std::vector<double> pixels;
        for (int t : zone()->GetDefaultStyle().GetTabs())
            pixels.push_back(t / 10.0 * pixels_par_mm_des_taquets());
        return pixels;
    }

    // The area as the screen shows it, once GTK has drawn it.
    wxImage capture() const
    {
        fenetre->Raise();
        laisse_vivre(std::chrono::milliseconds(300));
        const wxSize r = zone()->GetSize();
        wxBitmap image(r.x, r.y, 24);
        {
            // The area's own window: a wxScreenDC keeps its first picture.
            wxMemoryDC memoire(image);
            wxWindowDC ecran(zone());
            memoire.Blit(0, 0, r.x, r.y, &ecran, 0, 0);
        }
        return image.ConvertToImage();
    }
};

bool encre(const wxImage& im, int x, int y)
{
    return im.GetRed(x, y) < 128 && im.GetGreen(x, y) < 128 && im.GetBlue(x, y) < 128;
}

// Rows of text: runs of pixel rows with ink, top and bottom excluded.
std::vector<std::pair<int, int>> bandes(const wxImage& im)
{
    std::vector<std::pair<int, int>> b;
    bool dedans = false;
    for (int y = 0; y < im.GetHeight(); ++y) {
        bool ligne = false;
        for (int x = 0; x < im.GetWidth() && !ligne; ++x)
            ligne = encre(im, x, y);
        if (ligne && !dedans)
            b.push_back({y, y + 1});
        if (ligne)
            b.back().second = y + 1;
        dedans = ligne;
    }
    return b;
}

// The left edges of the runs of columns with ink between two rows.
std::vector<int> debuts_d_encre(const wxImage& im, int y0, int y1)
{
    std::vector<int> debuts;
    bool avant = false;
    for (int x = 0; x < im.GetWidth(); ++x) {
        bool colonne = false;
        for (int y = y0; y < y1 && !colonne; ++y)
            colonne = encre(im, x, y);
        if (colonne && !avant)
            debuts.push_back(x);
        avant = colonne;
    }
    return debuts;
}

} // namespace

TEST_F(Taquets, ChaqueColonneTientSesTextesSansRetourALaLigne)
{
    pose_taquets(zone());
    const std::vector<double> t = taquets_en_pixels();
    ASSERT_EQ(t.size(), 5u);

    // The widest text of each column, in either language, measured with the
    // area's font: each ends at least a pixel before the next column.
    const std::vector<std::vector<const wchar_t*>> colonnes = {
        {L"Measurement length", L"Début de mesure", L"Durée de mesure", L"Starting hour", L"9999999", L"-185.99",
         L"Power", L"Puiss"},
        {L"-185.99", L"Incid", L"h 24", L"90"},
        {L"heure", L"hour", L"h 24", L"j 31", L"d 31", L"a 99"},
        {L"jour", L"day", L"j 31", L"d 31", L"m 12"},
        {L"m 12"},
    };
    double debut = 0;
    for (std::size_t k = 0; k < colonnes.size(); ++k) {
        for (const wchar_t* texte : colonnes[k])
            EXPECT_LE(debut + zone()->GetTextExtent(texte).x + 1, t[k]) << k << " " << wxString(texte);
        debut = t[k];
    }
    // At the window's first size, a table line with its year fits the area's
    // width (its frame and margins aside): no line of a table is wrapped.
    EXPECT_LE(t.back() + zone()->GetTextExtent(L"a 99").x, zone()->GetClientSize().x - 6);
}

TEST_F(Taquets, GTKPlaceLesColonnesSurLesTaquets)
{
    pose_taquets(zone());
    const std::vector<double> t = taquets_en_pixels();
    ASSERT_EQ(t.size(), 5u);
    const wxString barres = "|\t|\t|\t|\t|\t|";

    // A bar at each line's start and at each stop, on a line set whole and
    // on a line appended: both kinds of write keep the stops.
    const auto verifie_barres = [&](const char* quand) {
        SCOPED_TRACE(quand);
        zone()->ChangeValue(barres);
        zone()->AppendText("\n" + barres);
        const wxImage im = capture();
        const std::vector<std::pair<int, int>> lignes = bandes(im);
        ASSERT_GE(lignes.size(), 1u);
        // The two lines of bars may touch: one run of rows, their columns the same.
        const std::vector<int> x = debuts_d_encre(im, lignes.front().first, lignes.back().second);
        ASSERT_EQ(x.size(), 6u) << "the two lines' bars are not in the same places";
        for (std::size_t k = 0; k < t.size(); ++k)
            EXPECT_NEAR(x[k + 1] - x[0], t[k], 1.5) << k;
    };
    verifie_barres("set");

    // The update pass rewrites the area, Rapport appends its table: the
    // stops stay for what is written next.
    document_courant.duree = Date_duree_PV(0, 0, 1, 0, 0);
    document_courant.increment = Date_duree_PV(0, 1, 0, 0, 0);
    fenetre->a_mettre_a_jour = true;
    peint();
    commande(ID_RAPPORT);
    verifie_barres("after the update pass and Rapport");
}

TEST_F(Taquets, LesLignesDeDatesDuResumeSAlignent)
{
    pose_taquets(zone());
    const std::vector<double> t = taquets_en_pixels();
    ASSERT_EQ(t.size(), 5u);
    for (std::int32_t langue : {0, 1}) {
        langue_courante = langue;
        SCOPED_TRACE(langue);
        // The summary as the update pass writes it: its message, then the
        // start, the length and the increment. The area is emptied first,
        // as the window makes it: ChangeValue lays out nothing again when the
        // text is the same.
        zone()->ChangeValue(wxString());
        fenetre->a_mettre_a_jour = true;
        peint();
        const wxImage im = capture();
        const std::vector<std::pair<int, int>> lignes = bandes(im);
        ASSERT_GE(lignes.size(), 4u);
        // The left edge of the text, from the message's first letter.
        const int gauche = debuts_d_encre(im, lignes[0].first, lignes[0].second).front();
        for (std::size_t n = 1; n <= 3; ++n) {
            const std::vector<int> x = debuts_d_encre(im, lignes[n].first, lignes[n].second);
            // Each of h, j and m starts on its stop.
            for (std::size_t k = 0; k < 3; ++k) {
                const bool sur_le_taquet = std::any_of(x.begin(), x.end(), [&](int d) {
                    return std::fabs(d - gauche - t[k]) <= 2.0;
                });
                EXPECT_TRUE(sur_le_taquet) << "line " << n << ", stop " << k;
            }
        }
    }
}
