// The default document at start, and the Ouvrir, Enregistrer and
// Enregistrer sous... commands, with the file dialogs scripted.

#include "support/document_outils.h"
#include "support/fenetre_de_test.h"

#include "app/identifiants.h"
#include "settings/dictionnaire.h"
#include "settings/document_fichier.h"
#include "settings/document_pv.h"

#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::vector<unsigned char> octets(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), {});
}

void ecrit(const fs::path& chemin, const std::vector<unsigned char>& contenu)
{
    std::ofstream f(chemin, std::ios::binary);
    f.write(reinterpret_cast<const char*>(contenu.data()), std::streamsize(contenu.size()));
}

std::vector<unsigned char> image(const Document_PV& d)
{
    const auto i = image_document(d);
    return std::vector<unsigned char>(i.begin(), i.end());
}

wxString premiere_ligne(MainFrame* f) { return f->zone_resultats->GetValue().BeforeFirst('\n'); }

using PremierLancement = FenetreDeTest;

struct DefautRefuse : FenetreDeTest
{
    void prepare_donnees() override
    {
        Document_PV d;
        d.decalage = 13;
        fs::create_directories(documents);
        ecrit(documents / "defaut.hdyn", image(d));
    }
};

struct DefautValable : FenetreDeTest
{
    void prepare_donnees() override
    {
        Document_PV d;
        d.panneau.azimut = 90;
        d.longitude = -5;
        d.debut.annee = 21;
        fs::create_directories(documents);
        ecrit(documents / "defaut.hdyn", image(d));
    }
};

// A user's folder that cannot be made. The tests run as root, for whom
// permissions forbid nothing: a regular file where a folder should be
// stands for it.
struct DossierSansEcriture : FenetreDeTest
{
    bool dossier_utilisateur_possible() const override { return false; }
};

using Documents = FenetreDeTest;

// A file chosen, then gone before it is read: GTK's open dialog only hands
// over files that exist.
class Choisi_puis_efface : public Choix_de_fichier
{
public:
    using Choix_de_fichier::Choix_de_fichier;

protected:
    int OnInvoked(wxFileDialog* dialogue) const override
    {
        const int reponse = Choix_de_fichier::OnInvoked(dialogue);
        fs::remove(dialogue->GetPath().ToStdString());
        return reponse;
    }
};

} // namespace

TEST_F(PremierLancement, CreeLeDocumentParDefaut)
{
    EXPECT_EQ(octets(documents / "defaut.hdyn"), premier_lancement());
    EXPECT_EQ(premiere_ligne(fenetre), "defaut.hdyn");
    EXPECT_EQ(fenetre->champ_annee->GetValue(), " 14");
    // In the user's folder, which the dialogs open on; the program's own
    // data directory is left alone.
    EXPECT_EQ(fenetre->dossier_documents, documents.wstring());
    EXPECT_FALSE(fs::exists(donnees / "defaut.hdyn"));
}

TEST_F(DefautRefuse, EstRemplaceAuDemarrage)
{
    EXPECT_EQ(octets(documents / "defaut.hdyn"), premier_lancement());
    EXPECT_EQ(premiere_ligne(fenetre), "defaut.hdyn");
    EXPECT_EQ(base_site_et_date::decalage, 0);
}

TEST_F(DefautValable, EstOuvertEtMontre)
{
    EXPECT_EQ(premiere_ligne(fenetre), "defaut.hdyn");
    EXPECT_EQ(fenetre->champ_azimut->GetValue(), " 90");
    EXPECT_EQ(fenetre->champ_longitude->GetValue(), " -5");
    EXPECT_EQ(fenetre->champ_annee->GetValue(), " 21");
    EXPECT_EQ(base_site_et_date::longitude, -5);
}

TEST_F(DossierSansEcriture, DemarreSurLesReglagesEnMemoire)
{
    EXPECT_EQ(premiere_ligne(fenetre), "Fichier absent");
    EXPECT_EQ(document_courant.debut.annee, 14);
    EXPECT_FALSE(fs::exists(documents / "defaut.hdyn"));
}

TEST_F(Documents, OuvrirSelonLeFichier)
{
    const fs::path vide = prefixe / "vide.hdyn";
    ecrit(vide, {});
    Document_PV refuse;
    refuse.duree.heure = 2;
    refuse.duree.jour = 1;
    const fs::path mauvais = prefixe / "mauvais.hdyn";
    ecrit(mauvais, image(refuse));
    std::vector<unsigned char> long_fichier = image(Document_PV());
    long_fichier[140] = 77; // azimut
    long_fichier.resize(200, 0xFF);
    const fs::path long_chemin = prefixe / "long.hdyn";
    ecrit(long_chemin, long_fichier);

    const struct
    {
        fs::path chemin;
        const wchar_t* message;
        std::int32_t azimut;
    } cas[] = {
        {prefixe / "absent.hdyn", L"Fichier absent", 180},
        {vide, L"vide.hdyn", 180},
        {mauvais, L"Mauvais format de fichier ou données corrompues", 180},
        {long_chemin, L"long.hdyn", 77},
    };
    for (const auto& c : cas) {
        document_courant.panneau.azimut = 180;
        if (fs::exists(c.chemin)) {
            wxTEST_DIALOG(commande(ID_OUVRIR), Choix_de_fichier(c.chemin));
        } else {
            ecrit(c.chemin, {});
            wxTEST_DIALOG(commande(ID_OUVRIR), Choisi_puis_efface(c.chemin));
        }
        peint();
        EXPECT_EQ(premiere_ligne(fenetre), c.message) << c.chemin;
        EXPECT_EQ(fenetre->nom_fichier, c.chemin.filename().wstring());
        EXPECT_EQ(fenetre->dossier_documents, prefixe.wstring());
        EXPECT_EQ(document_courant.panneau.azimut, c.azimut) << c.chemin;
    }

    // The refused file was chosen: Enregistrer writes the current settings
    // over it, those of long.hdyn (the defaults of year 0, azimuth 77).
    wxTEST_DIALOG(commande(ID_OUVRIR), Choix_de_fichier(mauvais));
    commande(ID_ENREGISTRER);
    Octets attendu = premier_lancement();
    pose_entier(attendu, 44, 0);
    pose_entier(attendu, 140, 77);
    EXPECT_EQ(octets(mauvais), attendu);
    // Cancelling changes nothing.
    wxTEST_DIALOG(commande(ID_OUVRIR), Choix_de_fichier(vide.string(), wxID_CANCEL));
    EXPECT_EQ(fenetre->nom_fichier, L"mauvais.hdyn");
}

TEST_F(Documents, EnregistrerSousPuisRouvrir)
{
    fenetre->champ_latitude->SetValue("12");
    fenetre->champ_decalage->SetValue("3");
    const fs::path nouveau = prefixe / "site.hdyn";
    wxTEST_DIALOG(commande(ID_ENREGISTRER_SOUS), Choix_de_fichier(nouveau.string()));
    EXPECT_EQ(fenetre->nom_fichier, L"site.hdyn");
    ASSERT_EQ(octets(nouveau).size(), 160u);

    fenetre->champ_latitude->SetValue("-30");
    fenetre->champ_decalage->SetValue("-2");
    wxTEST_DIALOG(commande(ID_OUVRIR), Choix_de_fichier(nouveau.string()));
    EXPECT_EQ(document_courant.panneau.latitude, 12);
    EXPECT_EQ(base_site_et_date::decalage, 3);
    peint();
    EXPECT_EQ(fenetre->champ_latitude->GetValue(), " 12");
}

TEST_F(Documents, UnEnregistrementImpossibleLeDit)
{
    fenetre->dossier_documents = (prefixe / "pas-de-dossier").wstring();
    commande(ID_ENREGISTRER);
    peint();
    EXPECT_EQ(premiere_ligne(fenetre), L"Impossible d'enregistrer le fichier");
    langue_courante = 1;
    commande(ID_ENREGISTRER);
    peint();
    EXPECT_EQ(premiere_ligne(fenetre), L"Cannot save the file");
}


TEST_F(Documents, LeFichierChoisiHorsDuDossierParcouru)
{
    const fs::path ailleurs = prefixe / "ailleurs";
    fs::create_directories(ailleurs);
    const std::vector<unsigned char> defaut_avant = octets(documents / "defaut.hdyn");

    fenetre->champ_latitude->SetValue("33");
    const fs::path sauve = ailleurs / "nouveau.hdyn";
    wxTEST_DIALOG(commande(ID_ENREGISTRER_SOUS), Choix_de_fichier(sauve));
    EXPECT_EQ(fenetre->dossier_documents, ailleurs.wstring());
    EXPECT_EQ(fenetre->nom_fichier, L"nouveau.hdyn");
    ASSERT_EQ(octets(sauve).size(), 160u);
    EXPECT_EQ(octets(sauve)[148], 33);
    EXPECT_EQ(octets(documents / "defaut.hdyn"), defaut_avant);

    Document_PV autre;
    autre.panneau.azimut = 123;
    const fs::path ouvert = ailleurs / "autre.hdyn";
    ecrit(ouvert, image(autre));
    wxTEST_DIALOG(commande(ID_OUVRIR), Choix_de_fichier(ouvert));
    peint();
    EXPECT_EQ(premiere_ligne(fenetre), "autre.hdyn");
    EXPECT_EQ(document_courant.panneau.azimut, 123);
    // The next Enregistrer writes where the file came from.
    fenetre->champ_azimut->SetValue("77");
    commande(ID_ENREGISTRER);
    EXPECT_EQ(octets(ouvert)[140], 77);
    EXPECT_EQ(octets(documents / "defaut.hdyn"), defaut_avant);
}

TEST_F(Documents, UneNatureInconnueNeSelectionneRien)
{
    const struct
    {
        std::int32_t nature;
        const wchar_t* affichee;
    } cas[] = {{5, L""}, {1, L"Monocristallin"}, {-1, L""}, {2, L"Film mince"}, {3, L""}};
    for (const auto& c : cas) {
        Document_PV d;
        d.panneau.nature = c.nature;
        const fs::path chemin = prefixe / "nature.hdyn";
        ecrit(chemin, image(d));
        wxTEST_DIALOG(commande(ID_OUVRIR), Choix_de_fichier(chemin));
        peint();
        EXPECT_EQ(fenetre->choix_nature->GetValue(), c.affichee) << c.nature;
        EXPECT_NE(fenetre->zone_resultats->GetValue().Find(wxString(L"Type de panneaux : ") + c.affichee + "\n"),
                  wxNOT_FOUND)
            << c.nature;
    }
}
