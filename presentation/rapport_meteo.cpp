#include "presentation/rapport_meteo.h"

#include "core/entiers.h"
#include "core/periode.h"
#include "meteo/chaine.h"
#include "presentation/energies.h"
#include "presentation/table_meteo.h"
#include "presentation/textes.h"
#include "presentation/utf8.h"
#include "settings/declarations_meteo.h"
#include "settings/dictionnaire.h"
#include "settings/meteo_document.h"

#include <algorithm>
#include <filesystem>

namespace {

Parts_bilan parts_de(Decoupage decoupage)
{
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
    const Date_PV debut = debut_sur_horloge_du_fichier(document, modele);
    Tableau_rapport_meteo tableau;
    mesure_echantillons(debut, document.duree, document.increment, modele, site, document.panneau,
                        [&](const Date_PV& instant, const Echantillon& e) {
                            const Date_PV l = instant.vers_heure_legale(site);
                            tableau.echantillons.push_back({e[Grandeur::puissance_ac], e[Grandeur::eclairement_plan],
                                                            e[Grandeur::temperature_cellule], l.heure, l.jour,
                                                            l.mois});
                        });
    tableau.parts = parts_de(decoupage_periode(debut, document.duree));
    tableau.bilans = bilans_meteo(debut, document.duree, modele, site, document.panneau, tableau.parts);
    return tableau;
}

std::vector<Ligne_rapport> lignes_fin_meteo(const Tableau_rapport_meteo& tableau, std::int32_t langue)
{
    std::vector<Ligne_rapport> lignes{{{0, ligne_energie_meteo(tableau.bilans.periode, langue)}}};
    if (tableau.parts == Parts_bilan::aucune)
        return lignes;
    lignes.push_back({{0, traduit(tableau.parts == Parts_bilan::jours ? L"Production par jour"
                                                                        : L"Production par mois",
                                  langue)}});
    for (const Part_bilan_meteo& part : tableau.bilans.parts) {
        // Day, month, year and energy each in a column of its own, so that
        // a proportional font keeps the lines aligned.
        Ligne_rapport ligne;
        if (part.jour > 0)
            ligne.push_back({0, traduit(L"j", langue) + texte_champ(part.jour)});
        ligne.push_back({5, L"m" + texte_champ(part.mois)});
        if (part.annee > 0)
            ligne.push_back({10, traduit(L"a", langue) + texte_champ(part.annee)});
        ligne.push_back({16, formate_reel(L"%6.1f", part.bilan.ac_kwh) + L" kWh"});
        lignes.push_back(ligne);
    }
    return lignes;
}

namespace {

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
    return {haut + 1, haut + lignes_disposees(lignes_utiles, marges)};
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
    if (n <= 0)
        return {1, rangs.premiere};
    const std::int64_t par_page = echantillons_par_page(lignes_utiles, marges);
    const std::int64_t pages = (n + par_page - 1) / par_page;
    const Cellule derniere = dispose_page(sature_32(pages), n, lignes_utiles, marges).echantillons.back().cellule;
    if (derniere.colonne == marges.marge_gauche && derniere.ligne < rangs.derniere)
        return {pages, std::int64_t(derniere.ligne) + 1};
    return {pages + 1, rangs.premiere};
}

} // namespace

Place_ligne place_ligne_fin(std::int64_t k, std::int64_t n, std::int32_t lignes_utiles,
                            const Marges_rapport& marges)
{
    const Rangs_fin rangs = rangs_fin(lignes_utiles, marges);
    const Depart_fin depart = depart_fin(n, lignes_utiles, marges);
    const std::int64_t sur_la_premiere = rangs.derniere - depart.ligne + 1;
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
    const std::int64_t par_page = echantillons_par_page(lignes_utiles, marges);
    const std::int64_t pages_echantillons = (n + par_page - 1) / par_page;
    if (lignes <= 0)
        return sature_32(std::max<std::int64_t>(1, pages_echantillons));
    return place_ligne_fin(lignes - 1, n, lignes_utiles, marges).page;
}

namespace {

void ajoute_titres_meteo(std::vector<Texte_place>& textes, std::int32_t langue, const Marges_rapport& marges)
{
    // Units for the measured values, which no word of four letters names in
    // both languages; the clock's names cut as the clear-sky report cuts them.
    const std::wstring titres[6] = {L"AC (W)",
                                    L"W/m²",
                                    L"°C",
                                    traduit(L"heure", langue).substr(0, 4),
                                    traduit(L"jour", langue).substr(0, 4),
                                    traduit(L"mois", langue).substr(0, 4)};
    for (int k = 0; k < 6; ++k)
        textes.push_back({titres[k], {marges.marge_gauche + colonnes_meteo[k], marges.marge_haute + 1}});
}

void ajoute_echantillon_meteo(std::vector<Texte_place>& textes, const Echantillon_rapport_meteo& e, Cellule groupe)
{
    const std::wstring valeurs[6] = {formate_reel(L"%7.1f", e.puissance_ac),
                                     formate_reel(L"%4.0f", e.eclairement_plan),
                                     formate_reel(L"%5.1f", e.temperature_cellule),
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
    const std::vector<Ligne_rapport> lignes = lignes_fin_meteo(tableau, langue);
    const std::int64_t n = std::int64_t(tableau.echantillons.size());
    if (page < 1 || page > compte_pages_meteo(n, std::int64_t(lignes.size()), lignes_utiles, marges))
        return textes;
    textes.push_back({formate(L"PAGE %2lld", page), {marges.marge_gauche, marges.marge_haute}});

    const Disposition_page disposition = dispose_page(page, n, lignes_utiles, marges);
    if (!disposition.echantillons.empty())
        ajoute_titres_meteo(textes, langue, marges);
    for (const Place_echantillon& place : disposition.echantillons)
        ajoute_echantillon_meteo(textes, tableau.echantillons[std::size_t(place.indice)], place.cellule);

    for (std::size_t k = 0; k < lignes.size(); ++k) {
        const Place_ligne place = place_ligne_fin(std::int64_t(k), n, lignes_utiles, marges);
        if (place.page != page)
            continue;
        for (const Morceau_ligne& morceau : lignes[k])
            textes.push_back(
                {morceau.texte, {sature_32(std::int64_t(place.cellule.colonne) + morceau.colonne), place.cellule.ligne}});
    }
    return textes;
}

namespace {

// Six digits, as the command line's help writes the defaults, and never an
// exponent: a limit of a few megawatts reads "2500000".
std::wstring reel(double valeur) { return formate_reel(valeur < 1e6 ? L"%.6g" : L"%.0f", valeur); }
std::wstring reel_court(double valeur) { return formate_reel(valeur < 1000 ? L"%.3g" : L"%.0f", valeur); }

std::wstring nom_choix(const Declaration_choix_meteo& declaration, std::size_t indice)
{
    return depuis_utf8(declaration.noms[indice]);
}

// The chain's options as the weather file's results are computed with them.
struct Options_legende
{
    std::wstring fichier; // its name alone
    std::wstring transposition, montage, iam;
    double albedo, pertes, rendement, limite_dc;
};

Options_legende options_legende(const Document_PV& document)
{
    const Reglages_meteo& r = document.meteo;
    const Options_meteo chaine = options_meteo(r);
    Options_legende o;
    if (r.fichier)
        o.fichier = depuis_utf8(std::filesystem::path(*r.fichier).filename().string());
    o.transposition =
        nom_choix(DECLARATION_TRANSPOSITION, std::size_t(r.transposition.value_or(Transposition_meteo::perez)));
    o.montage = nom_choix(DECLARATION_MONTAGE, std::size_t(r.montage.value_or(Montage_meteo::open_rack)));
    o.iam = nom_choix(DECLARATION_IAM, chaine.iam ? 0 : 1);
    o.albedo = chaine.albedo;
    o.pertes = chaine.pertes_pct;
    o.rendement = chaine.rendement_onduleur_pct;
    o.limite_dc = chaine.limite_dc_onduleur_w.value_or(panneau_meteo(document.panneau).puissance_nominale_w);
    return o;
}

} // namespace

std::vector<std::wstring> formes_legende_meteo(const Document_PV& document, const Noms_rapport& noms,
                                               std::int32_t langue)
{
    const Options_legende o = options_legende(document);
    const auto t = [langue](const wchar_t* texte) { return traduit(texte, langue); };
    const std::wstring tiret = L" \u2014 ";

    const std::wstring longue = t(L"fichier météo") + L" " + o.fichier + L", transposition " + o.transposition +
                                L", " + t(L"albédo") + L" " + reel(o.albedo) + L", " + t(L"montage") + L" " +
                                o.montage + L", IAM " + o.iam + L", " + t(L"pertes") + L" " + reel(o.pertes) +
                                L" %, " + t(L"rendement de l'onduleur") + L" " + reel(o.rendement) + L" %, " +
                                t(L"limite DC de l'onduleur") + L" " + reel(o.limite_dc) + L" W";
    const std::wstring courte = nom_court(o.fichier) + L", " + o.transposition + L", alb. " + reel_court(o.albedo) +
                                L", " + o.montage + L", IAM " + o.iam + L", " + t(L"pertes") + L" " +
                                reel_court(o.pertes) + L" %, " + t(L"ond.") + L" " + reel_court(o.rendement) +
                                L" %, DC " + reel_court(o.limite_dc) + L" W";

    // The document's own caption, in the same language.
    const std::vector<std::wstring> document_seul = formes_legende(document, noms, langue);
    const std::wstring& compacte = document_seul.back();
    const std::size_t apres_le_nom = std::min(compacte.find(tiret), compacte.size());
    return {document_seul.front() + tiret + longue, compacte + tiret + longue,
            compacte.substr(0, apres_le_nom) + tiret + courte + compacte.substr(apres_le_nom)};
}

std::wstring texte_legende_meteo(const Document_PV& document, const Noms_rapport& noms, std::int32_t langue,
                                 double largeur, const std::function<double(const std::wstring&)>& mesure)
{
    return ajuste_legende(formes_legende_meteo(document, noms, langue), largeur, mesure);
}

Rapport_meteo prepare_rapport_meteo(const Document_PV& document, const Noms_rapport& noms, const Modele_meteo& modele,
                                    std::int32_t langue)
{
    return {calcule_tableau_meteo(document, modele), formes_legende_meteo(document, noms, langue), langue};
}
