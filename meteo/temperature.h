#pragma once
// The cells' temperature by the Sandia array performance model (SAPM):
//   Tc = Ta + POA · exp(a + b · WS) + POA / 1000 · ΔT
// with the full plane irradiance and the wind at 10 m. The wind's factor
// depends on the hour only; the plane brings only its irradiance.

enum class Montage
{
    ouvert_verre_verre,     // open rack, glass/glass
    toit_verre_verre,       // close to a roof, glass/glass
    ouvert_verre_polymere,  // open rack, glass/polymer back sheet
    isole_verre_polymere    // insulated back, glass/polymer
};

struct Parametres_sapm
{
    double a;
    double b;       // s/m
    double delta_t; // °C between the back of the module and the cells at 1000 W/m²
};

Parametres_sapm parametres_sapm(Montage montage);

// °C per W/m² of plane irradiance, for the hour's wind (m/s).
double echauffement_sapm(Montage montage, double vent);

inline double temperature_cellule(double poa, double temperature_air, double echauffement)
{
    return temperature_air + poa * echauffement;
}
