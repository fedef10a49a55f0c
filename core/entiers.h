#pragma once
// Wide values brought into 32 bits: held at the ends of the range, never
// converted out of it (documents can hold any value, and the arithmetic on
// them is done wider).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

inline std::int32_t sature_32(std::int64_t x)
{
    constexpr std::int64_t bas = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t haut = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(x, bas, haut));
}

// A real truncated toward zero and held within 32 bits; NaN gives 0.
inline std::int32_t entier_sature(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double bas = std::numeric_limits<std::int32_t>::min();
    constexpr double haut = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::fmin(std::fmax(x, bas), haut)));
}
