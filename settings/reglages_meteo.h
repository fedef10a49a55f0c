#pragma once
// The settings of production from a weather file, as a document keeps them
// beyond its 160 bytes. Each is optional: absent, the weather chain uses
// its own default. A plain record; the weather chain maps it to its options.

#include <cstdint>
#include <optional>
#include <string>

enum class Transposition_meteo : std::uint8_t { perez = 0, hay_davies = 1, isotrope = 2 };
enum class Montage_meteo : std::uint8_t { open_rack = 0, close_roof = 1, open_rack_polymer = 2, insulated = 3 };

struct Reglages_meteo
{
    // The weather file, UTF-8, relative to the document's folder or absolute.
    std::optional<std::string> fichier;
    std::optional<Transposition_meteo> transposition;
    std::optional<double> albedo;             // 0 to 1
    std::optional<Montage_meteo> montage;
    std::optional<bool> iam;                  // the incidence-angle modifier on the beam
    std::optional<double> pertes;             // %, 0 to 100
    std::optional<double> rendement_onduleur; // %, over 0, at most 100
    std::optional<double> limite_dc_onduleur; // W, over 0; absent: the rated DC power

    // Whether any setting is held: only then has a document an extension.
    bool vide() const
    {
        return !fichier && !transposition && !albedo && !montage && !iam && !pertes && !rendement_onduleur
               && !limite_dc_onduleur;
    }
};

inline bool operator==(const Reglages_meteo& a, const Reglages_meteo& b)
{
    return a.fichier == b.fichier && a.transposition == b.transposition && a.albedo == b.albedo
           && a.montage == b.montage && a.iam == b.iam && a.pertes == b.pertes
           && a.rendement_onduleur == b.rendement_onduleur && a.limite_dc_onduleur == b.limite_dc_onduleur;
}
inline bool operator!=(const Reglages_meteo& a, const Reglages_meteo& b) { return !(a == b); }
