/*
 * Lays out the clear-sky report on a grid of character cells. Page size follows from
 * lignes_par_page and the margins, and lignes_disposees raises the useful rows L to a floor that
 * every later division goes through. dispose_page gives each sample index a cell in the left or
 * right group by counting rows used below the titles. textes_page then turns a Tableau_rapport
 * from calcule_tableau_rapport into the placed texts of one page. The caption's cell and width are
 * computed apart from the table.
 */
#include "presentation/pages_rapport.h"

#include "presentation/textes.h"
#include "core/entiers.h"
#include "core/ciel_clair.h"
#include "core/periode.h"
#include "settings/dictionnaire.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::int32_t lignes_par_page(double h, double c, double y)
{
    // The 0.01 keeps a zero character height from dividing by zero. For example, h = 1000, c = 20
    // and y = 1 give trunc(49.975) + 1 = 50 rows.
    const double lignes = h / (c * y + 0.01);
    if (std::isnan(lignes))
        return 1;
    // Clamped first, so that the conversion is always defined.
    return static_cast<std::int32_t>(std::trunc(std::clamp(lignes, -2e9, 2e9))) + 1;
}

std::int32_t lignes_utiles(std::int32_t lignes_page, const Marges_rapport& marges)
{
    // Subtracted in 64 bits and saturated, so 50 rows with the default margins give 42. A result
    // of zero or below is left for lignes_disposees to raise.
    return sature_32(std::int64_t(lignes_page) - marges.marge_basse - marges.marge_haute);
}

std::int32_t lignes_disposees(std::int32_t lignes_utiles, const Marges_rapport& marges)
{
    // The least L for which a page holds a sample (2L > lignes_entete) and
    // the group choice has something to divide by.
    const std::int64_t minimum = std::max<std::int64_t>(1, marges.lignes_entete / 2 + 1);
    // With the default two header rows the floor is 2 / 2 + 1 = 2, so a page always holds at least
    // 2 samples.
    return sature_32(std::max<std::int64_t>(lignes_utiles, minimum));
}

std::int64_t echantillons_par_page(std::int32_t lignes_utiles, const Marges_rapport& marges)
{
    return 2 * std::int64_t(lignes_disposees(lignes_utiles, marges)) - marges.lignes_entete;
}

std::int32_t compte_pages(std::int64_t n, std::int32_t lignes_utiles, const Marges_rapport& marges)
{
    // Integer division plus one. With L = 10 a page holds 18 samples, so 18 samples give 2 pages
    // and the second holds only the energy line; an n of zero or below gives 1.
    return sature_32(std::max<std::int64_t>(n, 0) / echantillons_par_page(lignes_utiles, marges) + 1);
}

float echelle_page(std::int32_t largeur_dc, std::int32_t largeur_page, std::int32_t ppp_imprimante,
                   std::int32_t ppp_ecran)
{
    if (largeur_dc <= 0 || largeur_page <= 0 || ppp_imprimante <= 0 || ppp_ecran <= 0)
        return 1.0f;
    return (float(largeur_dc) / float(largeur_page)) * (float(ppp_imprimante) / float(ppp_ecran));
}

bool operator==(const Cellule& a, const Cellule& b) { return a.colonne == b.colonne && a.ligne == b.ligne; }

Disposition_page dispose_page(std::int32_t page, std::int64_t n, std::int32_t lignes_utiles,
                              const Marges_rapport& marges)
{
    Disposition_page disposition;
    // A negative count is treated as no sample, so the single page still carries the energy line.
    n = std::max<std::int64_t>(n, 0);
    const std::int32_t pages = compte_pages(n, lignes_utiles, marges);
    if (page < 1 || page > pages)
        return disposition;

    const std::int64_t l = lignes_disposees(lignes_utiles, marges);
    const std::int64_t par_page = echantillons_par_page(lignes_utiles, marges);
    const std::int64_t premier = par_page * (page - 1);
    const std::int64_t fin = std::min(n, premier + par_page);

    // m counts the rows used so far; the group follows from it, checked at
    // every sample of the period, those of earlier pages included.
    std::int64_t m = std::int64_t(marges.marge_haute) + marges.lignes_entete;
    // The group comes from how many multiples of l rows have been used below the title row: an
    // even count means left, an odd count means right.
    const auto a_droite = [&] { return ((m - marges.marge_haute) / l) % 2 != 0; };
    bool droite = premier > 0 && a_droite();
    const auto cellule = [&](std::int64_t ligne) {
        return Cellule{sature_32(std::int64_t(marges.marge_gauche) + (droite ? ecart_groupes : 0)),
                       sature_32(ligne - (droite ? l : 0))};
    };

    // With the default margins and L = 10, m starts at 5 and samples 0 to 7 go left on rows 6 to
    // 13. Sample 8 moves right because m − 3 reaches 10, landing on row 14 − 10 = 4, and samples 8
    // to 17 fill rows 4 to 13 there.
    for (std::int64_t i = premier; i < fin; ++i) {
        // The group is read from m before m is incremented, so the sample that makes m − 3 reach l
        // is the first one placed in the new group.
        droite = a_droite();
        ++m;
        disposition.echantillons.push_back({i, cellule(m)});
    }
    if (page == pages) {
        // The row after the page's last sample, in that sample's group.
        disposition.porte_energie = true;
        // droite still holds the last sample's group, so in the example above the energy line goes
        // on row 14 of the right group. On a page without samples, droite keeps its starting
        // value.
        disposition.energie = cellule(m + 1);
    }
    return disposition;
}

Tableau_rapport calcule_tableau_rapport(const Document_PV& document)
{
    const Site_PV site = document.site();
    const Modele_ciel_clair ciel;
    Tableau_rapport tableau;
    // Each clear-sky sample is converted to legal time at the document's site before its hour, day
    // and month are kept, in the order mesure_echantillons gives them.
    mesure_echantillons(document.debut, document.duree, document.increment, ciel, site, document.panneau,
                        [&](const Date_PV& instant, const Echantillon& e) {
                            const Date_PV legal = instant.vers_heure_legale(site);
                            tableau.echantillons.push_back({e[Grandeur::puissance], e[Grandeur::incidence],
                                                            legal.heure, legal.jour, legal.mois});
                        });
    // The energy comes from production_periode over the same start and duration; it is not summed
    // from the samples.
    tableau.energie = production_periode(document.debut, document.duree, ciel, site, document.panneau);
    return tableau;
}

bool operator==(const Texte_place& a, const Texte_place& b) { return a.texte == b.texte && a.cellule == b.cellule; }

namespace {

void ajoute_titres(std::vector<Texte_place>& textes, std::int32_t page, const Marges_rapport& marges,
                   std::int32_t langue)
{
    const std::int32_t gauche = marges.marge_gauche;
    // The page number goes at the table's left edge, on the title row.
    textes.push_back({formate(L"PAGE %2lld", page), {gauche, marges.marge_haute}});
    const struct
    {
        const wchar_t* titre;
        std::size_t longueur;
    } titres[5] = {{L"Puissance", 10}, {L"Incidence", 10}, {L"heure", 4}, {L"jour", 4}, {L"mois", 4}};
    for (int k = 0; k < 5; ++k)
        textes.push_back({traduit(titres[k].titre, langue).substr(0, titres[k].longueur),
                          {gauche + colonnes_groupe[k], marges.marge_haute + 1}});
}

void ajoute_echantillon(std::vector<Texte_place>& textes, const Echantillon_rapport& e, Cellule groupe)
{
    const std::wstring valeurs[5] = {texte_tronque(e.puissance), texte_tronque(e.incidence), formate(L"%2lld", e.heure),
                                     formate(L"%2lld", e.jour), formate(L"%2lld", e.mois)};
    for (int k = 0; k < 5; ++k)
        textes.push_back({valeurs[k], {groupe.colonne + colonnes_groupe[k], groupe.ligne}});
}

} // namespace

std::vector<Texte_place> textes_page(std::int32_t page, const Tableau_rapport& tableau, std::int32_t lignes_utiles,
                                     std::int32_t langue, const Marges_rapport& marges)
{
    std::vector<Texte_place> textes;
    ajoute_titres(textes, page, marges, langue);
    const Disposition_page disposition =
        dispose_page(page, std::int64_t(tableau.echantillons.size()), lignes_utiles, marges);
    for (const Place_echantillon& place : disposition.echantillons)
        ajoute_echantillon(textes, tableau.echantillons[std::size_t(place.indice)], place.cellule);
    if (disposition.porte_energie)
        textes.push_back({ligne_energie(tableau.energie, langue), disposition.energie});
    return textes;
}

Cellule cellule_legende(std::int32_t lignes_page, const Marges_rapport& marges, std::int32_t rangs)
{
    if (marges.marge_haute < 1) {
        // "PAGE " and up to ten digits, then two blanks.
        return {sature_32(std::int64_t(marges.marge_gauche) + 17), marges.marge_haute};
    }
    const std::int64_t r = std::max(1, rangs);
    // With the defaults and one row, this gives 3 − 1 − 1 = 1: the caption sits on row 1, row 2
    // stays blank and the page number is on row 3. A page of only 2 rows moves the caption up to
    // row 0.
    const std::int64_t voulue = std::max<std::int64_t>(0, marges.marge_haute - 1 - r);
    const std::int64_t derniere_entiere = std::int64_t(lignes_page) - 1 - r;
    return {marges.marge_gauche, sature_32(std::max<std::int64_t>(0, std::min(voulue, derniere_entiere)))};
}

double largeur_legende(double largeur_page, double largeur_cellule, Cellule legende, const Marges_rapport& marges)
{
    // The page width less the caption's column and a right margin of marge_gauche cells. For
    // example, a page 800 wide with cells 10 wide, column 2 and margin 2 leaves 760.
    const double place = largeur_page - (double(legende.colonne) + marges.marge_gauche) * largeur_cellule;
    return place > 0 ? place : 0;
}

