#include "presentation/table_meteo.h"

#include "core/periode.h"
#include "presentation/energies.h"
#include "presentation/resume_meteo.h"
#include "presentation/textes.h"
#include "settings/dictionnaire.h"

#include <cstdlib>

namespace {

// The columns the window shows, after the date and hour; the releve keeps them all.
const Grandeur COLONNES[] = {Grandeur::ghi, Grandeur::eclairement_plan, Grandeur::temperature_cellule,
                             Grandeur::puissance_ac};

std::wstring entete(const Site_PV& site, std::int32_t langue)
{
    std::wstring texte = traduit(L"heure", langue) + L" (" + texte_horloge(site) + L")";
    // Titles of four letters at most: a fifth would widen the results
    // area's fourth column past what the window's first size holds.
    for (const Grandeur g : COLONNES)
        texte += L"\t" + traduit(titre_colonne(g), langue).substr(0, 4);
    return texte + L"\n\tW/m²\tW/m²\t°C\tW\n";
}

// n digits of a value from 0 up, the first ones 0. Written by hand: a
// year's table has 8760 dates, and printf would take most of its time.
void ajoute_chiffres(std::wstring& texte, std::int32_t valeur, std::size_t n)
{
    texte.append(n, L'0');
    for (std::size_t i = texte.size(); valeur > 0 && i-- > texte.size() - n; valeur /= 10)
        texte[i] = wchar_t(L'0' + valeur % 10);
}

// "2023-06-21 13:00": the same in both languages, the laid year in full.
void ajoute_date_heure(std::wstring& texte, std::int32_t annee, const Date_releve& d)
{
    ajoute_chiffres(texte, annee, 4);
    for (const auto& [separateur, valeur] :
         {std::pair{L'-', d.mois}, std::pair{L'-', d.jour}, std::pair{L' ', d.heure}, std::pair{L':', d.minute}}) {
        texte += separateur;
        ajoute_chiffres(texte, valeur, 2);
    }
}


Parts_bilan parts_du_bilan(Decoupage decoupage)
{
    return decoupage == Decoupage::jours ? Parts_bilan::jours
           : decoupage == Decoupage::mois ? Parts_bilan::mois
                                          : Parts_bilan::aucune;
}

bool meme_heure(const Date_releve& a, const Date_releve& b)
{
    return a.annee == b.annee && a.mois == b.mois && a.jour == b.jour && a.heure == b.heure;
}

} // namespace

std::wstring texte_horloge(const Site_PV& site)
{
    return texte_horloge(site.decalage + site.decalage_minutes / 60.0);
}

std::wstring ligne_energie_meteo(const Bilan_meteo& b, std::int32_t langue)
{
    return traduit(L"Production AC sur la période", langue) + formate_reel(L" = %6.1f kWh", b.ac_kwh) +
           formate_reel(L" (DC %.1f kWh", b.dc_kwh) + formate_reel(L", %.1f ", b.rendement_specifique_kwh_kwc) +
           traduit(L"kWh/kWc", langue) + formate_reel(L", PR %.1f %%)", 100 * b.ratio_performance);
}

Table_production table_meteo(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                             const Modele_meteo& modele, const Panneau_PV& panneau, std::int32_t langue)
{
    const Site_PV site = modele.site();
    Table_production t;
    Releve& releve = t.releve;
    releve.nature = Nature_releve::production;
    releve.grandeurs = modele.grandeurs();
    t.texte = L"\n" + entete(site, langue);
    std::vector<double> valeurs(releve.largeur());
    mesure_echantillons(debut, duree, increment, modele, site, panneau, [&](const Date_PV& instant, const Echantillon& e) {
        const Date_PV l = instant.vers_heure_legale(site);
        const Date_releve date{l.annee, l.mois, l.jour, l.heure, l.minute};
        if (!releve.dates.empty() && meme_heure(releve.dates.back(), date))
            return;
        for (std::size_t i = 0; i < valeurs.size(); ++i)
            valeurs[i] = e[releve.grandeurs[i]];
        releve.ajoute(date, valeurs.data());
        ajoute_date_heure(t.texte, modele.heure(instant).annee->annee, date);
        for (const Grandeur g : COLONNES)
            t.texte += L"\t" + texte_tronque(e[g]);
        t.texte += L"\n";
        const double ac = e[Grandeur::puissance_ac];
        if (t.puissances.empty() || ac > t.puissance_max)
            t.puissance_max = ac;
        t.puissances.push_back(static_cast<float>(ac));
    });
    // The AC energies by day or month in Wh, summed as the period's bilan
    // sums them, so that the export's kWh are those of the bilan.
    Bilan_energie parts = bilan_energie(debut, duree, modele, site, panneau);
    Bilans_meteo bilans = bilans_meteo(debut, duree, modele, site, panneau, parts_du_bilan(parts.decoupage));
    t.texte += ligne_energie_meteo(bilans.periode, langue) + lignes_energies(parts, langue);
    garde_energies(std::move(parts), t);
    releve.horloge = horloge_legale(site);
    releve.bilans = std::move(bilans);
    return t;
}
