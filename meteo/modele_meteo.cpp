/*
 * Lays a weather file's typical year on each calendar year asked for, works out the Sun at each
 * laid hour and prepares each hour once for the production chain, keeping every year in a map
 * guarded by a mutex. Modele_meteo::heure turns a GMT instant into the file's local clock and then
 * into a rank among that year's hours. Calcul_meteo reads the row, the Sun and the chain's output
 * at that rank for one panel. energies_orientations gathers a period's prepared hours once, then
 * sums AC energy for each orientation of a grid across the cores.
 */
#include "meteo/modele_meteo.h"

#include "core/partage_coeurs.h"
#include "core/periode.h"
#include "meteo/spa.h"
#include "meteo/texte_meteo.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace {

// The program's years are those of one century.
constexpr std::int32_t SIECLE = 2000;

// The temperature the Sun's refraction is taken at: a file's hourly one
// would move the Sun near the horizon from hour to hour.
constexpr double TEMPERATURE_REFRACTION = 12;

// Days from 1 January to the given date of a Gregorian year. A 29 February
// of a year the Gregorian calendar does not make leap (2100, year 100 of
// the program's calendar) counts as its 28 February.
std::int32_t jours_avant(std::int32_t annee, std::int32_t mois, std::int32_t jour)
{
    // Days before the first of each month in a common year; a leap year adds one after February.
    static constexpr std::int32_t avant_mois[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool bissextile = annee_bissextile(annee);
    if (mois == 2 && jour == 29 && !bissextile)
        jour = 28;
    // Examples: 1 March 2023 gives 59 + 0 + 1 - 1 = 59, 1 March 2024 gives 60, and 29 February
    // 2100 is read as 28 February, giving 58.
    return avant_mois[mois - 1] + (bissextile && mois > 2 ? 1 : 0) + jour - 1;
}

// Day of the year (1..366) of the UTC date of an instant in Unix seconds,
// laid on annee: the instant lies in annee or next to it.
int jour_annee_utc(double secondes, std::int32_t annee)
{
    // Whole UTC days since the start of annee, floored so that an instant just before that start
    // gives -1.
    const double jours = std::floor((secondes - debut_annee_unix(annee)) / SECONDES_PAR_JOUR);
    if (jours < 0)
        return int(jours) + (annee_bissextile(annee - 1) ? 366 : 365) + 1;
    const int longueur = annee_bissextile(annee) ? 366 : 365;
    // Past annee's end the count wraps onto the next year: in a common year, day index 365 gives
    // 1.
    return int(jours) < longueur ? int(jours) + 1 : int(jours) - longueur + 1;
}

std::shared_ptr<const Annee_meteo> pose_annee(const Fichier_meteo& fichier, const Options_meteo& options,
                                              const std::optional<double>& delta_t, std::int32_t annee)
{
    auto a = std::make_shared<Annee_meteo>();
    a->annee = annee;
    a->heures = pose_sur_annee(fichier, annee);
    std::vector<double> instants;
    instants.reserve(a->heures.size());
    for (const Heure_posee& h : a->heures)
        instants.push_back(h.secondes_unix);
    // The pressure comes from the elevation and the refraction temperature is fixed, so a year's
    // Sun depends only on the site, delta_t and the instants.
    const Site_spa site{fichier.site.latitude, fichier.site.longitude, fichier.site.altitude,
                        pression_altitude(fichier.site.altitude), TEMPERATURE_REFRACTION};
    a->soleil = delta_t ? positions_soleil(instants, site, *delta_t) : positions_soleil(instants, site);
    const std::vector<Position_soleil>& soleil = a->soleil;
    a->preparees.reserve(a->heures.size());
    for (std::size_t i = 0; i < a->heures.size(); ++i) {
        // rang gives the file row that this laid hour stands for.
        const Heure_meteo& ligne = fichier.heures[a->heures[i].rang];
        Heure_entree e;
        e.ghi = ligne.ghi;
        e.dni = ligne.dni;
        e.dhi = ligne.dhi;
        e.temperature_air = ligne.temperature;
        e.vent = ligne.vent;
        e.zenith = soleil[i].zenith_apparent;
        e.azimut_soleil = soleil[i].azimut;
        // The day of the year is that of the UTC instant, not the row's own date.
        e.jour_annee = jour_annee_utc(instants[i], annee);
        // Prepared once here, then reused for every panel and orientation asked of this year.
        a->preparees.push_back(prepare_heure(e, options));
    }
    return a;
}

// Keeps a reference to the model, which must outlive it, and its own copy of the installation.
class Calcul_meteo : public Calcul_production
{
public:
    Calcul_meteo(const Modele_meteo& modele, const Installation_meteo& installation)
        : modele_(modele), installation_(installation)
    {
    }

    // One sample from the hour whose interval holds instant: the file's row, the Sun, and the
    // chain's output for this installation.
    Echantillon calcule(const Date_PV& instant) const override
    {
        const Modele_meteo::Heure_annee h = modele_.heure(instant);
        const Heure_meteo& ligne = modele_.fichier().heures[h.annee->heures[h.rang].rang];
        const Position_soleil& soleil = h.annee->soleil[h.rang];
        const Sortie_heure s = calcule_heure(h.annee->preparees[h.rang], installation_);
        const std::pair<Grandeur, double> valeurs[] = {
            {Grandeur::ghi, ligne.ghi},
            {Grandeur::dni, ligne.dni},
            {Grandeur::dhi, ligne.dhi},
            {Grandeur::temperature_air, ligne.temperature},
            {Grandeur::vent, ligne.vent},
            {Grandeur::zenith, soleil.zenith_apparent},
            {Grandeur::azimut_soleil, soleil.azimut},
            {Grandeur::incidence, s.incidence},
            {Grandeur::eclairement_plan, s.poa},
            {Grandeur::temperature_cellule, s.temperature_cellule},
            {Grandeur::puissance_dc, s.dc},
            {Grandeur::puissance_ac, s.ac},
        };
        Echantillon r;
        for (const auto& [grandeur, valeur] : valeurs)
            r[grandeur] = valeur;
        return r;
    }

private:
    const Modele_meteo& modele_;
    const Installation_meteo installation_;
};

Installation_meteo installation(const Panneau_PV& panneau, const Options_meteo& options)
{
    return installe(oriente_plan(panneau.azimut, panneau.pendage), panneau_meteo(panneau), options);
}

// Orientations a block: each runs over the period's lit hours, long enough
// for the block's bookkeeping not to count.
constexpr std::size_t ORIENTATIONS_PAR_BLOC = 8;

} // namespace

// The offset is split from whole minutes, so both parts keep its sign: a fuseau of -3.5 gives -210
// minutes, decalage -3 and decalage_minutes -30.
Site_PV site_du_fichier(const Site_meteo& site)
{
    Site_PV s;
    s.latitude = site.latitude;
    s.longitude = -site.longitude;
    s.altitude = site.altitude;
    const long minutes = std::lround(site.fuseau * 60);
    s.decalage = std::int32_t(minutes / 60);
    s.decalage_minutes = std::int32_t(minutes % 60);
    s.heure_ete = false;
    return s;
}

// site_ is worked out from fichier_ after the move, which relies on fichier_ being declared before
// site_.
Modele_meteo::Modele_meteo(Fichier_meteo fichier, Options_meteo options, std::optional<double> delta_t)
    : fichier_(std::move(fichier)), options_(std::move(options)), delta_t_(delta_t),
      site_(site_du_fichier(fichier_.site)), annees_(std::make_shared<Annees>())
{
}

const std::vector<Grandeur>& Modele_meteo::grandeurs() const
{
    // The same quantities, in the same order, as the sample that calcule fills.
    static const std::vector<Grandeur> g{Grandeur::ghi,
                                         Grandeur::dni,
                                         Grandeur::dhi,
                                         Grandeur::temperature_air,
                                         Grandeur::vent,
                                         Grandeur::zenith,
                                         Grandeur::azimut_soleil,
                                         Grandeur::incidence,
                                         Grandeur::eclairement_plan,
                                         Grandeur::temperature_cellule,
                                         Grandeur::puissance_dc,
                                         Grandeur::puissance_ac};
    return g;
}

std::shared_ptr<const Annee_meteo> Modele_meteo::annee(std::int32_t annee) const
{
    // Worked out under the lock: the threads that want the same year wait
    // for it rather than work it out each.
    std::lock_guard<std::mutex> verrou(annees_->mutex);
    // operator[] inserts an empty pointer for a year not seen before. The lock is held through
    // pose_annee, so different years are also worked out one at a time.
    std::shared_ptr<const Annee_meteo>& a = annees_->annees[annee];
    if (!a)
        a = pose_annee(fichier_, options_, delta_t_, annee);
    return a;
}

Modele_meteo::Heure_annee Modele_meteo::heure(const Date_PV& instant_gmt) const
{
    const Date_PV local = instant_gmt.vers_heure_legale(site_);
    const std::int32_t annee_gregorienne = SIECLE + local.annee;
    Heure_annee h;
    h.annee = annee(annee_gregorienne);
    // Hours since 1 January 00:00 of the local date: 1 March 2023 at hour 5 gives 59 × 24 + 5 =
    // 1421.
    const std::size_t rang =
        std::size_t(jours_avant(annee_gregorienne, local.mois, local.jour)) * 24 + std::size_t(local.heure);
    // Clamped to the last laid hour when the rank falls past the end.
    h.rang = std::min(rang, h.annee->heures.size() - 1);
    return h;
}

std::unique_ptr<Calcul_production> Modele_meteo::prepare(const Site_PV&, const Panneau_PV& panneau) const
{
    // The site given is ignored; the installation comes from the panel's orientation and the
    // model's options.
    return std::make_unique<Calcul_meteo>(*this, installation(panneau, options_));
}

std::vector<double> Modele_meteo::energies_orientations(const Date_PV& debut, const Date_PV& duree,
                                                        const Site_PV&, const Panneau_PV& panneau,
                                                        const Grille_orientations& grille,
                                                        const Avancement& avancement) const
{
    // The hours production_periode adds up, in its order: a dark hour adds 0.
    std::vector<Heure_preparee> heures;
    parcourt_periode(
        debut, duree, Date_PV(0, 1, 0, 0, 0),
        [&](const Date_PV& instant) {
            const Heure_annee h = heure(instant);
            heures.push_back(h.annee->preparees[h.rang]);
        },
        comptage() == Comptage::bornes_incluses);
    const Heures_eclairees eclairees = heures_eclairees(heures);
    const std::size_t n = grille.taille();
    std::vector<double> energies(n, 0.0);
    const Panneau_meteo nominal = panneau_meteo(panneau);
    std::atomic<std::size_t> fait{0};
    // Each call writes only its own indices of energies, so no lock is needed; fait counts the
    // finished orientations for the progress report.
    const auto calcule = [&](std::size_t premier, std::size_t fin) {
        for (std::size_t i = premier; i < fin; ++i) {
            const Orientation_plan plan = oriente_plan(grille.azimut(i), grille.pendage(i));
            energies[i] = energie_ac_wh(eclairees, installe(plan, nominal, options_));
            ++fait;
        }
    };
    // Shares the n orientations among the cores in blocks of ORIENTATIONS_PAR_BLOC, with n as the
    // total that progress is measured against.
    partage_coeurs(n, ORIENTATIONS_PAR_BLOC, calcule, fait, double(n), avancement);
    return energies;
}
