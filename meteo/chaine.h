#pragma once
// The chain from one hour of a weather file to the AC power of a panel:
// irradiance on the plane, cover-glass reflection, cell temperature, DC,
// losses, inverter. An hour is prepared once (the Sun's direction, the sky's
// coefficients, the wind's cooling), then costs a few products per plane:
// the search for the best orientation runs the second part only.

#include "core/panneau_pv.h"
#include "meteo/pvwatts.h"
#include "meteo/temperature.h"
#include "meteo/transposition.h"

#include <array>
#include <optional>
#include <vector>

struct Options_meteo
{
    Transposition transposition = Transposition::perez;
    double albedo = 0.2;
    Montage montage = Montage::ouvert_verre_verre;
    bool iam = true; // the cover glass's reflection on the beam
    double pertes_pct = pertes_pvwatts_defaut();
    double rendement_onduleur_pct = 96;
    std::optional<double> limite_dc_onduleur_w; // empty: the panel's rated DC power
};

// One row of a weather file with its Sun.
struct Heure_entree
{
    double ghi = 0;             // W/m², global horizontal
    double dni = 0;             // W/m², beam normal
    double dhi = 0;             // W/m², diffuse horizontal
    double temperature_air = 0; // °C
    double vent = 0;            // m/s at 10 m
    double zenith = 0;          // degrees, apparent (refraction included): every step uses it
    double azimut_soleil = 0;   // degrees from North toward East
    int jour_annee = 1;         // 1..366, of the Sun instant's UTC date
};

// What does not depend on the plane.
struct Heure_preparee
{
    std::array<double, 3> soleil{}; // unit vector toward the Sun: x North, y East, z up
    double ghi = 0;
    double dni = 0;
    Ciel_diffus ciel;
    double temperature_air = 0;
    double echauffement = 0; // °C of the cells per W/m² on the plane
};

Heure_preparee prepare_heure(const Heure_entree& heure, const Options_meteo& options);

// No light on any plane: the hour gives nothing whatever the orientation.
bool heure_sombre(const Heure_preparee& heure);

// A plane given by the program's own angles: azimut clockwise from North
// (0 N, 90 E, 180 S, 270 W) and pendage from the horizontal, both in
// degrees. The chain's surface azimuth and tilt count the same way, so they
// are taken as they are; this is the one place that turns them into a plane.
struct Orientation_plan
{
    std::array<double, 3> normale{}; // unit, same axes as Heure_preparee::soleil
    double vue_ciel = 1;             // (1 + cos t) / 2
    double vue_sol = 0;              // (1 - cos t) / 2
    double sin_pendage = 0;
};
Orientation_plan oriente_plan(double azimut, double pendage);

struct Panneau_meteo
{
    double puissance_nominale_w = 1000;     // DC at 1000 W/m² and 25 °C
    double coefficient_temperature = -0.004; // per °C
};

// Surface × efficiency of the kind × 1000 W/m², and the kind's coefficient.
Panneau_meteo panneau_meteo(const Panneau_PV& panneau);
double coefficient_temperature(int nature);

// A plane, a panel and the options, as every hour uses them.
struct Installation_meteo
{
    Orientation_plan plan;
    double part_sol = 0; // albedo × (1 - cos t) / 2
    double puissance_nominale_w = 0;
    double coefficient_temperature = 0;
    bool iam = true;
    double reste_apres_pertes = 1; // 1 - losses
    Onduleur onduleur{};
};
Installation_meteo installe(const Orientation_plan& plan, const Panneau_meteo& panneau, const Options_meteo& options);

struct Sortie_heure
{
    double cos_incidence = 0;
    double incidence = 0; // degrees
    double poa = 0;       // W/m² on the plane: direct + ciel + sol
    double poa_direct = 0;
    double poa_ciel = 0;
    double poa_sol = 0;
    double iam = 1;                  // 1 when the option is off
    double eclairement_effectif = 0; // W/m²: the beam through the glass, the diffuse light
    double temperature_cellule = 0;  // °C
    double dc = 0;                   // W out of the cells
    double dc_net = 0;               // W after the losses
    double ac = 0;                   // W out of the inverter
};

// The steps of one hour on one plane. Each is a home of its rule: the
// hour by hour chain and the search's loop by columns both run them.
inline double cos_incidence(const Orientation_plan& plan, double sx, double sy, double sz)
{
    const auto& n = plan.normale;
    const double c = n[0] * sx + n[1] * sy + n[2] * sz;
    return c < -1 ? -1 : (c > 1 ? 1 : c);
}

struct Lumiere_plan
{
    double direct, ciel, sol, poa; // W/m²
};
// ciel_*: the hour's Ciel_diffus, given one by one so that a loop by
// columns stays a loop of plain numbers.
inline Lumiere_plan lumiere_plan(double cos_incidence, double dni, double ghi, double ciel_isotrope,
                                 double ciel_circumsolaire, double ciel_horizon, const Installation_meteo& m)
{
    Lumiere_plan l;
    const double devant = cos_incidence > 0 ? cos_incidence : 0;
    const double direct = dni * cos_incidence;
    l.direct = direct > 0 ? direct : 0;
    l.ciel = diffus_plan(ciel_isotrope, ciel_circumsolaire, ciel_horizon, m.plan.vue_ciel, devant,
                         m.plan.sin_pendage);
    l.sol = ghi * m.part_sol;
    l.poa = l.direct + l.ciel + l.sol;
    return l;
}

// iam: the glass's modifier, 1 when the option is off.
inline void puissances_plan(const Lumiere_plan& l, double iam, double temperature_air, double echauffement,
                            const Installation_meteo& m, Sortie_heure& s)
{
    s.iam = iam;
    s.eclairement_effectif = l.direct * s.iam + l.ciel + l.sol;
    s.temperature_cellule = temperature_cellule(l.poa, temperature_air, echauffement);
    s.dc = puissance_dc(s.eclairement_effectif, s.temperature_cellule, m.puissance_nominale_w,
                        m.coefficient_temperature);
    s.dc_net = s.dc * m.reste_apres_pertes;
    s.ac = puissance_ac(s.dc_net, m.onduleur);
}

// Everything but the incidence angle, which only the tables need.
inline Sortie_heure puissances_heure(const Heure_preparee& h, const Installation_meteo& m)
{
    Sortie_heure s;
    s.cos_incidence = cos_incidence(m.plan, h.soleil[0], h.soleil[1], h.soleil[2]);
    s.temperature_cellule = h.temperature_air;
    if (h.ciel.indefini)
        return s;
    const Lumiere_plan l = lumiere_plan(s.cos_incidence, h.dni, h.ghi, h.ciel.isotrope, h.ciel.circumsolaire,
                                        h.ciel.horizon, m);
    s.poa_direct = l.direct;
    s.poa_ciel = l.ciel;
    s.poa_sol = l.sol;
    s.poa = l.poa;
    puissances_plan(l, m.iam ? modificateur_incidence(s.cos_incidence) : 1, h.temperature_air, h.echauffement, m,
                    s);
    return s;
}

Sortie_heure calcule_heure(const Heure_preparee& heure, const Installation_meteo& installation);
Sortie_heure calcule_heure(const Heure_preparee& heure, const Orientation_plan& plan, const Panneau_meteo& panneau,
                           const Options_meteo& options);

// Sums over hours, each counting one hour.
struct Energies_meteo
{
    double poa_wh_m2 = 0;
    double dc_wh = 0; // out of the cells, before the losses
    double ac_wh = 0;
};
Energies_meteo somme_heures(const Heure_preparee* debut, const Heure_preparee* fin, const Installation_meteo& m);
double energie_ac_wh(const Heure_preparee* debut, const Heure_preparee* fin, const Installation_meteo& m);

// The hours that give light, column by column, for the search over planes:
// the AC energy of a plane is the same to the last bit as over the whole
// year (a dark hour adds 0), and the columns let the compiler run several
// hours at once.
struct Heures_eclairees
{
    std::vector<double> soleil_x, soleil_y, soleil_z, ghi, dni;
    std::vector<double> ciel_isotrope, ciel_circumsolaire, ciel_horizon;
    std::vector<double> temperature_air, echauffement;

    std::size_t size() const { return ghi.size(); }
};
Heures_eclairees heures_eclairees(const std::vector<Heure_preparee>& heures);
double energie_ac_wh(const Heures_eclairees& heures, const Installation_meteo& m);

// By month (index 0 January): mois[i] (1..12) is the month of heures[i] on
// the file's clock.
std::array<Energies_meteo, 12> sommes_mensuelles(const std::vector<Heure_preparee>& heures,
                                                 const std::vector<int>& mois, const Installation_meteo& m);
