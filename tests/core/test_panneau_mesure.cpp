/*
 * Checks a panel's default fields and its efficiency for each nature, then that a measure keeps
 * its extremes, both across its own set calls and when other measures are cumulated into it.
 */
#include "core/mesure_pv.h"
#include "core/panneau_pv.h"

#include <gtest/gtest.h>

TEST(Panneau, ValeursParDefautEtRendement)
{
    const Panneau_PV p;
    EXPECT_EQ(p.azimut, 180);
    EXPECT_EQ(p.pendage, 30);
    EXPECT_EQ(p.latitude, 45);
    EXPECT_EQ(p.surface, 20);
    EXPECT_EQ(p.nature, 0);
    EXPECT_TRUE(p.saisie_valide);
    const struct
    {
        int nature;
        double rendement;
    } cas[] = {{0, 0.15}, {1, 0.2}, {2, 0.1}, {7, 0.1}, {-1, 0.1}};
    for (const auto& c : cas) {
        Panneau_PV q;
        q.fixe_nature(c.nature);
        EXPECT_EQ(q.rendement(), c.rendement) << c.nature;
    }
}

TEST(Mesure, GardeLesExtremes)
{
    Mesure_PV m;
    EXPECT_EQ(m.puissance_max, -1);
    m.fixe_puissance(5);
    m.fixe_puissance(2);
    EXPECT_EQ(m.puissance, 2);
    EXPECT_EQ(m.puissance_max, 5);
    EXPECT_EQ(m.puissance_min, 2);
    EXPECT_EQ(m.incidence_max, -1);
    EXPECT_EQ(m.incidence_min, -1);
    EXPECT_FALSE(m.incidence_fixee);

    Mesure_PV serie;
    for (double x : {3.0, -4.0, 10.0}) {
        Mesure_PV un;
        un.fixe_incidence(x + 1);
        un.fixe_puissance(x);
        // Incidences run one above the powers, 4, -3 and 11; after the last cumulation the power
        // is 10, the last one given.
        serie.cumule(un);
    }
    EXPECT_EQ(serie.puissance, 10);
    EXPECT_EQ(serie.puissance_min, -4);
    EXPECT_EQ(serie.incidence_max, 11);
    EXPECT_EQ(serie.incidence_min, -3);
}
