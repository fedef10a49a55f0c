#pragma once
// The production of a panel under the hours of a weather file: the typical
// year laid on the calendar year of each instant, the Sun by SPA at each
// row's instant, the chain of chaine.h from the row's irradiance to AC power.
//
// The site and the clock are the file's: the model takes the Sun at the
// file's latitude, longitude and elevation whatever site it is given, and
// the caller gives its dates on the file's clock through site_du_fichier
// (local standard time for EPW and TMY3, UTC for PVGIS; never summer time).
// An hour of the file stands for the hour interval it covers on that clock:
// the EPW or TMY3 row stamped H covers H-1 to H, the PVGIS row stamped HH:00
// covers HH:00 to HH+1; a GMT instant gets the row whose interval holds it,
// so that the hours of [start, end) counted from 1 January 00:00 are the
// file's rows in their order (12 months: the 8760 rows).

#include "core/modele_production.h"
#include "meteo/chaine.h"
#include "meteo/fichier_meteo.h"
#include "meteo/spa.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

// The file's site as the program's: decimal latitude and elevation, the
// longitude turned positive toward the West, the offset the file's clock
// (hours and minutes of its sign), no summer time.
Site_PV site_du_fichier(const Site_meteo& site);

// The typical year laid on one calendar year: each hour of that year on
// the file's clock, its row, its Sun and what the chain prepares of it once
// for every plane.
struct Annee_meteo
{
    std::int32_t annee = 0; // Gregorian (2023, not 23)
    std::vector<Heure_posee> heures;
    std::vector<Position_soleil> soleil; // the chain takes the apparent zenith
    std::vector<Heure_preparee> preparees;
};

class Modele_meteo : public Modele_production
{
public:
    // delta_t: TT - UT1 in seconds for every Sun; empty, the Espenak-Meeus
    // polynomial at the middle of each laid year.
    Modele_meteo(Fichier_meteo fichier, Options_meteo options = {}, std::optional<double> delta_t = {});

    const Fichier_meteo& fichier() const { return fichier_; }
    const Options_meteo& options() const { return options_; }
    Site_PV site() const { return site_du_fichier(fichier_.site); }

    const std::vector<Grandeur>& grandeurs() const override;
    Grandeur grandeur_energie() const override { return Grandeur::puissance_ac; }
    Comptage comptage() const override { return Comptage::debut_inclus; }
    // The site is not used: the file's is (see above).
    std::unique_ptr<Calcul_production> prepare(const Site_PV& site, const Panneau_PV& panneau) const override;

    // Exact and quick: the hours of the period prepared once, each
    // orientation then only its incidence, plane irradiance, cell
    // temperature and powers, over the lit hours.
    std::vector<double> energies_orientations(const Date_PV& debut, const Date_PV& duree, const Site_PV& site,
                                              const Panneau_PV& panneau, const Grille_orientations& grille,
                                              const Avancement& avancement) const override;

    // The hour of the laid years whose interval holds a GMT instant.
    struct Heure_annee
    {
        std::shared_ptr<const Annee_meteo> annee;
        std::size_t rang = 0; // in annee's hours
    };
    Heure_annee heure(const Date_PV& instant_gmt) const;

    // The typical year laid on a Gregorian year, its Sun worked out the
    // first time it is asked for, then kept; safe from several threads.
    std::shared_ptr<const Annee_meteo> annee(std::int32_t annee) const;

private:
    struct Annees
    {
        std::mutex mutex; // guards annees
        std::map<std::int32_t, std::shared_ptr<const Annee_meteo>> annees;
    };

    Fichier_meteo fichier_;
    Options_meteo options_;
    std::optional<double> delta_t_;
    Site_PV site_;
    std::shared_ptr<Annees> annees_; // shared by copies: their file and options are the same
};
