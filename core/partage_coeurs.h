#pragma once
// Work split into blocks shared among the machine's cores: the calling
// thread works too and alone reports the work done.

#include "core/grille_orientations.h"

#include <atomic>
#include <cstddef>
#include <functional>

// Runs calcule(premier, fin) over [0, n) in blocks of `bloc`, on as many
// threads as the machine has cores (fewer if threads cannot be had). While
// it runs, avancement gets fait / total about ten times a second; fait is
// counted by calcule, in any unit total is in. An exception thrown by a
// block stops the others after their block and is thrown again here.
void partage_coeurs(std::size_t n, std::size_t bloc, const std::function<void(std::size_t, std::size_t)>& calcule,
                    const std::atomic<std::size_t>& fait, double total, const Avancement& avancement);
