#include "meteo/lecture_meteo.h"

#include "meteo/lecteurs_meteo.h"

#include <fstream>
#include <system_error>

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

Fichier_meteo lit_fichier_meteo(const std::filesystem::path& chemin, const std::wstring& nom)
{
    std::error_code erreur;
    if (std::filesystem::is_regular_file(chemin, erreur)) {
        const std::uintmax_t taille = std::filesystem::file_size(chemin, erreur);
        std::ifstream f(chemin, std::ios::binary);
        if (!erreur && f) {
            std::string octets(taille, '\0');
            f.read(octets.data(), std::streamsize(taille));
            if (!f.bad()) {
                octets.resize(std::size_t(f.gcount()));
                return lit_fichier_meteo(std::string_view(octets), nom);
            }
        }
    }
    throw Refus_meteo{Regle_meteo::fichier_illisible, nom, 0, 0, {}, {}, 0};
}
