#include "presentation/taquets.h"

#include "presentation/table_meteo.h"
#include "presentation/textes.h"
#include "core/entiers.h"
#include "settings/dictionnaire.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Ligne = std::vector<std::wstring>;

// The widest line of each kind the area shows, in one language.
std::vector<Ligne> lignes_les_plus_larges(std::int32_t langue)
{
    const auto traduit = [langue](const wchar_t* texte) { return ::traduit(texte, langue); };
    // Date fields as ligne_date writes them, at their widest: two digits.
    const std::wstring h = L"h" + texte_champ(24), j = traduit(L"j") + texte_champ(31), m = L"m" + texte_champ(12),
                       a = traduit(L"a") + texte_champ(99);
    // The table headers keep the first five letters of a title.
    const auto titre = [&traduit](const wchar_t* t) { return traduit(t).substr(0, 5); };
    // The largest panel the fields allow (10000 m2 at 20 %) gives less than
    // 2.4 MW: seven digits. The analemma's X and Y stay within 100 / cos 1
    // rad, under 186.
    const std::wstring puissance = texte_tronque(9999999.0), incidence = texte_tronque(90.0);
    const std::wstring coordonnee = formate_reel(L"%3.2f", -185.99);
    const std::wstring energie = formate_reel(L"%6.1f", 99999.9) + L" kWh";

    std::vector<Ligne> lignes;
    // The summary's start, length and increment.
    for (const wchar_t* libelle : {L"Début de mesure", L"Durée de mesure", L"Incrément"})
        lignes.push_back({traduit(libelle), h, j, m, a});
    // The production and analemma tables; their headers end with a tab.
    lignes.push_back({titre(L"Puissance"), titre(L"Incidence"), traduit(L"heure"), traduit(L"jour"),
                      traduit(L"mois"), L""});
    lignes.push_back({puissance, incidence, h, j, m, a});
    lignes.push_back({L"X", L"Y", traduit(L"heure"), traduit(L"jour"), traduit(L"mois"), L""});
    lignes.push_back({coordonnee, coordonnee, h, j, m, a});
    // The table under a weather file: its header at the widest clock the
    // files allow (offsets up to 14 h, quarter hours), its units, a sample.
    Site_PV horloge;
    horloge.decalage = 13;
    horloge.decalage_minutes = 45;
    lignes.push_back({traduit(L"heure") + L" (" + texte_horloge(horloge) + L")", titre(L"GHI"), titre(L"POA"),
                      traduit(L"Tcell").substr(0, 4), titre(L"AC")});
    lignes.push_back({L"", L"W/m²", L"W/m²", L"°C", L"W"});
    lignes.push_back({L"2023-12-31 23:00", texte_tronque(9999.0), texte_tronque(9999.0), texte_tronque(-99.9),
                      puissance});
    // The energies by day and by month after the production table.
    lignes.push_back({j, m, a, energie});
    lignes.push_back({m, a, energie});
    return lignes;
}

} // namespace

std::vector<std::int32_t> largeurs_colonnes_resultats()
{
    std::vector<std::int32_t> largeurs;
    for (std::int32_t langue : {0, 1}) {
        for (const Ligne& ligne : lignes_les_plus_larges(langue))
            for (std::size_t k = 0; k + 1 < ligne.size(); ++k) {
                if (ligne[k + 1].empty())
                    continue;
                if (largeurs.size() <= k)
                    largeurs.resize(k + 1, 0);
                largeurs[k] = std::max(largeurs[k], sature_32(std::int64_t(ligne[k].size())));
            }
    }
    return largeurs;
}

std::vector<std::int32_t> positions_taquets(const std::vector<std::int32_t>& largeurs, double largeur_caractere,
                                            double pixels_par_mm)
{
    std::vector<std::int32_t> positions;
    // Written so that a NaN fails too.
    if (!(largeur_caractere > 0) || !(pixels_par_mm > 0))
        return positions;
    std::int64_t caracteres = 0;
    for (std::int32_t largeur : largeurs) {
        caracteres += std::int64_t(std::max(largeur, 0)) + 1;
        const double dixiemes = std::ceil(double(caracteres) * largeur_caractere / pixels_par_mm * 10.0);
        positions.push_back(entier_sature(dixiemes));
    }
    return positions;
}
