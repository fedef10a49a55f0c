#include "core/optimum.h"

#include "core/periode.h"
#include "core/soleil.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace {

// The hourly instants of the period with the Sun above the horizon: the
// others add nothing to any orientation.
std::vector<Soleil_site> instants_eclaires(const Date_PV& debut, const Date_PV& duree, const Tmatrice& latitude)
{
    // The walk of production_periode, so that the same instants add up in the same order.
    const Date_PV une_heure(0, 1, 0, 0, 0);
    std::vector<Soleil_site> instants;
    parcourt_periode(debut, duree, une_heure, [&](const Date_PV& instant) {
        const Soleil_site s = soleil_site(Date_PV(instant), latitude);
        if (s.hauteur <= 0)
            instants.push_back(s);
    });
    return instants;
}

// Instants between two reports of the work done.
constexpr std::size_t INSTANTS_PAR_RAPPORT = 64;

// Adds every instant's power to n orientations, given by their normals
// turned by the latitude; each sums its instants in time order, as
// production_periode does. fait counts the orientation-instants done.
inline __attribute__((always_inline)) void somme_instants_sur(const std::vector<Soleil_site>& instants,
                                                               const double* x, const double* y, const double* z,
                                                               double* e, std::size_t n, double surface,
                                                               double rendement, std::atomic<std::size_t>& fait)
{
    std::size_t depuis_rapport = 0;
    for (const Soleil_site& instant : instants) {
        const Soleil_site soleil = instant; // a copy, that the stores into e cannot alias
        for (std::size_t i = 0; i < n; ++i)
            e[i] += soleil.puissance(soleil.incidence(x[i], y[i], z[i]), surface, rendement);
        if (++depuis_rapport == INSTANTS_PAR_RAPPORT) {
            fait += depuis_rapport * n;
            depuis_rapport = 0;
        }
    }
    fait += depuis_rapport * n;
}

void somme_instants_base(const std::vector<Soleil_site>& instants, const double* x, const double* y, const double* z,
                         double* e, std::size_t n, double surface, double rendement, std::atomic<std::size_t>& fait)
{
    somme_instants_sur(instants, x, y, z, e, n, surface, rendement, fait);
}

// Where the processor has AVX2, the same sums on vectors twice as wide: the
// same operations (AVX2 brings no fused multiply-add), the same results.
// Chosen at run time rather than by an ifunc, whose resolver would run
// before a sanitizer's runtime is ready.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx2"))) void somme_instants_avx2(const std::vector<Soleil_site>& instants, const double* x,
                                                         const double* y, const double* z, double* e, std::size_t n,
                                                         double surface, double rendement,
                                                         std::atomic<std::size_t>& fait)
{
    somme_instants_sur(instants, x, y, z, e, n, surface, rendement, fait);
}

void somme_instants(const std::vector<Soleil_site>& instants, const double* x, const double* y, const double* z,
                    double* e, std::size_t n, double surface, double rendement, std::atomic<std::size_t>& fait)
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    (avx2 ? somme_instants_avx2 : somme_instants_base)(instants, x, y, z, e, n, surface, rendement, fait);
}
#else
const auto somme_instants = somme_instants_base;
#endif

// Enough orientations that a block's sums stay in the first-level cache,
// few enough that both cores get work on a small grid.
constexpr std::size_t ORIENTATIONS_PAR_BLOC = 256;

class Recherche
{
public:
    Recherche(const Date_PV& debut, const Date_PV& duree, const Panneau_PV& panneau, const Grille_orientations& grille)
        : panneau_(panneau), grille_(grille), instants_(instants_eclaires(debut, duree, Panneau_prepare(panneau).latitude())),
          energies_(grille.taille(), 0.0), x_(energies_.size()), y_(energies_.size()), z_(energies_.size()),
          total_(double(energies_.size()) * double(instants_.size()))
    {
    }

    // The calling thread works too, and reports the work done between its blocks.
    std::vector<double> lance(const Avancement& avancement)
    {
        const std::size_t blocs = (energies_.size() + ORIENTATIONS_PAR_BLOC - 1) / ORIENTATIONS_PAR_BLOC;
        const std::size_t coeurs = std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::thread> aides;
        try {
            while (aides.size() + 1 < std::min(coeurs, blocs))
                aides.emplace_back([this] { travaille({}); });
        } catch (const std::system_error&) {
            // Fewer threads than cores: those there are share the blocks.
        }
        travaille(avancement);
        for (std::thread& aide : aides)
            aide.join();
        if (erreur_)
            std::rethrow_exception(erreur_);
        return std::move(energies_);
    }

private:
    void travaille(const Avancement& avancement)
    {
        auto rapport = std::chrono::steady_clock::now();
        try {
            for (std::size_t bloc = prochain_++; bloc * ORIENTATIONS_PAR_BLOC < energies_.size(); bloc = prochain_++) {
                calcule_bloc(bloc * ORIENTATIONS_PAR_BLOC,
                             std::min(energies_.size(), (bloc + 1) * ORIENTATIONS_PAR_BLOC));
                const auto maintenant = std::chrono::steady_clock::now();
                if (avancement && maintenant - rapport >= std::chrono::milliseconds(100)) {
                    avancement(total_ > 0 ? double(fait_.load()) / total_ : 0.0);
                    rapport = maintenant;
                }
            }
        } catch (...) {
            std::lock_guard<std::mutex> verrou(mutex_);
            if (!erreur_)
                erreur_ = std::current_exception();
            prochain_ = energies_.size(); // the others stop after their block
        }
    }

    void calcule_bloc(std::size_t premier, std::size_t fin)
    {
        const std::size_t pendages = grille_.pendages.taille();
        for (std::size_t i = premier; i < fin; ++i) {
            Panneau_PV p = panneau_;
            p.azimut = grille_.azimuts.premier + std::int32_t(i / pendages);
            p.pendage = grille_.pendages.premier + std::int32_t(i % pendages);
            const Tvecteur n = Panneau_prepare(p).normale_latitude();
            x_[i] = n[0];
            y_[i] = n[1];
            z_[i] = n[2];
        }
        somme_instants(instants_, x_.data() + premier, y_.data() + premier, z_.data() + premier,
                       energies_.data() + premier, fin - premier, panneau_.surface, panneau_.rendement(), fait_);
    }

    const Panneau_PV panneau_;
    const Grille_orientations grille_;
    const std::vector<Soleil_site> instants_;
    std::vector<double> energies_;
    std::vector<double> x_, y_, z_; // the normals turned by the latitude
    const double total_;

    std::atomic<std::size_t> prochain_{0};
    std::atomic<std::size_t> fait_{0};
    std::mutex mutex_; // guards erreur_
    std::exception_ptr erreur_;
};

} // namespace

std::vector<double> energies_orientations(const Date_PV& debut, const Date_PV& duree, const Panneau_PV& panneau,
                                          const Grille_orientations& grille, const Avancement& avancement)
{
    if (grille.taille() == 0)
        return {};
    return Recherche(debut, duree, panneau, grille).lance(avancement);
}

Orientation orientation_optimale(const Date_PV& debut, const Date_PV& duree, const Panneau_PV& panneau,
                                 const Grille_orientations& grille, const Avancement& avancement)
{
    if (grille.taille() == 0)
        throw std::invalid_argument("empty grid of orientations");
    const std::vector<double> energies = energies_orientations(debut, duree, panneau, grille, avancement);
    // The first of the largest in grid order: the smallest azimuth, then tilt.
    std::size_t meilleur = 0;
    for (std::size_t i = 1; i < energies.size(); ++i)
        if (energies[i] > energies[meilleur])
            meilleur = i;
    const std::size_t pendages = grille.pendages.taille();
    return {grille.azimuts.premier + std::int32_t(meilleur / pendages),
            grille.pendages.premier + std::int32_t(meilleur % pendages), energies[meilleur]};
}
