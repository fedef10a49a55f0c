/*
 * Runs the model over the period hour by hour, adding each sample's plane irradiance and DC and AC
 * powers into a period total and, when asked, into one total per legal-clock day or month, then
 * turns each total into a Bilan_meteo.
 */
#include "meteo/bilan_meteo.h"

#include "core/periode.h"
#include "meteo/chaine.h"

namespace {

struct Sommes
{
    double poa_wh_m2 = 0;
    double dc_wh = 0;
    double ac_wh = 0;
};

Bilan_meteo bilan(const Sommes& s, double nominale_w)
{
    Bilan_meteo b;
    b.poa_kwh_m2 = s.poa_wh_m2 / 1000;
    b.dc_kwh = s.dc_wh / 1000;
    b.ac_kwh = s.ac_wh / 1000;
    const double nominale_kw = nominale_w / 1000;
    // Example: 5200 kWh AC from a 4000 W panel gives 1300 kWh/kWc; with 1600 kWh/m² on the plane
    // the ratio is 5200 / (4 × 1600) = 0.8125.
    b.rendement_specifique_kwh_kwc = nominale_kw > 0 ? b.ac_kwh / nominale_kw : 0;
    const double reference = nominale_kw * b.poa_kwh_m2;
    b.ratio_performance = reference > 0 ? b.ac_kwh / reference : 0;
    return b;
}

void ajoute(Sommes& s, const Echantillon& e)
{
    s.poa_wh_m2 += e[Grandeur::eclairement_plan];
    s.dc_wh += e[Grandeur::puissance_dc];
    s.ac_wh += e[Grandeur::puissance_ac];
}

} // namespace

Bilans_meteo bilans_meteo(const Date_PV& debut, const Date_PV& duree, const Modele_production& modele,
                          const Site_PV& site, const Panneau_PV& panneau, Parts_bilan parts)
{
    const std::unique_ptr<Calcul_production> calcul = modele.prepare(site, panneau);
    Sommes periode;
    std::vector<Part_bilan_meteo> dates;
    std::vector<Sommes> sommes;
    echantillons_horaires(debut, duree, *calcul, modele.comptage(), [&](const Date_PV& instant, const Echantillon& e) {
        ajoute(periode, e);
        if (parts == Parts_bilan::aucune)
            return;
        const Date_PV legal = instant.vers_heure_legale(site);
        // In month mode jour is 0, so only a change of year or month opens a part. The date is
        // compared with the last part only: a date seen earlier that comes back opens a new part.
        const std::int32_t jour = parts == Parts_bilan::jours ? legal.jour : 0;
        if (dates.empty() || dates.back().annee != legal.annee || dates.back().mois != legal.mois
            || dates.back().jour != jour) {
            dates.push_back({legal.annee, legal.mois, jour, {}});
            sommes.emplace_back();
        }
        ajoute(sommes.back(), e);
    });
    const double nominale_w = panneau_meteo(panneau).puissance_nominale_w;
    Bilans_meteo b;
    b.periode = bilan(periode, nominale_w);
    for (std::size_t i = 0; i < dates.size(); ++i) {
        dates[i].bilan = bilan(sommes[i], nominale_w);
        b.parts.push_back(dates[i]);
    }
    return b;
}
