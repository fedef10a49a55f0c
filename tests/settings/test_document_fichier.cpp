#include "support/document_outils.h"

#include "settings/document_bourrage.h"
#include "settings/document_extension.h"
#include "settings/document_fichier.h"
#include "settings/fichier_systeme.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The document the tests open and save, as a first start has it at each
// test's start.
Document_PV ouvert;

const std::wstring MAUVAIS_FORMAT = L"Mauvais format de fichier ou données corrompues";

// A directory of our own under the system's temporary one, removed after.
struct Documents : DocumentPropre
{
    // The language of the messages.
    std::int32_t langue = 0;

    fs::path dossier;

    virtual fs::path racine() const { return fs::temp_directory_path(); }

    void SetUp() override
    {
        DocumentPropre::SetUp();
        ouvert = Document_PV();
        dossier = racine() / ("simpv-documents-" + std::to_string(std::random_device()()));
        fs::create_directories(dossier);
    }
    void TearDown() override
    {
        fs::remove_all(dossier);
        DocumentPropre::TearDown();
    }

    // Temporaries left behind show here.
    std::set<std::string> contenu(const fs::path& ou) const
    {
        std::set<std::string> noms;
        for (const fs::directory_entry& e : fs::directory_iterator(ou))
            noms.insert(e.path().filename().string());
        return noms;
    }
    std::set<std::string> contenu() const { return contenu(dossier); }
};

constexpr uid_t PERSONNE = 65534; // nobody, and nogroup for the group

// Root may write anything: a child that gives up root meets the permissions
// a user meets. The fixture's folder is under /tmp, which nobody may cross
// whatever TMPDIR says, and open to all for reading.
struct DocumentsDePersonne : Documents
{
    fs::path racine() const override { return "/tmp"; }

    void SetUp() override
    {
        Documents::SetUp();
        if (geteuid() != 0)
            GTEST_SKIP() << "only root can act as another user";
        fs::permissions(dossier, fs::perms(0755));
    }
};

bool devient_personne()
{
    return setgroups(0, nullptr) == 0 && setresgid(PERSONNE, PERSONNE, PERSONNE) == 0
           && setresuid(PERSONNE, PERSONNE, PERSONNE) == 0;
}

// Runs corps in a child process, killed by an alarm should it hang: a
// regression that blocks fails the test instead of the whole run. Gives the
// child's exit code, or minus the signal that ended it.
int dans_un_enfant(const std::function<int()>& corps)
{
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(5);
        _exit(corps());
    }
    int statut = 0;
    if (pid < 0 || waitpid(pid, &statut, 0) != pid)
        return -1000;
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -WTERMSIG(statut);
}

// 0 when the save succeeds, 1 when it fails, 2 when the child could not become nobody.
int enregistre_dans_un_enfant(const fs::path& chemin, bool en_tant_que_personne = false)
{
    return dans_un_enfant([&] {
        if (en_tant_que_personne && !devient_personne())
            return 2;
        return enregistre_document(chemin, ouvert) ? 0 : 1;
    });
}

struct stat etat_de(const fs::path& chemin)
{
    struct stat etat{};
    EXPECT_EQ(lstat(chemin.c_str(), &etat), 0) << chemin;
    return etat;
}

// The record saved in the tests below, and what it is on disk.
Octets prepare_singulier()
{
    ouvert = document_singulier();
    return octets_de(document_singulier());
}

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
    ouvert.decalage = decalage;
    ouvert.longitude = longitude;
    ouvert.heure_ete = heure_ete;
}

void attend_site(std::int32_t decalage, std::int32_t longitude, bool heure_ete)
{
    EXPECT_EQ(ouvert.decalage, decalage);
    EXPECT_EQ(ouvert.longitude, longitude);
    EXPECT_EQ(ouvert.heure_ete, heure_ete);
}

struct CasFichier
{
    const char* nom;
    Octets octets;
    const wchar_t* champ; // nullptr: accepted; L"": refused, no field named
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
    prepare_premier_lancement(ouvert);
    ASSERT_TRUE(enregistre_document(chemin, ouvert));
    EXPECT_EQ(lit(chemin), premier_lancement());
    EXPECT_EQ(contenu(), std::set<std::string>{"defaut.hdyn"});

    const Resultat_chargement r = charge_document(chemin, L"defaut.hdyn", ouvert, langue);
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
    ouvert = document_singulier();
    pose_site(2, -7, true);
    ASSERT_TRUE(enregistre_document(chemin, ouvert));
    EXPECT_EQ(ouvert.decalage, 2);
    EXPECT_EQ(ouvert.longitude, -7);
    const Document_PV enregistre = ouvert;

    const Octets octets = lit(chemin);
    EXPECT_EQ(octets.size(), 160u);
    EXPECT_EQ(octets, octets_de(enregistre));
    EXPECT_EQ(octets[0], 2);
    EXPECT_EQ(fs::status(chemin).permissions(), droits);
    EXPECT_EQ(contenu(), std::set<std::string>{"long.hdyn"});

    ouvert = Document_PV();
    const Resultat_chargement r = charge_document(chemin, L"long.hdyn", ouvert, langue);
    EXPECT_TRUE(r.accepte);
    EXPECT_EQ(r.message, L"long.hdyn");
    EXPECT_TRUE(memes_valeurs(ouvert, enregistre));
    EXPECT_FALSE(ouvert.debut.affichage_legal);
    EXPECT_FALSE(ouvert.panneau.saisie_valide);
    attend_site(2, -7, true);
}

TEST_F(Documents, UnFichierCourtEstRefuse)
{
    // A document at latitude -35, longitude -150: its 100-byte prefix ends
    // before the panel, which the first-run record would fill with latitude 45.
    Document_PV sud = document_singulier();
    sud.panneau.latitude = -35;
    sud.longitude = -150;
    const Octets source = octets_de(sud);
    Octets long_ = source;
    long_.resize(200, 0xFF);
    const struct
    {
        Octets octets;
        bool accepte;
    } cas[] = {
        {Octets(), false},
        {Octets(1, 0), false},
        {Octets(source.begin(), source.begin() + 100), false},
        {Octets(source.begin(), source.begin() + 159), false},
        {source, true},
        // Past the 160 bytes, an extension: 0xFF bytes are none.
        {long_, false},
    };
    const std::wstring extension_illisible[] = {L": Extension du document illisible", L": Unreadable document extension"};
    for (const std::int32_t langue : {0, 1})
        for (const auto& c : cas) {
            SCOPED_TRACE(c.octets.size());
            const fs::path chemin = dossier / "taille.hdyn";
            ecrit(chemin, c.octets);
            ouvert = Document_PV();
            pose_site(3, 3, false);
            const Document_PV avant = ouvert;
            const Resultat_chargement r = charge_document(chemin, L"taille.hdyn", ouvert, langue);
            EXPECT_EQ(r.accepte, c.accepte);
            if (c.accepte) {
                EXPECT_EQ(r.message, L"taille.hdyn");
                EXPECT_TRUE(memes_valeurs(ouvert, sud));
                attend_site(sud.decalage, -150, sud.heure_ete);
            } else {
                EXPECT_EQ(r.message, (langue == 0 ? MAUVAIS_FORMAT : L"Bad format or corrupted file")
                                         + (c.octets.size() > 160 ? extension_illisible[langue] : L""));
                EXPECT_TRUE(memes_valeurs(ouvert, avant));
                attend_site(3, 3, false);
            }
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
        {"etiquettes 0", sans_etiquettes, nullptr},
        {"nature 5", avec_entier(base, 156, 5), nullptr},
        {"azimut 360", avec_entier(base, 140, 360), nullptr},
        {"azimut 999", avec_entier(base, 140, 999), L"Azimut non valide"},
        {"latitude -91", avec_entier(base, 148, -91), L"Latitude non valide"},
        {"pendage 5000", avec_entier(base, 144, 5000), L"Pendage non valide"},
        {"surface -20", avec_entier(base, 152, -20), L"Surface non valide"},
        {"duree -3 jours", avec_entier(base, 76, -3), L"Jour non valide"},
        {"decalage 13", avec_entier(base, 0, 13), L"Décalage non valide"},
        {"longitude -181", avec_entier(base, 4, -181), L"Longitude non valide"},
        {"duree 2 heures et 1 jour", deux_unites, L""},
        {"increment minute et annee", increment_deux_unites, L""},
        {"debut jour 0", avec_entier(base, 36, 0), L"Jour non valide"},
        {"debut 30 fevrier", trente_fevrier, L"Jour non valide"},
        {"debut annee 100", avec_entier(base, 44, 100), L"Année non valide"},
        {"fichier court", Octets(40, 0xFF), L""},
    };
    for (const CasFichier& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path chemin = dossier / "cas.hdyn";
        ecrit(chemin, c.octets);
        ouvert = document_singulier();
        pose_site(2, -7, false);
        const Document_PV avant = ouvert;

        const Resultat_chargement r = charge_document(chemin, L"cas.hdyn", ouvert, langue);
        EXPECT_EQ(r.accepte, c.champ == nullptr);
        if (c.champ == nullptr) {
            EXPECT_EQ(r.message, L"cas.hdyn");
            // Taken as they are: written again they give the same bytes, the
            // tags put back.
            Octets attendu = c.octets;
            for (std::size_t bloc : {16, 56, 96})
                std::copy_n(base.begin() + bloc, 8, attendu.begin() + bloc);
            EXPECT_EQ(octets_de(ouvert), attendu);
            attend_site(0, 0, false);
        } else {
            EXPECT_EQ(r.message, *c.champ ? MAUVAIS_FORMAT + L": " + c.champ : MAUVAIS_FORMAT);
            EXPECT_TRUE(memes_valeurs(ouvert, avant));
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
        {1, dossier / "refuse.hdyn", L"Bad format or corrupted file: Invalid hour gap"},
        {0, dossier / "refuse.hdyn", L"Mauvais format de fichier ou données corrompues: Décalage non valide"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin.string());
        langue = c.langue;
        ouvert = document_singulier();
        pose_site(2, -7, true);
        const Document_PV avant = ouvert;
        const Resultat_chargement r = charge_document(c.chemin, L"x.hdyn", ouvert, langue);
        EXPECT_FALSE(r.accepte);
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(memes_valeurs(ouvert, avant));
        attend_site(2, -7, true);
    }
}

TEST_F(Documents, UnEnregistrementImpossibleNeLaisseRienDeCasse)
{
    const fs::path dans_un_dossier_absent = dossier / "absent" / "doc.hdyn";
    EXPECT_FALSE(enregistre_document(dans_un_dossier_absent, ouvert));
    EXPECT_FALSE(fs::exists(dans_un_dossier_absent.parent_path()));

    const fs::path un_dossier = dossier / "dossier.hdyn";
    fs::create_directory(un_dossier);
    ecrit(un_dossier / "dedans", Octets{1, 2, 3});
    EXPECT_FALSE(enregistre_document(un_dossier, ouvert));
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
    const bool enregistre = bool(enregistre_document(chemin, ouvert));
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

    ouvert.panneau.surface = 33;
    ASSERT_TRUE(enregistre_document(lien, ouvert));
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(lit(cible), octets_de(ouvert));
    EXPECT_EQ(contenu(), (std::set<std::string>{"cible.hdyn", "lien.hdyn"}));
}

TEST_F(Documents, AuDelaDeLaTailleLimiteLEnregistrementEchoueSansTuer)
{
    // By default the system kills a process that writes past its size limit.
    const fs::path chemin = dossier / "defaut.hdyn";
    const Octets ancien = octets_de(document_singulier());
    ecrit(chemin, ancien);

    const int code = dans_un_enfant([&] {
        rlimit limite{};
        getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = 100;
        if (std::signal(SIGXFSZ, SIG_DFL) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limite) != 0)
            return 2;
        ignore_signal_taille_fichier();
        return enregistre_document(chemin, ouvert) ? 1 : 0;
    });
    EXPECT_EQ(code, 0) << "-" << SIGXFSZ << ": killed by SIGXFSZ";
    EXPECT_EQ(lit(chemin), ancien);
    EXPECT_EQ(contenu(), std::set<std::string>{"defaut.hdyn"});
}

TEST_F(DocumentsDePersonne, CeQuePeutEnregistrerUnUtilisateur)
{
    const struct
    {
        const char* nom;
        fs::perms dossier; // owned by root
        bool existe;
        uid_t proprietaire; // of the file, group alike
        fs::perms fichier;
        bool enregistre;
        bool meme_inode;
    } cas[] = {
        {"dossier ferme, fichier a lui", fs::perms(0555), true, PERSONNE, fs::perms(0644), true, true},
        {"dossier ferme, fichier en lecture seule", fs::perms(0555), true, PERSONNE, fs::perms(0444), false, true},
        {"dossier ferme, pas de fichier", fs::perms(0555), false, 0, fs::perms::none, false, false},
        {"dossier ouvert, fichier en lecture seule", fs::perms(0777), true, PERSONNE, fs::perms(0444), false, true},
        {"dossier ouvert, fichier a lui", fs::perms(0777), true, PERSONNE, fs::perms(0640), true, false},
        {"dossier ouvert, fichier de root ouvert a tous", fs::perms(0777), true, 0, fs::perms(0666), true, true},
        {"dossier collant, fichier de root ouvert a tous", fs::perms(01777), true, 0, fs::perms(0666), true, true},
    };
    const Octets nouveau = prepare_singulier();
    const Octets ancien(300, 0xEE); // longer: written in place, it must be cut
    int numero = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path sous_dossier = dossier / std::to_string(++numero);
        const fs::path chemin = sous_dossier / "doc.hdyn";
        fs::create_directory(sous_dossier);
        struct stat avant{};
        if (c.existe) {
            ecrit(chemin, ancien);
            ASSERT_EQ(chown(chemin.c_str(), c.proprietaire, c.proprietaire), 0);
            fs::permissions(chemin, c.fichier);
            avant = etat_de(chemin);
        }
        fs::permissions(sous_dossier, c.dossier);

        EXPECT_EQ(enregistre_dans_un_enfant(chemin, true), c.enregistre ? 0 : 1);
        if (c.enregistre) {
            EXPECT_EQ(lit(chemin), nouveau);
        } else if (c.existe) {
            EXPECT_EQ(lit(chemin), ancien);
        }
        if (c.existe) {
            const struct stat apres = etat_de(chemin);
            EXPECT_EQ(apres.st_ino == avant.st_ino, c.meme_inode);
            EXPECT_EQ(apres.st_uid, c.proprietaire);
            EXPECT_EQ(apres.st_gid, c.proprietaire);
            EXPECT_EQ(apres.st_mode, avant.st_mode);
        }
        const std::set<std::string> reste = c.existe ? std::set<std::string>{"doc.hdyn"} : std::set<std::string>{};
        EXPECT_EQ(contenu(sous_dossier), reste);
    }
}

TEST_F(DocumentsDePersonne, RootNePrendPasLeDocumentDUnAutre)
{
    const fs::path chemin = dossier / "a_personne.hdyn";
    ecrit(chemin, Octets(300, 0xEE));
    ASSERT_EQ(chown(chemin.c_str(), PERSONNE, PERSONNE), 0);
    fs::permissions(chemin, fs::perms(0600));

    const Octets nouveau = prepare_singulier();
    ASSERT_TRUE(enregistre_document(chemin, ouvert));
    EXPECT_EQ(lit(chemin), nouveau);
    const struct stat etat = etat_de(chemin);
    EXPECT_EQ(etat.st_uid, PERSONNE);
    EXPECT_EQ(etat.st_gid, PERSONNE);
    EXPECT_EQ(etat.st_mode & 07777, 0600u);
    EXPECT_EQ(contenu(), std::set<std::string>{"a_personne.hdyn"});
}

TEST_F(DocumentsDePersonne, UnPeripheriqueResteUnPeripherique)
{
    // As nobody, a regression cannot replace the system's /dev/null.
    const fs::path lien = dossier / "nul.hdyn";
    fs::create_symlink("/dev/null", lien);
    prepare_singulier();
    for (const fs::path& chemin : {fs::path("/dev/null"), lien}) {
        SCOPED_TRACE(chemin);
        EXPECT_EQ(enregistre_dans_un_enfant(chemin, true), 0);
        EXPECT_TRUE(S_ISCHR(etat_de("/dev/null").st_mode));
        EXPECT_TRUE(fs::is_symlink(lien));
        EXPECT_EQ(contenu(), std::set<std::string>{"nul.hdyn"});
    }
    for (const std::string& nom : contenu("/dev"))
        EXPECT_NE(nom.rfind("null.~", 0), 0u) << nom;
}

TEST_F(Documents, DesLiensDursVoientTousLeNouveauContenu)
{
    const fs::path a = dossier / "a.hdyn";
    const fs::path b = dossier / "b.hdyn";
    ecrit(a, Octets(300, 0xEE));
    fs::create_hard_link(a, b);
    const ino_t inode = etat_de(a).st_ino;

    const Octets nouveau = prepare_singulier();
    ASSERT_TRUE(enregistre_document(a, ouvert));
    EXPECT_EQ(lit(a), nouveau);
    EXPECT_EQ(lit(b), nouveau);
    EXPECT_EQ(etat_de(a).st_ino, inode);
    EXPECT_EQ(etat_de(b).st_ino, inode);
    EXPECT_EQ(etat_de(a).st_nlink, 2u);
    EXPECT_EQ(contenu(), (std::set<std::string>{"a.hdyn", "b.hdyn"}));
}

TEST_F(Documents, UnTubeNAttendJamais)
{
    const fs::path tube = dossier / "tube.hdyn";
    ASSERT_EQ(mkfifo(tube.c_str(), 0644), 0);
    const Octets nouveau = prepare_singulier();

    // Nobody reads: refused at once.
    EXPECT_EQ(enregistre_dans_un_enfant(tube), 1);

    // Someone reads: the record goes down the pipe, which stays a pipe.
    const int lecteur = open(tube.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(lecteur, 0);
    EXPECT_EQ(enregistre_dans_un_enfant(tube), 0);
    Octets recu(400);
    const ssize_t n = read(lecteur, recu.data(), recu.size());
    close(lecteur);
    recu.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    EXPECT_EQ(recu, nouveau);

    EXPECT_TRUE(S_ISFIFO(etat_de(tube).st_mode));
    EXPECT_EQ(contenu(), std::set<std::string>{"tube.hdyn"});
}

TEST_F(Documents, UnLienPerduCreeLeFichierQuIlNomme)
{
    const struct
    {
        const char* nom;
        std::vector<std::pair<fs::path, fs::path>> liens; // name, target
        fs::path entree;
        std::optional<fs::path> cree;
    } cas[] = {
        // Relative targets are read from the link's folder, not the current one.
        {"chaine relative", {{"a/lien1", "../b/lien2"}, {"b/lien2", "nouveau.hdyn"}}, "a/lien1", "b/nouveau.hdyn"},
        {"cible absolue", {{"a/lien", "ABSOLU"}}, "a/lien", "b/absolu.hdyn"},
        {"boucle", {{"a/lien1", "../b/lien2"}, {"b/lien2", "../a/lien1"}}, "a/lien1", std::nullopt},
        {"sur lui-meme", {{"a/lien", "lien"}}, "a/lien", std::nullopt},
    };
    const Octets nouveau = prepare_singulier();
    int numero = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path ici = dossier / std::to_string(++numero);
        fs::create_directories(ici / "a");
        fs::create_directories(ici / "b");
        std::set<std::string> attendu[2];
        for (const auto& [nom, cible] : c.liens) {
            fs::create_symlink(cible == "ABSOLU" ? ici / "b/absolu.hdyn" : cible, ici / nom);
            attendu[nom.parent_path() == "b"].insert(nom.filename().string());
        }
        if (c.cree)
            attendu[c.cree->parent_path() == "b"].insert(c.cree->filename().string());

        EXPECT_EQ(bool(enregistre_document(ici / c.entree, ouvert)), c.cree.has_value());
        if (c.cree) {
            EXPECT_EQ(lit(ici / *c.cree), nouveau);
        }
        for (const auto& lien : c.liens)
            EXPECT_TRUE(fs::is_symlink(ici / lien.first)) << lien.first;
        EXPECT_EQ(contenu(ici / "a"), attendu[0]);
        EXPECT_EQ(contenu(ici / "b"), attendu[1]);
    }
}

TEST_F(Documents, SeulUnFichierOrdinaireEstUnDocument)
{
    const fs::path document = dossier / "doc.hdyn";
    ecrit(document, octets_de(document_singulier()));
    fs::create_symlink("doc.hdyn", dossier / "lien.hdyn");
    fs::create_symlink("absent.hdyn", dossier / "perdu.hdyn");
    ASSERT_EQ(mkfifo((dossier / "tube.hdyn").c_str(), 0644), 0);

    const struct
    {
        fs::path chemin;
        bool accepte;
    } cas[] = {
        {dossier / "lien.hdyn", true},
        {dossier / "perdu.hdyn", false},
        {dossier / "tube.hdyn", false}, // no writer: a blocking open would wait for ever
        {"/dev/zero", false},           // read, 160 zero bytes would make a valid record
        {"/dev/null", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        // 1: wrongly accepted or refused, 2: wrong message, 3: wrong record.
        const int code = dans_un_enfant([&] {
            const Resultat_chargement r = charge_document(c.chemin, L"x.hdyn", ouvert, langue);
            if (r.accepte != c.accepte)
                return 1;
            if (r.message != (c.accepte ? L"x.hdyn" : L"Fichier absent"))
                return 2;
            const Document_PV attendu = c.accepte ? document_singulier() : Document_PV();
            return memes_valeurs(ouvert, attendu) ? 0 : 3;
        });
        EXPECT_EQ(code, 0);
    }
}

TEST_F(Documents, NImporteQuelsOctetsAvecLeMemeSoin)
{
    // An exported table: bytes of any length, a NUL among them, over a
    // longer file whose mode stays, through a link.
    const fs::path cible = dossier / "table.csv";
    const fs::path lien = dossier / "lien.csv";
    ecrit(cible, Octets(100000, 'x'));
    fs::permissions(cible, fs::perms(0640));
    fs::create_symlink(cible.filename(), lien);
    std::string octets = "ann\xc3\xa9" "e,mois\r\n";
    octets += '\0';
    for (int i = 0; octets.size() < 70000; ++i)
        octets += std::to_string(i) + ",0.125\r\n";
    ASSERT_TRUE(enregistre_fichier(lien, octets));
    EXPECT_EQ(lit(cible), Octets(octets.begin(), octets.end()));
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(fs::status(cible).permissions(), fs::perms(0640));
    EXPECT_EQ(contenu(), (std::set<std::string>{"lien.csv", "table.csv"}));
    ASSERT_TRUE(enregistre_fichier(cible, ""));
    EXPECT_TRUE(lit(cible).empty());

    // Cut short while it is written: the previous file stays whole.
    const Octets ancien(octets.begin(), octets.end());
    ecrit(cible, ancien);
    rlimit limite{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
    const rlimit reduite{1000, limite.rlim_max};
    const auto signal_avant = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &reduite), 0);
    const bool enregistre = bool(enregistre_fichier(cible, std::string(5000, 'y')));
    setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, signal_avant);
    EXPECT_FALSE(enregistre);
    EXPECT_EQ(lit(cible), ancien);

    // Nowhere to write: nothing made.
    EXPECT_FALSE(enregistre_fichier(dossier / "absent" / "table.csv", octets));
    EXPECT_EQ(contenu(), (std::set<std::string>{"lien.csv", "table.csv"}));
}

TEST_F(Documents, UnTubeSansNomParProcEtDevFd)
{
    // "--output /dev/stdout" into a pipe: /proc/self/fd/N links to
    // "pipe:[...]", which is no path; what the name opens is written.
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    const Octets nouveau = prepare_singulier();
    for (const std::string nom : {"/proc/self/fd/", "/dev/fd/"}) {
        EXPECT_TRUE(enregistre_document(nom + std::to_string(tube[1]), ouvert)) << nom;
        Octets recu(400);
        const ssize_t n = read(tube[0], recu.data(), recu.size());
        recu.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
        EXPECT_EQ(recu, nouveau) << nom;
    }
    close(tube[0]);
    close(tube[1]);
}

TEST_F(Documents, UnNomTropLongPourLeProvisoire)
{
    // 250 bytes: allowed, but not with the temporary's suffix.
    const fs::path chemin = dossier / (std::string(245, 'n') + ".hdyn");
    const Octets nouveau = prepare_singulier();
    for (const char* etape : {"created", "replaced"}) {
        ASSERT_TRUE(enregistre_document(chemin, ouvert)) << etape;
        EXPECT_EQ(lit(chemin), nouveau) << etape;
        EXPECT_EQ(contenu().size(), 1u) << etape;
    }
}

namespace {

// Runs corps in a child whose writes stop at limite bytes, SIGXFSZ ignored
// as the program has it; as nobody when asked. The child's code, or 2 when
// it could not be set up.
int sous_une_taille_limite(rlim_t limite, bool en_tant_que_personne, const std::function<bool()>& corps)
{
    return dans_un_enfant([&] {
        rlimit r{};
        if (getrlimit(RLIMIT_FSIZE, &r) != 0)
            return 2;
        r.rlim_cur = limite;
        if ((en_tant_que_personne && !devient_personne()) || setrlimit(RLIMIT_FSIZE, &r) != 0)
            return 2;
        ignore_signal_taille_fichier();
        return corps() ? 0 : 1;
    });
}

Octets octets_texte(const std::string& texte) { return Octets(texte.begin(), texte.end()); }

} // namespace

TEST_F(DocumentsDePersonne, UneEcritureSurPlaceCoupeeRemetLAncienFichier)
{
    // Written in place, a file stopped at 100 bytes by the size limit: the
    // old one comes back whole, shorter or longer than the new bytes.
    Document_PV autre;
    autre.panneau.latitude = -35;
    const Octets anciens[] = {octets_de(autre), Octets(50, 0xAB), Octets(300, 0xEE)};
    const Octets nouveau = prepare_singulier();
    const struct
    {
        const char* nom;
        bool lien_dur;
        bool personne; // in a folder of root's that nobody may not write
    } cas[] = {{"second lien dur", true, false}, {"dossier ferme a l'utilisateur", false, true}};
    int numero = 0;
    for (const auto& c : cas)
        for (const Octets& ancien : anciens) {
            SCOPED_TRACE(std::string(c.nom) + ", " + std::to_string(ancien.size()) + " octets");
            const fs::path ici = dossier / std::to_string(++numero);
            fs::create_directory(ici);
            const fs::path chemin = ici / "doc.hdyn";
            ecrit(chemin, ancien);
            std::set<std::string> noms{"doc.hdyn"};
            if (c.lien_dur) {
                fs::create_hard_link(chemin, ici / "lien.hdyn");
                noms.insert("lien.hdyn");
            }
            if (c.personne) {
                ASSERT_EQ(chown(chemin.c_str(), PERSONNE, PERSONNE), 0);
                fs::permissions(ici, fs::perms(0555));
            }
            const ino_t inode = etat_de(chemin).st_ino;

            EXPECT_EQ(sous_une_taille_limite(100, c.personne, [&] { return bool(enregistre_document(chemin, ouvert)); }), 1);
            EXPECT_EQ(lit(chemin), ancien);
            EXPECT_EQ(etat_de(chemin).st_ino, inode);
            if (c.lien_dur) {
                EXPECT_EQ(lit(ici / "lien.hdyn"), ancien);
            }
            EXPECT_EQ(contenu(ici), noms);

            // With room, the same save goes through, cut to the new length.
            EXPECT_EQ(sous_une_taille_limite(RLIM_INFINITY, c.personne, [&] { return bool(enregistre_document(chemin, ouvert)); }),
                      0);
            EXPECT_EQ(lit(chemin), nouveau);
            EXPECT_EQ(etat_de(chemin).st_ino, inode);
        }
}

TEST_F(Documents, UnDisquePleinGardeLAncienFichier)
{
    // A 64 KiB file system of our own, filled: the new bytes do not fit.
    // The mount lives in the child's own namespace.
    const std::string ancien(100, 'a'), nouveau(20000, 'b');
    for (const bool lien_dur : {true, false}) {
        SCOPED_TRACE(lien_dur ? "sur place" : "par un provisoire");
        // 0 as expected, 77 no mount possible; others tell what went wrong.
        const int code = dans_un_enfant([&] {
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || mount("tmpfs", dossier.c_str(), "tmpfs", 0, "size=64k") != 0)
                return 77;
            const fs::path chemin = dossier / "table.csv";
            ecrit(chemin, octets_texte(ancien));
            if (lien_dur)
                fs::create_hard_link(chemin, dossier / "lien.csv");
            const Descripteur remplissage = ouvre(dossier / "plein", O_WRONLY | O_CREAT, 0600);
            const std::string page(4096, 'z');
            while (write(remplissage.fd(), page.data(), page.size()) > 0)
                continue;
            while (write(remplissage.fd(), page.data(), 1) > 0)
                continue;
            // Refused, and for the reason of the step that failed.
            if (enregistre_fichier(chemin, nouveau).erreur != ENOSPC)
                return 3;
            if (lit(chemin) != octets_texte(ancien))
                return 4;
            if (lien_dur && lit(dossier / "lien.csv") != octets_texte(ancien))
                return 5;
            return contenu().size() == (lien_dur ? 3u : 2u) ? 0 : 6;
        });
        if (code == 77)
            GTEST_SKIP() << "no file system of our own can be mounted here";
        EXPECT_EQ(code, 0);
    }
}

TEST_F(Documents, LeProvisoireDUnEnregistrementTueEstRetire)
{
    const fs::path chemin = dossier / "doc.hdyn";
    ecrit(chemin, Octets(160, 0));
    // Left by killed saves: digits padded to 16, or unpadded as before.
    const std::set<std::string> abandonnes = {"doc.hdyn.~0123456789abcdef", "doc.hdyn.~1a2b"};
    // Not this document's temporaries, or not temporaries at all.
    const std::set<std::string> autres = {
        "doc.hdyn.~0123456789abcdef0", "doc.hdyn.~ABCDEF01", "doc.hdyn.~", "doc.hdyn.~7", "doc.hdyn.~12g4",
        "autre.hdyn.~0123456789abcdef", "xdoc.hdyn.~0123456789abcdef", "doc.hdyn~0123456789abcdef"};
    for (const std::string& nom : abandonnes)
        ecrit(dossier / nom, Octets(160, 1));
    for (const std::string& nom : autres)
        ecrit(dossier / nom, Octets(3, 2));
    // A save still under way holds its temporary locked.
    const std::string en_cours = "doc.hdyn.~fedcba9876543210";
    ecrit(dossier / en_cours, Octets(160, 3));
    const Descripteur tenu = ouvre(dossier / en_cours, O_RDONLY);
    ASSERT_EQ(flock(tenu.fd(), LOCK_EX), 0);
    // A link with a temporary's name is no file of ours.
    fs::create_symlink("doc.hdyn", dossier / "doc.hdyn.~00000000000000ff");

    const Octets nouveau = prepare_singulier();
    ASSERT_TRUE(enregistre_document(chemin, ouvert));
    EXPECT_EQ(lit(chemin), nouveau);
    std::set<std::string> attendu = autres;
    attendu.insert({"doc.hdyn", en_cours, "doc.hdyn.~00000000000000ff"});
    EXPECT_EQ(contenu(), attendu);
}

TEST_F(Documents, TueEnPleinEnregistrementLeDocumentResteEntier)
{
    // Saves of two documents in turn, killed at random moments: the file
    // always holds one or the other, whole. In place (a second link) and
    // by a temporary renamed over it.
    const Octets a = prepare_singulier();
    const Octets b = premier_lancement();
    std::mt19937 alea(12345);
    std::uniform_int_distribution<int> attente(0, 4000); // microseconds
    for (const bool lien_dur : {true, false}) {
        SCOPED_TRACE(lien_dur ? "sur place" : "par un provisoire");
        const fs::path ici = dossier / (lien_dur ? "sur_place" : "provisoire");
        fs::create_directory(ici);
        const fs::path chemin = ici / "doc.hdyn";
        ecrit(chemin, a);
        std::set<std::string> noms{"doc.hdyn"};
        if (lien_dur) {
            fs::create_hard_link(chemin, ici / "lien.hdyn");
            noms.insert("lien.hdyn");
        }
        for (int essai = 0; essai < 60; ++essai) {
            const pid_t pid = fork();
            if (pid == 0) {
                alarm(5);
                for (unsigned i = 0;; ++i)
                    enregistre_fichier(chemin, std::string_view(reinterpret_cast<const char*>(i % 2 ? a.data() : b.data()),
                                                                160));
            }
            ASSERT_GT(pid, 0);
            usleep(static_cast<useconds_t>(attente(alea)));
            kill(pid, SIGKILL);
            int statut = 0;
            ASSERT_EQ(waitpid(pid, &statut, 0), pid);
            const Octets lu = lit(chemin);
            ASSERT_TRUE(lu == a || lu == b) << "essai " << essai << ": " << lu.size() << " octets";
        }
        // The next save takes away what the killed ones left.
        ASSERT_TRUE(enregistre_document(chemin, ouvert));
        EXPECT_EQ(contenu(ici), noms);
    }
}

TEST_F(Documents, DesEnregistrementsSimultanesReussissentTous)
{
    // Four processes save the same file over and over, each its own
    // version of its own length: no save may fail because another took its
    // temporary for a killed save's, and the file ends whole, one of them.
    constexpr int ECRIVAINS = 4;
    constexpr int TOURS = 300;
    const fs::path chemin = dossier / "commun.csv";
    std::vector<std::string> versions;
    for (int k = 0; k < ECRIVAINS; ++k)
        versions.push_back(std::string(100 + 37 * k, char('a' + k)) + "\n");
    int depart[2];
    ASSERT_EQ(pipe(depart), 0);
    std::vector<pid_t> ecrivains;
    for (int k = 0; k < ECRIVAINS; ++k) {
        const pid_t pid = fork();
        if (pid == 0) {
            alarm(60);
            close(depart[1]);
            char c;
            // All start together, when the pipe closes.
            while (read(depart[0], &c, 1) < 0 && errno == EINTR)
                continue;
            int echecs = 0;
            for (int tour = 0; tour < TOURS; ++tour)
                echecs += enregistre_fichier(chemin, versions[std::size_t(k)]) ? 0 : 1;
            _exit(std::min(echecs, 100));
        }
        ASSERT_GT(pid, 0);
        ecrivains.push_back(pid);
    }
    close(depart[0]);
    close(depart[1]);
    for (const pid_t pid : ecrivains) {
        int statut = 0;
        ASSERT_EQ(waitpid(pid, &statut, 0), pid);
        ASSERT_TRUE(WIFEXITED(statut)) << "signal " << WTERMSIG(statut);
        EXPECT_EQ(WEXITSTATUS(statut), 0) << "saves failed";
    }
    const Octets lu = lit(chemin);
    EXPECT_TRUE(std::any_of(versions.begin(), versions.end(),
                            [&](const std::string& v) { return lu == octets_texte(v); }))
        << lu.size() << " octets";
    EXPECT_EQ(contenu(), std::set<std::string>{"commun.csv"});
}

namespace {

// A cut that fails, and one that never comes, as when the save is killed
// between its write and its cut.
bool coupe_refusee(int, off_t)
{
    errno = EIO;
    return false;
}
bool coupe_sautee(int, off_t) { return true; }

// document_singulier with a weather file of longueur bytes: an extension of
// 14 + 5 + longueur bytes (mark, version, N, checksum; key, type, L).
Document_PV avec_un_fichier(std::size_t longueur)
{
    Document_PV d = document_singulier();
    if (longueur > 0)
        d.meteo.fichier = std::string(longueur, 'f');
    return d;
}

Octets octets_complets(const Document_PV& d)
{
    Octets o = octets_de(d);
    const std::vector<unsigned char> x = image_extension(d.meteo);
    o.insert(o.end(), x.begin(), x.end());
    return o;
}

// The new document then its padding block, by the layout: "SPVB", P
// little-endian, P bytes 0, to a file of longueur bytes.
Octets bourre_a(Octets o, std::size_t longueur)
{
    const std::size_t p = longueur - o.size() - 8;
    for (unsigned char c : {'S', 'P', 'V', 'B'})
        o.push_back(c);
    for (std::size_t i = 0; i < 4; ++i)
        o.push_back(static_cast<unsigned char>(p >> (8 * i)));
    o.resize(longueur, 0);
    return o;
}

} // namespace

TEST_F(Documents, SurPlaceSansLaCoupeLeFichierEstLeNouveauDocument)
{
    // Written in place (a second hard link), the save stops before the file
    // is cut to the new length: the file must open as the new document.
    const Octets plus_long(300, 0xEE);
    const Octets trop_long(TAILLE_FICHIER_DOCUMENT_MAX + 1, 0xEE);
    const struct
    {
        const char* nom;
        Octets ancien;
        Document_PV nouveau;
        std::size_t taille_sans_coupe; // 0: the save fails, the old file stays
    } cas[] = {
        // 160 + 14 + 5 + 63 = 242 bytes, then 160 + 14 + 5 + 31 = 210.
        {"242 puis 210 octets", octets_complets(avec_un_fichier(63)), avec_un_fichier(31), 242},
        {"extension puis image seule", octets_complets(avec_un_fichier(63)), avec_un_fichier(0), 242},
        // 185 then 182: a gap shorter than the padding's 8 bytes.
        {"3 octets de moins", octets_complets(avec_un_fichier(6)), avec_un_fichier(3), 190},
        {"plus long que l'ancien", octets_de(Document_PV()), avec_un_fichier(31), 210},
        {"sur un autre fichier", plus_long, avec_un_fichier(31), 300},
        // No reader takes a file that long, padded or not: the cut is needed.
        {"plus long que tout document", trop_long, avec_un_fichier(31), 0},
    };
    const struct
    {
        const char* nom;
        Coupe coupe;
    } coupes[] = {{"coupe refusee", coupe_refusee}, {"coupe sautee", coupe_sautee}};
    int numero = 0;
    for (const auto& c : cas)
        for (const auto& k : coupes) {
            if (c.taille_sans_coupe == 0 && k.coupe == coupe_sautee)
                continue; // a kill there leaves neither: see above
            SCOPED_TRACE(std::string(c.nom) + ", " + k.nom);
            const fs::path ici = dossier / std::to_string(++numero);
            fs::create_directory(ici);
            const fs::path chemin = ici / "doc.hdyn";
            ecrit(chemin, c.ancien);
            fs::create_hard_link(chemin, ici / "lien.hdyn");
            const ino_t inode = etat_de(chemin).st_ino;
            const Octets nouveau = octets_complets(c.nouveau);

            const bool enregistre = bool(enregistre_document(chemin, c.nouveau, k.coupe));
            EXPECT_EQ(enregistre, c.taille_sans_coupe != 0);
            const Octets attendu = c.taille_sans_coupe == 0 ? c.ancien
                                   : c.taille_sans_coupe == nouveau.size()
                                       ? nouveau
                                       : bourre_a(nouveau, c.taille_sans_coupe);
            EXPECT_EQ(lit(chemin), attendu);
            EXPECT_EQ(lit(ici / "lien.hdyn"), attendu);
            EXPECT_EQ(etat_de(chemin).st_ino, inode);
            EXPECT_EQ(contenu(ici), (std::set<std::string>{"doc.hdyn", "lien.hdyn"}));
            if (!enregistre)
                continue;
            for (const char* nom : {"doc.hdyn", "lien.hdyn"}) {
                ouvert = Document_PV();
                EXPECT_TRUE(charge_document(ici / nom, L"doc.hdyn", ouvert, langue).accepte) << nom;
                EXPECT_TRUE(memes_valeurs(ouvert, c.nouveau)) << nom;
                EXPECT_EQ(ouvert.meteo, c.nouveau.meteo) << nom;
            }
            // The next save that is cut leaves the very bytes of its document.
            ASSERT_TRUE(enregistre_document(chemin, c.nouveau));
            EXPECT_EQ(lit(chemin), nouveau);
        }
}

TEST_F(Documents, SurPlaceSansCoupeLeFichierNeGranditPas)
{
    // Saved in place again and again, never cut: the file keeps its length
    // while the new document and the 8 bytes of a padding block fit in it,
    // else takes just that; never more than the longest document and 8.
    const fs::path chemin = dossier / "doc.hdyn";
    ecrit(chemin, octets_complets(avec_un_fichier(63))); // 242 bytes
    fs::create_hard_link(chemin, dossier / "lien.hdyn");
    const struct
    {
        std::size_t fichier_meteo; // the document: 179 bytes and this
        std::uintmax_t taille;
    } cas[] = {{31, 242}, {0, 242}, {3, 242}, {62, 249}, {63, 250}, {5, 250}, {31, 250}, {63, 250}, {72, 251}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier_meteo);
        const Document_PV nouveau = avec_un_fichier(c.fichier_meteo);
        ASSERT_TRUE(enregistre_document(chemin, nouveau, coupe_sautee));
        EXPECT_EQ(fs::file_size(chemin), c.taille);
        ouvert = Document_PV();
        EXPECT_TRUE(charge_document(chemin, L"doc.hdyn", ouvert, langue).accepte);
        EXPECT_EQ(ouvert.meteo, nouveau.meteo);
    }
}

namespace {

// The start of process pid in clock ticks after boot: the 22nd field of
// /proc/PID/stat, counted after the name's closing parenthesis (proc(5)).
std::string debut_de(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    const std::string ligne((std::istreambuf_iterator<char>(f)), {});
    std::istringstream champs(ligne.substr(ligne.rfind(')') + 2));
    std::string champ;
    for (int n = 3; n <= 22; ++n)
        champs >> champ;
    return champ;
}

// A child that waits until killed.
pid_t enfant_qui_attend()
{
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(30);
        for (;;)
            pause();
    }
    return pid;
}

} // namespace

TEST_F(Documents, SeulLeProvisoireDUnEcrivainDisparuEstRetire)
{
    // Temporaries named after their writer: pid, start, 8 hexadecimal
    // digits. None is locked: only the writer's life tells.
    const pid_t vivant = enfant_qui_attend();
    const pid_t zombie = enfant_qui_attend();
    const pid_t mort = enfant_qui_attend();
    ASSERT_TRUE(vivant > 0 && zombie > 0 && mort > 0);
    const std::string debut_vivant = debut_de(vivant), debut_zombie = debut_de(zombie), debut_mort = debut_de(mort);
    const std::string moi = std::to_string(getpid()), mon_debut = debut_de(getpid());
    kill(zombie, SIGKILL);
    kill(mort, SIGKILL);
    int statut = 0;
    ASSERT_EQ(waitpid(mort, &statut, 0), mort);
    // The zombie has ended, its parent has not yet waited for it.
    siginfo_t info{};
    ASSERT_EQ(waitid(P_PID, id_t(zombie), &info, WEXITED | WNOWAIT), 0);

    const auto nom = [](pid_t pid, const std::string& debut, const char* chiffres = "0a1b2c3d") {
        return "doc.hdyn.~" + std::to_string(pid) + "-" + debut + "-" + chiffres;
    };
    const std::set<std::string> retires = {
        nom(mort, debut_mort),
        nom(zombie, debut_zombie),
        nom(getpid(), std::to_string(std::stoull(mon_debut) + 1)), // our pid, once another's
    };
    const std::set<std::string> gardes = {
        nom(vivant, debut_vivant),
        nom(getpid(), mon_debut),
        nom(vivant, "0"), // its start unknown: the pid lives
        // Not temporaries of this document.
        "doc.hdyn.~0-" + debut_mort + "-0a1b2c3d",
        "doc.hdyn.~0" + std::to_string(mort) + "-" + debut_mort + "-0a1b2c3d",
        nom(mort, debut_mort, "0a1b2c3"),
        nom(mort, debut_mort, "0A1B2C3D"),
        nom(mort, debut_mort, "0a1b2c3d0"),
        nom(mort, "", "0a1b2c3d"),
        nom(mort, debut_mort + "-1"),
        "doc.hdyn.~" + std::to_string(mort) + "-" + debut_mort,
        "autre.hdyn.~" + std::to_string(mort) + "-" + debut_mort + "-0a1b2c3d",
    };
    const fs::path chemin = dossier / "doc.hdyn";
    ecrit(chemin, Octets(160, 0));
    for (const std::set<std::string>* noms : {&retires, &gardes})
        for (const std::string& n : *noms)
            ecrit(dossier / n, Octets(160, 1));

    const Octets nouveau = prepare_singulier();
    const bool enregistre = bool(enregistre_document(chemin, ouvert));
    kill(vivant, SIGKILL);
    waitpid(vivant, &statut, 0);
    waitpid(zombie, &statut, 0);
    ASSERT_TRUE(enregistre);
    EXPECT_EQ(lit(chemin), nouveau);
    std::set<std::string> attendu = gardes;
    attendu.insert("doc.hdyn");
    EXPECT_EQ(contenu(), attendu);
}
