#pragma once
// Instants to the minute and durations in the program's own calendar:
// years 0 to 99 of one century, a leap year every fourth year, year 0 a leap year.
// Every stored instant is GMT; legal time is GMT + decalage (+1 h in summer).

#include "core/site.h"

#include <cstdint>
#include <string>

class base_site_et_date
{
public:
    // Whether the last text given to a setter was a decimal integer.
    bool saisie_valide = true;
};

class Date_PV : public base_site_et_date
{
public:
    std::int32_t minute = 0;
    std::int32_t heure = 0;
    std::int32_t jour = 1;
    std::int32_t mois = 1;
    std::int32_t annee = 0;
    std::int32_t reserve = 0;
    // True for an instant (GMT, shown in legal time), false for a duration.
    bool affichage_legal = true;

    Date_PV() = default;
    Date_PV(std::int32_t minute, std::int32_t heure, std::int32_t jour, std::int32_t mois,
            std::int32_t annee);
    Date_PV(const Date_PV&) = default;
    Date_PV& operator=(const Date_PV&) = default;
    virtual ~Date_PV() = default;

    virtual std::int32_t donne_heure() const { return heure; }
    virtual std::int32_t donne_jour() const { return jour; }
    virtual std::int32_t donne_mois() const { return mois; }
    // Hours since 00:00 on 1 January of year 0.
    virtual double nb_heures() const;

    bool bissextile() const;
    std::int32_t longueur_mois(std::int64_t m) const;
    std::int32_t longueur_du_mois() const { return longueur_mois(mois); }

    bool est_valide() const;
    bool duree_valide() const;
    bool est_nulle() const;

    // Within the summer-time window of its year (27 March to 27 October,
    // both ends excluded), whether or not summer time is in force.
    bool dans_periode_ete() const;
    // The site's legal time: GMT + decalage, one hour more while its summer
    // time is in force.
    bool heure_ete_active(const Site_PV& site) const;
    Date_PV ecart_legal(const Site_PV& site) const;
    // GMT to legal time; the summer test is made on the GMT instant.
    Date_PV vers_heure_legale(const Site_PV& site) const;
    // Legal time to GMT, the exact inverse of vers_heure_legale: the hour
    // the autumn change repeats gives the first of its two instants; the
    // hour the spring change skips has none and gives the instant shown one
    // hour later (heure_legale_sautee tells it).
    Date_PV vers_heure_gmt(const Site_PV& site) const;
    // This legal time is skipped by the spring change: no GMT instant reads as it.
    bool heure_legale_sautee(const Site_PV& site) const;

    Date_PV& operator+=(const Date_PV& b);
};

class Date_duree_PV : public Date_PV
{
public:
    Date_duree_PV();
    Date_duree_PV(std::int32_t minute, std::int32_t heure, std::int32_t jour, std::int32_t mois,
                  std::int32_t annee);

    // Length in hours; minutes and years are not counted.
    double nb_heures() const override;
};

Date_PV operator+(const Date_PV& a, const Date_PV& b);
Date_PV operator-(const Date_PV& a, const Date_PV& b);
bool operator>(const Date_PV& a, const Date_PV& b);
bool operator<(const Date_PV& a, const Date_PV& b);
bool operator>=(const Date_PV& a, const Date_PV& b);
bool operator<=(const Date_PV& a, const Date_PV& b);
bool operator==(const Date_PV& a, const Date_PV& b);
