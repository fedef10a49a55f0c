#include "meteo/lecture_meteo.h"

#include "meteo/lecteurs_meteo.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

Fichier_meteo lit_fichier_meteo(std::string_view octets, const std::wstring& nom)
{
    const Lecteur_meteo lecteur(nom);
    const std::string_view texte = sans_bom(octets);
    Lignes_texte lignes(texte);
    std::string_view premiere, deuxieme;
    lignes.suivante(premiere);
    lignes.suivante(deuxieme);
    if (commence_par_sans_casse(premiere, "LOCATION,"))
        return lit_epw(texte, lecteur);
    if (premiere.substr(0, 27) == "Latitude (decimal degrees):")
        return lit_pvgis_csv(texte, lecteur);
    const std::size_t debut = texte.find_first_not_of(" \t\r\n");
    if (debut != std::string_view::npos && texte[debut] == '{')
        return lit_pvgis_json(texte, lecteur);
    if (deuxieme.find("Date (MM/DD/YYYY)") != std::string_view::npos)
        return lit_tmy3(texte, lecteur);
    lecteur.refuse(Regle_meteo::format_inconnu, {1, 0, {}}, premiere);
}

namespace {

// The bytes of a regular file, mapped rather than copied: a weather file is
// a few megabytes read once. Open without blocking, so that a pipe or a
// device given for a file is refused rather than waited on.
class Projection_fichier
{
public:
    explicit Projection_fichier(const std::filesystem::path& chemin)
    {
        const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat etat;
        if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode)) {
            taille_ = std::size_t(etat.st_size);
            lisible_ = true;
            if (taille_ > 0) {
                void* p = ::mmap(nullptr, taille_, PROT_READ, MAP_PRIVATE, fd, 0);
                adresse_ = p == MAP_FAILED ? nullptr : p;
                lisible_ = adresse_ != nullptr;
            }
        }
        ::close(fd);
    }
    ~Projection_fichier()
    {
        if (adresse_)
            ::munmap(adresse_, taille_);
    }
    Projection_fichier(const Projection_fichier&) = delete;
    Projection_fichier& operator=(const Projection_fichier&) = delete;

    bool lisible() const { return lisible_; }
    std::string_view octets() const { return {static_cast<const char*>(adresse_), adresse_ ? taille_ : 0}; }

private:
    void* adresse_ = nullptr;
    std::size_t taille_ = 0;
    bool lisible_ = false;
};

} // namespace

Fichier_meteo lit_fichier_meteo(const std::filesystem::path& chemin, const std::wstring& nom)
{
    const Projection_fichier fichier(chemin);
    if (!fichier.lisible())
        throw Refus_meteo{Regle_meteo::fichier_illisible, nom, 0, 0, {}, {}, 0};
    return lit_fichier_meteo(fichier.octets(), nom);
}
