#include "cli/progression.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace {

constexpr auto DELAI = std::chrono::milliseconds(500);
constexpr int LARGEUR = 40;
const char* const TITRE = "simpv-calc: optimum ";

} // namespace

Barre_progression::Barre_progression(std::ostream& flux, bool terminal) : flux_(flux), terminal_(terminal) {}

Avancement Barre_progression::avancement()
{
    if (!terminal_)
        return {};
    return [this](double fait) { dessine(fait); };
}

void Barre_progression::dessine(double fait)
{
    if (std::chrono::steady_clock::now() - depart_ < DELAI)
        return;
    const int pleins = std::clamp(int(fait * LARGEUR), 0, LARGEUR);
    const int pourcents = std::clamp(int(fait * 100), 0, 100);
    flux_ << '\r' << TITRE << '[' << std::string(std::size_t(pleins), '#')
          << std::string(std::size_t(LARGEUR - pleins), '.') << "] " << pourcents << " %" << std::flush;
    dessinee_ = true;
}

void Barre_progression::efface()
{
    if (!dessinee_)
        return;
    // The title, the bar, its brackets and "100 %".
    const std::size_t largeur = std::string(TITRE).size() + LARGEUR + 8;
    flux_ << '\r' << std::string(largeur, ' ') << '\r' << std::flush;
    dessinee_ = false;
}
