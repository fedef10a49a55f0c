#include "presentation/tables_graphiques.h"

#include "presentation/textes.h"
#include "core/periode.h"
#include "settings/dictionnaire.h"

#include <algorithm>

namespace {

std::wstring debut_de(const std::wstring& texte, std::size_t n) { return texte.substr(0, n); }

std::wstring entete(const wchar_t* colonne_1, const wchar_t* colonne_2)
{
    return debut_de(traduit(colonne_1), 5) + L"\t" + debut_de(traduit(colonne_2), 5) + L"\t" + traduit(L"heure") +
           L"\t" + traduit(L"jour") + L"\t" + traduit(L"mois") + L"\t" + L"\n";
}

} // namespace

Table_production table_production(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                                  const Panneau_PV& panneau)
{
    Table_production t;
    t.texte = L"\n" + entete(L"Puissance", L"Incidence");
    mesure_echantillons(debut, duree, increment, panneau, true, [&](const Date_PV& instant, const Mesure_PV& m) {
        t.cumul.cumule(m);
        const std::wstring ligne = texte_tronque(m.puissance) + L"\t" + texte_tronque(m.incidence);
        t.texte += ligne_date(ligne, instant.vers_heure_legale());
        t.puissances.push_back(static_cast<float>(m.puissance));
    });
    t.texte += ligne_energie(production_periode(debut, duree, panneau));
    return t;
}

void echelonne_axes(const Table_production& table, Taxe& axe_x, Taxe& axe_y)
{
    axe_y.mini = 0;
    axe_y.maxi = entier_sature(table.cumul.puissance_max);
    axe_y.pas = entier_sature(table.cumul.puissance_max / 10.0);
    const std::int32_t n = sature_32(std::int64_t(table.puissances.size()));
    axe_x.mini = 0;
    axe_x.maxi = n;
    axe_x.pas = n / 10;
}

std::wstring table_analemme(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                            const Panneau_PV& panneau)
{
    std::wstring texte = L"\n" + traduit(L"Abaque pour analemme") + L"\n" + entete(L"X", L"Y");
    mesure_echantillons(debut, duree, increment, panneau, false, [&](const Date_PV& instant, const Mesure_PV& m) {
        const std::wstring ligne = formate_reel(L"%3.2f", m.incidence) + L"\t" + formate_reel(L"%3.2f", m.puissance);
        texte += ligne_date(ligne, instant.vers_heure_legale());
    });
    return texte;
}

Coupe_affichage coupe_affichage(std::size_t deja, std::size_t lignes, std::size_t entete)
{
    // The omission line takes one of the lines left.
    const std::size_t place = deja + 1 < LIGNES_AFFICHABLES ? LIGNES_AFFICHABLES - deja - 1 : 0;
    const std::size_t gardees = std::min(std::max(place, entete), lignes);
    if (deja + lignes <= LIGNES_AFFICHABLES || lignes - gardees <= 1)
        return {lignes, 0};
    return {gardees, lignes - gardees};
}

std::wstring ligne_omission(std::size_t omises)
{
    // Thousands apart by a space, in both languages, as the SI writes them.
    const std::wstring chiffres = std::to_wstring(omises);
    std::wstring groupes;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (chiffres.size() - i) % 3 == 0)
            groupes += L' ';
        groupes += chiffres[i];
    }
    return L"\u2026 " + groupes + L" " + traduit(L"lignes non affichées") + L"\n";
}

std::wstring texte_affichable(const std::wstring& table, std::size_t deja, std::size_t entete)
{
    const std::size_t lignes = std::size_t(std::count(table.begin(), table.end(), L'\n'));
    const Coupe_affichage coupe = coupe_affichage(deja, lignes, entete);
    if (coupe.omises == 0)
        return table;
    std::size_t fin_gardees = 0;
    for (std::size_t n = 0; n < coupe.gardees; ++n)
        fin_gardees = table.find(L'\n', fin_gardees) + 1;
    return table.substr(0, fin_gardees) + ligne_omission(coupe.omises) + table.substr(table.rfind(L'\n') + 1);
}
