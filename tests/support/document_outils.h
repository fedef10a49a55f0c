#pragma once
// What the document tests share: bytes laid by hand, and a record that
// differs from the default everywhere.

#include "settings/dictionnaire.h"
#include "settings/document_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

using Octets = std::vector<unsigned char>;

// Every test starts from the first-start state (support/etat_commun.h).
using DocumentPropre = ::testing::Test;

// A 32-bit integer, little-endian, two's complement, laid at position.
inline void pose_entier(Octets& octets, std::size_t position, std::int32_t valeur)
{
    const auto u = static_cast<std::uint32_t>(valeur);
    for (std::size_t i = 0; i < 4; ++i)
        octets.at(position + i) = static_cast<unsigned char>(u >> (8 * i));
}

// The document a first run writes: year 14, everything else default.
inline Octets premier_lancement()
{
    Octets o(160, 0);
    const unsigned char instant[] = {0x80, 0xB2, 0xAE};
    const unsigned char duree[] = {0xB0, 0xB2, 0xAA};
    std::copy(std::begin(instant), std::end(instant), o.begin() + 16);
    std::copy(std::begin(duree), std::end(duree), o.begin() + 56);
    std::copy(std::begin(duree), std::end(duree), o.begin() + 96);
    for (std::size_t position : {24, 52, 64, 104, 136})
        o[position] = 1;
    pose_entier(o, 36, 1);
    pose_entier(o, 40, 1);
    pose_entier(o, 44, 14);
    pose_entier(o, 140, 180);
    pose_entier(o, 144, 30);
    pose_entier(o, 148, 45);
    pose_entier(o, 152, 20);
    return o;
}

inline Octets octets_de(const Document_PV& d)
{
    const auto image = image_document(d);
    return Octets(image.begin(), image.end());
}

inline Document_PV lit_octets(const Octets& octets) { return lit_image(octets.data(), octets.size()); }

// Two records hold the same values and flags when their images match.
inline bool memes_valeurs(const Document_PV& a, const Document_PV& b)
{
    return image_document(a) == image_document(b);
}

// Accepted from a file (every value within its field's rules, the start
// in legal time too), with every member and flag away from its default.
inline Document_PV document_singulier()
{
    Document_PV d;
    d.decalage = -5;
    d.longitude = 123;
    d.heure_ete = true;
    d.debut = Date_PV(7, 13, 29, 2, 16);
    d.debut.reserve = -2;
    d.debut.saisie_valide = false;
    d.debut.affichage_legal = false;
    d.duree.jour = 27;
    d.duree.saisie_valide = false;
    d.duree.affichage_legal = true;
    d.increment.heure = 6;
    d.increment.reserve = 9;
    d.panneau.azimut = 95;
    d.panneau.pendage = 75;
    d.panneau.latitude = -33;
    d.panneau.surface = 9999;
    d.panneau.nature = 5;
    d.panneau.saisie_valide = false;
    return d;
}
