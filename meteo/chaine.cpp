/*
 * The hourly chain for a weather file: prepare_heure turns a row into the Sun's direction, the
 * diffuse sky's parts and the cells' heating; oriente_plan and installe fix a plane, its panel and
 * its losses; puissances_heure then gives an hour's light and powers, which somme_heures,
 * energie_ac_wh and sommes_mensuelles add up. heures_eclairees copies the hours that carry light
 * into one array per quantity, which the block form of energie_ac_wh reads.
 */
#include "meteo/chaine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double DEGRE = 3.141592653589793 / 180;

void ajoute(Energies_meteo& e, const Sortie_heure& s)
{
    e.poa_wh_m2 += s.poa;
    e.dc_wh += s.dc;
    e.ac_wh += s.ac;
}

} // namespace

Heure_preparee prepare_heure(const Heure_entree& heure, const Options_meteo& options)
{
    Heure_preparee h;
    const double z = heure.zenith * DEGRE;
    const double a = heure.azimut_soleil * DEGRE;
    // Unit vector from zenith z and azimuth a, the azimuth turning from x toward y: a zenith of 0
    // gives {0, 0, 1}.
    h.soleil = {std::sin(z) * std::cos(a), std::sin(z) * std::sin(a), std::cos(z)};
    h.ghi = heure.ghi;
    h.dni = heure.dni;
    h.ciel = ciel_diffus(options.transposition, heure.dni, heure.dhi, heure.zenith,
                         irradiance_extraterrestre(heure.jour_annee));
    h.temperature_air = heure.temperature_air;
    h.echauffement = echauffement_sapm(options.montage, heure.vent);
    return h;
}

bool heure_sombre(const Heure_preparee& h)
{
    const Ciel_diffus& c = h.ciel;
    // Dark: the sky model has no value, or no light of any kind reaches the ground;
    // heures_eclairees leaves these hours out.
    return c.indefini || (h.ghi == 0 && h.dni <= 0 && c.isotrope == 0 && c.circumsolaire == 0 && c.horizon == 0);
}

Orientation_plan oriente_plan(double azimut, double pendage)
{
    const double a = azimut * DEGRE;
    const double t = pendage * DEGRE;
    Orientation_plan p;
    // Same convention as the Sun's vector in prepare_heure. A flat plane (0°) sees all sky and no
    // ground; a vertical one (90°) sees half of each.
    p.normale = {std::sin(t) * std::cos(a), std::sin(t) * std::sin(a), std::cos(t)};
    p.vue_ciel = (1 + std::cos(t)) / 2;
    p.vue_sol = (1 - std::cos(t)) / 2;
    p.sin_pendage = std::sin(t);
    return p;
}

double coefficient_temperature(int nature)
{
    switch (nature) {
    case 0:
        return -0.0040;
    case 1:
        return -0.0035;
    default:
        // Natures 0 and 1 have their own coefficients; any other value takes −0.0025.
        return -0.0025;
    }
}

Panneau_meteo panneau_meteo(const Panneau_PV& panneau)
{
    // Rated power at 1000 W/m²: 10 m² at a rendement of 0.2 gives 2000 W.
    return {panneau.donne_surface() * panneau.rendement() * 1000, coefficient_temperature(panneau.donne_nature())};
}

Installation_meteo installe(const Orientation_plan& plan, const Panneau_meteo& panneau, const Options_meteo& options)
{
    Installation_meteo m;
    m.plan = plan;
    m.part_sol = options.albedo * plan.vue_sol;
    m.puissance_nominale_w = panneau.puissance_nominale_w;
    m.coefficient_temperature = panneau.coefficient_temperature;
    m.iam = options.iam;
    // Losses in percent: 14 gives 0.86.
    m.reste_apres_pertes = 1 - options.pertes_pct / 100;
    // With no inverter DC limit given, the panel's rated power is the limit.
    m.onduleur.limite_dc_w = options.limite_dc_onduleur_w.value_or(panneau.puissance_nominale_w);
    m.onduleur.rendement_nominal = options.rendement_onduleur_pct / 100;
    return m;
}

Sortie_heure calcule_heure(const Heure_preparee& heure, const Installation_meteo& installation)
{
    Sortie_heure s = puissances_heure(heure, installation);
    s.incidence = std::acos(s.cos_incidence) / DEGRE;
    return s;
}

Sortie_heure calcule_heure(const Heure_preparee& heure, const Orientation_plan& plan, const Panneau_meteo& panneau,
                           const Options_meteo& options)
{
    // Builds the installation again on each call; for many hours of one plane, call installe once
    // and use the first form.
    return calcule_heure(heure, installe(plan, panneau, options));
}

Energies_meteo somme_heures(const Heure_preparee* debut, const Heure_preparee* fin, const Installation_meteo& m)
{
    Energies_meteo e;
    for (const Heure_preparee* h = debut; h != fin; ++h)
        ajoute(e, puissances_heure(*h, m));
    return e;
}

double energie_ac_wh(const Heure_preparee* debut, const Heure_preparee* fin, const Installation_meteo& m)
{
    double e = 0;
    // Only the AC of each hour, added in hour order.
    for (const Heure_preparee* h = debut; h != fin; ++h)
        e += puissances_heure(*h, m).ac;
    return e;
}

Heures_eclairees heures_eclairees(const std::vector<Heure_preparee>& heures)
{
    Heures_eclairees e;
    for (const Heure_preparee& h : heures) {
        if (heure_sombre(h))
            continue;
        e.soleil_x.push_back(h.soleil[0]);
        e.soleil_y.push_back(h.soleil[1]);
        e.soleil_z.push_back(h.soleil[2]);
        e.ghi.push_back(h.ghi);
        e.dni.push_back(h.dni);
        e.ciel_isotrope.push_back(h.ciel.isotrope);
        e.ciel_circumsolaire.push_back(h.ciel.circumsolaire);
        e.ciel_horizon.push_back(h.ciel.horizon);
        e.temperature_air.push_back(h.temperature_air);
        e.echauffement.push_back(h.echauffement);
    }
    return e;
}

// A block of hours step by step, each step over the whole block (the
// hours of a step are independent: the processor, and the compiler, run
// several at once), then added in their order.
// Built twice, for processors with 256-bit vectors and for the others; no
// fused multiply-add in either: the same bits everywhere. Clang before 15
// names the chooser apart from the function, which other files then cannot
// link to: its builds (the fuzzers) take the one for every processor.
#if defined(__clang__) && __clang_major__ < 15
#define VERSIONS_PROCESSEUR
#else
#define VERSIONS_PROCESSEUR __attribute__((target_clones("avx2", "default")))
#endif
VERSIONS_PROCESSEUR double energie_ac_wh(const Heures_eclairees& e, const Installation_meteo& m)
{
    constexpr std::size_t bloc = 256;
    double c[bloc], iam[bloc], ac[bloc];
    double total = 0;
    for (std::size_t debut = 0; debut < e.size(); debut += bloc) {
        // Blocks of 256 on the stack; the last is shorter: 600 hours give 256, 256 and 88.
        const std::size_t taille = std::min(bloc, e.size() - debut);
        for (std::size_t j = 0, i = debut; j < taille; ++j, ++i)
            c[j] = cos_incidence(m.plan, e.soleil_x[i], e.soleil_y[i], e.soleil_z[i]);
        // Without iam each hour keeps a modifier of 1.
        if (m.iam)
            for (std::size_t j = 0; j < taille; ++j)
                iam[j] = modificateur_incidence(c[j]);
        else
            std::fill(iam, iam + taille, 1.0);
        for (std::size_t j = 0, i = debut; j < taille; ++j, ++i) {
            const Lumiere_plan l = lumiere_plan(c[j], e.dni[i], e.ghi[i], e.ciel_isotrope[i],
                                                e.ciel_circumsolaire[i], e.ciel_horizon[i], m);
            Sortie_heure s;
            puissances_plan(l, iam[j], e.temperature_air[i], e.echauffement[i], m, s);
            ac[j] = s.ac;
        }
        // The block's AC is added in hour order, once the whole block is computed.
        for (std::size_t j = 0; j < taille; ++j)
            total += ac[j];
    }
    return total;
}

std::array<Energies_meteo, 12> sommes_mensuelles(const std::vector<Heure_preparee>& heures,
                                                 const std::vector<int>& mois, const Installation_meteo& m)
{
    // One month per hour, each in 1..12; either fault throws invalid_argument and no sums are
    // returned.
    if (mois.size() != heures.size())
        throw std::invalid_argument("sommes_mensuelles: one month per hour");
    std::array<Energies_meteo, 12> sommes{};
    for (std::size_t i = 0; i < heures.size(); ++i) {
        if (mois[i] < 1 || mois[i] > 12)
            throw std::invalid_argument("sommes_mensuelles: month out of 1..12");
        ajoute(sommes[std::size_t(mois[i] - 1)], puissances_heure(heures[i], m));
    }
    return sommes;
}
