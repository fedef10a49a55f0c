// Reading a weather file from disk or memory whatever happens to it: a
// file rewritten while it is read gives a year or a refusal, never a
// signal; a line of tens of megabytes is refused with a message of a few
// words, without copying it.

#include "echantillons_meteo.h"
#include "meteo/lecture_meteo.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

using namespace echantillons;

namespace {

namespace fs = std::filesystem;

// A file of the tests' own, removed at the end.
struct Fichier_temporaire
{
    fs::path chemin = fs::temp_directory_path() / ("simpv-meteo-lu-" + std::to_string(::getpid()));
    ~Fichier_temporaire() { fs::remove(chemin); }
};

// Runs corps in a child process: its exit status, or 128 + the signal that
// killed it (a SIGBUS kills the child, not the test run).
template <typename Corps> int dans_un_enfant(Corps corps)
{
    std::fflush(nullptr);
    const pid_t enfant = ::fork();
    if (enfant == 0)
        ::_exit(corps());
    int etat = 0;
    ::waitpid(enfant, &etat, 0);
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
}

} // namespace

TEST(LectureFichierMeteo, UnFichierReecritPendantSaLectureNeTuePasLeProgramme)
{
    // Another program rewrites the file again and again, as a download
    // does: cut to nothing, then its bytes written back. Each reading gives
    // the year or a refusal.
    const Fichier_temporaire f;
    const std::string& csv = texte(PVGIS_CSV);
    std::ofstream(f.chemin, std::ios::binary) << csv;
    const int statut = dans_un_enfant([&] {
        std::atomic<bool> fini{false};
        std::thread reecriture([&] {
            const int fd = ::open(f.chemin.c_str(), O_WRONLY | O_CLOEXEC);
            while (!fini) {
                if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, csv.data(), csv.size() / 2, 0) < 0 ||
                    ::pwrite(fd, csv.data() + csv.size() / 2, csv.size() - csv.size() / 2, off_t(csv.size() / 2)) < 0)
                    break;
            }
            ::close(fd);
        });
        int lus = 0, refuses = 0;
        for (int i = 0; i < 60; ++i) {
            try {
                lus += lit_fichier_meteo(f.chemin, L"m.csv").heures.size() == 8760;
            } catch (const Refus_meteo&) {
                ++refuses;
            }
        }
        fini = true;
        reecriture.join();
        return lus + refuses == 60 ? 0 : 1;
    });
    EXPECT_EQ(statut, 0) << "135: killed by SIGBUS (1 when AddressSanitizer reports it)";
}

namespace {

// A text whose one line (or one field, or one column name) is tens of
// megabytes, and what its refusal must say at most.
struct Cas_ligne_enorme
{
    const char* cas;
    std::string (*texte)(const std::string& enorme);
    Regle_meteo regle;
};

constexpr std::size_t MEGAOCTETS_ENORME = 50;

const Cas_ligne_enorme CAS_LIGNES_ENORMES[] = {
    {"one line of no format", [](const std::string& e) { return e; }, Regle_meteo::format_inconnu},
    {"EPW header line", [](const std::string& e) { return ligne(texte(EPW), 1) + "\n" + e + "\n"; },
     Regle_meteo::entete_absent},
    {"PVGIS value", [](const std::string& e) { return remplace_champ(texte(PVGIS_CSV), 19, 4, e); },
     Regle_meteo::valeur_non_numerique},
    {"TMY3 column name",
     [](const std::string& e) {
         return remplace_champ(remplace_premier(texte(TMY3), "GHI (W/m^2)", "GHI (W/m^2)" + e), 3, 5, "y");
     },
     Regle_meteo::valeur_non_numerique},
};

// The refusal of a text; false if it was read.
bool refus_ligne_enorme(const std::string& texte, Refus_meteo& refus)
{
    try {
        lit_fichier_meteo(std::string_view(texte), L"e.txt");
    } catch (const Refus_meteo& r) {
        refus = r;
        return true;
    }
    return false;
}

} // namespace

TEST(LectureFichierMeteo, UneLigneEnormeNEstPasCopieeDansLeRefus)
{
    const std::string enorme(MEGAOCTETS_ENORME << 20, 'x');
    for (const Cas_ligne_enorme& c : CAS_LIGNES_ENORMES) {
        SCOPED_TRACE(c.cas);
        Refus_meteo refus;
        ASSERT_TRUE(refus_ligne_enorme(c.texte(enorme), refus));
        EXPECT_EQ(refus.regle, c.regle);
        // A message quotes 60 characters of the file: a few hundred bytes
        // of it are all a refusal needs to keep.
        EXPECT_LE(refus.valeur.size(), 1024u);
        EXPECT_LE(refus.nom_colonne.size(), 1024u);
        const std::wstring message = message_refus(refus, 1);
        EXPECT_LE(message.size(), 300u) << std::string(message.begin(), message.begin() + 100);
    }
}

TEST(LectureFichierMeteo, UneLigneEnormeSeRefuseDansPeuDeMemoire)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: the Release run checks this";
#else
    // Under an address space that leaves 20 MB once the text is built, a
    // copy of its 50 MB line cannot be made: the refusal must come without.
    const std::string enorme(MEGAOCTETS_ENORME << 20, 'x');
    for (const Cas_ligne_enorme& c : CAS_LIGNES_ENORMES) {
        SCOPED_TRACE(c.cas);
        const std::string t = c.texte(enorme);
        const int statut = dans_un_enfant([&] {
            std::ifstream etat("/proc/self/statm");
            std::size_t pages = 0;
            etat >> pages;
            const rlim_t taille = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (rlim_t(20) << 20);
            const rlimit limite{taille, taille};
            if (::setrlimit(RLIMIT_AS, &limite) != 0)
                return 2;
            try {
                Refus_meteo refus;
                return refus_ligne_enorme(t, refus) && refus.regle == c.regle ? 0 : 3;
            } catch (const std::bad_alloc&) {
                return 4;
            }
        });
        EXPECT_EQ(statut, 0) << "4: out of memory";
    }
#endif
}
