#include "presentation/tables_graphiques.h"

#include "presentation/energies.h"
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

// A sample in legal time with its two values in the table's order.
Mesure_datee mesure_datee(const Date_PV& instant, double premiere, double seconde)
{
    const Date_PV legal = instant.vers_heure_legale();
    return {legal.annee, legal.mois, legal.jour, legal.heure, legal.minute, premiere, seconde};
}

// Its line of the table, written from the sample alone.
std::wstring ligne_mesure(const std::wstring& valeurs, const Mesure_datee& m)
{
    return ligne_date(valeurs, Date_PV(m.minute, m.heure, m.jour, m.mois, m.annee));
}

// The energy line starts the end of a production table (texte_affichable).
std::size_t debut_de_la_fin(const std::wstring& table)
{
    const std::size_t energie = table.rfind(L"\n" + traduit(L"Production sur la période") + L" = ");
    return (energie == std::wstring::npos ? table.rfind(L'\n') : energie) + 1;
}

} // namespace

Table_production table_production(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                                  const Panneau_PV& panneau)
{
    Table_production t;
    t.releve.nature = Nature_releve::production;
    t.texte = L"\n" + entete(L"Puissance", L"Incidence");
    mesure_echantillons(debut, duree, increment, panneau, true, [&](const Date_PV& instant, const Mesure_PV& m) {
        t.cumul.cumule(m);
        const Mesure_datee& mesure = t.releve.mesures.emplace_back(mesure_datee(instant, m.puissance, m.incidence));
        t.texte += ligne_mesure(texte_tronque(mesure.premiere) + L"\t" + texte_tronque(mesure.seconde), mesure);
        t.puissances.push_back(static_cast<float>(m.puissance));
    });
    Bilan_energie bilan = bilan_energie(debut, duree, panneau);
    t.texte += ligne_energie(bilan.total) + lignes_energies(bilan);
    t.releve.energies = std::move(bilan.parts);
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

Table_analemme table_analemme(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                              const Panneau_PV& panneau)
{
    Table_analemme t;
    t.releve.nature = Nature_releve::analemme;
    t.texte = L"\n" + traduit(L"Abaque pour analemme") + L"\n" + entete(L"X", L"Y");
    mesure_echantillons(debut, duree, increment, panneau, false, [&](const Date_PV& instant, const Mesure_PV& m) {
        // In analemma mode incidence holds X and puissance Y.
        const Mesure_datee& mesure = t.releve.mesures.emplace_back(mesure_datee(instant, m.incidence, m.puissance));
        t.texte += ligne_mesure(formate_reel(L"%3.2f", mesure.premiere) + L"\t" + formate_reel(L"%3.2f", mesure.seconde),
                                mesure);
    });
    return t;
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
    const std::size_t fin = debut_de_la_fin(table);
    const std::size_t lignes = std::size_t(std::count(table.begin(), table.begin() + std::ptrdiff_t(fin), L'\n'));
    const std::size_t lignes_fin = std::size_t(std::count(table.begin() + std::ptrdiff_t(fin), table.end(), L'\n'));
    const Coupe_affichage coupe = coupe_affichage(deja + lignes_fin, lignes, entete);
    if (coupe.omises == 0)
        return table;
    std::size_t fin_gardees = 0;
    for (std::size_t n = 0; n < coupe.gardees; ++n)
        fin_gardees = table.find(L'\n', fin_gardees) + 1;
    return table.substr(0, fin_gardees) + ligne_omission(coupe.omises) + table.substr(fin);
}
