// Outils > Orientation optimale...: the command in the Tools menu, its
// dialog as the user sees it in both languages and both hemispheres, and
// Apply, which puts the best orientation into the fields. The best
// orientation expected is the library's own search, run in the test on the
// document's settings.

#include "support/dialogue_optimum_scripte.h"
#include "support/fenetre_de_test.h"

#include "app/dialogue_optimum.h"
#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "charts/dessin_carte.h"
#include "core/ciel_clair.h"
#include "core/optimum.h"
#include "settings/document_pv.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>

namespace {

int clique(Dialogue_optimum& d, wxWindowID id)
{
    wxWindow* bouton = d.FindWindow(id);
    wxCommandEvent clic(wxEVT_BUTTON, id);
    clic.SetEventObject(bouton);
    bouton->ProcessWindowEvent(clic);
    return d.GetReturnCode();
}

std::wstring texte(const wxWindow* w) { return w->GetLabel().ToStdWstring(); }

// The clear sky's best orientation over the document's period, searched
// by the library as simpv-calc does.
Orientation meilleure_du_document()
{
    const Document_PV& d = document_courant;
    return orientation_optimale(d.debut, d.duree, Modele_ciel_clair(), d.site(), d.panneau, Grille_orientations{});
}

void regle_document(std::int32_t latitude, std::int32_t azimut, std::int32_t pendage)
{
    Document_PV& d = document_courant;
    d.panneau.latitude = latitude;
    d.panneau.azimut = azimut;
    d.panneau.pendage = pendage;
    // Ten days of the southern winter, the northern summer.
    d.debut = Date_PV(0, 0, 10, 6, 24);
    d.duree = Date_duree_PV(0, 0, 10, 0, 0);
}

struct OrientationOptimale : FenetreDeTest
{
    // The fields and summary as the next paint writes them.
    void ecrit_tout()
    {
        fenetre->a_mettre_a_jour = true;
        peint();
    }
    std::wstring premiere_ligne() const
    {
        const std::wstring resume = fenetre->zone_resultats->GetValue().ToStdWstring();
        return resume.substr(0, resume.find(L'\n'));
    }
};

// The angle between two azimuths, the shorter way round.
int ecart_azimut(int a, int b)
{
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

} // namespace

TEST_F(OrientationOptimale, DansLeMenuOutilsApresPositions)
{
    wxMenu* outils = fenetre->GetMenuBar()->GetMenu(std::size_t(fenetre->GetMenuBar()->FindMenu(L"Outils")));
    ASSERT_NE(outils, nullptr);
    const std::size_t n = outils->GetMenuItemCount();
    std::size_t positions = 0;
    while (positions < n && outils->FindItemByPosition(positions)->GetId() != ID_POSITIONS)
        ++positions;
    ASSERT_LT(positions + 1, n);
    EXPECT_EQ(outils->FindItemByPosition(positions + 1)->GetId(), ID_OPTIMUM);
    const struct
    {
        wxWindowID langue;
        const wchar_t* texte;
    } cas[] = {{ID_ENGLISH, L"Best orientation..."}, {ID_FRANCAIS, L"Orientation optimale..."}};
    for (const auto& c : cas) {
        commande(c.langue);
        peint();
        EXPECT_EQ(fenetre->GetMenuBar()->GetLabel(ID_OPTIMUM), c.texte);
    }
}

// Each hemisphere in each language: the best the library finds, beside the
// document's; the map with the best in its middle, from South to South in
// the southern hemisphere, where the best faces North.
TEST_F(OrientationOptimale, LaMeilleureEtSaCarteDansChaqueHemisphere)
{
    const struct
    {
        std::int32_t latitude;
        std::int32_t langue;
        int azimut_attendu; // the best faces the Equator, within a few degrees
        std::int32_t gauche; // the map's left edge
        const wchar_t* titre;
        std::vector<const wchar_t*> entete;
        const wchar_t* appliquer;
    } cas[] = {
        {45, 0, 180, 0, L"Orientation optimale", {L"", L"Azimut (°)", L"Pendage (°)", L"Énergie (kWh)", L"Part de l'optimum"},
         L"Appliquer"},
        {-35, 1, 0, 180, L"Best orientation", {L"", L"Azimuth (°)", L"Tilt (°)", L"Energy (kWh)", L"Share of the optimum"},
         L"Apply"},
        {-35, 0, 0, 180, L"Orientation optimale", {L"", L"Azimut (°)", L"Pendage (°)", L"Énergie (kWh)", L"Part de l'optimum"},
         L"Appliquer"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.latitude);
        commande(c.langue == 0 ? ID_FRANCAIS : ID_ENGLISH);
        regle_document(c.latitude, 90, 10);
        const Orientation attendue = meilleure_du_document();
        EXPECT_LE(ecart_azimut(attendue.azimut, c.azimut_attendu), 15);
        bool vu = false;
        wxTEST_DIALOG(commande(ID_OPTIMUM), Dialogue_optimum_scripte([&](Dialogue_optimum& d) {
                          vu = true;
                          EXPECT_EQ(d.GetTitle(), c.titre);
                          EXPECT_EQ(texte(d.bouton_appliquer), c.appliquer);
                          for (std::size_t j = 0; j < 5; ++j)
                              EXPECT_EQ(texte(d.cellules[0][j]), c.entete[j]);
                          const Carte_orientations& carte = d.carte();
                          EXPECT_EQ(carte.meilleure.azimut, attendue.azimut);
                          EXPECT_EQ(carte.meilleure.pendage, attendue.pendage);
                          EXPECT_DOUBLE_EQ(carte.meilleure.energie, attendue.energie);
                          EXPECT_EQ(texte(d.cellules[1][1]), std::to_wstring(attendue.azimut) + L"°");
                          EXPECT_EQ(texte(d.cellules[1][2]), std::to_wstring(attendue.pendage) + L"°");
                          EXPECT_EQ(texte(d.cellules[2][1]), L"90°");
                          EXPECT_EQ(texte(d.cellules[2][2]), L"10°");
                          EXPECT_EQ(texte(d.cellules[1][4]), c.langue == 0 ? L"100,0 %" : L"100.0%");
                          EXPECT_EQ(carte.azimut_gauche, c.gauche);

                          // Shown, the map puts the best in its middle third.
                          d.Show();
                          for (int essai = 0; essai < 100 && !d.carte_affichee->donne_mise_en_page(); ++essai)
                              laisse_vivre(std::chrono::milliseconds(20));
                          const auto& m = d.carte_affichee->donne_mise_en_page();
                          EXPECT_TRUE(m);
                          if (m) {
                              EXPECT_GT(m->meilleure.x, m->cadre.gauche + m->cadre.largeur / 3.0);
                              EXPECT_LT(m->meilleure.x, m->cadre.gauche + 2 * m->cadre.largeur / 3.0);
                          }
                          d.Hide();
                          return clique(d, wxID_CANCEL);
                      }));
        EXPECT_TRUE(vu);
        // Closed, nothing changes.
        EXPECT_EQ(document_courant.panneau.azimut, 90);
        EXPECT_EQ(document_courant.panneau.pendage, 10);
    }
}

TEST_F(OrientationOptimale, AppliquerMetLaMeilleureDansLesChamps)
{
    regle_document(45, 120, 60);
    ecrit_tout();
    const Orientation attendue = meilleure_du_document();
    // From the menu, as the user chooses it: the search runs once the menu is closed.
    wxTEST_DIALOG(
        {
            commande_du_menu(ID_OPTIMUM);
            wxTheApp->ProcessPendingEvents();
        },
        Dialogue_optimum_scripte([](Dialogue_optimum& d) { return clique(d, wxID_APPLY); }));
    EXPECT_EQ(document_courant.panneau.azimut, attendue.azimut);
    EXPECT_EQ(document_courant.panneau.pendage, attendue.pendage);
    EXPECT_EQ(std::stoi(fenetre->champ_azimut->GetValue().ToStdString()), attendue.azimut);
    EXPECT_EQ(std::stoi(fenetre->champ_pendage->GetValue().ToStdString()), attendue.pendage);
    peint();
    EXPECT_EQ(premiere_ligne(), L"Orientation optimale appliquée");

    // Opened again, the document is the best: all of it.
    wxTEST_DIALOG(commande(ID_OPTIMUM), Dialogue_optimum_scripte([&](Dialogue_optimum& d) {
                      EXPECT_EQ(d.carte().document.azimut, attendue.azimut);
                      EXPECT_EQ(d.carte().document.pendage, attendue.pendage);
                      EXPECT_EQ(texte(d.cellules[2][4]), L"100,0 %");
                      return clique(d, wxID_CANCEL);
                  }));
}

TEST_F(OrientationOptimale, SansEnergieNiRefusPasDeDialogue)
{
    // A day of polar night: no orientation gets any energy; no dialog
    // opens, the summary says why.
    regle_document(89, 180, 30);
    document_courant.debut = Date_PV(0, 0, 20, 12, 24);
    document_courant.duree = Date_duree_PV(0, 0, 1, 0, 0);
    bool ouvert = false;
    const auto ouvre = [&ouvert](Dialogue_optimum& d) {
        ouvert = true;
        return clique(d, wxID_CANCEL);
    };
    wxTEST_DIALOG(commande(ID_OPTIMUM), Dialogue_optimum_scripte(ouvre).Optional());
    EXPECT_FALSE(ouvert);
    peint();
    EXPECT_EQ(premiere_ligne(), L"Aucune énergie sur la période : pas d'orientation optimale");

    // A tilt refused in its field: its message, and nothing searched.
    regle_document(45, 180, 30);
    ecrit_tout();
    fenetre->champ_pendage->SetValue(L"95");
    wxTEST_DIALOG(commande(ID_OPTIMUM), Dialogue_optimum_scripte(ouvre).Optional());
    EXPECT_FALSE(ouvert);
    peint();
    EXPECT_EQ(premiere_ligne(), L"Pendage non valide");
}
