#pragma once
// The fixed panel, with the site's latitude as documents hold it beside
// the panel.

#include "core/date_pv.h"

#include <cstdint>
#include <string>

// The kinds of cells by their number, with the names every list and text
// shows them under (the same in both languages).
inline constexpr const wchar_t* NOMS_NATURES[] = {L"Polycristallin", L"Monocristallin", L"Film mince"};

class Panneau_PV : public base_site_et_date
{
public:
    std::int32_t azimut = 180;  // degrees from North toward East, 180 faces South
    std::int32_t pendage = 30;  // degrees from the horizontal
    std::int32_t latitude = 45; // degrees, positive North
    std::int32_t surface = 20;  // square metres
    std::int32_t nature = 0;    // 0 polycrystalline, 1 monocrystalline, 2 thin film

    std::int32_t donne_azimut() const { return azimut; }
    std::int32_t donne_pendage() const { return pendage; }
    std::int32_t donne_latitude() const { return latitude; }
    std::int32_t donne_surface() const { return surface; }
    std::int32_t donne_nature() const { return nature; }
    void fixe_nature(std::int32_t n) { nature = n; }

    double rendement() const;
};
