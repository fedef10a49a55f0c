/*
 * Builds the weather-file report. calcule_tableau_meteo samples the file's model on the file's
 * clock and computes the period's totals and per-day or per-month parts, and lignes_fin_meteo
 * turns those totals into the lines printed after the table. Each page fills its left group, then
 * its right group on the same rows, both below their titles and units. The closing lines continue
 * in the left column below the last sample or on later pages, so the page count depends on samples
 * and lines together. articles_legende_meteo assembles the caption, and prepare_rapport_meteo
 * bundles table, caption and language.
 */
#include "presentation/rapport_meteo.h"

#include "core/entiers.h"
#include "core/periode.h"
#include "presentation/energies.h"
#include "presentation/options_meteo.h"
#include "presentation/resume_meteo.h"
#include "presentation/table_meteo.h"
#include "presentation/textes.h"
#include "presentation/utf8.h"
#include "settings/dictionnaire.h"
#include "settings/meteo_document.h"
#include "settings/signe_decimal.h"

#include <algorithm>
#include <filesystem>

namespace {

Parts_bilan parts_de(Decoupage decoupage)
{
    // Any split other than days or months, including a value outside the enumeration, gives no
    // parts.
    switch (decoupage) {
    case Decoupage::jours:
        return Parts_bilan::jours;
    case Decoupage::mois:
        return Parts_bilan::mois;
    case Decoupage::aucun:
        break;
    }
    return Parts_bilan::aucune;
}

} // namespace

Tableau_rapport_meteo calcule_tableau_meteo(const Document_PV& document, const Modele_meteo& modele)
{
    const Site_PV site = modele.site();
    // Samples and totals both use this start, moved onto the file's clock, and the file's site, so
    // the table and its totals cover the same hours.
    const Date_PV debut = debut_sur_horloge_du_fichier(document, modele);
    Tableau_rapport_meteo tableau;
    mesure_echantillons(debut, document.duree, increment_fenetre_meteo(document.increment), modele, site,
                        document.panneau,
                        [&](const Date_PV& instant, const Echantillon& e) {
                            const Date_PV l = instant.vers_heure_legale(site);
                            tableau.echantillons.push_back({e[Grandeur::puissance_ac], e[Grandeur::eclairement_plan],
                                                            e[Grandeur::temperature_cellule], l.heure, l.jour,
                                                            l.mois});
                        });
    // The split chosen from the period itself decides both the parts bilans_meteo computes and the
    // lines lignes_fin_meteo prints.
    tableau.parts = parts_de(decoupage_periode(debut, document.duree));
    tableau.bilans = bilans_meteo(debut, document.duree, modele, site, document.panneau, tableau.parts);
    return tableau;
}

std::vector<Ligne_rapport> lignes_fin_meteo(const Tableau_rapport_meteo& tableau, std::int32_t langue)
{
    // The results area's line, with the report's decimal sign.
    std::vector<Ligne_rapport> lignes{
        {{0, avec_signe_decimal(ligne_energie_meteo(tableau.bilans.periode, langue), langue)}}};
    // Without parts, the report ends with the energy line alone.
    if (tableau.parts == Parts_bilan::aucune)
        return lignes;
    lignes.push_back({{0, traduit(tableau.parts == Parts_bilan::jours ? L"Production par jour"
                                                                        : L"Production par mois",
                                  langue)}});
    for (const Part_bilan_meteo& part : tableau.bilans.parts) {
        // Day, month, year and energy each in a column of its own, so that
        // a proportional font keeps the lines aligned.
        Ligne_rapport ligne;
        // The day field appears only when the part has a day, and the year only when it has one.
        // The month and the energy keep columns 5 and 16 either way.
        if (part.jour > 0)
            ligne.push_back({0, traduit(L"j", langue) + texte_champ(part.jour)});
        ligne.push_back({5, L"m" + texte_champ(part.mois)});
        if (part.annee > 0)
            ligne.push_back({10, traduit(L"a", langue) + texte_champ(part.annee)});
        // "%6.1f" gives one decimal, and its point is then replaced by the language's sign.
        ligne.push_back({16, avec_signe_decimal(formate_reel(L"%6.1f", part.bilan.ac_kwh), langue) + L" kWh"});
        lignes.push_back(ligne);
    }
    return lignes;
}

namespace {

// The rows of a group's samples on a page: below its titles, one at least.
std::int64_t rangs_groupe(std::int32_t lignes_utiles)
{
    // The floor keeps par_page_meteo at 2 or more, so the page counts never divide by zero.
    return std::max<std::int64_t>(1, std::int64_t(lignes_utiles) - LIGNES_TITRES_METEO);
}

std::int64_t par_page_meteo(std::int32_t lignes_utiles) { return 2 * rangs_groupe(lignes_utiles); }

// The rows the lines after the table may take on a page: from its first
// (level with the column titles, on a page without samples) to the last
// row of the groups.
struct Rangs_fin
{
    std::int64_t premiere;
    std::int64_t derniere;
};
Rangs_fin rangs_fin(std::int32_t lignes_utiles, const Marges_rapport& marges)
{
    const std::int64_t haut = marges.marge_haute;
    // The rows run from the column-title row down to the last sample row of the groups.
    return {haut + 1, haut + LIGNES_TITRES_METEO + rangs_groupe(lignes_utiles)};
}

// Where the first line after n samples goes.
struct Depart_fin
{
    std::int64_t page;
    std::int64_t ligne;
};
Depart_fin depart_fin(std::int64_t n, std::int32_t lignes_utiles, const Marges_rapport& marges)
{
    const Rangs_fin rangs = rangs_fin(lignes_utiles, marges);
    // With no samples, the lines start on page 1 at the column-title row.
    if (n <= 0)
        return {1, rangs.premiere};
    const std::int64_t par_page = par_page_meteo(lignes_utiles);
    // Rounds up, giving the page that holds the last sample.
    const std::int64_t pages = (n + par_page - 1) / par_page;
    const Cellule derniere = dispose_page_meteo(sature_32(pages), n, lignes_utiles, marges).back().cellule;
    // The lines follow the last sample directly only when it is in the left group with a row free
    // below it; otherwise they start a new page. With 10 rows a group, 23 samples put 3 on the
    // left of page 2 and the lines start on the next row. With 35 samples page 2 reaches the right
    // group, so the lines start on page 3.
    if (derniere.colonne == marges.marge_gauche && derniere.ligne < rangs.derniere)
        return {pages, std::int64_t(derniere.ligne) + 1};
    return {pages + 1, rangs.premiere};
}

} // namespace

std::vector<Place_echantillon> dispose_page_meteo(std::int32_t page, std::int64_t n, std::int32_t lignes_utiles,
                                                  const Marges_rapport& marges)
{
    std::vector<Place_echantillon> places;
    const std::int64_t par_page = par_page_meteo(lignes_utiles);
    const std::int64_t rangs = rangs_groupe(lignes_utiles);
    const std::int64_t premier = par_page * (std::int64_t(page) - 1);
    // A page before the first, or past the last sample, gets no place.
    if (page < 1 || premier >= n)
        return places;
    const std::int64_t premiere_ligne = std::int64_t(marges.marge_haute) + LIGNES_TITRES_METEO + 1;
    for (std::int64_t i = premier; i < std::min(n, premier + par_page); ++i) {
        const std::int64_t k = i - premier;
        // A page's first rangs samples go down the left group, and the next rangs go down the
        // right group on the same rows (k % rangs).
        const std::int64_t colonne = std::int64_t(marges.marge_gauche) + (k >= rangs ? ecart_groupes : 0);
        places.push_back({i, {sature_32(colonne), sature_32(premiere_ligne + k % rangs)}});
    }
    return places;
}

Place_ligne place_ligne_fin(std::int64_t k, std::int64_t n, std::int32_t lignes_utiles,
                            const Marges_rapport& marges)
{
    const Rangs_fin rangs = rangs_fin(lignes_utiles, marges);
    const Depart_fin depart = depart_fin(n, lignes_utiles, marges);
    const std::int64_t sur_la_premiere = rangs.derniere - depart.ligne + 1;
    // A negative index is placed as the first line.
    k = std::max<std::int64_t>(k, 0);
    if (k < sur_la_premiere)
        return {sature_32(depart.page), {marges.marge_gauche, sature_32(depart.ligne + k)}};
    const std::int64_t par_page = rangs.derniere - rangs.premiere + 1;
    const std::int64_t reste = k - sur_la_premiere;
    return {sature_32(depart.page + 1 + reste / par_page),
            {marges.marge_gauche, sature_32(rangs.premiere + reste % par_page)}};
}

std::int32_t compte_pages_meteo(std::int64_t n, std::int64_t lignes, std::int32_t lignes_utiles,
                                const Marges_rapport& marges)
{
    n = std::max<std::int64_t>(n, 0);
    const std::int64_t par_page = par_page_meteo(lignes_utiles);
    const std::int64_t pages_echantillons = (n + par_page - 1) / par_page;
    // Without lines, the count is the number of sample pages, at least one.
    if (lignes <= 0)
        return sature_32(std::max<std::int64_t>(1, pages_echantillons));
    // Otherwise the count is the page of the last line, which is never before the last page of
    // samples.
    return place_ligne_fin(lignes - 1, n, lignes_utiles, marges).page;
}

namespace {

// Names and units over a group whose left edge is at colonne: the names
// the results area's table gives the columns, which the caption explains.
void ajoute_titres_meteo(std::vector<Texte_place>& textes, std::int32_t colonne, std::int32_t langue,
                         const Marges_rapport& marges)
{
    const std::wstring noms[6] = {L"AC",
                                  L"POA",
                                  L"Tcel",
                                  traduit(L"heure", langue),
                                  traduit(L"jour", langue),
                                  traduit(L"mois", langue)};
    const wchar_t* const unites[3] = {L"W", L"W/m²", L"°C"};
    // Names go on the row below the page title, and units for the first three columns on the row
    // after that.
    for (int k = 0; k < 6; ++k)
        textes.push_back({noms[k], {colonne + colonnes_titres_meteo[k], marges.marge_haute + 1}});
    for (int k = 0; k < 3; ++k)
        textes.push_back({unites[k], {colonne + colonnes_titres_meteo[k], marges.marge_haute + 2}});
}

void ajoute_echantillon_meteo(std::vector<Texte_place>& textes, const Echantillon_rapport_meteo& e, Cellule groupe,
                              std::int32_t langue)
{
    // Power and temperature take the language's decimal sign; irradiance is printed without
    // decimals, so its text is left as formatted.
    const std::wstring valeurs[6] = {avec_signe_decimal(formate_reel(L"%7.1f", e.puissance_ac), langue),
                                     formate_reel(L"%4.0f", e.eclairement_plan),
                                     avec_signe_decimal(formate_reel(L"%5.1f", e.temperature_cellule), langue),
                                     formate(L"%2lld", e.heure),
                                     formate(L"%2lld", e.jour),
                                     formate(L"%2lld", e.mois)};
    for (int k = 0; k < 6; ++k)
        textes.push_back({valeurs[k], {groupe.colonne + colonnes_meteo[k], groupe.ligne}});
}

} // namespace

std::vector<Texte_place> textes_page_meteo(std::int32_t page, const Tableau_rapport_meteo& tableau,
                                           std::int32_t lignes_utiles, std::int32_t langue,
                                           const Marges_rapport& marges)
{
    std::vector<Texte_place> textes;
    // The closing lines are built first because they decide how many pages there are.
    const std::vector<Ligne_rapport> lignes = lignes_fin_meteo(tableau, langue);
    const std::int64_t n = std::int64_t(tableau.echantillons.size());
    if (page < 1 || page > compte_pages_meteo(n, std::int64_t(lignes.size()), lignes_utiles, marges))
        return textes;
    textes.push_back({formate(L"PAGE %2lld", page), {marges.marge_gauche, marges.marge_haute}});

    const std::vector<Place_echantillon> places = dispose_page_meteo(page, n, lignes_utiles, marges);
    if (!places.empty())
        ajoute_titres_meteo(textes, marges.marge_gauche, langue, marges);
    // The right group gets its own titles only when the page's last sample reaches it.
    if (!places.empty() && places.back().cellule.colonne != marges.marge_gauche)
        ajoute_titres_meteo(textes, places.back().cellule.colonne, langue, marges);
    for (const Place_echantillon& place : places)
        ajoute_echantillon_meteo(textes, tableau.echantillons[std::size_t(place.indice)], place.cellule, langue);

    for (std::size_t k = 0; k < lignes.size(); ++k) {
        // Each line's place is recomputed for every page, and only the lines that fall on this
        // page are written.
        const Place_ligne place = place_ligne_fin(std::int64_t(k), n, lignes_utiles, marges);
        if (place.page != page)
            continue;
        for (const Morceau_ligne& morceau : lignes[k])
            textes.push_back(
                {morceau.texte, {sature_32(std::int64_t(place.cellule.colonne) + morceau.colonne), place.cellule.ligne}});
    }
    return textes;
}

std::vector<Article_legende> articles_legende_meteo(const Document_PV& document, const Noms_rapport& noms,
                                                    const Fichier_meteo& fichier, std::int32_t langue)
{
    const auto t = [langue](const wchar_t* texte) { return traduit(texte, langue); };
    const std::wstring tiret = L" \u2014 ";
    // The first article names the document, or uses the translated untitled label when the
    // document has no name.
    std::vector<Article_legende> articles = {{noms.document.empty() ? t(L"Sans titre") : noms.document, L""}};
    const std::vector<std::wstring> site = articles_site_meteo(fichier.site, langue);
    for (std::size_t i = 0; i < site.size(); ++i)
        articles.push_back({(i == 0 ? t(L"Site du fichier") + L" " : L"") + site[i], i == 0 ? tiret : L", "});
    for (const std::vector<Article_legende>& ligne :
         {articles_panneau(document, noms, langue), articles_periode(document, langue)})
        articles.insert(articles.end(), ligne.begin(), ligne.end());

    std::wstring nom;
    if (document.meteo.fichier)
        nom = depuis_utf8(std::filesystem::u8path(*document.meteo.fichier).filename().u8string());
    articles.push_back({t(L"Fichier météo") + L" " + nom + L" (" + nom_format_meteo(fichier.format) + L")", L""});
    const std::wstring point_virgule = separateur_options(langue);
    for (const std::wstring& option : articles_options_meteo(document, langue))
        articles.push_back({option, articles.back().separateur.empty() ? tiret : point_virgule});

    const std::wstring deux_points = t(L" : ");
    const std::wstring colonnes[] = {L"AC" + deux_points + t(L"puissance AC (W)"),
                                     L"POA" + deux_points + t(L"éclairement du plan (W/m²)"),
                                     L"Tcel" + deux_points + t(L"température des cellules (°C)"),
                                     t(L"heure, jour et mois sur l'horloge du fichier")};
    for (const std::wstring& colonne : colonnes)
        articles.push_back({colonne, colonne == colonnes[0] ? L"" : point_virgule});
    return articles;
}

Rapport_meteo prepare_rapport_meteo(const Document_PV& document, const Noms_rapport& noms, const Modele_meteo& modele,
                                    std::int32_t langue)
{
    // The table and the caption are both computed here, the caption from the model's file, and
    // kept with the language.
    return {calcule_tableau_meteo(document, modele), articles_legende_meteo(document, noms, modele.fichier(), langue),
            langue};
}
