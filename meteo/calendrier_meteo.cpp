// The typical year laid on a calendar year: the rows keep their month, day
// and hour on the file's clock and take the year given; their Sun follows.

#include "meteo/fichier_meteo.h"
#include "meteo/texte_meteo.h"

bool annee_bissextile(std::int32_t annee)
{
    return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
}

namespace {
// Days from 1 January of year 0 (proleptic Gregorian) to 1 January of
// annee: 365 a year and one for each leap year before it.
std::int64_t jours_avant_annee(std::int64_t annee)
{
    const auto plancher = [](std::int64_t n, std::int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); };
    return 365 * annee + plancher(annee + 3, 4) - plancher(annee + 99, 100) + plancher(annee + 399, 400);
}
} // namespace

double debut_annee_unix(std::int32_t annee)
{
    return double(jours_avant_annee(annee) - jours_avant_annee(1970)) * SECONDES_PAR_JOUR;
}

double instant_sur_annee(const Heure_meteo& heure, std::int32_t annee)
{
    const bool apres_fevrier_bissextile = annee_bissextile(annee) && heure.mois >= 3;
    return debut_annee_unix(annee) + heure.secondes_utc + (apres_fevrier_bissextile ? SECONDES_PAR_JOUR : 0);
}

std::vector<Heure_posee> pose_sur_annee(const Fichier_meteo& fichier, std::int32_t annee)
{
    std::vector<Heure_posee> heures;
    heures.reserve(fichier.heures.size() + 24);
    const bool bissextile = annee_bissextile(annee);
    for (std::size_t i = 0; i < fichier.heures.size(); ++i) {
        const Heure_meteo& h = fichier.heures[i];
        // After the last hour of 28 February, a 29 February made of its rows.
        if (bissextile && h.mois == 3 && h.jour == 1 && i >= 24 && fichier.heures[i - 1].mois == 2)
            for (std::size_t j = i - 24; j < i; ++j)
                heures.push_back({std::uint32_t(j), 2, 29,
                                  instant_sur_annee(fichier.heures[j], annee) + SECONDES_PAR_JOUR});
        heures.push_back({std::uint32_t(i), h.mois, h.jour, instant_sur_annee(h, annee)});
    }
    return heures;
}
