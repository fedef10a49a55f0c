#include "meteo/lecture_meteo.h"

#include "core/descripteur.h"

#include "meteo/lecteurs_meteo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Text has no NUL byte; UTF-16 and UTF-32 have them in every ASCII
// character, and their byte order marks start FF FE or FE FF.
bool est_du_texte(std::string_view octets)
{
    const std::string_view utf16_le = "\xFF\xFE", utf16_be = "\xFE\xFF";
    if (octets.substr(0, 2) == utf16_le || octets.substr(0, 2) == utf16_be)
        return false;
    return std::memchr(octets.data(), '\0', octets.size()) == nullptr;
}

} // namespace

Fichier_meteo lit_fichier_meteo(std::string_view octets, const std::wstring& nom)
{
    const Lecteur_meteo lecteur(nom);
    if (!est_du_texte(octets))
        lecteur.refuse(Regle_meteo::pas_du_texte, {}, {});
    const std::string_view texte = sans_bom(octets);
    if (texte.find_first_not_of(" \t\r\n") == std::string_view::npos)
        lecteur.refuse(Regle_meteo::fichier_vide, {}, {});
    Lignes_texte lignes(texte);
    std::string_view premiere, deuxieme;
    lignes.suivante(premiere);
    lignes.suivante(deuxieme);
    if (commence_par_sans_casse(premiere, "LOCATION,"))
        return lit_epw(texte, lecteur);
    if (premiere.substr(0, 27) == "Latitude (decimal degrees):")
        return lit_pvgis_csv(texte, lecteur);
    if (texte[texte.find_first_not_of(" \t\r\n")] == '{')
        return lit_pvgis_json(texte, lecteur);
    if (deuxieme.find("Date (MM/DD/YYYY)") != std::string_view::npos)
        return lit_tmy3(texte, lecteur);
    // Any file may be given for a weather file: none of its text is shown.
    lecteur.refuse(Regle_meteo::format_inconnu, {}, {});
}

namespace {

[[noreturn]] void refuse_chemin(Regle_meteo regle, const std::wstring& nom, int erreur = 0)
{
    Refus_meteo refus;
    refus.regle = regle;
    refus.fichier = nom;
    refus.erreur = erreur;
    throw refus;
}

// What keeps a path from being read as a file: nothing there, a folder, a
// pipe or a device (refused without being opened, so never waited on).
void verifie_chemin(const std::filesystem::path& chemin, const std::wstring& nom)
{
    struct stat etat{};
    if (::stat(chemin.c_str(), &etat) != 0)
        refuse_chemin(errno == ENOENT ? Regle_meteo::fichier_absent : Regle_meteo::fichier_illisible, nom, errno);
    if (S_ISDIR(etat.st_mode))
        refuse_chemin(Regle_meteo::fichier_dossier, nom);
    if (S_ISFIFO(etat.st_mode))
        refuse_chemin(Regle_meteo::fichier_tube, nom);
    if (!S_ISREG(etat.st_mode))
        refuse_chemin(Regle_meteo::fichier_special, nom);
}

bool meme_etat(const struct stat& a, const struct stat& b)
{
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The bytes of a regular file, copied into memory: a mapping would take a
// signal (SIGBUS) when another program cuts the file under it, as a
// download rewriting it does. A file that changes while it is read (its
// size, its time of change, or fewer or more bytes than it said) is
// refused; the kernel's own files (/proc) say no size and are read whole.
std::string octets_du_fichier(const std::filesystem::path& chemin, const std::wstring& nom)
{
    verifie_chemin(chemin, nom);
    const Descripteur f = ouvre(chemin, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (f.fd() < 0)
        refuse_chemin(errno == ENOENT ? Regle_meteo::fichier_absent : Regle_meteo::fichier_illisible, nom, errno);
    struct stat avant{};
    if (::fstat(f.fd(), &avant) != 0)
        refuse_chemin(Regle_meteo::fichier_illisible, nom, errno);
    if (!S_ISREG(avant.st_mode)) // replaced between the two looks
        refuse_chemin(Regle_meteo::fichier_modifie, nom);
    const auto trop_grand = [&](std::uint64_t taille) {
        Refus_meteo refus;
        refus.regle = Regle_meteo::fichier_trop_grand;
        refus.fichier = nom;
        refus.valeur = std::to_string(taille);
        refus.attendu = std::int64_t(TAILLE_MAXIMALE_FICHIER_METEO);
        throw refus;
    };
    if (std::uint64_t(avant.st_size) > TAILLE_MAXIMALE_FICHIER_METEO)
        trop_grand(std::uint64_t(avant.st_size));

    // One byte more than the size said, to see a file that grew.
    std::string octets(std::size_t(avant.st_size) + 1, '\0');
    std::size_t lus = 0;
    while (true) {
        if (lus == octets.size()) {
            if (avant.st_size != 0 || octets.size() > TAILLE_MAXIMALE_FICHIER_METEO)
                break;
            octets.resize(std::min(octets.size() * 2 + 4096, TAILLE_MAXIMALE_FICHIER_METEO + 1));
        }
        const ssize_t n = ::read(f.fd(), octets.data() + lus, octets.size() - lus);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            refuse_chemin(Regle_meteo::fichier_illisible, nom, errno);
        if (n == 0)
            break;
        lus += std::size_t(n);
    }
    struct stat apres{};
    if (::fstat(f.fd(), &apres) != 0)
        refuse_chemin(Regle_meteo::fichier_illisible, nom, errno);
    if (!meme_etat(avant, apres) || (avant.st_size != 0 && lus != std::size_t(avant.st_size)))
        refuse_chemin(Regle_meteo::fichier_modifie, nom);
    if (lus > TAILLE_MAXIMALE_FICHIER_METEO)
        trop_grand(lus);
    octets.resize(lus);
    return octets;
}

} // namespace

Fichier_meteo lit_fichier_meteo(const std::filesystem::path& chemin, const std::wstring& nom)
{
    return lit_fichier_meteo(std::string_view(octets_du_fichier(chemin, nom)), nom);
}
