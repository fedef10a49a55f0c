#include "cli/progression.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ostream>
#include <string>

namespace {

constexpr int LARGEUR = 40;
const char* const TITRE = "simpv-calc: optimum ";

// The title, the bar, its brackets and "100 %".
std::string effacement() { return '\r' + std::string(std::string(TITRE).size() + LARGEUR + 8, ' ') + '\r'; }

// What an interruption writes, ready before any signal: a handler may only
// make async-signal-safe calls.
const std::string EFFACEMENT = effacement();
volatile std::sig_atomic_t barre_visible = 0;
const int SIGNAUX_INTERRUPTION[] = {SIGINT, SIGTERM};

// Ctrl-C or a kill while the bar shows: the bar is erased, then the signal
// ends the program as it would have without us.
void interrompt(int signal)
{
    if (barre_visible != 0) {
        const ssize_t ecrits = ::write(STDERR_FILENO, EFFACEMENT.data(), EFFACEMENT.size());
        (void)ecrits;
    }
    struct sigaction defaut{};
    defaut.sa_handler = SIG_DFL;
    ::sigaction(signal, &defaut, nullptr);
    ::raise(signal);
}

// Only a signal left to its default: an ignored one stays ignored.
void intercepte_interruptions()
{
    for (const int signal : SIGNAUX_INTERRUPTION) {
        struct sigaction ancienne{};
        if (::sigaction(signal, nullptr, &ancienne) != 0 || ancienne.sa_handler != SIG_DFL)
            continue;
        struct sigaction nouvelle{};
        nouvelle.sa_handler = interrompt;
        ::sigemptyset(&nouvelle.sa_mask);
        ::sigaction(signal, &nouvelle, nullptr);
    }
}

void rend_interruptions()
{
    for (const int signal : SIGNAUX_INTERRUPTION) {
        struct sigaction actuelle{};
        if (::sigaction(signal, nullptr, &actuelle) == 0 && actuelle.sa_handler == interrompt) {
            struct sigaction defaut{};
            defaut.sa_handler = SIG_DFL;
            ::sigaction(signal, &defaut, nullptr);
        }
    }
}

} // namespace

Barre_progression::Barre_progression(std::ostream& flux, bool terminal, std::chrono::milliseconds delai)
    : flux_(flux), terminal_(terminal), delai_(delai)
{
    if (terminal_)
        intercepte_interruptions();
}

Barre_progression::~Barre_progression()
{
    efface();
    if (terminal_)
        rend_interruptions();
}

Avancement Barre_progression::avancement()
{
    if (!terminal_)
        return {};
    return [this](double fait) { dessine(fait); };
}

void Barre_progression::dessine(double fait)
{
    if (std::chrono::steady_clock::now() - depart_ < delai_)
        return;
    const int pleins = std::clamp(int(fait * LARGEUR), 0, LARGEUR);
    const int pourcents = std::clamp(int(fait * 100), 0, 100);
    // Visible before its first character is: an interruption during the
    // drawing still erases it.
    barre_visible = 1;
    flux_ << '\r' << TITRE << '[' << std::string(std::size_t(pleins), '#')
          << std::string(std::size_t(LARGEUR - pleins), '.') << "] " << pourcents << " %" << std::flush;
    dessinee_ = true;
}

void Barre_progression::efface()
{
    if (!dessinee_)
        return;
    barre_visible = 0;
    flux_ << EFFACEMENT << std::flush;
    dessinee_ = false;
}
