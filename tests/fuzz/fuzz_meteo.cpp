// Any bytes, as a weather file may hold them: the reader chosen by their
// content must give a year of hours or a refusal with its message, in
// bounded time, without reading out of bounds or undefined behaviour.
// A year is far longer than an input, so each input is also read once
// completed by the rows of a real sample of its format that come after its
// own: a damaged head then reaches a whole year, and every year read runs
// through the model and the chain, whose every output must be finite.
// The seeds are the heads of a file of each format.

#include "core/date_pv.h"
#include "core/periode.h"
#include "meteo/bilan_meteo.h"
#include "meteo/lecture_meteo.h"
#include "meteo/modele_meteo.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// A sample file and where each of its lines starts.
struct Echantillon_meteo
{
    std::string texte;
    std::vector<std::size_t> debuts;

    explicit Echantillon_meteo(const char* nom)
    {
        std::ifstream f(std::string(SIMPV_ECHANTILLONS) + "/" + nom, std::ios::binary);
        texte.assign(std::istreambuf_iterator<char>(f), {});
        if (texte.empty())
            std::abort(); // the harness would fuzz nothing past the heads
        debuts.push_back(0);
        for (std::size_t i = 0; i < texte.size(); ++i)
            if (texte[i] == '\n' && i + 1 < texte.size())
                debuts.push_back(i + 1);
    }
};

const Echantillon_meteo& echantillon(std::string_view tete)
{
    static const Echantillon_meteo epw("epw_703165_sandpoint_from_tmy3.epw"),
        tmy3("tmy3_703165TY_sandpoint.csv"), csv("pvgis_tmy_45.000_8.000_2005_2023.csv"),
        json("pvgis_tmy_45.000_8.000_2005_2023.json");
    if (tete.substr(0, 9) == "LOCATION,")
        return epw;
    if (tete.substr(0, 9) == "Latitude ")
        return csv;
    const std::size_t debut = tete.find_first_not_of(" \t\r\n");
    if (debut != std::string_view::npos && tete[debut] == '{')
        return json;
    return tmy3;
}

std::size_t compte(std::string_view texte, std::string_view quoi)
{
    std::size_t n = 0;
    for (std::size_t i = texte.find(quoi); i != std::string_view::npos; i = texte.find(quoi, i + quoi.size()))
        ++n;
    return n;
}

// The input followed by the sample's rows after as many as it has: its
// lines, or its json hours (the input's own closing of the hours dropped).
std::string complete(std::string_view tete)
{
    const Echantillon_meteo& e = echantillon(tete);
    std::string texte;
    if (e.texte.front() == '{') {
        constexpr std::string_view HEURE = "{\"time(UTC)\"";
        const std::size_t fermeture = tete.rfind(']');
        if (fermeture != std::string_view::npos)
            tete = tete.substr(0, fermeture);
        const std::size_t k = compte(tete, HEURE);
        std::size_t suite = e.texte.find(HEURE);
        for (std::size_t i = 0; i < k && suite != std::string::npos; ++i)
            suite = e.texte.find(HEURE, suite + 1);
        if (suite == std::string::npos)
            return std::string(tete);
        return std::string(tete).append(k > 0 ? ", " : "").append(e.texte, suite, std::string::npos);
    }
    texte.assign(tete);
    std::size_t k = compte(tete, "\n");
    if (!texte.empty() && texte.back() != '\n') {
        texte += '\n';
        ++k;
    }
    if (k < e.debuts.size())
        texte.append(e.texte, e.debuts[k], std::string::npos);
    return texte;
}

void finie(double x)
{
    if (!std::isfinite(x))
        std::abort();
}

void bilan_fini(const Bilan_meteo& b)
{
    for (double x : {b.poa_kwh_m2, b.dc_kwh, b.ac_kwh, b.rendement_specifique_kwh_kwc, b.ratio_performance})
        finie(x);
}

// A year read runs through the model: each hour's every quantity, the
// months' sums and the energies of a ring of orientations, all finite.
void calcule_annee(const Fichier_meteo& f)
{
    const Modele_meteo modele(f);
    const Site_PV site = modele.site();
    Panneau_PV panneau;
    panneau.azimut = 180;
    panneau.pendage = 35;
    panneau.surface = 10;
    const Date_PV debut = Date_PV(0, 0, 1, 1, 23).vers_heure_gmt(site);
    const Date_duree_PV un_an(0, 0, 0, 12, 0);
    const std::unique_ptr<Calcul_production> calcul = modele.prepare(site, panneau);
    echantillons_horaires(debut, un_an, *calcul, modele.comptage(), [](const Date_PV&, const Echantillon& e) {
        for (double x : e.valeurs)
            finie(x);
    });
    const Bilans_meteo bilans = bilans_meteo(debut, un_an, modele, site, panneau, Parts_bilan::mois);
    bilan_fini(bilans.periode);
    for (const Part_bilan_meteo& p : bilans.parts)
        bilan_fini(p.bilan);
    // The search's columns of lit hours, and the chain hour by hour over
    // the laid year for planes facing every way.
    const Grille_orientations grille{{180, 181}, {89, 90}};
    for (double e : modele.energies_orientations(debut, un_an, site, panneau, grille, {}))
        finie(e);
    const std::shared_ptr<const Annee_meteo> annee = modele.annee(2023);
    const Heure_preparee* heures = annee->preparees.data();
    for (int azimut = 0; azimut < 360; azimut += 45)
        for (int pendage : {0, 35, 90}) {
            const Installation_meteo m =
                installe(oriente_plan(azimut, pendage), panneau_meteo(panneau), modele.options());
            const Energies_meteo e = somme_heures(heures, heures + annee->preparees.size(), m);
            for (double x : {e.poa_wh_m2, e.dc_wh, e.ac_wh})
                finie(x);
        }
}

bool heure_sensee(const Heure_meteo& h)
{
    return h.mois >= 1 && h.mois <= 12 && h.jour >= 1 && h.jour <= 31 && h.heure >= 0 && h.heure <= 24 &&
           std::isfinite(h.secondes_utc) && h.ghi >= 0 && h.dni >= 0 && h.dhi >= 0 && std::isfinite(h.ghi) &&
           std::isfinite(h.dni) && std::isfinite(h.dhi) && std::isfinite(h.temperature) && std::isfinite(h.vent);
}

void lit(std::string_view texte)
{
    try {
        const Fichier_meteo f = lit_fichier_meteo(texte, L"fuzz");
        if (f.heures.size() != 8760 || pose_sur_annee(f, 2024).size() != 8784)
            std::abort();
        for (const Heure_meteo& h : f.heures)
            if (!heure_sensee(h))
                std::abort();
        calcule_annee(f);
    } catch (const Refus_meteo& refus) {
        if (std::size_t(refus.regle) >= NOMBRE_REGLES_METEO || message_refus(refus, 0).empty() ||
            message_refus(refus, 1).empty())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    const std::string_view texte(reinterpret_cast<const char*>(octets), taille);
    lit(texte);
    lit(complete(texte));
    return 0;
}
