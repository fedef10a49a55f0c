#pragma once
// One sample of a production model: the quantities it gives at one
// instant, each under its own name, so that a model can give more of them
// than another without its callers changing.

#include <array>
#include <cstddef>

enum class Grandeur
{
    puissance,           // W: the clear-sky panel's power
    incidence,           // degrees between the light and the panel's normal
    ghi,                 // W/m2, global horizontal irradiance
    dni,                 // W/m2, direct normal irradiance
    dhi,                 // W/m2, diffuse horizontal irradiance
    temperature_air,     // degrees Celsius
    vent,                // m/s at 10 m
    zenith,              // degrees, the Sun's zenith angle
    azimut_soleil,       // degrees from North toward East
    eclairement_plan,    // W/m2 on the panel's plane
    temperature_cellule, // degrees Celsius
    puissance_dc,        // W
    puissance_ac,        // W
};
inline constexpr std::size_t NOMBRE_GRANDEURS = 13;

struct Echantillon
{
    std::array<double, NOMBRE_GRANDEURS> valeurs{};

    double& operator[](Grandeur g) { return valeurs[static_cast<std::size_t>(g)]; }
    double operator[](Grandeur g) const { return valeurs[static_cast<std::size_t>(g)]; }
};
