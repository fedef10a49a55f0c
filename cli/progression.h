#pragma once
// A progress bar on standard error for a search that takes more than a
// moment: drawn on a terminal only, from half a second on, and erased when
// the search ends, so that nothing of it stays in the terminal or a log.
// Interrupted (Ctrl-C, SIGTERM) while it shows, it is erased too, on the
// standard error the terminal flag speaks of, before the program ends.

#include "core/optimum.h"

#include <chrono>
#include <iosfwd>

// How long a search runs before its bar shows.
constexpr std::chrono::milliseconds DELAI_BARRE{500};

class Barre_progression
{
public:
    // delai: DELAI_BARRE for simpv-calc; a test gives 0 to see the bar
    // whatever the machine's speed.
    Barre_progression(std::ostream& flux, bool terminal, std::chrono::milliseconds delai = DELAI_BARRE);
    Barre_progression(const Barre_progression&) = delete;
    Barre_progression& operator=(const Barre_progression&) = delete;
    ~Barre_progression();

    // Empty when the stream is no terminal: the search then reports nothing.
    Avancement avancement();
    void efface();

private:
    void dessine(double fait);

    std::ostream& flux_;
    bool terminal_;
    std::chrono::milliseconds delai_;
    bool dessinee_ = false;
    std::chrono::steady_clock::time_point depart_ = std::chrono::steady_clock::now();
};
