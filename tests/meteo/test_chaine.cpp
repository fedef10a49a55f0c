// The chain from irradiance to AC power, against the worked hour and the
// published values of the weather model's description, and by hand where
// they do not reach.

#include "meteo/chaine.h"
#include "meteo/references.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The worked hour: PVGIS TMY 45° N 8° E, stamp 20060621:1000 UTC, Sun at
// 10:10:34 UTC laid on 2023-06-21.
Heure_entree heure_exemple()
{
    Heure_entree h;
    h.ghi = 875;
    h.dni = 763.54;
    h.dhi = 194;
    h.temperature_air = 29.32;
    h.vent = 0.62;
    h.zenith = 26.908258;
    h.azimut_soleil = 136.646569;
    h.jour_annee = 172;
    return h;
}

// The references' panel: values per kWp, -0.4 %/°C.
const Panneau_meteo PAR_KWC{1000, -0.004};

Options_meteo options_avec(Transposition modele)
{
    Options_meteo o;
    o.transposition = modele;
    return o;
}

} // namespace

// Values published with the formulas (weather-model.md §1).
TEST(Atmosphere, IrradianceExtraterrestreMasseAir)
{
    EXPECT_NEAR(irradiance_extraterrestre(172), 1321.6236, 5e-5);
    EXPECT_NEAR(irradiance_extraterrestre(1), 1413.98, 0.005);
    EXPECT_NEAR(masse_air(0), 0.99971, 5e-6);
    EXPECT_NEAR(masse_air(60), 1.99429, 5e-6);
    EXPECT_NEAR(masse_air(90), 37.9196, 5e-5);
    EXPECT_NEAR(masse_air(26.908258), 1.1207928, 5e-8);
    EXPECT_TRUE(std::isnan(masse_air(90.001)));
    EXPECT_TRUE(std::isnan(masse_air(std::numeric_limits<double>::quiet_NaN())));
}

// The coefficients are those of perez-1990.csv, bin for bin.
TEST(Perez, CoefficientsDuFichier)
{
    const Table_reference t("perez-1990.csv");
    ASSERT_EQ(t.lignes(), CLASSES_PEREZ.size());
    for (std::size_t i = 0; i < t.lignes(); ++i) {
        const Classe_perez& k = CLASSES_PEREZ[i];
        EXPECT_EQ(t.nombre(i, "bin"), double(i + 1));
        EXPECT_EQ(k.epsilon_bas, t.nombre(i, "eps_low")) << i;
        EXPECT_EQ(k.epsilon_haut, t.nombre(i, "eps_high")) << i;
        EXPECT_EQ(k.f11, t.nombre(i, "f11")) << i;
        EXPECT_EQ(k.f12, t.nombre(i, "f12")) << i;
        EXPECT_EQ(k.f13, t.nombre(i, "f13")) << i;
        EXPECT_EQ(k.f21, t.nombre(i, "f21")) << i;
        EXPECT_EQ(k.f22, t.nombre(i, "f22")) << i;
        EXPECT_EQ(k.f23, t.nombre(i, "f23")) << i;
    }
}

TEST(Perez, ClasseDeClarte)
{
    const struct
    {
        double epsilon;
        int classe;
    } cas[] = {{0, 1},   {1.0649, 1}, {1.065, 2}, {1.23, 3}, {1.4999, 3}, {1.5, 4},
               {4.5, 7}, {6.1999, 7}, {6.2, 8},   {1e9, 8},  {std::numeric_limits<double>::infinity(), 8}};
    for (const auto& c : cas)
        EXPECT_EQ(classe_perez(c.epsilon), c.classe) << c.epsilon;
}

// weather-model.md §6: ε, Δ, F1, F2 of the worked hour.
TEST(Perez, CielDeLHeureExemple)
{
    const Ciel_perez p = ciel_perez(763.54, 194, 26.908258, irradiance_extraterrestre(172));
    EXPECT_NEAR(p.epsilon, 4.552687, 5e-7);
    EXPECT_EQ(p.classe, 7);
    EXPECT_NEAR(p.delta, 0.164520, 5e-7);
    EXPECT_NEAR(p.f1, 0.628168, 5e-7);
    EXPECT_NEAR(p.f2, 0.140108, 5e-7);
}

// weather-model.md §6, the two planes of the worked hour, every column
// (values per kWp, printed to 6 or 4 decimals: half a unit of the last).
TEST(Chaine, HeureExemple)
{
    const struct
    {
        double azimut, pendage;
        double c, eb, ed_perez, ed_iso, ed_hay_davies, eg, poa_perez, iam, tc, pdc, pdc_iam, pac;
    } cas[] = {
        {225, 20, 0.842402, 643.2075, 194.3798, 188.1502, 185.3296, 5.2769, 842.8642, 0.997060, 57.1277, 734.5471,
         732.8994, 606.1360},
        {90, 90, 0.310683, 237.2190, 105.7068, 97.0000, 80.0092, 87.5000, 430.4259, 0.831930, 43.5206, 398.5390,
         361.6231, 297.6985},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(testing::Message() << k.azimut << "/" << k.pendage);
        const Orientation_plan plan = oriente_plan(k.azimut, k.pendage);
        const Options_meteo perez;
        const Sortie_heure s = calcule_heure(prepare_heure(heure_exemple(), perez), plan, PAR_KWC, perez);
        EXPECT_NEAR(s.cos_incidence, k.c, 5e-7);
        EXPECT_NEAR(s.incidence, std::acos(k.c) * 180 / M_PI, 1e-4);
        EXPECT_NEAR(s.poa_direct, k.eb, 5e-5);
        EXPECT_NEAR(s.poa_ciel, k.ed_perez, 5e-5);
        EXPECT_NEAR(s.poa_sol, k.eg, 5e-5);
        EXPECT_NEAR(s.poa, k.poa_perez, 5e-5);
        EXPECT_NEAR(s.iam, k.iam, 5e-7);
        EXPECT_NEAR(s.eclairement_effectif, k.eb * k.iam + k.ed_perez + k.eg, 1e-3);
        EXPECT_NEAR(s.temperature_cellule, k.tc, 5e-5);
        EXPECT_NEAR(s.dc, k.pdc_iam, 5e-5);
        EXPECT_NEAR(s.dc_net, k.pdc_iam * (1 - 0.140757), 5e-3);
        EXPECT_NEAR(s.ac, k.pac, 5e-5);

        Options_meteo sans_iam;
        sans_iam.iam = false;
        const Sortie_heure d = calcule_heure(prepare_heure(heure_exemple(), sans_iam), plan, PAR_KWC, sans_iam);
        EXPECT_EQ(d.iam, 1);
        EXPECT_NEAR(d.dc, k.pdc, 5e-5);

        for (const auto& [modele, ed] : {std::pair{Transposition::isotrope, k.ed_iso},
                                         std::pair{Transposition::hay_davies, k.ed_hay_davies}}) {
            const Options_meteo o = options_avec(modele);
            const Sortie_heure m = calcule_heure(prepare_heure(heure_exemple(), o), plan, PAR_KWC, o);
            EXPECT_NEAR(m.poa_ciel, ed, 5e-5) << int(modele);
            EXPECT_NEAR(m.poa, k.eb + ed + k.eg, 2e-4) << int(modele);
        }
    }
}
