// The default document at start, and the Ouvrir, Enregistrer and
// Enregistrer sous... commands, with the file dialogs scripted.

#include "support/document_outils.h"
#include "support/fenetre_de_test.h"

#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "settings/dictionnaire.h"
#include "settings/document_fichier.h"
#include "settings/document_extension.h"
#include "settings/document_pv.h"

#include <wx/combobox.h>
#include <wx/datetime.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <algorithm>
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

// The local time's name of the kept file, at the given instant.
std::string nom_garde(const wxDateTime& instant)
{
    return "defaut.hdyn.refuse-" + instant.Format("%Y%m%d-%H%M%S").ToStdString();
}

// A default document refused at start: kept aside under a name that tells
// the time it was renamed, a fresh one in its place, both in the summary.
struct DefautRefuse : FenetreDeTest
{
    void prepare_donnees() override
    {
        Document_PV d;
        d.decalage = 13;
        refuse_ = image(d);
        fs::create_directories(documents);
        ecrit(documents / "defaut.hdyn", refuse_);
        avant_ = wxDateTime::Now();
    }

    fs::path verifie_garde(const std::wstring& resume)
    {
        const wxDateTime apres = wxDateTime::Now();
        EXPECT_EQ(octets(documents / "defaut.hdyn"), premier_lancement());
        EXPECT_EQ(document_courant.decalage, 0);
        fs::path garde;
        for (const fs::directory_entry& e : fs::directory_iterator(documents))
            if (octets(e.path()) == refuse_)
                garde = e.path();
        EXPECT_FALSE(garde.empty());
        // Named at a second between the test's start and now, perhaps numbered.
        bool a_l_heure = false;
        for (wxDateTime t = avant_; t <= apres + wxTimeSpan::Seconds(1); t += wxTimeSpan::Seconds(1))
            a_l_heure = a_l_heure || garde.filename().string().rfind(nom_garde(t), 0) == 0;
        EXPECT_TRUE(a_l_heure) << garde;
        const wxString zone = fenetre->zone_resultats->GetValue();
        EXPECT_TRUE(zone.StartsWith(wxString(resume) + garde.filename().wstring() + "\n")) << zone;
        return garde;
    }

    std::vector<unsigned char> refuse_;
    wxDateTime avant_;
};

struct DefautRefuseEnAnglais : DefautRefuse
{
    const char* locale_au_demarrage() const override { return "en_US.UTF-8"; }
};

struct DefautRefuseNomsPris : DefautRefuse
{
    void prepare_donnees() override
    {
        DefautRefuse::prepare_donnees();
        for (int s = 0; s < 4; ++s) {
            pris_.push_back(documents / nom_garde(avant_ + wxTimeSpan::Seconds(s)));
            ecrit(pris_.back(), {'p', 'r', 'i', 's'});
        }
    }

    std::vector<fs::path> pris_;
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

TEST_F(DefautRefuse, EstGardeDeCotePuisRemplace)
{
    verifie_garde(L"Mauvais format de fichier ou données corrompues: Décalage non valide\nDocument refusé gardé sous ");
}

TEST_F(DefautRefuseEnAnglais, EstGardeDeCotePuisRemplace)
{
    verifie_garde(L"Bad format or corrupted file: Invalid hour gap\nRefused document kept as ");
}

TEST_F(DefautRefuseNomsPris, NEcraseAucunGardeDeCote)
{
    // The names of the next seconds are taken; whichever the renaming
    // meets, it writes over none of them.
    const fs::path garde = verifie_garde(L"Mauvais format de fichier ou données corrompues: Décalage non valide\nDocument refusé gardé sous ");
    for (const fs::path& pris : pris_)
        EXPECT_EQ(octets(pris), (std::vector<unsigned char>{'p', 'r', 'i', 's'})) << pris;
    EXPECT_EQ(std::count(pris_.begin(), pris_.end(), garde), 0);
}

TEST_F(DefautValable, EstOuvertEtMontre)
{
    EXPECT_EQ(premiere_ligne(fenetre), "defaut.hdyn");
    EXPECT_EQ(fenetre->champ_azimut->GetValue(), " 90");
    EXPECT_EQ(fenetre->champ_longitude->GetValue(), " -5");
    EXPECT_EQ(fenetre->champ_annee->GetValue(), " 21");
    EXPECT_EQ(document_courant.longitude, -5);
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
    // The same record with an extension: opened, and kept by a save.
    Reglages_meteo meteo;
    meteo.fichier = "turin.csv";
    meteo.albedo = 0.3;
    const std::vector<unsigned char> extension = image_extension(meteo);
    long_fichier.resize(160);
    long_fichier.insert(long_fichier.end(), extension.begin(), extension.end());
    const fs::path etendu = prefixe / "etendu.hdyn";
    ecrit(etendu, long_fichier);

    const struct
    {
        fs::path chemin;
        const wchar_t* message;
        std::int32_t azimut;
    } cas[] = {
        {prefixe / "absent.hdyn", L"Fichier absent", 180},
        {vide, L"Mauvais format de fichier ou données corrompues", 180},
        {mauvais, L"Mauvais format de fichier ou données corrompues", 180},
        // Bytes past the record that are no extension.
        {long_chemin, L"Mauvais format de fichier ou données corrompues: Extension du document illisible", 180},
        {etendu, L"etendu.hdyn", 77},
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

    // The refused file was chosen: Enregistrer, once the user agrees, writes
    // the current settings over it, those of etendu.hdyn (the defaults of
    // year 0, azimuth 77, and its extension).
    wxTEST_DIALOG(commande(ID_OUVRIR), Choix_de_fichier(mauvais));
    wxTEST_DIALOG(commande(ID_ENREGISTRER), wxExpectModal<wxMessageDialog>(wxID_YES));
    Octets attendu = premier_lancement();
    pose_entier(attendu, 44, 0);
    pose_entier(attendu, 140, 77);
    attendu.insert(attendu.end(), extension.begin(), extension.end());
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
    EXPECT_EQ(document_courant.decalage, 3);
    peint();
    EXPECT_EQ(fenetre->champ_latitude->GetValue(), " 12");
}

TEST_F(Documents, UnEnregistrementImpossibleLeDitSousLesResultats)
{
    document_courant.duree = Date_duree_PV(0, 5, 0, 0, 0);
    document_courant.increment = Date_duree_PV(0, 1, 0, 0, 0);
    commande(ID_RAPPORT);
    fenetre->dossier_documents = (prefixe / "pas-de-dossier").wstring();
    const wxString resultats = fenetre->zone_resultats->GetValue();
    ASSERT_NE(resultats.Find(L"Puiss\t"), wxNOT_FOUND);
    // The program's message, then the system's reason in the same language
    // (glibc's texts).
    const wxString absent_fr = L"\nImpossible d'enregistrer le fichier : Aucun fichier ou dossier de ce type";
    commande(ID_ENREGISTRER);
    peint();
    EXPECT_EQ(fenetre->zone_resultats->GetValue(), resultats + absent_fr);
    langue_courante = 1;
    commande_de_la_barre(ID_ENREGISTRER);
    peint();
    EXPECT_EQ(fenetre->zone_resultats->GetValue(),
              resultats + absent_fr + L"\nCannot save the file: No such file or directory");
    // The next rewrite of the summary opens with it.
    fenetre->a_mettre_a_jour = true;
    peint();
    EXPECT_EQ(premiere_ligne(fenetre), L"Cannot save the file: No such file or directory");

    // A full device, once the user agrees to replace what is no document.
    for (const std::int32_t langue : {0, 1}) {
        langue_courante = langue;
        fenetre->dossier_documents = L"/dev";
        fenetre->nom_fichier = L"full";
        wxTEST_DIALOG(commande(ID_ENREGISTRER), wxExpectModal<wxMessageDialog>(wxID_YES));
        peint();
        EXPECT_TRUE(fenetre->zone_resultats->GetValue().EndsWith(
            langue == 0 ? L"\nImpossible d'enregistrer le fichier : Aucun espace disponible sur le périphérique"
                        : L"\nCannot save the file: No space left on device"))
            << fenetre->zone_resultats->GetValue();
    }
}

namespace {

// The question asked, and the answer given.
class Question : public wxExpectModalBase<wxMessageDialog>
{
public:
    Question(int reponse, wxString& texte, wxString& titre) : reponse_(reponse), texte_(texte), titre_(titre) {}

protected:
    int OnInvoked(wxMessageDialog* dialogue) const override
    {
        texte_ = dialogue->GetMessage();
        titre_ = dialogue->GetTitle();
        return reponse_;
    }

private:
    int reponse_;
    wxString& texte_;
    wxString& titre_;
};

} // namespace

TEST_F(Documents, EnregistrerDemandeAvantDeRemplacerCeQuiNEstPasUnDocument)
{
    // A table exported earlier, opened by mistake: refused, and current.
    const fs::path csv = prefixe / "table.csv";
    std::string texte_csv = "year,month,day,hour,minute,X,Y\r\n";
    for (int jour = 1; jour <= 8; ++jour)
        texte_csv += "20,6," + std::to_string(jour) + ",12,0,0.74,26.67\r\n";
    const std::vector<unsigned char> avant(texte_csv.begin(), texte_csv.end());
    ecrit(csv, avant);
    wxTEST_DIALOG(commande(ID_OUVRIR), Choix_de_fichier(csv));
    peint();
    // Its first bytes read as an offset no field takes.
    ASSERT_EQ(premiere_ligne(fenetre), L"Mauvais format de fichier ou données corrompues: Décalage non valide");

    const struct
    {
        std::int32_t langue;
        bool barre;
        int reponse;
        const wchar_t *texte, *titre;
    } cas[] = {
        {0, false, wxID_NO, L"table.csv\nCe fichier n'est pas un document lisible. Le remplacer par les réglages ?",
         L"Enregistrer"},
        {1, true, wxID_NO, L"table.csv\nThis file is not a readable document. Replace it with the settings?", L"Save"},
        {0, true, wxID_YES, L"table.csv\nCe fichier n'est pas un document lisible. Le remplacer par les réglages ?",
         L"Enregistrer"},
    };
    for (const auto& c : cas) {
        langue_courante = c.langue;
        wxString texte, titre;
        if (c.barre) {
            wxTEST_DIALOG(commande_de_la_barre(ID_ENREGISTRER), Question(c.reponse, texte, titre));
        } else {
            wxTEST_DIALOG(commande_du_menu(ID_ENREGISTRER), Question(c.reponse, texte, titre));
        }
        EXPECT_EQ(texte, c.texte);
        EXPECT_EQ(titre, c.titre);
        if (c.reponse == wxID_NO)
            EXPECT_EQ(octets(csv), avant);
        else
            EXPECT_EQ(octets(csv), image(document_courant));
    }
    // Now a document: saved again without a question (one would fail the test).
    commande(ID_ENREGISTRER);
    EXPECT_EQ(octets(csv).size(), 160u);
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
    // The summary names the kind the list shows, and the rated power of its
    // 20 m²: 20 % for monocrystalline cells, 10 % for thin film and for a
    // kind the program does not know.
    const struct
    {
        std::int32_t nature;
        const wchar_t* affichee;
        const wchar_t* resume;
    } cas[] = {{5, L"", L"2 kWc"},
               {1, L"Monocristallin", L"Monocristallin, 4 kWc"},
               {-1, L"", L"2 kWc"},
               {2, L"Film mince", L"Film mince, 2 kWc"},
               {3, L"", L"2 kWc"}};
    for (const auto& c : cas) {
        Document_PV d;
        d.panneau.nature = c.nature;
        const fs::path chemin = prefixe / "nature.hdyn";
        ecrit(chemin, image(d));
        wxTEST_DIALOG(commande(ID_OUVRIR), Choix_de_fichier(chemin));
        peint();
        EXPECT_EQ(fenetre->choix_nature->GetValue(), c.affichee) << c.nature;
        EXPECT_NE(fenetre->zone_resultats->GetValue().Find(wxString(L"Type de panneaux : ") + c.resume + "\n"),
                  wxNOT_FOUND)
            << c.nature;
    }
}
