/*
 * Splits a range into fixed blocks handed out through one atomic counter to helper threads and the
 * caller. Only the caller reports progress. The first exception any thread throws is kept and
 * rethrown once every helper has joined.
 */
#include "core/partage_coeurs.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

class Partage
{
public:
    Partage(std::size_t n, std::size_t bloc, const std::function<void(std::size_t, std::size_t)>& calcule,
            const std::atomic<std::size_t>& fait, double total)
        : n_(n), bloc_(bloc), calcule_(calcule), fait_(fait), total_(total)
    {
    }

    void lance(const Avancement& avancement)
    {
        // Rounded up: n = 10 and bloc = 4 give 3 blocks, the last covering [8, 10).
        const std::size_t blocs = (n_ + bloc_ - 1) / bloc_;
        // hardware_concurrency may report 0, hence at least 1.
        const std::size_t coeurs = std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::thread> aides;
        try {
            // One helper fewer than min(cores, blocks), since the caller works too; a single block
            // starts no helper.
            while (aides.size() + 1 < std::min(coeurs, blocs))
                aides.emplace_back([this] { travaille({}); });
        } catch (const std::system_error&) {
            // Fewer threads than cores: those there are share the blocks.
        }
        travaille(avancement);
        for (std::thread& aide : aides)
            aide.join();
        // Only after every join, so no thread still touches erreur_ or the caller's data.
        if (erreur_)
            std::rethrow_exception(erreur_);
    }

private:
    void travaille(const Avancement& avancement)
    {
        auto rapport = std::chrono::steady_clock::now();
        try {
            // Each fetch-and-increment hands out a distinct block; the thread stops once its block
            // starts at or past n_.
            for (std::size_t b = prochain_++; b * bloc_ < n_; b = prochain_++) {
                calcule_(b * bloc_, std::min(n_, (b + 1) * bloc_));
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
            // With the counter at n_, every later fetch gives a block starting past the end.
            prochain_ = n_; // the others stop after their block
        }
    }

    const std::size_t n_;
    const std::size_t bloc_;
    // Held by reference: valid because partage_coeurs does not return before every thread has
    // joined.
    const std::function<void(std::size_t, std::size_t)>& calcule_;
    const std::atomic<std::size_t>& fait_;
    const double total_;

    std::atomic<std::size_t> prochain_{0};
    std::mutex mutex_; // guards erreur_
    std::exception_ptr erreur_;
};

} // namespace

void partage_coeurs(std::size_t n, std::size_t bloc, const std::function<void(std::size_t, std::size_t)>& calcule,
                    const std::atomic<std::size_t>& fait, double total, const Avancement& avancement)
{
    Partage(n, bloc, calcule, fait, total).lance(avancement);
}
