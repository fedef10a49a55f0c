/*
 * Splits a period's energy by legal day or month. decoupage_periode picks the split from the
 * period's length, clipped where the calendar ends. bilan_energie walks the hourly samples once,
 * adding each one's power to the total and, unless the split is aucun, to the last entry of both
 * parts and jours. lignes_energies turns parts into text lines. Samples must come in time order,
 * because ajoute_a_sa_part only ever merges into the last entry.
 */
#include "presentation/energies.h"

#include "core/periode.h"
#include "presentation/textes.h"
#include "settings/dictionnaire.h"

namespace {

// Legal time never goes back to an earlier day (the autumn hour repeats the
// same instant): a sample only ever adds to the last entry. jour: 0 for a month.
void ajoute_a_sa_part(std::vector<Energie_datee>& parts, const Date_PV& legal, std::int32_t jour, double puissance)
{
    // A new entry opens when the day, month or year differs from the last entry's; with jour 0
    // only month and year can differ. For a month split, a sample at 23 h on 30 June then one at 0
    // h on 1 July (legal) opens a second entry for month 7.
    if (parts.empty() || parts.back().jour != jour || parts.back().mois != legal.mois || parts.back().annee != legal.annee)
        parts.push_back({legal.annee, legal.mois, jour, 0.0});
    // Each sample counts for one hour, so adding its power in W adds its energy in Wh.
    parts.back().energie += puissance;
}

} // namespace

Decoupage decoupage_periode(const Date_PV& debut, const Date_PV& duree)
{
    // A plain instant, whatever debut is: nb_heures counts from year 0.
    const Date_PV depart = debut;
    Date_PV fin = depart + duree;
    // Clipping makes the measured length that of the walk, which stops at the same point.
    if (fin > fin_du_calendrier())
        fin = fin_du_calendrier();
    const double heures = fin.nb_heures() - depart.nb_heures();
    // 24 h exactly gives aucun, 25 h gives jours; 744 h (31 × 24) still gives jours, 745 h gives
    // mois.
    if (heures <= 24)
        return Decoupage::aucun;
    return heures <= 31 * 24 ? Decoupage::jours : Decoupage::mois;
}

Bilan_energie bilan_energie(const Date_PV& debut, const Date_PV& duree, const Modele_production& modele,
                            const Site_PV& site, const Panneau_PV& panneau)
{
    return bilan_energie(debut, duree, modele, site, panneau, decoupage_periode(debut, duree));
}

Bilan_energie bilan_energie(const Date_PV& debut, const Date_PV& duree, const Modele_production& modele,
                            const Site_PV& site, const Panneau_PV& panneau, Decoupage decoupage)
{
    Bilan_energie bilan;
    bilan.decoupage = decoupage;
    const Grandeur grandeur = modele.grandeur_energie();
    // The model is prepared once for this site and panel, and every sample of the walk uses it.
    const std::unique_ptr<Calcul_production> calcul = modele.prepare(site, panneau);
    echantillons_horaires(debut, duree, *calcul, modele.comptage(), [&](const Date_PV& instant, const Echantillon& e) {
        const double puissance = e[grandeur];
        // Summed in the walk's order, as production_periode sums.
        bilan.total += puissance;
        if (decoupage == Decoupage::aucun)
            return;
        // Legal time is needed only to place the sample, so it is skipped for aucun.
        const Date_PV legal = instant.vers_heure_legale(site);
        // For a month split jour is 0, so all days of a month merge into one entry.
        ajoute_a_sa_part(bilan.parts, legal, decoupage == Decoupage::jours ? legal.jour : 0, puissance);
        // jours always gets per-day entries, even when parts holds months.
        ajoute_a_sa_part(bilan.jours, legal, legal.jour, puissance);
    });
    return bilan;
}

std::wstring lignes_energies(const Bilan_energie& bilan, std::int32_t langue)
{
    if (bilan.decoupage == Decoupage::aucun)
        return std::wstring();
    std::wstring texte =
        L"\n" + traduit(bilan.decoupage == Decoupage::jours ? L"Production par jour" : L"Production par mois", langue);
    for (const Energie_datee& e : bilan.parts) {
        texte += L"\n";
        // Only day-split entries have jour > 0, so month lines have no day field.
        if (e.jour > 0)
            texte += traduit(L"j", langue) + texte_champ(e.jour) + L"\t";
        texte += L"m" + texte_champ(e.mois);
        if (e.annee > 0)
            texte += L"\t" + traduit(L"a", langue) + texte_champ(e.annee);
        // Wh to kWh: 12345 Wh prints as "  12.3 kWh".
        texte += formate_reel(L"\t%6.1f", e.energie / 1000.0) + L" kWh";
    }
    return texte;
}
