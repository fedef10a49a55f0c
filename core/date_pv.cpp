#include "core/date_pv.h"

#include "core/entiers.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

// Month lengths of a common year; February is handled apart.
constexpr std::int32_t jours_par_mois[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Division rounding toward minus infinity: the remainder lies in [0, d).
struct Quotient
{
    std::int64_t q;
    std::int64_t r;
};

Quotient divise_plancher(std::int64_t n, std::int64_t d)
{
    Quotient x{n / d, n % d};
    if (x.r < 0) {
        x.r += d;
        x.q -= 1;
    }
    return x;
}

// Days of months 1 to n in a year whose February has `fevrier` days.
// Months above 12 count as Februaries, as longueur_mois has it.
std::int64_t jours_des_mois(std::int64_t n, std::int32_t fevrier)
{
    std::int64_t jours = 0;
    for (std::int64_t m = 1; m <= std::min<std::int64_t>(n, 12); ++m)
        jours += m == 2 ? fevrier : jours_par_mois[m];
    if (n > 12)
        jours += (n - 12) * fevrier;
    return jours;
}

// Every unit of the sum is worked out in 64 bits, so that any stored value,
// however large, gives a defined result; only the year can then exceed
// 32 bits, and it is held at the ends of the range.
Date_PV ajoute(const Date_PV& a, std::int64_t minutes, std::int64_t heures, std::int64_t jours,
               std::int64_t mois, std::int64_t annees)
{
    Date_PV r;
    r.saisie_valide = a.saisie_valide;
    r.affichage_legal = a.affichage_legal;

    Quotient x = divise_plancher(a.minute + minutes, 60);
    r.minute = static_cast<std::int32_t>(x.r);
    std::int64_t retenue = x.q;

    x = divise_plancher(retenue + a.heure + heures, 24);
    r.heure = static_cast<std::int32_t>(x.r);
    retenue = x.q;

    const std::int64_t longueur = a.longueur_du_mois();
    const std::int64_t n = retenue + a.jour + jours - 1;
    std::int64_t jour = n % longueur + 1;
    retenue = n / longueur;
    if (jour <= 0) {
        retenue -= 1;
        const std::int64_t k = (retenue + a.mois + mois - 1) % 12;
        const std::int64_t mois_resultat = k + 1 > 0 ? k + 1 : k + 13;
        jour += a.longueur_mois(mois_resultat);
    }
    r.jour = static_cast<std::int32_t>(jour);

    x = divise_plancher(retenue + a.mois + mois - 1, 12);
    r.mois = static_cast<std::int32_t>(x.r + 1);
    retenue = x.q;

    r.annee = sature_32(retenue + a.annee + annees);
    return r;
}

auto cle(const Date_PV& d) { return std::make_tuple(d.annee, d.mois, d.jour, d.heure, d.minute); }

} // namespace

Date_PV::Date_PV(std::int32_t minute_, std::int32_t heure_, std::int32_t jour_, std::int32_t mois_,
                 std::int32_t annee_)
    : minute(minute_), heure(heure_), jour(jour_), mois(mois_), annee(annee_)
{
}

bool Date_PV::bissextile() const { return annee % 4 == 0; }

std::int32_t Date_PV::longueur_mois(std::int64_t m) const
{
    if (m >= 1 && m <= 12 && m != 2)
        return jours_par_mois[m];
    return bissextile() ? 29 : 28;
}

double Date_PV::nb_heures() const
{
    const std::int32_t fevrier = bissextile() ? 29 : 28;
    double heures = 24.0 * double(jours_des_mois(std::int64_t(mois) - 1, fevrier));
    heures += minute / 60.0;
    heures += heure;
    heures += 24.0 * (double(jour) - 1.0);
    if (annee > 0) {
        const std::int64_t bissextiles = (std::int64_t(annee) + 3) / 4;
        heures += 24.0 * double(365 * std::int64_t(annee) + bissextiles);
    }
    return heures;
}

bool Date_PV::est_valide() const
{
    if (static_cast<std::uint32_t>(minute) > 60 || static_cast<std::uint32_t>(heure) > 24)
        return false;
    if (jour < 1 || jour > longueur_du_mois())
        return false;
    if (mois < 1 || mois > 12)
        return false;
    return annee >= 0 && annee <= 99;
}

bool Date_PV::duree_valide() const
{
    const int non_nuls = (minute != 0) + (heure != 0) + (jour != 0) + (mois != 0) + (annee != 0);
    return non_nuls <= 1;
}

bool Date_PV::est_nulle() const { return heure == 0 && jour == 0 && mois == 0; }

bool Date_PV::dans_periode_ete() const
{
    return *this > Date_PV(0, 0, 27, 3, annee) && *this < Date_PV(0, 0, 27, 10, annee);
}

bool Date_PV::heure_ete_active(const Site_PV& site) const { return site.heure_ete && dans_periode_ete(); }

Date_PV Date_PV::ecart_legal(const Site_PV& site) const
{
    return Date_PV(site.decalage_minutes, sature_32(std::int64_t(site.decalage) + (heure_ete_active(site) ? 1 : 0)),
                   0, 0, 0);
}

Date_PV Date_PV::vers_heure_legale(const Site_PV& site) const { return *this + ecart_legal(site); }

namespace {

// The two GMT instants that could read as a legal time: the summer reading,
// one hour earlier, and the winter reading. Each is right only when its own
// GMT instant lies on its side of the change, the window being a GMT one.
struct Lectures_gmt
{
    Date_PV ete;
    Date_PV hiver;
};

Lectures_gmt lectures_gmt(const Date_PV& legal, const Site_PV& site)
{
    const std::int64_t decalage = site.decalage;
    return {legal - Date_PV(site.decalage_minutes, sature_32(decalage + 1), 0, 0, 0),
            legal - Date_PV(site.decalage_minutes, sature_32(decalage), 0, 0, 0)};
}

} // namespace

// The inverse of vers_heure_legale: in the hour the autumn change repeats
// both readings hold and the summer one, the earlier, is the first of the two.
Date_PV Date_PV::vers_heure_gmt(const Site_PV& site) const
{
    const Lectures_gmt l = lectures_gmt(*this, site);
    return l.ete.heure_ete_active(site) ? l.ete : l.hiver;
}

bool Date_PV::heure_legale_sautee(const Site_PV& site) const
{
    const Lectures_gmt l = lectures_gmt(*this, site);
    return !l.ete.heure_ete_active(site) && l.hiver.heure_ete_active(site);
}

Date_PV& Date_PV::operator+=(const Date_PV& b)
{
    // Only the value changes: this keeps its own class.
    const Date_PV r = *this + b;
    minute = r.minute;
    heure = r.heure;
    jour = r.jour;
    mois = r.mois;
    annee = r.annee;
    reserve = r.reserve;
    saisie_valide = r.saisie_valide;
    affichage_legal = r.affichage_legal;
    return *this;
}

Date_duree_PV::Date_duree_PV() : Date_PV(0, 0, 0, 0, 0) { affichage_legal = false; }

Date_duree_PV::Date_duree_PV(std::int32_t minute_, std::int32_t heure_, std::int32_t jour_,
                             std::int32_t mois_, std::int32_t annee_)
    : Date_PV(minute_, heure_, jour_, mois_, annee_)
{
    affichage_legal = false;
}

double Date_duree_PV::nb_heures() const
{
    const std::int32_t fevrier = bissextile() ? 29 : 28;
    return heure + 24.0 * (double(jour) + double(jours_des_mois(mois, fevrier)));
}

Date_PV operator+(const Date_PV& a, const Date_PV& b)
{
    return ajoute(a, b.minute, b.heure, b.jour, b.mois, b.annee);
}

Date_PV operator-(const Date_PV& a, const Date_PV& b)
{
    return ajoute(a, -std::int64_t(b.minute), -std::int64_t(b.heure), -std::int64_t(b.jour),
                  -std::int64_t(b.mois), -std::int64_t(b.annee));
}

bool operator>(const Date_PV& a, const Date_PV& b) { return cle(a) > cle(b); }
bool operator<(const Date_PV& a, const Date_PV& b) { return cle(a) < cle(b); }
bool operator>=(const Date_PV& a, const Date_PV& b) { return !(a < b); }
bool operator<=(const Date_PV& a, const Date_PV& b) { return !(a > b); }
bool operator==(const Date_PV& a, const Date_PV& b) { return a >= b && a <= b; }
