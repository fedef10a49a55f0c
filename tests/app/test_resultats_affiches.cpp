// The results the window shows after Rapport and Positions under a weather
// file: still those of the document and weather shown after any change,
// redrawn in another language, or gone with every command that uses them;
// a year's chart as the energy of each day, or as its power curve on
// demand; a save that says where it wrote.

#include "support/dialogue_meteo_scripte.h"
#include "support/document_pvgis.h"
#include "support/fenetre_de_test.h"

#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "charts/graphique.h"
#include "settings/document_image.h"
#include "settings/document_pv.h"

#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>

namespace fs = std::filesystem;

namespace {

const fs::path ECHANTILLONS = SIMPV_ECHANTILLONS;
// PVGIS 45 N 8 E on UTC; Sand Point 55.317 N 160.517 W on UTC-9 (the samples' README).
const fs::path PVGIS = ECHANTILLONS / "pvgis_tmy_45.000_8.000_2005_2023.csv";
const fs::path SANDPOINT = ECHANTILLONS / "tmy3_703165TY_sandpoint.csv";

std::string contenu(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

struct Resultats : FenetreDeTest
{
    // The PVGIS sample's site and panel for the length given from 1 January
    // 2023, then shown in the fields.
    void regle_document(const Date_duree_PV& duree)
    {
        regle_document_pvgis(duree);
        fenetre->a_mettre_a_jour = true;
        peint();
    }

    // Météo...: the file named (the clear sky when empty), and OK.
    void choisit_meteo(const fs::path& chemin)
    {
        wxTEST_DIALOG(commande(ID_METEO), Dialogue_scripte([&](Dialogue_meteo& d) {
                          if (chemin.empty())
                              d.choix_ciel_clair->SetValue(true);
                          else
                              choisit_fichier(d, chemin);
                          valide(d);
                          return d.GetReturnCode();
                      }));
    }

    wxString zone()
    {
        peint();
        return fenetre->zone_resultats->GetValue();
    }

    bool permis(wxWindowID id)
    {
        peint();
        return fenetre->GetMenuBar()->IsEnabled(id);
    }

    Tgraphique* g() const { return fenetre->graphique; }
    std::size_t points() const { return g()->donne_series()[0].points.size(); }
};

// The lines of the results area from the one starting with debut, n of them.
std::vector<wxString> lignes_depuis(const wxString& texte, const wxString& debut, std::size_t n)
{
    std::vector<wxString> l;
    const int i = texte.Find(debut);
    if (i == wxNOT_FOUND)
        return l;
    wxString reste = texte.Mid(std::size_t(i));
    while (l.size() < n && !reste.empty()) {
        const int fin = reste.Find('\n');
        l.push_back(fin == wxNOT_FOUND ? reste : reste.Left(std::size_t(fin)));
        reste = fin == wxNOT_FOUND ? wxString() : reste.Mid(std::size_t(fin) + 1);
    }
    return l;
}

} // namespace

// After Météo... names another file, the year of the first is no longer
// shown: neither its table nor its days and months on the chart, and
// neither the export nor the curve's switch is offered.
TEST_F(Resultats, UnAutreFichierMeteoEffaceLesResultatsDuPremier)
{
    regle_document(Date_duree_PV(0, 0, 0, 12, 0));
    choisit_meteo(PVGIS);
    commande(ID_RAPPORT);
    ASSERT_NE(zone().Find(L"heure (UTC)\t"), wxNOT_FOUND);
    ASSERT_EQ(points(), 365u);
    ASSERT_EQ(g()->donne_energies_barres().size(), 12u);
    ASSERT_TRUE(permis(ID_EXPORTER));
    ASSERT_TRUE(permis(ID_COURBE_PUISSANCE));

    choisit_meteo(SANDPOINT);
    const wxString apres = zone();
    // The other file's site is taken into the document (the dialog's default).
    EXPECT_TRUE(apres.StartsWith(L"Météo modifiée ; site du fichier pris dans le document\n")) << apres;
    EXPECT_EQ(apres.Find(L"heure (UTC"), wxNOT_FOUND);
    EXPECT_EQ(apres.Find(L"Production AC sur la période"), wxNOT_FOUND);
    EXPECT_EQ(points(), 0u);
    EXPECT_TRUE(g()->donne_energies_barres().empty());
    EXPECT_FALSE(permis(ID_EXPORTER));
    EXPECT_FALSE(permis(ID_COURBE_PUISSANCE));

    // Rapport again: Sand Point's year, on its own clock.
    commande(ID_RAPPORT);
    EXPECT_NE(zone().Find(L"heure (UTC\u22129)\t"), wxNOT_FOUND);
    EXPECT_EQ(g()->donne_energies_barres().size(), 12u);
    EXPECT_TRUE(permis(ID_EXPORTER));
}

// Another language writes the tables again in it, with the same numbers;
// the chart and the export stay, their texts in the new language.
TEST_F(Resultats, UneAutreLangueRedessineLesResultats)
{
    regle_document(Date_duree_PV(0, 0, 0, 12, 0));
    choisit_meteo(PVGIS);
    peint();
    commande(ID_RAPPORT);
    commande(ID_POSITIONS);
    commande(ID_RAPPORT);
    const wxString francais = zone();
    const std::vector<wxString> energie_fr = lignes_depuis(francais, L"Production AC sur la période = ", 14);
    ASSERT_EQ(energie_fr.size(), 14u);
    ASSERT_EQ(energie_fr[1], L"Production par mois");

    commande(ID_ENGLISH);
    const wxString anglais = zone();
    EXPECT_TRUE(anglais.StartsWith(L"Weather changed\n")) << anglais;
    // Both Rapports and the Positions between them, line for line.
    EXPECT_EQ(anglais.Mid(std::size_t(anglais.Find(L"\nhour (UTC)"))).Freq('\n'),
              francais.Mid(std::size_t(francais.Find(L"\nheure (UTC)"))).Freq('\n'));
    EXPECT_NE(anglais.Find(L"\nhour (UTC)\tGHI\t"), wxNOT_FOUND);
    EXPECT_NE(anglais.Find(L"\ntable for analemma\nX\tY\thour\tday\tmonth\t\n"), wxNOT_FOUND);
    EXPECT_EQ(anglais.Find(L"heure"), wxNOT_FOUND);
    const std::vector<wxString> energie_en = lignes_depuis(anglais, L"AC yield over this period = ", 14);
    ASSERT_EQ(energie_en.size(), 14u);
    EXPECT_EQ(energie_en[1], L"Monthly production");
    // "AC yield over this period = 4006.2 kWh (DC …, … kWh/kWp, PR …)": the
    // numbers of the French line.
    EXPECT_EQ(energie_en[0].AfterFirst('=').BeforeFirst(','),
              energie_fr[0].AfterFirst('=').BeforeFirst(','));
    for (std::size_t m = 0; m < 12; ++m)
        EXPECT_EQ(energie_en[2 + m], energie_fr[2 + m].Mid(0, 5) + L"y" + energie_fr[2 + m].Mid(6)) << m;

    // The chart keeps the year, its titles in English; the export too.
    EXPECT_EQ(points(), 365u);
    EXPECT_EQ(g()->donne_energies_barres().size(), 12u);
    EXPECT_EQ(g()->axe_y.titre, L"Daily energy");
    EXPECT_EQ(g()->axe_x.titre, L"days ");
    ASSERT_TRUE(permis(ID_EXPORTER));
    wxTEST_DIALOG(commande(ID_EXPORTER), Choix_de_fichier(prefixe / "an.csv"));
    EXPECT_EQ(contenu(prefixe / "an.csv").rfind("year,month,day,hour (UTC),minute,GHI (W/m²),", 0), 0u);

    commande(ID_FRANCAIS);
    EXPECT_EQ(zone(), francais);
}

// Every change of the document or its weather, whatever the path, takes
// the results away with the commands that use them; what changes neither
// (Météo... cancelled, a save) leaves them.
TEST_F(Resultats, ChaqueChangementDuDocumentLesEfface)
{
    Document_PV autre;
    autre.panneau.azimut = 200;
    const fs::path chemin_autre = prefixe / "autre.hdyn";
    const std::vector<unsigned char> octets = octets_document(autre);
    std::ofstream(chemin_autre, std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()), std::streamsize(octets.size()));

    const auto coche = [this](wxWindow* controle, wxEventType type) {
        wxCommandEvent e(type, controle->GetId());
        e.SetEventObject(controle);
        controle->ProcessWindowEvent(e);
    };
    const struct
    {
        const char* nom;
        std::function<void()> change;
        bool efface;
    } cas[] = {
        {"champ", [&] { fenetre->champ_latitude->SetValue("46"); }, true},
        {"champ d'une date", [&] { fenetre->champ_debut_jour->SetValue("2"); }, true},
        {"heure d'ete",
         [&] {
             fenetre->case_heure_ete->SetValue(true);
             coche(fenetre->case_heure_ete, wxEVT_CHECKBOX);
         },
         true},
        {"nature",
         [&] {
             fenetre->choix_nature->SetSelection(1);
             coche(fenetre->choix_nature, wxEVT_COMBOBOX);
         },
         true},
        {"ouvrir", [&] { wxTEST_DIALOG(commande(ID_OUVRIR), Choix_de_fichier(chemin_autre)); }, true},
        {"meteo : ciel clair", [&] { choisit_meteo({}); }, true},
        {"meteo : le meme fichier relu", [&] { choisit_meteo(PVGIS); }, true},
        // A refused entry marks the site's group as not read in the document.
        {"saisie refusee", [&] { fenetre->champ_latitude->SetValue("abc"); }, true},
        {"meteo annulee",
         [&] { wxTEST_DIALOG(commande(ID_METEO), Dialogue_scripte([](Dialogue_meteo&) { return int(wxID_CANCEL); })); },
         false},
        {"enregistrer", [&] { commande(ID_ENREGISTRER); }, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        regle_document(Date_duree_PV(0, 0, 0, 12, 0));
        choisit_meteo(PVGIS);
        commande(ID_RAPPORT);
        ASSERT_NE(zone().Find(L"Production AC sur la période"), wxNOT_FOUND);
        ASSERT_TRUE(permis(ID_EXPORTER));

        c.change();
        const wxString apres = zone();
        EXPECT_EQ(apres.Find(L"Production AC sur la période") != wxNOT_FOUND, !c.efface) << apres;
        EXPECT_EQ(points() != 0, !c.efface);
        EXPECT_EQ(g()->donne_energies_barres().size(), c.efface ? 0u : 12u);
        EXPECT_EQ(permis(ID_EXPORTER), !c.efface);
        EXPECT_EQ(permis(ID_COURBE_PUISSANCE), !c.efface);
        // Leaving a refused field puts its value back.
        fenetre->champ_azimut->SetFocus();
        fenetre->champ_latitude->ChangeValue(" 45");
        wxFocusEvent sortie(wxEVT_KILL_FOCUS, fenetre->champ_latitude->GetId());
        sortie.SetEventObject(fenetre->champ_latitude);
        fenetre->champ_latitude->ProcessWindowEvent(sortie);
    }

    // The Sun's positions do not depend on the weather: they stay (a file
    // at the document's site: another site would be taken into it).
    choisit_meteo({});
    commande(ID_POSITIONS);
    choisit_meteo(PVGIS);
    EXPECT_NE(zone().Find(L"Abaque pour analemme"), wxNOT_FOUND);
    EXPECT_TRUE(g()->donne_figure());
    EXPECT_TRUE(permis(ID_EXPORTER));
}

// A year of hourly samples draws the energy of each day; Outils > Courbe
// de puissance draws every hour instead, its peak under the axis's top.
TEST_F(Resultats, UneAnneeMontreSesJoursEtSaCourbeSurDemande)
{
    wxMenuBar* menus = fenetre->GetMenuBar();
    wxMenu* outils = nullptr;
    ASSERT_TRUE(menus->FindItem(ID_COURBE_PUISSANCE, &outils));
    EXPECT_EQ(outils, menus->GetMenu(1));
    EXPECT_EQ(menus->GetLabel(ID_COURBE_PUISSANCE), L"Courbe de puissance");
    EXPECT_FALSE(permis(ID_COURBE_PUISSANCE));

    regle_document(Date_duree_PV(0, 0, 0, 12, 0));
    choisit_meteo(PVGIS);
    commande(ID_RAPPORT);
    ASSERT_EQ(points(), 365u);
    EXPECT_TRUE(permis(ID_COURBE_PUISSANCE));
    EXPECT_FALSE(menus->IsChecked(ID_COURBE_PUISSANCE));
    EXPECT_EQ(g()->axe_y.titre, L"Énergie par jour");
    EXPECT_EQ(g()->axe_y.unite, L"Wh");
    EXPECT_EQ(g()->axe_x.titre, L"jours ");
    EXPECT_EQ(g()->axe_x.maxi, 365);
    // Each month's days add up to its bar, as the table's months say.
    const std::map<std::int32_t, double>& jours = g()->donne_series()[0].points;
    const std::vector<Tenergie_mois>& mois = g()->donne_energies_barres();
    const int longueurs[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    auto jour = jours.begin();
    for (std::size_t m = 0; m < 12; ++m) {
        double somme = 0;
        for (int j = 0; j < longueurs[m]; ++j, ++jour)
            somme += jour->second;
        EXPECT_NEAR(somme / 1000, mois[m].kwh, 1e-6 * mois[m].kwh) << m + 1;
    }

    commande(ID_COURBE_PUISSANCE);
    EXPECT_TRUE(menus->IsChecked(ID_COURBE_PUISSANCE));
    EXPECT_EQ(points(), 8760u);
    EXPECT_EQ(g()->axe_y.titre, L"Puissance");
    EXPECT_EQ(g()->axe_y.unite, L"W");
    EXPECT_EQ(g()->axe_x.titre, L"heures ");
    // Drawn at the window's first size: the axis's top graduation above the
    // largest power, its value inside the axes and clear of the curve.
    wxBitmap image(336, 238, 24);
    {
        wxMemoryDC dc(image);
        g()->dessine(dc, 1.0f);
    }
    double pic = 0;
    for (const auto& [x, y] : g()->donne_series()[0].points)
        pic = std::max(pic, y);
    Taxe y = g()->donne_mise_en_page().axe_y;
    EXPECT_GT(double(valeurs_graduations(y).back()), pic);
    ASSERT_TRUE(g()->donne_marque() && g()->donne_marque()->valeur);
    const Tboite& b = g()->donne_marque()->valeur->boite;
    const Tmise_en_page& m = g()->donne_mise_en_page();
    const Tboite z = zone_de_trace(m.cadre, g()->donne_taille_courbe());
    EXPECT_TRUE(b.x >= z.x && b.y >= z.y && b.x + b.w <= z.x + z.w && b.y + b.h <= z.y + z.h);
    const std::vector<Tpixel> courbe = extremes_par_colonne(
        pixels_courbe(g()->donne_series()[0].points, m.axe_x, m.axe_y, g()->donne_taille_courbe(), m.cadre));
    for (std::size_t i = 1; i < courbe.size(); ++i)
        ASSERT_FALSE(traverse(courbe[i - 1], courbe[i], b)) << i;

    // In English, and back to the days.
    commande(ID_ENGLISH);
    peint();
    EXPECT_EQ(menus->GetLabel(ID_COURBE_PUISSANCE), L"Power curve");
    EXPECT_EQ(g()->axe_y.titre, L"Power");
    EXPECT_EQ(points(), 8760u);
    commande(ID_COURBE_PUISSANCE);
    EXPECT_EQ(points(), 365u);
    EXPECT_EQ(g()->axe_y.titre, L"Daily energy");
    EXPECT_FALSE(menus->IsChecked(ID_COURBE_PUISSANCE));

    // Three days: the power curve, and nothing to switch.
    regle_document(Date_duree_PV(0, 0, 3, 0, 0));
    commande(ID_RAPPORT);
    EXPECT_EQ(points(), 72u);
    EXPECT_EQ(g()->axe_y.titre, L"Power");
    EXPECT_FALSE(permis(ID_COURBE_PUISSANCE));
}

// After Save the first line of the summary says where the document went,
// in the language shown, in place of what was changed before.
TEST_F(Resultats, EnregistrerDitOuIlAEcrit)
{
    fenetre->champ_latitude->SetValue("46");
    ASSERT_TRUE(zone().StartsWith(L"Latitude modifiée\n"));
    commande(ID_ENREGISTRER);
    const std::wstring defaut = (documents / "defaut.hdyn").wstring();
    EXPECT_TRUE(zone().StartsWith(L"Document enregistré\n" + defaut + L"\n")) << zone();
    commande(ID_ENGLISH);
    EXPECT_TRUE(zone().StartsWith(L"Document saved\n" + defaut + L"\n")) << zone();

    fenetre->champ_latitude->SetValue("47");
    ASSERT_TRUE(zone().StartsWith(L"Latitude changed\n"));
    const fs::path ailleurs = prefixe / "ailleurs.hdyn";
    wxTEST_DIALOG(commande(ID_ENREGISTRER_SOUS), Choix_de_fichier(ailleurs));
    EXPECT_TRUE(zone().StartsWith(L"Document saved\n" + ailleurs.wstring() + L"\n")) << zone();
    commande(ID_FRANCAIS);
    EXPECT_TRUE(zone().StartsWith(L"Document enregistré\n" + ailleurs.wstring() + L"\n")) << zone();
}
