// Any bytes, as a document file may hold them: the reader must turn them
// into a record or a refusal, and an accepted record must go through the
// computations of a period in bounded time, without undefined behaviour.

#include "app/textes.h"
#include "charts/pages_rapport.h"
#include "charts/tables_graphiques.h"
#include "charts/trace_graphique.h"
#include "core/periode.h"
#include "settings/document_image.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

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
// pages included.
void ecrit_les_textes(const Document_PV& document, std::int32_t lignes_utiles)
{
    texte_resume(L"Param\u00e8tres", document, L"Polycristallin");
    textes_axe_x(document.increment, 10);
    const Date_PV& duree = duree_de_l_energie(document);
    const Table_production t = table_production(document.debut, duree, document.increment, document.panneau);
    table_analemme(document.debut, duree, document.increment, document.panneau);

    // The axes as the Rapport command sets them, then the curve's pixels.
    Taxe axe_x, axe_y;
    const std::int32_t n = static_cast<std::int32_t>(t.puissances.size());
    axe_y.maxi = entier_sature(t.cumul.puissance_max);
    axe_y.pas = entier_sature(t.cumul.puissance_max / 10.0);
    axe_x.maxi = n;
    axe_x.pas = n / 10;
    std::map<std::int32_t, double> points;
    for (std::int32_t i = 0; i < n && i < 10000; ++i)
        points[i] = t.puissances[std::size_t(i)];
    const Tcadre cadre;
    pixels_courbe(points, axe_x, axe_y, Ttaille{560, 450}, cadre);
    segments_axe(axe_x, true, cadre);
    segments_axe(axe_y, false, cadre);

    Tableau_rapport tableau;
    mesure_echantillons(document.debut, duree, document.increment, document.panneau, true,
                        [&](const Date_PV& instant, const Mesure_PV& m) {
                            const Date_PV legal = instant.vers_heure_legale();
                            tableau.echantillons.push_back({m.puissance, m.incidence, legal.heure, legal.jour, legal.mois});
                        });
    tableau.energie = production_periode(document.debut, duree, document.panneau);
    const std::int32_t pages = compte_pages(std::int64_t(tableau.echantillons.size()), lignes_utiles);
    textes_page(1, tableau, lignes_utiles);
    textes_page(pages, tableau, lignes_utiles);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    const Document_PV document = lit_image(octets, taille);
    verifie_relecture(document);
    if (!document.est_valide())
        return 0;

    document.ecrit_site_commun();
    const std::vector<Date_PV> echantillons =
        echantillons_periode(document.debut, document.duree, document.increment);
    production_periode(document.debut, duree_de_l_energie(document), document.panneau);
    for (std::size_t i = 0; i < echantillons.size() && i < POINTS_ANALEMME; ++i)
        analemme_instant(echantillons[i], document.panneau);
    // The bytes past the record choose the page height: -10 to 117 rows of table.
    const std::int32_t lignes_utiles = taille > TAILLE_DOCUMENT ? std::int32_t(octets[TAILLE_DOCUMENT] % 128) - 10 : 58;
    ecrit_les_textes(document, lignes_utiles);
    return 0;
}
