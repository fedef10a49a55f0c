// The weather file's site put into the document: whole degrees and hours,
// through the fields' rules, the start kept in legal time.

#include "settings/document_pv.h"
#include "settings/site_pris.h"

#include <gtest/gtest.h>

namespace {

// A site as the program holds a file's: longitude positive West.
Site_PV site(double latitude, double longitude_ouest, std::int32_t decalage, std::int32_t minutes)
{
    Site_PV s;
    s.latitude = latitude;
    s.longitude = longitude_ouest;
    s.decalage = decalage;
    s.decalage_minutes = minutes;
    return s;
}

} // namespace

TEST(SitePris, LeSiteDuFichierDansLeDocument)
{
    const struct
    {
        const char* nom;
        std::int32_t latitude, longitude, decalage; // the document's
        Site_PV fichier;
        std::int32_t latitude_prise, longitude_prise, decalage_pris;
        bool latitude_changee, longitude_changee, decalage_change;
    } cas[] = {
        // The samples' sites (tests/meteo/echantillons/README.md) against a
        // first start's 45° N, 0°, UTC: Sand Point 55.317 N 160.517 W UTC−9,
        // PVGIS 45 N 8 E UTC.
        {"Sand Point", 45, 0, 0, site(55.317, 160.517, -9, 0), 55, 161, -9, true, true, true},
        {"PVGIS", 45, 0, 0, site(45, -8, 0, 0), 45, -8, 0, false, true, false},
        // Clocks of half hours: to the nearest hour, halves away from 0.
        {"New Delhi", 45, 0, 0, site(28.6, -77.2, 5, 30), 29, -77, 6, true, true, true},
        {"St. John's", 45, 0, 0, site(47.56, 52.71, -3, -30), 48, 53, -4, true, true, true},
        // UTC+14 is no offset the field takes: the document keeps its own.
        {"Kiritimati", 45, 0, 0, site(1.87, 157.4, 14, 0), 2, 157, 0, true, true, false},
        // Within a degree and an hour: the document's site stands.
        {"proche", 45, -8, 0, site(45.4, -8.6, 0, 0), 45, -8, 0, false, false, false},
        // The longitude across 180°: 179.6° W is 180 whole degrees West.
        {"180", -17, -178, 12, site(-16.5, 179.6, 12, 0), -17, 180, 12, false, true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Document_PV d;
        d.panneau.latitude = c.latitude;
        d.longitude = c.longitude;
        d.decalage = c.decalage;
        d.debut = Date_PV(0, 12, 21, 6, 23);
        const Date_PV legal = d.debut.vers_heure_legale(d.site());
        const Ecarts_site pris = prend_site_du_fichier(d, c.fichier);
        EXPECT_EQ(d.panneau.latitude, c.latitude_prise);
        EXPECT_EQ(d.longitude, c.longitude_prise);
        EXPECT_EQ(d.decalage, c.decalage_pris);
        EXPECT_EQ(pris.latitude, c.latitude_changee);
        EXPECT_EQ(pris.longitude, c.longitude_changee);
        EXPECT_EQ(pris.decalage, c.decalage_change);
        // The start the fields show is the one they showed.
        const Date_PV apres = d.debut.vers_heure_legale(d.site());
        EXPECT_EQ(std::vector<std::int32_t>({apres.heure, apres.jour, apres.mois, apres.annee}),
                  std::vector<std::int32_t>({legal.heure, legal.jour, legal.mois, legal.annee}));
        EXPECT_TRUE(d.est_valide());
        // Once taken, the document's site and the file's agree, but for a
        // clock the field refuses.
        const Ecarts_site apres_prise = ecarts_site(d, c.fichier);
        EXPECT_FALSE(apres_prise.latitude);
        EXPECT_FALSE(apres_prise.longitude);
        EXPECT_EQ(apres_prise.decalage, c.fichier.decalage > 12);
    }

    // 12:00 legal time at UTC is 12:00 GMT; at UTC−9 it is 21:00 GMT.
    Document_PV d;
    d.decalage = 0;
    d.debut = Date_PV(0, 12, 21, 6, 23);
    prend_site_du_fichier(d, site(55.317, 160.517, -9, 0));
    EXPECT_EQ(d.debut.heure, 21);
    EXPECT_EQ(d.debut.jour, 21);
}
