#pragma once
// What the weather readers share: the text as bytes cut into lines and
// comma-separated fields, numbers read with '.' whatever the locale, the
// common year's calendar, the rows' order and the refusals.

#include "meteo/bornes_meteo.h"
#include "meteo/fichier_meteo.h"
#include "meteo/refus_meteo.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t HEURES_PAR_AN = 8760;
constexpr double SECONDES_PAR_JOUR = 86400;

// Lines of a text: a leading UTF-8 BOM dropped, LF, CRLF or a lone CR (an
// old Mac's) ends, the last line with or without its end.
class Lignes_texte
{
public:
    explicit Lignes_texte(std::string_view texte);
    // The next line, without its end; false after the last.
    bool suivante(std::string_view& ligne);
    // 1-based number of the line suivante gave last (0 before the first).
    std::int64_t numero() const { return numero_; }

private:
    std::string_view texte_;
    std::size_t debut_ = 0; // of the next line
    // The next CR and LF at or after debut_ (npos: none left), each
    // searched again only once passed: a file of either end is read once.
    std::size_t cr_ = 0, lf_ = 0;
    std::int64_t numero_ = 0;
};

std::string_view sans_bom(std::string_view texte);
std::string_view sans_blancs(std::string_view texte);
// Whether texte begins with debut, letters compared without case.
bool commence_par_sans_casse(std::string_view texte, std::string_view debut);
// Comma-separated fields, each trimmed; a field in double quotes keeps its
// commas and loses its quotes.
void decoupe_champs(std::string_view ligne, std::vector<std::string_view>& champs);

// The whole text as a finite number: '.' decimal point, an optional sign
// ('+' too), exponents; nothing else.
bool lit_reel(std::string_view texte, double& valeur);
// The whole text as 1 to 9 decimal digits.
bool lit_chiffres(std::string_view texte, std::int32_t& valeur);

// The common year: days of a month, days before a date (0 on 1 January).
std::int32_t jours_du_mois(std::int32_t mois);
std::int32_t jours_avant(std::int32_t mois, std::int32_t jour);

// Where a refusal points, and what throws it.
struct Position_meteo
{
    std::int64_t ligne = 0;
    std::int64_t colonne = 0;
    std::string_view nom;
};

// A format's missing marker: a value at or above des, or equal to egal.
struct Manquant
{
    double des;
    double egal;
};
// A format without one (PVGIS): every number is a value, judged by its bounds.
constexpr Manquant SANS_MARQUEUR{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};

class Lecteur_meteo
{
public:
    explicit Lecteur_meteo(const std::wstring& fichier) : fichier_(fichier) {}

    // Throws the refusal, with what a message shows of valeur.
    [[noreturn]] void refuse(Regle_meteo regle, const Position_meteo& ou, std::string_view valeur,
                             std::int64_t attendu = 0) const;
    // Refuses a line of fewer than minimum fields.
    void verifie_champs(std::size_t nombre, std::size_t minimum, std::int64_t ligne) const;

    // An hour's used value: a number, not the format's missing marker,
    // within its bounds (bornes_meteo.h); -0 comes out as +0.
    double temperature(std::string_view texte, const Position_meteo& ou, Manquant manquant = SANS_MARQUEUR) const;
    double irradiance(std::string_view texte, const Position_meteo& ou, Manquant manquant = SANS_MARQUEUR) const;
    double vent(std::string_view texte, const Position_meteo& ou, Manquant manquant = SANS_MARQUEUR) const;
    // A PVGIS file's irradiance time offset, in hours.
    double decalage(std::string_view texte, const Position_meteo& ou) const;
    // The site's values, checked against their ranges.
    double latitude(std::string_view texte, const Position_meteo& ou) const;
    double longitude(std::string_view texte, const Position_meteo& ou) const;
    double fuseau(std::string_view texte, const Position_meteo& ou) const;
    double altitude(std::string_view texte, const Position_meteo& ou) const;

    // A row's date and hour, each with where it was read.
    struct Partie_date
    {
        std::int32_t valeur = 0;
        Position_meteo ou;
        std::string_view texte;
    };
    // Refuses a date that cannot be, a 29 February, an hour outside
    // [heure_min, heure_max].
    void verifie_date(const Partie_date& mois, const Partie_date& jour, const Partie_date& heure,
                      std::int32_t heure_min, std::int32_t heure_max) const;
    // Refuses a row that is not hour rang of the year (the first is
    // 1 January, hour premiere_heure; 24 hours a day).
    void verifie_suite(const Partie_date& mois, const Partie_date& jour, const Partie_date& heure,
                       std::int32_t premiere_heure, std::size_t rang) const;
    // Refuses a row past the 8760th.
    void verifie_place(std::size_t rang, const Position_meteo& ou, std::string_view ligne) const;
    // Refuses fewer than 8760 rows; ou is where the next one was expected.
    void verifie_compte(std::size_t compte, const Position_meteo& ou) const;

private:
    double dans_bornes(std::string_view texte, const Position_meteo& ou, const Bornes_meteo& bornes,
                       Regle_meteo regle, Manquant manquant = SANS_MARQUEUR) const;
    const std::wstring& fichier_;
};

// A row put together, its Sun at debut_du_jour + heures_soleil hours UTC,
// where the row's date starts at 00:00 on the file's clock.
Heure_meteo heure_meteo(std::int32_t mois, std::int32_t jour, std::int32_t heure, double heures_soleil,
                        double ghi, double dni, double dhi, double temperature, double vent);
