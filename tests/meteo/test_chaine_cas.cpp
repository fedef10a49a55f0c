// The parts of the chain the reference files do not reach: the modifier's
// and the mountings' published values, the inverter's branches, the panel's
// settings, the rules of a sky without light or a Sun below the horizon.

#include "meteo/chaine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

constexpr double DEGRE = M_PI / 180;

Heure_entree heure(double ghi, double dni, double dhi, double zenith, double azimut_soleil)
{
    Heure_entree h;
    h.ghi = ghi;
    h.dni = dni;
    h.dhi = dhi;
    h.temperature_air = 20;
    h.vent = 1;
    h.zenith = zenith;
    h.azimut_soleil = azimut_soleil;
    h.jour_annee = 172;
    return h;
}

Sortie_heure sur_plan(const Heure_entree& h, double azimut, double pendage, const Options_meteo& o = {},
                      const Panneau_meteo& p = {1000, -0.004})
{
    return calcule_heure(prepare_heure(h, o), oriente_plan(azimut, pendage), p, o);
}

} // namespace

// weather-model.md §3.
TEST(Modificateur, ValeursPubliees)
{
    const struct
    {
        double incidence, iam;
    } cas[] = {{0, 1},        {30, 0.997887}, {60, 0.946003}, {70, 0.859720}, {80, 0.634117},
               {85, 0.400879}, {89, 0.099225}, {90, 0},        {120, 0}};
    for (const auto& c : cas)
        EXPECT_NEAR(modificateur_incidence(std::cos(c.incidence * DEGRE)), c.iam, 5e-7) << c.incidence;
}

// weather-model.md §4: Tc at 1000 W/m², 20 °C, 1 m/s.
TEST(TemperatureCellule, QuatreMontages)
{
    const struct
    {
        Montage montage;
        double tc;
    } cas[] = {{Montage::ouvert_verre_verre, 52.32},
               {Montage::toit_verre_verre, 69.46},
               {Montage::ouvert_verre_polymere, 49.38},
               {Montage::isole_verre_polymere, 77.53}};
    for (const auto& c : cas) {
        EXPECT_NEAR(temperature_cellule(1000, 20, echauffement_sapm(c.montage, 1)), c.tc, 0.005) << int(c.montage);
        Options_meteo o;
        o.montage = c.montage;
        o.transposition = Transposition::isotrope;
        // Flat plane, Sun at the zenith: 1000 W/m² on it.
        EXPECT_NEAR(sur_plan(heure(1000, 900, 100, 0, 180), 180, 0, o).temperature_cellule, c.tc, 0.005)
            << int(c.montage);
    }
    EXPECT_EQ(Options_meteo().montage, Montage::ouvert_verre_verre);
}

// weather-model.md §5, DC limit 1000 W: the low-load stop, the curve, the clipping.
TEST(Onduleur, ValeursPubliees)
{
    const Onduleur o{1000, 0.96};
    const struct
    {
        double pdc, pac;
    } cas[] = {{0, 0},           {-3, 0},         {5, 0},   {100, 92.1628}, {500, 481.0958},
               {900, 864.8647}, {1000, 960},     {1500, 960}};
    for (const auto& c : cas)
        EXPECT_NEAR(puissance_ac(c.pdc, o), c.pac, 5e-5) << c.pdc;
}

TEST(Pertes, ProduitDesDixPertesDePVWatts)
{
    EXPECT_NEAR(pertes_pvwatts_defaut(), 14.0757, 5e-5);
    EXPECT_EQ(Options_meteo().pertes_pct, pertes_pvwatts_defaut());
}

// Options through the chain: the inverter's limit and efficiency, the losses.
TEST(Chaine, OnduleurEtPertesParLesOptions)
{
    const Heure_entree plein = heure(1000, 900, 100, 0, 180);
    Options_meteo o;
    o.pertes_pct = 0;
    const Sortie_heure reference = sur_plan(plein, 180, 0, o);
    EXPECT_EQ(reference.dc_net, reference.dc);
    ASSERT_GT(reference.dc, 300);

    o.limite_dc_onduleur_w = 300; // clips at 0.96 × 300 W
    EXPECT_DOUBLE_EQ(sur_plan(plein, 180, 0, o).ac, 288);
    o.rendement_onduleur_pct = 90;
    EXPECT_DOUBLE_EQ(sur_plan(plein, 180, 0, o).ac, 270);

    o = Options_meteo();
    o.pertes_pct = 50;
    const Sortie_heure moitie = sur_plan(plein, 180, 0, o);
    EXPECT_DOUBLE_EQ(moitie.dc_net, moitie.dc / 2);
    EXPECT_DOUBLE_EQ(moitie.ac, puissance_ac(moitie.dc / 2, Onduleur{1000, 0.96}));

    // A dim hour: the inverter's efficiency is below 0, nothing comes out.
    const Sortie_heure faible = sur_plan(heure(3, 0, 3, 80, 180), 180, 0);
    EXPECT_GT(faible.dc, 0);
    EXPECT_EQ(faible.ac, 0);
}

TEST(PanneauMeteo, PuissanceEtCoefficientParNature)
{
    const struct
    {
        int nature, surface;
        double pdc0, gamma;
    } cas[] = {{0, 20, 3000, -0.0040}, {1, 20, 4000, -0.0035}, {2, 20, 2000, -0.0025}, {7, 10, 1000, -0.0025}};
    for (const auto& c : cas) {
        Panneau_PV p;
        p.nature = c.nature;
        p.surface = c.surface;
        const Panneau_meteo m = panneau_meteo(p);
        EXPECT_DOUBLE_EQ(m.puissance_nominale_w, c.pdc0) << c.nature;
        EXPECT_EQ(m.coefficient_temperature, c.gamma) << c.nature;
    }
    // At 25 °C, without modifier or losses, the program's own law: surface × efficiency × irradiance.
    Heure_preparee h = prepare_heure(heure(800, 700, 100, 0, 180), Options_meteo());
    h.temperature_air = 25;
    h.echauffement = 0;
    Options_meteo sans_iam;
    sans_iam.iam = false;
    const Sortie_heure s = calcule_heure(h, oriente_plan(180, 0), panneau_meteo(Panneau_PV()), sans_iam);
    EXPECT_DOUBLE_EQ(s.dc, 20 * 0.15 * s.poa);
}

// The program's azimut counts from North toward East, as the chain's does.
TEST(Orientation, ConventionDuProgramme)
{
    const struct
    {
        double azimut, pendage, x, y, z;
    } cas[] = {{90, 90, 0, 1, 0}, {180, 90, -1, 0, 0}, {270, 90, 0, -1, 0}, {0, 90, 1, 0, 0}, {123, 0, 0, 0, 1}};
    for (const auto& c : cas) {
        const Orientation_plan p = oriente_plan(c.azimut, c.pendage);
        EXPECT_NEAR(p.normale[0], c.x, 1e-15) << c.azimut;
        EXPECT_NEAR(p.normale[1], c.y, 1e-15) << c.azimut;
        EXPECT_NEAR(p.normale[2], c.z, 1e-15) << c.azimut;
    }
    // A morning Sun, 30° high in the East: on an East wall, behind a West wall.
    const Heure_entree matin = heure(400, 600, 100, 60, 90);
    const Sortie_heure est = sur_plan(matin, 90, 90);
    EXPECT_NEAR(est.cos_incidence, std::sin(60 * DEGRE), 1e-12);
    EXPECT_NEAR(est.incidence, 30, 1e-9);
    EXPECT_NEAR(est.poa_direct, 600 * std::sin(60 * DEGRE), 1e-9);
    const Sortie_heure ouest = sur_plan(matin, 270, 90);
    EXPECT_NEAR(ouest.incidence, 150, 1e-9);
    EXPECT_EQ(ouest.poa_direct, 0);
    EXPECT_EQ(ouest.iam, 0);
}

// weather-model.md §2: the Perez rules, in their order.
TEST(Perez, CasParticuliers)
{
    // Sun below the horizon with some beam: no sky light, the beam still counts.
    const Sortie_heure sous = sur_plan(heure(10, 50, 8, 91, 90), 90, 90);
    EXPECT_EQ(sous.poa_ciel, 0);
    EXPECT_NEAR(sous.poa_direct, 50 * std::sin(91 * DEGRE), 1e-9);
    EXPECT_NEAR(sous.poa_sol, 10 * 0.2 * 0.5, 1e-12);

    // Sun up, neither beam nor diffuse: the hour counts nothing, not even the ground's light.
    const Heure_entree sans_lumiere = heure(10, 0, 0, 80, 90);
    EXPECT_TRUE(prepare_heure(sans_lumiere, Options_meteo()).ciel.indefini);
    const Sortie_heure vide = sur_plan(sans_lumiere, 90, 90);
    EXPECT_EQ(vide.poa, 0);
    EXPECT_EQ(vide.poa_sol, 0);
    EXPECT_EQ(vide.dc, 0);
    EXPECT_EQ(vide.ac, 0);
    EXPECT_EQ(vide.temperature_cellule, 20);
    EXPECT_TRUE(heure_sombre(prepare_heure(sans_lumiere, Options_meteo())));
    // The same hour under an isotropic sky keeps its ground light.
    Options_meteo iso;
    iso.transposition = Transposition::isotrope;
    EXPECT_NEAR(sur_plan(sans_lumiere, 90, 90, iso).poa_sol, 1, 1e-12);

    // No diffuse light, some beam: ε is infinite, no sky light.
    const Sortie_heure sans_diffus = sur_plan(heure(500, 600, 0, 40, 180), 180, 30);
    EXPECT_EQ(sans_diffus.poa_ciel, 0);
    EXPECT_GT(sans_diffus.poa_direct, 0);
}

// Hay–Davies with the Sun below the horizon: Rb's denominator stays at 0.01745.
TEST(HayDavies, SoleilSousLHorizon)
{
    Options_meteo o;
    o.transposition = Transposition::hay_davies;
    const double ai = 20 / irradiance_extraterrestre(172);
    const double c = std::sin(95 * DEGRE);
    const Sortie_heure s = sur_plan(heure(5, 20, 30, 95, 90), 90, 90, o);
    EXPECT_NEAR(s.poa_ciel, 30 * (1 - ai) * 0.5 + 30 * ai * c / 0.01745, 1e-9);
    // Facing away from the Sun, only the isotropic part.
    EXPECT_NEAR(sur_plan(heure(5, 20, 30, 95, 90), 270, 90, o).poa_ciel, 30 * (1 - ai) * 0.5, 1e-9);
}

// The sums are those of the hours, in order, to the last bit.
TEST(Sommes, AnneeEtMois)
{
    const Options_meteo o;
    const std::vector<Heure_preparee> heures = {
        prepare_heure(heure(0, 0, 0, 120, 0), o), prepare_heure(heure(600, 500, 150, 40, 150), o),
        prepare_heure(heure(300, 100, 200, 60, 220), o), prepare_heure(heure(900, 800, 100, 20, 180), o)};
    const std::vector<int> mois = {1, 1, 3, 12};
    const Installation_meteo m = installe(oriente_plan(200, 30), Panneau_meteo{3000, -0.004}, o);
    EXPECT_TRUE(heure_sombre(heures[0]));
    EXPECT_FALSE(heure_sombre(heures[1]));

    Energies_meteo attendu;
    std::array<double, 12> ac_mois{};
    for (std::size_t i = 0; i < heures.size(); ++i) {
        const Sortie_heure s = calcule_heure(heures[i], m);
        attendu.poa_wh_m2 += s.poa;
        attendu.dc_wh += s.dc;
        attendu.ac_wh += s.ac;
        ac_mois[std::size_t(mois[i] - 1)] += s.ac;
    }
    const Energies_meteo e = somme_heures(heures.data(), heures.data() + heures.size(), m);
    EXPECT_EQ(e.poa_wh_m2, attendu.poa_wh_m2);
    EXPECT_EQ(e.dc_wh, attendu.dc_wh);
    EXPECT_EQ(e.ac_wh, attendu.ac_wh);
    EXPECT_GT(e.ac_wh, 0);
    EXPECT_EQ(energie_ac_wh(heures.data(), heures.data() + heures.size(), m), attendu.ac_wh);

    const Heures_eclairees eclairees = heures_eclairees(heures);
    EXPECT_EQ(eclairees.size(), 3u);
    EXPECT_EQ(energie_ac_wh(eclairees, m), attendu.ac_wh);

    const auto par_mois = sommes_mensuelles(heures, mois, m);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(par_mois[i].ac_wh, ac_mois[i]) << i + 1;
    EXPECT_THROW(sommes_mensuelles(heures, {1, 2}, m), std::invalid_argument);
    EXPECT_THROW(sommes_mensuelles(heures, {1, 2, 13, 4}, m), std::invalid_argument);
}
