#pragma once
// The periodic terms of the NREL Solar Position Algorithm (SPA): the series
// of the Earth's heliocentric longitude L, latitude B and distance R, and
// the nutation terms, as the published table gives them.

#include <cstddef>

// One term A·cos(B + C·JME): A in 1e-8 rad (L, B) or 1e-8 AU (R), B in rad,
// C in rad per Julian millennium.
struct Terme_spa
{
    double A;
    double B;
    double C;
};

struct Serie_spa
{
    const Terme_spa* termes;
    std::size_t nombre;
};

// Multipliers Y of the arguments X0..X4, and a + b·JCE, c + d·JCE in
// 0.0001 arc-second.
struct Terme_nutation
{
    int Y[5];
    double a;
    double b;
    double c;
    double d;
};

extern const Serie_spa SERIES_L[6]; // L0..L5
extern const Serie_spa SERIES_B[2]; // B0, B1
extern const Serie_spa SERIES_R[5]; // R0..R4
extern const Terme_nutation TERMES_NUTATION[63];
