/*
 * Builds the text tables behind the two chart commands from the period and panel settings. Both
 * walk the samples through mesure_echantillons and write one tab-separated line per sample, closed
 * by its legal time through ligne_date. The production table also keeps each power as a float for
 * the curve, accumulates the extremes in cumul, and ends with the period's energy.
 */
#include "charts/tables_graphiques.h"

#include "app/textes.h"
#include "core/periode.h"
#include "settings/dictionnaire.h"

namespace {

// Keeps at most n characters, and a shorter text comes back whole.
std::wstring debut_de(const std::wstring& texte, std::size_t n) { return texte.substr(0, n); }

std::wstring entete(const wchar_t* colonne_1, const wchar_t* colonne_2)
{
    // Only the first two titles are cut to five characters. The tab before the newline leaves an
    // empty last column.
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
    const double energie = production_periode(debut, duree, panneau);
    // The energy is divided by 1000 for kWh, so 12345 prints as "  12.3" (six wide, one decimal).
    // No newline follows it.
    t.texte += traduit(L"Production sur la période") + formate_reel(L" = %6.1f", energie / 1000.0) + L" kWh";
    return t;
}

std::wstring table_analemme(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                            const Panneau_PV& panneau)
{
    std::wstring texte = L"\n" + traduit(L"Abaque pour analemme") + L"\n" + entete(L"X", L"Y");
    mesure_echantillons(debut, duree, increment, panneau, false, [&](const Date_PV& instant, const Mesure_PV& m) {
        // The incidence field fills the X column and the power field fills the Y column.
        const std::wstring ligne = formate_reel(L"%3.2f", m.incidence) + L"\t" + formate_reel(L"%3.2f", m.puissance);
        texte += ligne_date(ligne, instant.vers_heure_legale());
    });
    return texte;
}

