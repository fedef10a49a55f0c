#include "presentation/taquets.h"

#include "settings/dictionnaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Taquets, LargeursDesColonnes)
{
    // Counted by hand over both languages:
    // 0: "Measurement length" (18), wider than a power of seven digits,
    //    "-185.99" and the French labels (15);
    // 1: "-185.99", the analemma's Y (7), wider than "Incid" and "h 24";
    // 2: "heure" (5), the header's, wider than "h 24", "j 31" and "hour";
    // 3: "jour", "j 31", "m 12" (4), and under a weather file "Tcel" and a
    //    cell temperature "-99" (4); 4: "m 12" (4), the table's month, the
    //    header's "mois" and "month" and the summary's year ending their lines.
    // The weather table's "2023-06-21 13:00" (16) and "heure (UTC+13:45)"
    // (17) stay within column 0; its light, "1361" and "W/m²", within 1 and 2.
    EXPECT_EQ(largeurs_colonnes_resultats(), (std::vector<std::int32_t>{18, 7, 5, 4, 4}));
}

TEST(Taquets, PositionsEnDixiemesDeMillimetre)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::int32_t> colonnes = {18, 7, 5, 4, 4};
    const struct
    {
        const char* nom;
        std::vector<std::int32_t> largeurs;
        double caractere, pixels_par_mm;
        std::vector<std::int32_t> attendues;
    } cas[] = {
        // Columns start after 19, 27, 33, 38 and 43 characters.
        {"8 px at 4 px/mm", colonnes, 8, 4, {380, 540, 660, 760, 860}},
        // 133, 189, 231, 266 and 301 px at 100 dpi: 33.782 mm and so on,
        // rounded up to the next tenth.
        {"7 px at 100 dpi", colonnes, 7, 100 / 25.4, {338, 481, 587, 676, 765}},
        {"fractional pixels", {2, 2}, 2.5, 5, {15, 30}},
        {"a negative width counts as none", {-4, 3}, 10, 1, {100, 500}},
        {"no column", {}, 7, 4, {}},
        {"no character width", colonnes, 0, 4, {}},
        {"negative character width", colonnes, -7, 4, {}},
        {"not a number", colonnes, nan, 4, {}},
        {"no resolution", colonnes, 7, 0, {}},
        {"resolution not a number", colonnes, 7, nan, {}},
        {"held within 32 bits", {std::numeric_limits<std::int32_t>::max()}, 1e6, 1,
         {std::numeric_limits<std::int32_t>::max()}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(positions_taquets(c.largeurs, c.caractere, c.pixels_par_mm), c.attendues) << c.nom;
}

TEST(Taquets, ChaqueColonneALaPlaceDeSesTextes)
{
    // Whatever the measures, column k starts where the characters of the
    // columns before it and one more each end, less than a tenth of a
    // millimetre further; the stops only move right.
    const std::vector<std::int32_t> largeurs = largeurs_colonnes_resultats();
    for (double caractere : {4.0, 6.6, 7.0, 9.25, 13.0})
        for (double dpi : {72.0, 96.0, 100.0, 120.0, 192.0}) {
            SCOPED_TRACE(testing::Message() << caractere << " px, " << dpi << " dpi");
            const double pixels_par_mm = dpi / 25.4;
            const std::vector<std::int32_t> p = positions_taquets(largeurs, caractere, pixels_par_mm);
            ASSERT_EQ(p.size(), largeurs.size());
            double fin = 0;
            for (std::size_t k = 0; k < p.size(); ++k) {
                fin += (largeurs[k] + 1) * caractere;
                const double pixels = p[k] / 10.0 * pixels_par_mm;
                EXPECT_GE(pixels + 1e-9, fin) << k;
                EXPECT_LT(pixels, fin + pixels_par_mm / 10 + 1e-9) << k;
                if (k > 0) {
                    EXPECT_GT(p[k], p[k - 1]) << k;
                }
            }
        }
}
