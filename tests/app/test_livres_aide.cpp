// The help books as the build zips them: each opens, lists every one of its
// pages in its contents and its index, and leads only to pages and anchors
// it holds; the figures they quote are the program's.

#include "support/fenetre_de_test.h"

#include "app/etat_fenetre.h"
#include "app/aide.h"
#include "app/formats.h"
#include "app/identifiants.h"
#include "settings/dictionnaire.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/filesys.h>
#include <wx/html/helpdata.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/notebook.h>
#include <wx/splitter.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Page
{
    std::string texte; // the HTML source, entities as written
    std::set<std::string> ancres;
    std::vector<std::pair<std::string, std::string>> liens; // page, anchor
};

// Every page of an archive, the anchors it names and the pages it links to.
std::map<std::string, Page> pages_du_livre(const std::string& archive)
{
    std::map<std::string, Page> pages;
    wxFileSystem fs;
    const wxString racine = "file:" + wxString(archive) + "#zip:";
    for (wxString chemin = fs.FindFirst(racine + "*.html", wxFILE); !chemin.empty(); chemin = fs.FindNext()) {
        const std::unique_ptr<wxFSFile> fichier(fs.OpenFile(chemin));
        EXPECT_TRUE(fichier) << chemin;
        if (!fichier)
            continue;
        wxInputStream* flux = fichier->GetStream();
        std::string texte;
        char tampon[4096];
        while (flux->Read(tampon, sizeof tampon).LastRead() > 0)
            texte.append(tampon, flux->LastRead());
        Page& page = pages[chemin.AfterLast(':').ToStdString()];
        page.texte = texte;
        const std::regex ancre("<a name=\"([^\"]+)\""), lien("href=\"([a-z_]+\\.html)(#([^\"]*))?\"");
        for (std::sregex_iterator i(texte.begin(), texte.end(), ancre), fin; i != fin; ++i)
            page.ancres.insert((*i)[1]);
        for (std::sregex_iterator i(texte.begin(), texte.end(), lien), fin; i != fin; ++i)
            page.liens.push_back({(*i)[1], (*i)[3]});
    }
    return pages;
}

// Whether a page of the book names the anchor (none asked: the page is enough).
bool mene_a(const std::map<std::string, Page>& pages, const std::string& page, const std::string& ancre)
{
    const auto trouvee = pages.find(page);
    return trouvee != pages.end() && (ancre.empty() || trouvee->second.ancres.count(ancre) > 0);
}

} // namespace

TEST(LivresAide, ChaquePageAuSommaireEtALIndexEtChaqueLienMeneAUnePage)
{
    enregistre_formats();
    for (const char* livre : {"heliodynfrahlp.zip", "heliodynenghlp.zip"}) {
        SCOPED_TRACE(livre);
        const std::string archive = (donnees_du_build() / livre).string();
        const std::map<std::string, Page> pages = pages_du_livre(archive);
        ASSERT_GE(pages.size(), 9u);
        for (const auto& [nom, page] : pages)
            for (const auto& [cible, ancre] : page.liens)
                EXPECT_TRUE(mene_a(pages, cible, ancre)) << nom << " -> " << cible << "#" << ancre;

        wxHtmlHelpData donnees;
        ASSERT_TRUE(donnees.AddBook(wxString(archive)));
        const struct
        {
            const char* nom;
            const wxHtmlHelpDataItems& entrees;
        } listes[] = {{"contents", donnees.GetContentsArray()}, {"index", donnees.GetIndexArray()}};
        for (const auto& liste : listes) {
            std::set<std::string> atteintes;
            for (std::size_t k = 0; k < liste.entrees.size(); ++k) {
                const wxHtmlHelpDataItem& entree = liste.entrees[k];
                const std::string page = entree.page.BeforeFirst('#').ToStdString();
                const std::string ancre = entree.page.Contains("#") ? entree.page.AfterFirst('#').ToStdString() : "";
                EXPECT_TRUE(mene_a(pages, page, ancre)) << liste.nom << ": " << entree.name << " -> " << entree.page;
                atteintes.insert(page);
            }
            for (const auto& [nom, page] : pages)
                EXPECT_TRUE(atteintes.count(nom)) << nom << " is not in the " << liste.nom;
        }
    }
}

namespace {

// A figure as each book writes it: one decimal, with the book's decimal sign.
std::string chiffre(double valeur, char signe_decimal)
{
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.1f", valeur);
    std::string resultat = texte;
    for (char& c : resultat)
        if (c == '.')
            c = signe_decimal;
    return resultat;
}

struct Livre
{
    const char* archive;
    const char* page_meteo;
    char signe_decimal;
    const char* kwc; // the peak kilowatt's unit
};
const Livre LIVRES[] = {{"heliodynfrahlp.zip", "meteo.html", ',', "kWh/kWc"},
                        {"heliodynenghlp.zip", "weather.html", '.', "kWh/kWp"}};

} // namespace

TEST(LivresAide, LExempleMeteoDonneLesChiffresDuCalcul)
{
    // The worked example of the weather page: a year of the PVGIS sample at
    // 45° N 8° E, 180°/35°, Perez, default options. Its figures per kWp,
    // summed from the pvlib-python reference of that sample and that
    // orientation (tests/meteo/echantillons/ref_pvgis_csv_monthly.csv).
    std::ifstream reference(std::string(SIMPV_ECHANTILLONS) + "/ref_pvgis_csv_monthly.csv");
    ASSERT_TRUE(reference);
    double plan_kwh_m2 = 0, dc_kwh_kwc = 0, ac_kwh_kwc = 0;
    int mois = 0;
    for (std::string ligne; std::getline(reference, ligne);) {
        std::vector<std::string> champs;
        std::istringstream lecture(ligne);
        for (std::string champ; std::getline(lecture, champ, ',');)
            champs.push_back(champ);
        // azimuth, tilt, model, month, ghi, poa, dc (no IAM), dc with IAM, ac
        if (champs.size() != 9 || champs[0] != "180" || champs[1] != "35" || champs[2] != "perez")
            continue;
        plan_kwh_m2 += std::stod(champs[5]);
        dc_kwh_kwc += std::stod(champs[7]);
        ac_kwh_kwc += std::stod(champs[8]);
        ++mois;
    }
    ASSERT_EQ(mois, 12);
    enregistre_formats();
    for (const Livre& livre : LIVRES) {
        SCOPED_TRACE(livre.archive);
        const auto pages = pages_du_livre((donnees_du_build() / livre.archive).string());
        ASSERT_EQ(pages.count(livre.page_meteo), 1u);
        const std::string& texte = pages.at(livre.page_meteo).texte;
        const char s = livre.signe_decimal;
        for (const std::string& attendu :
             {chiffre(ac_kwh_kwc, s) + " " + livre.kwc, chiffre(dc_kwh_kwc, s) + " " + livre.kwc,
              chiffre(plan_kwh_m2, s) + " kWh/m", chiffre(100 * ac_kwh_kwc / plan_kwh_m2, s) + " %"})
            EXPECT_TRUE(texte.find(attendu) != std::string::npos) << attendu << " is not in " << livre.page_meteo;
    }
}

TEST(LivresAide, LesPertesParDefautSeLisentPartoutCommeLeProgrammeLesPrend)
{
    // PVWatts' default losses (soiling 2, shading 3, snow 0, mismatch 2,
    // wiring 2, connections 0.5, light-induced degradation 1.5, nameplate 1,
    // age 0, availability 3 %), compounded: 14.0757 % as the program takes
    // it, the dialog shows it and simpv-calc's help writes it.
    double reste = 1;
    for (const double perte : {2.0, 3.0, 0.0, 2.0, 2.0, 0.5, 1.5, 1.0, 0.0, 3.0})
        reste *= 1 - perte / 100;
    char attendu[32];
    std::snprintf(attendu, sizeof attendu, "%.4f", 100 * (1 - reste));
    enregistre_formats();
    // Every percentage of 14 and decimals the books write is the default losses.
    const std::regex pourcentage("14[.,][0-9]+(&nbsp;| )?%");
    for (const Livre& livre : LIVRES) {
        SCOPED_TRACE(livre.archive);
        std::string attendu_livre = attendu;
        attendu_livre[2] = livre.signe_decimal;
        int vus = 0;
        for (const auto& [nom, page] : pages_du_livre((donnees_du_build() / livre.archive).string()))
            for (std::sregex_iterator i(page.texte.begin(), page.texte.end(), pourcentage), fin; i != fin; ++i, ++vus)
                EXPECT_EQ(i->str().substr(0, attendu_livre.size()), attendu_livre) << nom << ": " << i->str();
        EXPECT_GE(vus, 1);
    }
}

TEST(LivresAide, ChaquePageASaJumelleDansLAutreLangue)
{
    // After a change of language the open help window shows the same page
    // of the other book: every page of each book is named, in the other
    // language, after a page of the other book, and back again.
    enregistre_formats();
    const std::string livres[] = {"heliodynfrahlp.zip", "heliodynenghlp.zip"};
    const std::map<std::string, Page> pages[] = {pages_du_livre((donnees_du_build() / livres[0]).string()),
                                                 pages_du_livre((donnees_du_build() / livres[1]).string())};
    for (std::int32_t langue : {0, 1}) {
        const std::int32_t autre = 1 - langue;
        for (const auto& [nom, page] : pages[langue]) {
            langue_courante = autre;
            const wxString jumelle = page_dans_la_langue("file:/d/" + livres[langue] + "#zip:" + nom);
            EXPECT_EQ(jumelle.BeforeLast('#'), "file:/d/" + livres[autre]) << nom;
            const std::string page_jumelle = jumelle.AfterLast(':').ToStdString();
            EXPECT_EQ(pages[autre].count(page_jumelle), 1u) << nom << " -> " << page_jumelle;
            langue_courante = langue;
            EXPECT_EQ(page_dans_la_langue(jumelle), "file:/d/" + livres[langue] + "#zip:" + nom);
        }
    }
    langue_courante = 0;
}

namespace {

struct AideEnService : FenetreDeTest
{
    std::vector<std::string> fichiers_donnees() const override
    {
        return {"heliodynfrahlp.zip", "heliodynenghlp.zip"};
    }
    void TearDown() override
    {
        if (wxHtmlHelpWindow* aide = fenetre->aide->GetHelpWindow())
            wxGetTopLevelParent(aide)->Destroy();
        wxTheApp->ProcessIdle();
        FenetreDeTest::TearDown();
    }
};

// The page whose tab the point hits, or wxNOT_FOUND.
int onglet_en(wxNotebook* onglets, wxPoint point)
{
    long ou = 0;
    return onglets->HitTest(point, &ou);
}

// Whether every tab of the notebook shows on screen: sweeping the tabs' row
// from left to right meets each page's tab.
bool onglets_tous_visibles(wxNotebook* onglets)
{
    std::set<int> vus;
    const int largeur = onglets->GetClientSize().x;
    for (int y = 2; y < 3 * onglets->GetCharHeight(); y += 2)
        for (int x = 0; x < largeur; ++x)
            if (const int page = onglet_en(onglets, wxPoint(x, y)); page != wxNOT_FOUND)
                vus.insert(page);
    return vus.size() == onglets->GetPageCount();
}

} // namespace

TEST_F(AideEnService, LaFenetreOuverteSuitLaLangue)
{
    const struct
    {
        wxWindowID commande;
        const char* titre;
        std::vector<wxString> onglets;
        const char* page;
    } cas[] = {
        {ID_FRANCAIS, "Aide", {L"Table des matières", L"Index", L"Chercher"}, "heliodynfrahlp.zip#zip:analemme.html"},
        {ID_ENGLISH, "Help", {"Contents", "Index", "Search"}, "heliodynenghlp.zip#zip:analemma.html"},
        {ID_FRANCAIS, "Aide", {L"Table des matières", L"Index", L"Chercher"}, "heliodynfrahlp.zip#zip:analemme.html"},
    };
    commande(ID_FRANCAIS);
    commande(ID_AIDE);
    ASSERT_NE(fenetre->aide->GetFrame(), nullptr);
    fenetre->aide->Display("analemme.html");
    const wxSize taille(720, 520);
    fenetre->aide->GetFrame()->SetSize(taille);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.titre);
        commande(c.commande);
        peint();
        laisse_vivre(std::chrono::milliseconds(200));
        wxFrame* cadre = fenetre->aide->GetFrame();
        ASSERT_NE(cadre, nullptr);
        EXPECT_TRUE(cadre->IsShown());
        EXPECT_TRUE(cadre->GetTitle().StartsWith(c.titre)) << cadre->GetTitle();
        EXPECT_EQ(cadre->GetSize(), taille);
        wxNotebook* onglets = onglets_de(cadre);
        ASSERT_NE(onglets, nullptr);
        std::vector<wxString> textes;
        for (std::size_t k = 0; k < onglets->GetPageCount(); ++k)
            textes.push_back(onglets->GetPageText(k));
        EXPECT_EQ(textes, c.onglets);
        EXPECT_TRUE(onglets_tous_visibles(onglets));
        const wxString page = fenetre->aide->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage();
        EXPECT_TRUE(page.EndsWith(c.page)) << page;
    }
}

TEST_F(AideEnService, TousLesOngletsAuPremierAffichage)
{
    // Opened at first in either language, the pane shows all its tabs.
    for (wxWindowID langue : {ID_FRANCAIS, ID_ENGLISH}) {
        commande(langue);
        commande(ID_AIDE);
        laisse_vivre(std::chrono::milliseconds(200));
        ASSERT_NE(fenetre->aide->GetFrame(), nullptr);
        wxNotebook* onglets = onglets_de(fenetre->aide->GetFrame());
        ASSERT_NE(onglets, nullptr);
        EXPECT_TRUE(onglets_tous_visibles(onglets)) << langue;
        wxGetTopLevelParent(fenetre->aide->GetHelpWindow())->Destroy();
        wxTheApp->ProcessIdle();
    }
}
