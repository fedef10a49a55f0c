// Any bytes, as a weather file may hold them: the reader chosen by their
// content must give a year of hours or a refusal with its message, in
// bounded time, without reading out of bounds or undefined behaviour.
// The seeds are the heads of a file of each format.

#include "meteo/lecture_meteo.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool heure_sensee(const Heure_meteo& h)
{
    return h.mois >= 1 && h.mois <= 12 && h.jour >= 1 && h.jour <= 31 && h.heure >= 0 && h.heure <= 24 &&
           std::isfinite(h.secondes_utc) && h.ghi >= 0 && h.dni >= 0 && h.dhi >= 0 && std::isfinite(h.ghi) &&
           std::isfinite(h.dni) && std::isfinite(h.dhi) && std::isfinite(h.temperature) && std::isfinite(h.vent);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    const std::string_view texte(reinterpret_cast<const char*>(octets), taille);
    try {
        const Fichier_meteo f = lit_fichier_meteo(texte, L"fuzz");
        if (f.heures.size() != 8760 || pose_sur_annee(f, 2024).size() != 8784)
            std::abort();
        for (const Heure_meteo& h : f.heures)
            if (!heure_sensee(h))
                std::abort();
    } catch (const Refus_meteo& refus) {
        if (refus.regle > Regle_meteo::altitude_hors_bornes || message_refus(refus, 0).empty() ||
            message_refus(refus, 1).empty())
            std::abort();
    }
    return 0;
}
