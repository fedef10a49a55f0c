/*
 * Checks that a place stored in thousandths of the client area becomes pixels for several window
 * sizes; at 1000x1000 the thousandths equal the pixels.
 */
#include "app/disposition.h"

#include <gtest/gtest.h>

TEST(Disposition, MilliemesDeLaZoneCliente)
{
    const struct
    {
        wxSize client;
        Place place;
        // Expected pixel results, for a place the caller never rounds.
        wxPoint position;
        wxSize taille;
    } cas[] = {
        {{1000, 1000}, places::zone_resultats, {420, 50}, {560, 450}},
        {{1000, 1000}, places::champ_annee, {120, 610}, {60, 40}},
        {{600, 500}, places::champ_azimut, {132, 25}, {60, 20}},
        {{600, 500}, places::graphique, {252, 250}, {336, 225}},
        // Positions truncate, sizes round halves away from zero.
        {{333, 333}, places::champ_latitude, {39, 43}, {33, 13}},
        {{300, 300}, places::case_heure_ete, {6, 87}, {114, 20}},
    };
    for (const auto& c : cas) {
        // Streaming the client size tells which row of the table failed.
        EXPECT_EQ(position_relative(c.place.position, c.client), c.position) << c.client.x << "x" << c.client.y;
        EXPECT_EQ(taille_relative(c.place.taille, c.client), c.taille) << c.client.x << "x" << c.client.y;
    }
}
