// The Exporter... command: greyed without a table of the current settings,
// the CSV written where the dialog says, over an existing file, and a
// failure said in the summary with nothing written.

#include "support/site_commun.h"
#include "support/fenetre_de_test.h"

#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "presentation/csv.h"
#include "presentation/tables_graphiques.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <cstring>
#include <fstream>
#include <iomanip>
#include <locale>
#include <sstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace {

// What the dialog showed before the path was chosen.
struct Dialogue_vu
{
    wxString titre, nom, filtre;
    bool enregistre = false, demande_avant_de_remplacer = false;
};

// The dialog's own chooser only hands over paths in folders that exist.
class Export_vers : public Choix_de_fichier
{
public:
    Export_vers(fs::path chemin, Dialogue_vu& vu, int reponse = wxID_OK)
        : Choix_de_fichier(std::move(chemin), reponse), vu_(vu)
    {
    }

protected:
    int OnInvoked(wxFileDialog* dialogue) const override
    {
        vu_.titre = dialogue->GetMessage();
        vu_.nom = dialogue->GetFilename();
        vu_.filtre = dialogue->GetWildcard();
        vu_.enregistre = dialogue->HasFdFlag(wxFD_SAVE);
        vu_.demande_avant_de_remplacer = dialogue->HasFdFlag(wxFD_OVERWRITE_PROMPT);
        return Choix_de_fichier::OnInvoked(dialogue);
    }

private:
    Dialogue_vu& vu_;
};

// A folder chosen, then gone before the export writes (a disk taken away).
class Export_vers_un_dossier_parti : public Export_vers
{
public:
    using Export_vers::Export_vers;

protected:
    int OnInvoked(wxFileDialog* dialogue) const override
    {
        const int reponse = Export_vers::OnInvoked(dialogue);
        fs::remove_all(fs::path(dialogue->GetPath().ToStdString()).parent_path());
        return reponse;
    }
};

std::string contenu(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::set<std::string> noms(const fs::path& dossier)
{
    std::set<std::string> n;
    for (const fs::directory_entry& e : fs::directory_iterator(dossier))
        n.insert(e.path().filename().string());
    return n;
}

struct Export : FenetreDeTest
{
    bool exportable()
    {
        peint();
        return fenetre->GetMenuBar()->IsEnabled(ID_EXPORTER);
    }

    // Forty days from 20 January of year 20, a day apart, three hours ahead:
    // 41 samples and the energies of January and February.
    void regle_quarante_jours()
    {
        document_courant.decalage = 3;
        document_courant.debut = Date_PV(0, 12, 20, 1, 20);
        document_courant.duree = Date_duree_PV(0, 0, 40, 0, 0);
        document_courant.increment = Date_duree_PV(0, 0, 1, 0, 0);
    }

    std::string production_attendue() const
    {
        const Releve r = table_production(document_courant.debut, document_courant.duree, document_courant.increment,
                                          Modele_ciel_clair(), site_commun(document_courant, document_courant.panneau),
                                          document_courant.panneau, langue_courante)
                             .releve;
        return texte_csv(r, langue_courante);
    }
};

} // namespace

TEST_F(Export, GriseeSansTableDesReglagesCourants)
{
    EXPECT_EQ(fenetre->GetMenuBar()->GetLabel(ID_EXPORTER), L"Exporter...");
    EXPECT_FALSE(exportable());
    // Sent anyway (the entry greyed since the last pass only): no dialog.
    commande(ID_EXPORTER);

    commande(ID_RAPPORT);
    EXPECT_TRUE(exportable());
    // Another language rewrites the summary, not the table: its headers
    // come in the language of the export.
    commande(ID_ENGLISH);
    EXPECT_TRUE(exportable());
    EXPECT_EQ(fenetre->GetMenuBar()->GetLabel(ID_EXPORTER), L"Export...");
    commande(ID_FRANCAIS);

    // Other settings: the table is no longer what the summary describes,
    // and it is gone: back to the same settings, nothing is shown to export.
    fenetre->champ_latitude->SetValue("40");
    EXPECT_FALSE(exportable());
    fenetre->champ_latitude->SetValue("45");
    EXPECT_FALSE(exportable());
    commande(ID_RAPPORT);
    EXPECT_TRUE(exportable());
    fenetre->case_heure_ete->SetValue(true);
    wxCommandEvent coche(wxEVT_CHECKBOX, ID_HEURE_ETE);
    fenetre->case_heure_ete->ProcessWindowEvent(coche);
    EXPECT_FALSE(exportable());

    commande(ID_POSITIONS);
    EXPECT_TRUE(exportable());
}

TEST_F(Export, LaProductionDansUnAutreDossier)
{
    regle_quarante_jours();
    commande(ID_RAPPORT);
    const wxString zone = fenetre->zone_resultats->GetValue();
    ASSERT_NE(zone.Find(L"Production par mois\nm  1\ta 20\t"), wxNOT_FOUND);
    const std::wstring dossier_avant = fenetre->dossier_documents, nom_avant = fenetre->nom_fichier;

    const fs::path ailleurs = prefixe / "ailleurs";
    fs::create_directories(ailleurs);
    Dialogue_vu vu;
    wxTEST_DIALOG(commande(ID_EXPORTER), Export_vers(ailleurs / "production.csv", vu));
    EXPECT_EQ(vu.titre, L"Exporter...");
    EXPECT_EQ(vu.nom, L"simpv.csv");
    EXPECT_TRUE(vu.filtre.StartsWith(L"Fichiers(*.csv)|*.csv|")) << vu.filtre;
    EXPECT_TRUE(vu.enregistre);
    EXPECT_TRUE(vu.demande_avant_de_remplacer);

    const std::string csv = contenu(ailleurs / "production.csv");
    EXPECT_EQ(csv, production_attendue());
    // Header, 41 samples, a blank line, the energies' header, two months.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 46);
    // The hour read on the document's legal time, three hours ahead.
    EXPECT_EQ(csv.rfind("année,mois,jour,heure (UTC+3),minute,puissance (W),incidence (°)\r\n20,1,20,15,0,", 0), 0u);
    // The energies in kWh, as the results area shows them.
    const std::size_t janvier = csv.find("\r\n\r\nannée,mois,énergie (kWh)\r\n20,1,");
    ASSERT_NE(janvier, std::string::npos);
    const double kwh = std::stod(csv.substr(janvier + std::strlen("\r\n\r\nannée,mois,énergie (kWh)\r\n20,1,")));
    std::ostringstream affiche;
    affiche.imbue(std::locale::classic());
    affiche << "m  1\ta 20\t" << std::fixed << std::setprecision(1) << std::setw(6) << kwh << " kWh";
    EXPECT_NE(zone.Find(wxString::FromUTF8(affiche.str())), wxNOT_FOUND) << affiche.str();
    EXPECT_EQ(noms(ailleurs), std::set<std::string>{"production.csv"});
    // Neither the document's path nor the results area change.
    peint();
    EXPECT_EQ(fenetre->dossier_documents, dossier_avant);
    EXPECT_EQ(fenetre->nom_fichier, nom_avant);
    EXPECT_EQ(fenetre->zone_resultats->GetValue(), zone);
}

TEST_F(Export, RemplaceLeFichierChoisi)
{
    const fs::path chemin = prefixe / "positions.csv";
    std::ofstream(chemin) << std::string(2000000, 'x');
    document_courant.debut = Date_PV(0, 12, 21, 6, 20);
    document_courant.duree = Date_duree_PV(0, 0, 0, 6, 0);
    document_courant.increment = Date_duree_PV(0, 0, 1, 0, 0);
    commande(ID_RAPPORT);
    commande(ID_POSITIONS);
    langue_courante = 1;
    Dialogue_vu vu;
    wxTEST_DIALOG(commande(ID_EXPORTER), Export_vers(chemin, vu));
    EXPECT_EQ(vu.titre, L"Export...");
    const Releve r = table_analemme(document_courant.debut, document_courant.duree, document_courant.increment,
                                    site_commun(document_courant, document_courant.panneau), document_courant.panneau, langue_courante)
                         .releve;
    const std::string csv = contenu(chemin);
    EXPECT_EQ(csv, texte_csv(r, langue_courante));
    EXPECT_EQ(csv.rfind("year,month,day,hour (UTC),minute,X,Y\r\n20,6,21,12,0,", 0), 0u);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 184);
    EXPECT_EQ(noms(prefixe).count("positions.csv"), 1u);
    for (const std::string& nom : noms(prefixe))
        EXPECT_EQ(nom.find("positions.csv.~"), std::string::npos) << nom;
}

TEST_F(Export, UnEchecLeDitSansRienEcrireNiEffacerLesResultats)
{
    regle_quarante_jours();
    commande(ID_RAPPORT);
    const wxString resultats = fenetre->zone_resultats->GetValue();
    const fs::path un_dossier = prefixe / "un-dossier.csv";
    fs::create_directories(un_dossier);
    const fs::path parti = prefixe / "parti" / "table.csv";
    const struct
    {
        std::int32_t langue;
        fs::path chemin;
        std::wstring message;
    } cas[] = {
        // The program's message and the file, then the system's reason in
        // the same language (glibc's texts).
        {0, parti, L"Impossible d'exporter le fichier " + parti.wstring() + L" : Aucun fichier ou dossier de ce type"},
        {1, parti, L"Cannot export the file " + parti.wstring() + L": No such file or directory"},
        {0, un_dossier, L"Impossible d'exporter le fichier " + un_dossier.wstring() + L" : est un dossier"},
        {0, "/dev/full", L"Impossible d'exporter le fichier /dev/full : Aucun espace disponible sur le périphérique"},
        {1, "/dev/full", L"Cannot export the file /dev/full: No space left on device"},
    };
    for (const auto& c : cas) {
        langue_courante = c.langue;
        Dialogue_vu vu;
        if (c.chemin == parti) {
            fs::create_directories(parti.parent_path());
            wxTEST_DIALOG(commande(ID_EXPORTER), Export_vers_un_dossier_parti(c.chemin, vu));
        } else {
            wxTEST_DIALOG(commande(ID_EXPORTER), Export_vers(c.chemin, vu));
        }
        peint();
        // The table stays; the message comes under it.
        const wxString zone = fenetre->zone_resultats->GetValue();
        EXPECT_TRUE(zone.StartsWith(resultats)) << c.chemin;
        EXPECT_TRUE(zone.EndsWith(wxString(L"\n") + c.message)) << c.chemin;
        EXPECT_FALSE(fs::exists(parti.parent_path()));
        EXPECT_TRUE(fs::is_directory(un_dossier));
        EXPECT_TRUE(fs::is_empty(un_dossier));
        // The settings are the table's still: it may go elsewhere.
        EXPECT_TRUE(exportable());
    }

    // Cancelled: nothing written, nothing said.
    langue_courante = 0;
    fenetre->a_mettre_a_jour = true;
    peint();
    const wxString zone = fenetre->zone_resultats->GetValue();
    Dialogue_vu vu;
    wxTEST_DIALOG(commande(ID_EXPORTER), Export_vers(prefixe / "annule.csv", vu, wxID_CANCEL));
    peint();
    EXPECT_FALSE(fs::exists(prefixe / "annule.csv"));
    EXPECT_EQ(fenetre->zone_resultats->GetValue(), zone);

    // Then to a folder that exists: the same table.
    wxTEST_DIALOG(commande(ID_EXPORTER), Export_vers(prefixe / "table.csv", vu));
    EXPECT_EQ(contenu(prefixe / "table.csv"), production_attendue());
}
