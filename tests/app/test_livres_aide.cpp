// The help books as the build zips them: each opens, lists every one of its
// pages in its contents and its index, and leads only to pages and anchors
// it holds.

#include "support/fenetre_de_test.h"

#include "app/formats.h"

#include <gtest/gtest.h>

#include <wx/filesys.h>
#include <wx/html/helpdata.h>

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Page
{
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
