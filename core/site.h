#pragma once
// Where the panel stands and how its clock reads: one value, given to every
// conversion between GMT and legal time and to every model, so that two
// sites can be worked out side by side.

#include <cstdint>

struct Site_PV
{
    double latitude = 45;       // degrees, positive North
    double longitude = 0;       // degrees, positive toward the West
    double altitude = 0;        // metres above sea level
    std::int32_t decalage = 0;  // legal time minus GMT, hours, summer time excluded
    // Minutes added to decalage, of its sign, for the clocks of half and
    // quarter hours (5:30 is 5 and 30, -3:30 is -3 and -30).
    std::int32_t decalage_minutes = 0;
    bool heure_ete = false;     // the site uses daylight saving time
};
