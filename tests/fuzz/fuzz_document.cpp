// Any bytes, as a document file may hold them: the reader must turn them
// into a record (with the settings of its extension) or a refusal, and an accepted record must go through the
// computations of a period in bounded time, without undefined behaviour.

#include "presentation/textes.h"
#include "presentation/pages_rapport.h"
#include "presentation/tables_graphiques.h"
#include "presentation/trace_graphique.h"
#include "core/ciel_clair.h"
#include "core/periode.h"
#include "core/soleil.h"
#include "settings/document_extension.h"
#include "settings/document_fichier.h"
#include "settings/document_image.h"
#include "settings/erreur_pv.h"
#include "settings/saisies.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The sample walk runs over the whole period, up to the end of the
// calendar. The energy and the analemma, a full Sun computation per point,
// stop after a week and a few hundred points: enough to meet every hour of
// the day and every kind of sample, few enough to keep the fuzzer quick
// (a century of hourly energy takes seconds under the sanitizers).
constexpr std::size_t POINTS_ANALEMME = 300;
const Date_duree_PV UNE_SEMAINE(0, 0, 7, 0, 0);

const Date_PV& duree_de_l_energie(const Document_PV& document)
{
    if (document.debut + document.duree > document.debut + UNE_SEMAINE)
        return UNE_SEMAINE;
    return document.duree;
}

// Read back from its own image, a record must come out the same.
void verifie_relecture(const Document_PV& document)
{
    const auto image = image_document(document);
    if (image_document(lit_image(image.data(), image.size())) != image)
        std::abort();
}

// What the window writes from the record: the summary, the axis texts, the
// two chart tables, the curve's pixels and report pages, over the same
// shortened period. lignes_utiles comes from the input, small and odd
// pages included, and so does the language.
void ecrit_les_textes(const Document_PV& document, std::int32_t lignes_utiles, std::int32_t langue)
{
    texte_resume(L"Param\u00e8tres", document, L"Polycristallin", langue);
    textes_axe_x(document.increment, 10, langue);
    const Date_PV& duree = duree_de_l_energie(document);
    const Table_production t = table_production(document.debut, duree, document.increment, Modele_ciel_clair(),
                                                document.site(), document.panneau, langue);
    table_analemme(document.debut, duree, document.increment, document.site(), document.panneau, langue);

    // The axes as the Rapport command sets them, then the curve's pixels.
    Taxe axe_x, axe_y;
    echelonne_axes(t, axe_x, axe_y);
    std::map<std::int32_t, double> points;
    for (std::size_t i = 0; i < t.puissances.size() && i < 10000; ++i)
        points[std::int32_t(i)] = t.puissances[i];
    const Tcadre cadre;
    pixels_courbe(points, axe_x, axe_y, Ttaille{560, 450}, cadre);
    segments_axe(axe_x, true, cadre);
    segments_axe(axe_y, false, cadre);

    Document_PV raccourci = document;
    if (&duree == &UNE_SEMAINE)
        raccourci.duree = UNE_SEMAINE;
    const Tableau_rapport tableau = calcule_tableau_rapport(raccourci);
    const std::int32_t pages = compte_pages(std::int64_t(tableau.echantillons.size()), lignes_utiles);
    textes_page(1, tableau, lignes_utiles, langue);
    textes_page(pages, tableau, lignes_utiles, langue);
}

// The same bytes as a file: opened, it must give the record read from
// memory or the same refusal, a file shorter than a record refused;
// saved again, the file must hold its image and extension.
void passe_par_un_fichier(const std::uint8_t* octets, std::size_t taille)
{
    static const std::filesystem::path dossier = [] {
        auto d = std::filesystem::temp_directory_path() / ("simpv-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    const std::filesystem::path chemin = dossier / "document.hdyn";
    {
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(octets), std::streamsize(taille));
    }
    Document_PV ouvert;
    Document_PV attendu = lit_image(octets, taille);
    const Extension_lue extension = taille >= TAILLE_DOCUMENT
                                        ? lit_extension(octets + TAILLE_DOCUMENT, taille - TAILLE_DOCUMENT, 0)
                                        : Extension_lue{};
    attendu.meteo = extension.reglages;
    const Resultat_chargement r = charge_document(chemin, L"document.hdyn", ouvert, 0);
    // Only a whole record with a readable extension, or none, may be accepted.
    if (r.accepte != (taille >= TAILLE_DOCUMENT && attendu.est_valide() && extension.refus.empty()))
        std::abort();
    if (!r.accepte)
        return;
    // What an extension holds, written again, reads back the same.
    const std::vector<unsigned char> reecrite = image_extension(attendu.meteo);
    const Extension_lue relue = lit_extension(reecrite.data(), reecrite.size(), 0);
    if (!relue.refus.empty() || relue.reglages != attendu.meteo)
        std::abort();
    if (octets_document(ouvert) != octets_document(attendu) || !enregistre_document(chemin, ouvert))
        std::abort();
    std::ifstream relu(chemin, std::ios::binary);
    const std::vector<char> contenu{std::istreambuf_iterator<char>(relu), {}};
    const std::vector<unsigned char> image = octets_document(ouvert);
    if (contenu.size() != image.size() || !std::equal(contenu.begin(), contenu.end(), image.begin(),
                                                      [](char a, unsigned char b) { return (unsigned char)a == b; }))
        std::abort();
}

// The same bytes as the text of every field: each setter takes it or
// refuses it with a message, and what it takes keeps the record valid.
void passe_par_les_champs(const std::uint8_t* octets, std::size_t taille)
{
    const std::wstring texte(octets, octets + std::min<std::size_t>(taille, 24));
    Date_PV debut(0, 0, 1, 1, 20);
    Date_duree_PV duree;
    Panneau_PV panneau;
    // Durations have no year field.
    const struct
    {
        Saisie_date saisie;
        Date_PV* date;
    } champs_dates[] = {
        {&saisit_heure, &debut}, {&saisit_jour, &debut}, {&saisit_mois, &debut},
        {&saisit_annee, &debut}, {&saisit_heure, &duree}, {&saisit_jour, &duree},
        {&saisit_mois, &duree},
    };
    for (const auto& c : champs_dates) {
        try {
            c.saisie(*c.date, texte);
        } catch (const Erreur_PV& erreur) {
            if (erreur.message.empty())
                std::abort();
        }
    }
    for (Saisie_panneau saisie : {&saisit_azimut, &saisit_pendage, &saisit_latitude, &saisit_surface}) {
        try {
            saisie(panneau, texte);
        } catch (const Erreur_PV& erreur) {
            if (erreur.message.empty())
                std::abort();
        }
    }
    if (!debut.est_valide() || !duree.duree_valide())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    passe_par_les_champs(octets, taille);
    passe_par_un_fichier(octets, taille);
    const Document_PV document = lit_image(octets, taille);
    verifie_relecture(document);
    if (!document.est_valide())
        return 0;

    const std::vector<Date_PV> echantillons =
        echantillons_periode(document.debut, document.duree, document.increment);
    production_periode(document.debut, duree_de_l_energie(document), Modele_ciel_clair(), document.site(),
                       document.panneau);
    const Panneau_prepare prepare(document.site(), document.panneau);
    for (std::size_t i = 0; i < echantillons.size() && i < POINTS_ANALEMME; ++i)
        prepare.analemme(echantillons[i]);
    // The bytes past the record choose the page height: -10 to 117 rows of
    // table, and the language by the byte's top bit.
    const std::int32_t lignes_utiles = taille > TAILLE_DOCUMENT ? std::int32_t(octets[TAILLE_DOCUMENT] % 128) - 10 : 58;
    const std::int32_t langue = taille > TAILLE_DOCUMENT ? octets[TAILLE_DOCUMENT] / 128 : 0;
    ecrit_les_textes(document, lignes_utiles, langue);
    return 0;
}
