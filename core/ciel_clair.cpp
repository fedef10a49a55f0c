#include "core/ciel_clair.h"

#include "core/partage_coeurs.h"
#include "core/periode.h"
#include "core/soleil.h"

namespace {

class Calcul_ciel_clair : public Calcul_production
{
public:
    Calcul_ciel_clair(const Site_PV& site, const Panneau_PV& panneau) : prepare_(site, panneau) {}

    Echantillon calcule(const Date_PV& instant) const override
    {
        const Production_ciel_clair p = prepare_.production(instant);
        Echantillon e;
        e[Grandeur::puissance] = p.puissance;
        e[Grandeur::incidence] = p.incidence;
        return e;
    }

private:
    const Panneau_prepare prepare_;
};

// The hourly instants of the period with the Sun above the horizon: the
// others add nothing to any orientation.
std::vector<Soleil_site> instants_eclaires(const Date_PV& debut, const Date_PV& duree, double longitude,
                                           const Tmatrice& latitude)
{
    // The walk of production_periode, so that the same instants add up in the same order.
    const Date_PV une_heure(0, 1, 0, 0, 0);
    std::vector<Soleil_site> instants;
    parcourt_periode(debut, duree, une_heure, [&](const Date_PV& instant) {
        const Soleil_site s = soleil_site(Date_PV(instant), longitude, latitude);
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

} // namespace

const std::vector<Grandeur>& Modele_ciel_clair::grandeurs() const
{
    static const std::vector<Grandeur> g{Grandeur::puissance, Grandeur::incidence};
    return g;
}

std::unique_ptr<Calcul_production> Modele_ciel_clair::prepare(const Site_PV& site, const Panneau_PV& panneau) const
{
    return std::make_unique<Calcul_ciel_clair>(site, panneau);
}

std::vector<double> Modele_ciel_clair::energies_orientations(const Date_PV& debut, const Date_PV& duree,
                                                             const Site_PV& site, const Panneau_PV& panneau,
                                                             const Grille_orientations& grille,
                                                             const Avancement& avancement) const
{
    const std::vector<Soleil_site> instants =
        instants_eclaires(debut, duree, site.longitude, Panneau_prepare(site, panneau).latitude());
    const std::size_t n = grille.taille();
    std::vector<double> energies(n, 0.0), x(n), y(n), z(n); // x, y, z: the normals turned by the latitude
    std::atomic<std::size_t> fait{0};
    const auto calcule = [&](std::size_t premier, std::size_t fin) {
        for (std::size_t i = premier; i < fin; ++i) {
            const Tvecteur normale = Panneau_prepare(site, panneau_tourne(panneau, grille, i)).normale_latitude();
            x[i] = normale[0];
            y[i] = normale[1];
            z[i] = normale[2];
        }
        somme_instants(instants, x.data() + premier, y.data() + premier, z.data() + premier,
                       energies.data() + premier, fin - premier, panneau.surface, panneau.rendement(), fait);
    };
    partage_coeurs(n, ORIENTATIONS_PAR_BLOC, calcule, fait, double(n) * double(instants.size()), avancement);
    return energies;
}
