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
    const double lignes = h / (c * y + 0.01);
    if (std::isnan(lignes))
        return 1;
    // Clamped first, so that the conversion is always defined.
    return static_cast<std::int32_t>(std::trunc(std::clamp(lignes, -2e9, 2e9))) + 1;
}

std::int32_t lignes_utiles(std::int32_t lignes_page, const Marges_rapport& marges)
{
    return sature_32(std::int64_t(lignes_page) - marges.marge_basse - marges.marge_haute);
}

std::int32_t lignes_disposees(std::int32_t lignes_utiles, const Marges_rapport& marges)
{
    // The least L for which a page holds a sample (2L > lignes_entete) and
    // the group choice has something to divide by.
    const std::int64_t minimum = std::max<std::int64_t>(1, marges.lignes_entete / 2 + 1);
    return sature_32(std::max<std::int64_t>(lignes_utiles, minimum));
}

std::int64_t echantillons_par_page(std::int32_t lignes_utiles, const Marges_rapport& marges)
{
    return 2 * std::int64_t(lignes_disposees(lignes_utiles, marges)) - marges.lignes_entete;
}

std::int32_t compte_pages(std::int64_t n, std::int32_t lignes_utiles, const Marges_rapport& marges)
{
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
    const auto a_droite = [&] { return ((m - marges.marge_haute) / l) % 2 != 0; };
    bool droite = premier > 0 && a_droite();
    const auto cellule = [&](std::int64_t ligne) {
        return Cellule{sature_32(std::int64_t(marges.marge_gauche) + (droite ? ecart_groupes : 0)),
                       sature_32(ligne - (droite ? l : 0))};
    };

    for (std::int64_t i = premier; i < fin; ++i) {
        droite = a_droite();
        ++m;
        disposition.echantillons.push_back({i, cellule(m)});
    }
    if (page == pages) {
        // The row after the page's last sample, in that sample's group.
        disposition.porte_energie = true;
        disposition.energie = cellule(m + 1);
    }
    return disposition;
}

Tableau_rapport calcule_tableau_rapport(const Document_PV& document)
{
    const Site_PV site = document.site();
    const Modele_ciel_clair ciel;
    Tableau_rapport tableau;
    mesure_echantillons(document.debut, document.duree, document.increment, ciel, site, document.panneau,
                        [&](const Date_PV& instant, const Echantillon& e) {
                            const Date_PV legal = instant.vers_heure_legale(site);
                            tableau.echantillons.push_back({e[Grandeur::puissance], e[Grandeur::incidence],
                                                            legal.heure, legal.jour, legal.mois});
                        });
    tableau.energie = production_periode(document.debut, document.duree, ciel, site, document.panneau);
    return tableau;
}

bool operator==(const Texte_place& a, const Texte_place& b) { return a.texte == b.texte && a.cellule == b.cellule; }

namespace {

void ajoute_titres(std::vector<Texte_place>& textes, std::int32_t page, const Marges_rapport& marges,
                   std::int32_t langue)
{
    const std::int32_t gauche = marges.marge_gauche;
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

Cellule cellule_legende(std::int32_t lignes_page, const Marges_rapport& marges)
{
    if (marges.marge_haute < 1) {
        // "PAGE " and up to ten digits, then two blanks.
        return {sature_32(std::int64_t(marges.marge_gauche) + 17), marges.marge_haute};
    }
    const std::int64_t voulue = std::max(0, marges.marge_haute - 2);
    const std::int64_t derniere_entiere = std::int64_t(lignes_page) - 2;
    return {marges.marge_gauche, sature_32(std::max<std::int64_t>(0, std::min(voulue, derniere_entiere)))};
}

double largeur_legende(double largeur_page, double largeur_cellule, Cellule legende, const Marges_rapport& marges)
{
    const double place = largeur_page - (double(legende.colonne) + marges.marge_gauche) * largeur_cellule;
    return place > 0 ? place : 0;
}

namespace {

std::wstring nombre(std::int64_t valeur) { return std::to_wstring(valeur); }

// "h 12 j 21 m 6 a 20", the year only after year 0.
std::wstring date_legende(const Date_PV& date, std::int32_t langue)
{
    std::wstring texte = L"h " + nombre(date.heure) + L" " + traduit(L"j", langue) + L" " + nombre(date.jour) + L" m " +
                         nombre(date.mois);
    if (date.annee > 0)
        texte += L" " + traduit(L"a", langue) + L" " + nombre(date.annee);
    return texte;
}

// The non-zero units of a length, "h 0" when there are none.
std::wstring duree_legende(const Date_PV& duree, std::int32_t langue)
{
    const std::pair<std::wstring, std::int32_t> unites[] = {
        {L"h", duree.heure}, {traduit(L"j", langue), duree.jour}, {L"m", duree.mois}};
    std::wstring texte;
    for (const auto& [unite, valeur] : unites)
        if (valeur != 0)
            texte += (texte.empty() ? L"" : L" ") + unite + L" " + nombre(valeur);
    return texte.empty() ? L"h 0" : texte;
}

} // namespace

std::wstring nom_court(const std::wstring& nom)
{
    constexpr std::size_t longueur = 32;
    if (nom.size() <= longueur)
        return nom;
    const std::size_t debut = (longueur - 1) / 2;
    return nom.substr(0, debut) + L"\u2026" + nom.substr(nom.size() - (longueur - 1 - debut));
}

namespace {

std::wstring abrege(const wchar_t* libelle, std::int32_t langue)
{ return traduit(libelle, langue).substr(0, 3) + L"."; }

} // namespace

std::vector<std::wstring> formes_legende(const Document_PV& document, const Noms_rapport& noms, std::int32_t langue)
{
    const Date_PV debut = document.debut.vers_heure_legale(document.site());
    const Panneau_PV& p = document.panneau;
    const std::wstring nom = noms.document.empty() ? traduit(L"Sans titre", langue) : noms.document;
    const std::wstring nature = noms.nature.empty() ? L"" : L", " + traduit(noms.nature, langue);
    const std::wstring tiret = L" \u2014 ";
    const std::wstring duree = traduit(L"Durée de mesure", langue) + L" " + duree_legende(document.duree, langue);
    const std::wstring increment = traduit(L"Incrément", langue) + L" " + duree_legende(document.increment, langue);

    const std::wstring complete =
        nom + tiret + traduit(L"Latitude", langue) + L" " + nombre(p.latitude) + L"°, " + traduit(L"Longitude", langue) + L" " +
        nombre(document.longitude) + L"°, " + traduit(L"Décalage", langue) + L" " + nombre(document.decalage) + L" h, " +
        traduit(L"Heure d'été", langue) + traduit(document.heure_ete ? L" active" : L" Inactive", langue) + tiret +
        traduit(L"Azimut", langue) + L" " + nombre(p.azimut) + L"°, " + traduit(L"Pendage", langue) + L" " + nombre(p.pendage) +
        L"°, " + traduit(L"Surface", langue) + L" " + nombre(p.surface) + L" m²" + nature + tiret +
        traduit(L"Début de mesure", langue) + L" " + date_legende(debut, langue) + L", " + duree + L", " + increment;

    const std::wstring decalage = (document.decalage < 0 ? L"GMT" : L"GMT+") + nombre(document.decalage);
    const std::wstring compacte =
        nom_court(nom) + tiret + abrege(L"Latitude", langue) + L" " + nombre(p.latitude) + L"°, " + abrege(L"Longitude", langue) +
        L" " + nombre(document.longitude) + L"°, " + decalage +
        (document.heure_ete ? L", " + traduit(L"Heure d'été", langue) : L"") + tiret + traduit(L"Azimut", langue) + L" " +
        nombre(p.azimut) + L"°, " + traduit(L"Pendage", langue) + L" " + nombre(p.pendage) + L"°, " + nombre(p.surface) +
        L" m²" + nature + tiret + date_legende(debut, langue) + L", " + duree + L", " + increment;
    return {complete, compacte};
}

std::wstring texte_legende(const Document_PV& document, const Noms_rapport& noms, std::int32_t langue, double largeur,
                           const std::function<double(const std::wstring&)>& mesure)
{
    return ajuste_legende(formes_legende(document, noms, langue), largeur, mesure);
}

std::wstring ajuste_legende(const std::vector<std::wstring>& formes, double largeur,
                            const std::function<double(const std::wstring&)>& mesure)
{
    for (const std::wstring& forme : formes)
        if (mesure(forme) <= largeur)
            return forme;
    // The longest start of the compact form that fits with its ellipsis:
    // widths grow with the length, so a halving search finds it.
    const std::wstring& compacte = formes.back();
    std::size_t bas = 0, haut = compacte.size();
    while (bas < haut) {
        const std::size_t milieu = (bas + haut + 1) / 2;
        if (mesure(compacte.substr(0, milieu) + L"\u2026") <= largeur)
            bas = milieu;
        else
            haut = milieu - 1;
    }
    // Whole items when one at least fits: up to the last separator that
    // starts within the room, or the name cut when none does.
    std::size_t coupe = std::wstring::npos;
    for (const wchar_t* separateur : {L", ", L" \u2014 "}) {
        const std::size_t n = compacte.rfind(separateur, bas);
        if (n != std::wstring::npos && (coupe == std::wstring::npos || n > coupe))
            coupe = n;
    }
    std::wstring debut = compacte.substr(0, coupe == std::wstring::npos ? bas : coupe);
    while (!debut.empty() && debut.back() == L' ')
        debut.pop_back();
    return debut + L"\u2026";
}
