#include "document_outils.h"

#include "settings/document_fichier.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::wstring MAUVAIS_FORMAT = L"Mauvais format de fichier ou données corrompues";

// A directory of our own under the system's temporary one, removed after.
struct Documents : DocumentPropre
{
    fs::path dossier;

    void SetUp() override
    {
        DocumentPropre::SetUp();
        dossier = fs::temp_directory_path() / ("simpv-documents-" + std::to_string(std::random_device()()));
        fs::create_directories(dossier);
    }
    void TearDown() override
    {
        fs::remove_all(dossier);
        DocumentPropre::TearDown();
    }

    std::set<std::string> contenu() const
    {
        std::set<std::string> noms;
        for (const fs::directory_entry& e : fs::directory_iterator(dossier))
            noms.insert(e.path().filename().string());
        return noms;
    }
};

void ecrit(const fs::path& chemin, const Octets& octets)
{
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    ASSERT_TRUE(f.good());
}

Octets lit(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return Octets(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void pose_site(std::int32_t decalage, std::int32_t longitude, bool heure_ete)
{
    base_site_et_date::decalage = decalage;
    base_site_et_date::longitude = longitude;
    base_site_et_date::heure_ete = heure_ete;
}

void attend_site(std::int32_t decalage, std::int32_t longitude, bool heure_ete)
{
    EXPECT_EQ(base_site_et_date::decalage, decalage);
    EXPECT_EQ(base_site_et_date::longitude, longitude);
    EXPECT_EQ(base_site_et_date::heure_ete, heure_ete);
}

struct CasFichier
{
    const char* nom;
    Octets octets;
    bool accepte;
};

Octets avec_entier(Octets o, std::size_t position, std::int32_t valeur)
{
    pose_entier(o, position, valeur);
    return o;
}

} // namespace

TEST_F(Documents, PremierLancementCreeLeDocumentParDefaut)
{
    const fs::path chemin = dossier / "defaut.hdyn";
    document_courant.debut.saisit_annee(L"14");
    ASSERT_TRUE(enregistre_document(chemin));
    EXPECT_EQ(lit(chemin), premier_lancement());
    EXPECT_EQ(contenu(), std::set<std::string>{"defaut.hdyn"});

    const Resultat_chargement r = charge_document(chemin, L"defaut.hdyn");
    EXPECT_TRUE(r.accepte);
    EXPECT_EQ(r.message, L"defaut.hdyn");
}

TEST_F(Documents, EnregistrerPuisOuvrirRendLeMemeDocument)
{
    // Over a longer file, whose permissions the document keeps.
    const fs::path chemin = dossier / "long.hdyn";
    ecrit(chemin, Octets(300, 0xEE));
    const fs::perms droits = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(chemin, droits);

    // The fields changed the site since the record last met a file.
    document_courant = document_singulier();
    pose_site(2, -7, true);
    ASSERT_TRUE(enregistre_document(chemin));
    EXPECT_EQ(document_courant.decalage, 2);
    EXPECT_EQ(document_courant.longitude, -7);
    const Document_PV enregistre = document_courant;

    const Octets octets = lit(chemin);
    EXPECT_EQ(octets.size(), 160u);
    EXPECT_EQ(octets, octets_de(enregistre));
    EXPECT_EQ(octets[0], 2);
    EXPECT_EQ(fs::status(chemin).permissions(), droits);
    EXPECT_EQ(contenu(), std::set<std::string>{"long.hdyn"});

    remet_document_et_site();
    const Resultat_chargement r = charge_document(chemin, L"long.hdyn");
    EXPECT_TRUE(r.accepte);
    EXPECT_EQ(r.message, L"long.hdyn");
    EXPECT_TRUE(memes_valeurs(document_courant, enregistre));
    EXPECT_FALSE(document_courant.debut.affichage_legal);
    EXPECT_FALSE(document_courant.panneau.saisie_valide);
    attend_site(2, -7, true);
}

TEST_F(Documents, UnFichierNeDonneQueSesOctets)
{
    const Octets source = octets_de(document_singulier());
    Octets long_ = source;
    long_.resize(200, 0xFF);
    const struct
    {
        Octets octets;
        Document_PV attendu;
    } cas[] = {
        {Octets(), Document_PV()},
        {Octets(source.begin(), source.begin() + 100), lit_image(source.data(), 100)},
        {long_, document_singulier()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.octets.size());
        const fs::path chemin = dossier / "taille.hdyn";
        ecrit(chemin, c.octets);
        pose_site(3, 3, true);
        const Resultat_chargement r = charge_document(chemin, L"taille.hdyn");
        EXPECT_TRUE(r.accepte);
        EXPECT_EQ(r.message, L"taille.hdyn");
        EXPECT_TRUE(memes_valeurs(document_courant, c.attendu));
        attend_site(c.attendu.decalage, c.attendu.longitude, c.attendu.heure_ete);
    }
}

TEST_F(Documents, CeQuiEstAccepteOuRefuse)
{
    const Octets base = premier_lancement();
    Octets sans_etiquettes = base;
    for (std::size_t bloc : {16, 56, 96})
        std::fill_n(sans_etiquettes.begin() + bloc, 8, 0);
    Octets deux_unites = avec_entier(base, 72, 2); // duree: 2 hours...
    pose_entier(deux_unites, 76, 1);               // ...and 1 day
    Octets trente_fevrier = avec_entier(base, 36, 30);
    pose_entier(trente_fevrier, 40, 2);
    Octets increment_deux_unites = avec_entier(base, 108, 5);
    pose_entier(increment_deux_unites, 124, 1);

    const CasFichier cas[] = {
        {"etiquettes 0", sans_etiquettes, true},
        {"azimut 400", avec_entier(base, 140, 400), true},
        {"nature 5", avec_entier(base, 156, 5), true},
        {"duree -3 jours", avec_entier(base, 76, -3), true},
        {"decalage 13", avec_entier(base, 0, 13), false},
        {"longitude -181", avec_entier(base, 4, -181), false},
        {"duree 2 heures et 1 jour", deux_unites, false},
        {"increment minute et annee", increment_deux_unites, false},
        {"debut jour 0", avec_entier(base, 36, 0), false},
        {"debut 30 fevrier", trente_fevrier, false},
        {"debut annee 100", avec_entier(base, 44, 100), false},
        {"debut minute -1 par un fichier court", Octets(40, 0xFF), false},
    };
    for (const CasFichier& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path chemin = dossier / "cas.hdyn";
        ecrit(chemin, c.octets);
        document_courant = document_singulier();
        pose_site(2, -7, false);

        const Resultat_chargement r = charge_document(chemin, L"cas.hdyn");
        EXPECT_EQ(r.accepte, c.accepte);
        if (c.accepte) {
            EXPECT_EQ(r.message, L"cas.hdyn");
            // Taken as they are, out-of-range panel values included: written
            // again they give the same bytes, the tags put back.
            Octets attendu = c.octets;
            for (std::size_t bloc : {16, 56, 96})
                std::copy_n(base.begin() + bloc, 8, attendu.begin() + bloc);
            EXPECT_EQ(octets_de(document_courant), attendu);
            attend_site(0, 0, false);
        } else {
            EXPECT_EQ(r.message, MAUVAIS_FORMAT);
            EXPECT_TRUE(memes_valeurs(document_courant, document_singulier()));
            attend_site(2, -7, false);
        }
    }
}

TEST_F(Documents, MessagesDansLaLangueCourante)
{
    ecrit(dossier / "refuse.hdyn", avec_entier(premier_lancement(), 0, 13));
    const struct
    {
        std::int32_t langue;
        fs::path chemin;
        const wchar_t* message;
    } cas[] = {
        {0, dossier / "absent.hdyn", L"Fichier absent"},
        {0, dossier, L"Fichier absent"}, // a directory cannot be read as a document
        {1, dossier / "absent.hdyn", L"Missing File"},
        {1, dossier / "refuse.hdyn", L"Bad format or corrupted file"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin.string());
        langue_courante = c.langue;
        document_courant = document_singulier();
        pose_site(2, -7, true);
        const Resultat_chargement r = charge_document(c.chemin, L"x.hdyn");
        EXPECT_FALSE(r.accepte);
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(memes_valeurs(document_courant, document_singulier()));
        attend_site(2, -7, true);
    }
}

TEST_F(Documents, UnEnregistrementImpossibleNeLaisseRienDeCasse)
{
    const fs::path dans_un_dossier_absent = dossier / "absent" / "doc.hdyn";
    EXPECT_FALSE(enregistre_document(dans_un_dossier_absent));
    EXPECT_FALSE(fs::exists(dans_un_dossier_absent.parent_path()));

    const fs::path un_dossier = dossier / "dossier.hdyn";
    fs::create_directory(un_dossier);
    ecrit(un_dossier / "dedans", Octets{1, 2, 3});
    EXPECT_FALSE(enregistre_document(un_dossier));
    EXPECT_TRUE(fs::is_directory(un_dossier));
    EXPECT_EQ(lit(un_dossier / "dedans"), (Octets{1, 2, 3}));

    EXPECT_EQ(contenu(), std::set<std::string>{"dossier.hdyn"});
}

TEST_F(Documents, UneEcritureCoupeeGardeLAncienFichier)
{
    // The system refuses to let a file grow past 100 bytes: the new image
    // is cut short while it is written.
    const fs::path chemin = dossier / "ancien.hdyn";
    const Octets ancien = octets_de(document_singulier());
    ecrit(chemin, ancien);

    rlimit limite{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
    const rlimit reduite{100, limite.rlim_max};
    const auto signal_avant = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &reduite), 0);
    const bool enregistre = enregistre_document(chemin);
    setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, signal_avant);

    EXPECT_FALSE(enregistre);
    EXPECT_EQ(lit(chemin), ancien);
    EXPECT_EQ(contenu(), std::set<std::string>{"ancien.hdyn"});
}

TEST_F(Documents, UnLienResteUnLien)
{
    const fs::path cible = dossier / "cible.hdyn";
    const fs::path lien = dossier / "lien.hdyn";
    ecrit(cible, Octets(160, 0));
    fs::create_symlink(cible.filename(), lien);

    document_courant.panneau.surface = 33;
    ASSERT_TRUE(enregistre_document(lien));
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(lit(cible), octets_de(document_courant));
    EXPECT_EQ(contenu(), (std::set<std::string>{"cible.hdyn", "lien.hdyn"}));
}
