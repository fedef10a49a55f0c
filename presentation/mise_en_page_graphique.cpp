/*
 * Lays out everything a chart draws besides its curves: axis texts are measured through the
 * caller's Mesure_texte, a base frame is narrowed until those texts fit, then axis segments,
 * titles and value labels are placed, and a label is dropped when it overlaps a box placed before
 * it. met_en_page does one pass on fixed axes. met_en_page_figure repeats axes_egaux and the
 * measuring until the frame stops changing, then equalises the scales with cadre_egal. Every
 * logical-to-pixel conversion goes through vers_pixels, and the inverse lookups are checked
 * against it. Other helpers round value scales, raise an axis to leave room for a mark, and place
 * a mark's text away from the curve.
 */
#include "presentation/mise_en_page_graphique.h"

#include "core/entiers.h"
#include "presentation/textes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Kept free along the edges of the chart.
constexpr int marge = 1;

// The pixel of a logical x or y, as vers_pixels gives it.
int pixel_x(std::int32_t x, Ttaille ecran, const Tcadre& cadre)
{
    return vers_pixels({static_cast<double>(x), 0}, ecran, cadre).x;
}

int pixel_y(std::int32_t y, Ttaille ecran, const Tcadre& cadre)
{
    return vers_pixels({0, static_cast<double>(y)}, ecran, cadre).y;
}

// The smallest logical coordinate whose pixel is at least px, or the
// largest whose pixel is at most px. Worked out in integers, then checked
// against vers_pixels itself: its double arithmetic may land a pixel off.
std::int32_t au_moins(int px, int taille, std::int32_t logique_total, int (*pixel)(std::int32_t, Ttaille, const Tcadre&),
                      Ttaille ecran, const Tcadre& cadre)
{
    // With no pixels to divide by, there is no estimate to make.
    if (taille <= 0)
        return 0;
    // Estimate px * total / taille, rounded up. For negative n, C++ division truncates toward
    // zero, which already rounds up. Example: px 3, total 1000, taille 400 gives 3399 / 400 = 8,
    // the ceiling of 7.5.
    const std::int64_t n = static_cast<std::int64_t>(px) * logique_total;
    std::int64_t l = n >= 0 ? (n + taille - 1) / taille : n / taille;
    std::int32_t v = sature_32(l);
    // Step down while the previous coordinate still reaches px, then step up while v falls short.
    // The limit checks keep v - 1 and v + 1 inside 32 bits.
    while (v > std::numeric_limits<std::int32_t>::min() && pixel(v - 1, ecran, cadre) >= px)
        --v;
    while (v < std::numeric_limits<std::int32_t>::max() && pixel(v, ecran, cadre) < px)
        ++v;
    return v;
}

std::int32_t au_plus(int px, int taille, std::int32_t logique_total, int (*pixel)(std::int32_t, Ttaille, const Tcadre&),
                     Ttaille ecran, const Tcadre& cadre)
{
    // The largest coordinate at most px is one less than the smallest reaching px + 1. At the
    // 32-bit minimum there is nothing smaller, so v is returned as is.
    const std::int32_t v = au_moins(px + 1, taille, logique_total, pixel, ecran, cadre);
    return v == std::numeric_limits<std::int32_t>::min() ? v : v - 1;
}

// Compares every field, so met_en_page_figure can tell when another round would give the same
// frame.
bool memes_cadres(const Tcadre& a, const Tcadre& b)
{
    const auto egaux = [](Tpoint p, Tpoint q) { return p.x == q.x && p.y == q.y; };
    return a.largeur == b.largeur && a.hauteur == b.hauteur && egaux(a.sommet_y, b.sommet_y) &&
           egaux(a.extremite_x, b.extremite_x) && egaux(a.origine, b.origine) &&
           egaux(a.ancre_titre_x, b.ancre_titre_x) && egaux(a.ancre_titre_y, b.ancre_titre_y);
}

// The texts of the axes and their measured sizes.
struct Textes_axes
{
    std::vector<std::wstring> x, y;
    std::int64_t premier_rang_x = 0, premier_rang_y = 0; // the first value over the pas
    std::vector<Ttaille> tailles_x, tailles_y;
    std::wstring titre_x, titre_y;
    Ttaille taille_titre_x{0, 0}, taille_titre_y{0, 0};
    // Starts at 1, so the line height stays at least 1 even if every text measures 0 high.
    int hauteur = 1;
};

Textes_axes mesure_textes(Taxe& axe_x, Taxe& axe_y, const Mesure_texte& mesure)
{
    Textes_axes t;
    const auto ajoute = [&](Taxe& axe, std::vector<std::wstring>& textes, std::vector<Ttaille>& tailles,
                            std::int64_t& premier_rang) {
        const std::vector<std::int64_t> valeurs = valeurs_graduations(axe);
        // The rank is the first value in units of pas, so etiquettes_montrees can keep multiples
        // that fall on 0. Example: values -20, -10, 0 with pas 10 give rank -2, and index 2 has
        // rank 0.
        if (!valeurs.empty())
            premier_rang = valeurs.front() / axe.pas;
        for (const std::int64_t v : valeurs) {
            textes.push_back(texte_graduation(v, axe.facteur));
            tailles.push_back(mesure(textes.back()));
            t.hauteur = std::max(t.hauteur, tailles.back().h);
        }
    };
    ajoute(axe_x, t.x, t.tailles_x, t.premier_rang_x);
    ajoute(axe_y, t.y, t.tailles_y, t.premier_rang_y);
    t.titre_x = etiquette(axe_x);
    t.titre_y = etiquette(axe_y);
    t.taille_titre_x = mesure(t.titre_x);
    t.taille_titre_y = mesure(t.titre_y);
    // One line height serves both axes and both titles: the tallest text measured.
    t.hauteur = std::max({t.hauteur, t.taille_titre_x.h, t.taille_titre_y.h});
    return t;
}

Tbesoins besoins_de(const Textes_axes& t)
{
    // The widths start at 0 and stay so for an axis without graduations.
    Tbesoins b{t.hauteur, ecart_textes(t.hauteur), 0, 0, 0};
    for (const Ttaille& taille : t.tailles_y)
        b.largeur_y = std::max(b.largeur_y, taille.w);
    if (!t.tailles_x.empty()) {
        b.premiere_x = t.tailles_x.front().w;
        b.derniere_x = t.tailles_x.back().w;
    }
    return b;
}

// Takes the field-wise maximum, so the needs of successive rounds only grow.
Tbesoins plus_grands(const Tbesoins& a, const Tbesoins& b)
{
    return {std::max(a.hauteur, b.hauteur), std::max(a.ecart, b.ecart), std::max(a.largeur_y, b.largeur_y),
            std::max(a.premiere_x, b.premiere_x), std::max(a.derniere_x, b.derniere_x)};
}

bool dans_l_ecran(const Tboite& b, Ttaille ecran)
{
    return b.x >= 0 && b.y >= 0 && b.x + b.w <= ecran.w && b.y + b.h <= ecran.h;
}

bool libre(const Tboite& b, const std::vector<Tboite>& obstacles)
{
    return std::none_of(obstacles.begin(), obstacles.end(), [&](const Tboite& o) { return se_chevauchent(b, o); });
}

// The labels of one axis at their ticks, thinned, then those clear of the
// obstacles; the kept ones join the obstacles.
std::vector<Tetiquette> etiquettes_axe(bool horizontal, const std::vector<Tsegment>& segments,
                                       const std::vector<std::wstring>& textes, const std::vector<Ttaille>& tailles,
                                       std::int64_t premier_rang, Ttaille ecran, const Tcadre& cadre, int ecart,
                                       std::vector<Tboite>& obstacles)
{
    std::vector<Tboite> boites;
    std::vector<Tintervalle> etendues;
    // segments[0] is the axis line, so label k goes with tick k + 1. The loop stops at whichever
    // runs out first, texts or ticks.
    for (std::size_t k = 0; k < textes.size() && k + 1 < segments.size(); ++k) {
        const Tsegment_pixels trait = pixels_segment(segments[k + 1], false, ecran, cadre);
        const Ttaille t = tailles[k];
        Tboite b{};
        if (horizontal) {
            // Centred on the tick, 2 pixels below its lower end for the pen's end and shadow, then
            // the gap. Example: tick end at y 300, ecart 3, width 30 gives a box at p.x - 15, y
            // 305.
            const int bout = std::max(trait.p.y, trait.q.y);
            b = {trait.p.x - t.w / 2, bout + 2 + ecart, t.w, t.h};
            etendues.push_back({b.x, b.x + b.w});
        } else {
            // Right-aligned one pixel and a gap left of the tick's left end, and centred on its y.
            const int bout = std::min(trait.p.x, trait.q.x);
            b = {bout - 1 - ecart - t.w, trait.p.y - t.h / 2, t.w, t.h};
            etendues.push_back({b.y, b.y + b.h});
        }
        boites.push_back(b);
    }
    std::vector<Tetiquette> gardees;
    // Thinning comes first, on every label. Then a label outside the screen or over an obstacle is
    // dropped without changing which others are shown.
    for (const std::size_t k : etiquettes_montrees(etendues, ecart, premier_rang)) {
        if (dans_l_ecran(boites[k], ecran) && libre(boites[k], obstacles))
            gardees.push_back({textes[k], boites[k]});
    }
    // Added only after the axis is done: labels of one axis are kept apart by thinning, not by
    // this test, while the next axis sees them.
    for (const Tetiquette& e : gardees)
        obstacles.push_back(e.boite);
    return gardees;
}

// Segments, titles and values once the frame is set.
void place_textes(Tmise_en_page& m, const Textes_axes& t, Ttaille ecran)
{
    m.segments_x = segments_axe(m.axe_x, true, m.cadre);
    m.segments_y = segments_axe(m.axe_y, false, m.cadre);
    // place_etiquette gives each title's top-left pixel from its width. The box then takes the
    // measured size.
    const Tpixel coin_x = place_etiquette(true, t.taille_titre_x.w, ecran, m.cadre);
    const Tpixel coin_y = place_etiquette(false, t.taille_titre_y.w, ecran, m.cadre);
    m.titre_x = {t.titre_x, {coin_x.x, coin_x.y, t.taille_titre_x.w, t.taille_titre_x.h}};
    m.titre_y = {t.titre_y, {coin_y.x, coin_y.y, t.taille_titre_y.w, t.taille_titre_y.h}};

    // Before any value is placed, the obstacles are both titles and the pixel box of every line
    // and tick.
    std::vector<Tboite> obstacles{m.titre_x.boite, m.titre_y.boite};
    for (const auto* segments : {&m.segments_x, &m.segments_y})
        for (const Tsegment& s : *segments)
            obstacles.push_back(boite_trait(pixels_segment(s, false, ecran, m.cadre)));
    // The horizontal values first: near the origin, a vertical value gives way.
    m.valeurs_x =
        etiquettes_axe(true, m.segments_x, t.x, t.tailles_x, t.premier_rang_x, ecran, m.cadre, m.ecart, obstacles);
    m.valeurs_y =
        etiquettes_axe(false, m.segments_y, t.y, t.tailles_y, t.premier_rang_y, ecran, m.cadre, m.ecart, obstacles);
}

// 1, 2 or 5 times a power of ten: the smallest at least v (au_moins), or
// the largest at most v; 1 at least.
std::int32_t pas_rond(double v, bool au_moins)
{
    // Starting at 1 makes any v of 1 or less give 1 either way. Example: v 37 gives 50 rounding up
    // and 20 rounding down. v 50 gives 50 both ways.
    std::int64_t precedent = 1;
    for (std::int64_t puissance = 1; puissance <= std::numeric_limits<std::int32_t>::max(); puissance *= 10)
        for (const std::int64_t m : {1, 2, 5}) {
            const std::int64_t pas = m * puissance;
            if (static_cast<double>(pas) >= v)
                return sature_32(au_moins || static_cast<double>(pas) == v ? pas : precedent);
            precedent = pas;
        }
    // Reached only for v beyond every candidate step.
    return std::numeric_limits<std::int32_t>::max();
}

} // namespace

bool se_chevauchent(const Tboite& a, const Tboite& b)
{
    // Half-open boxes share a pixel only if they overlap on both axes.
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0)
        return false;
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Tboite boite_trait(const Tsegment_pixels& s)
{
    const int x0 = std::min(s.p.x, s.q.x);
    const int x1 = std::max(s.p.x, s.q.x);
    const int y0 = std::min(s.p.y, s.q.y);
    const int y1 = std::max(s.p.y, s.q.y);
    // Covers one pixel beyond each end on both sides. Example: a segment from (10,50) to (20,50)
    // gives x 9, y 49, w 13, h 3, so pixels 9 to 21 and 49 to 51.
    return {x0 - 1, y0 - 1, x1 - x0 + 3, y1 - y0 + 3};
}

std::wstring texte_graduation(std::int64_t valeur, std::int64_t facteur)
{
    std::int64_t produit = 0;
    // On overflow, the product is clamped to the extreme of its sign. Example: -2^62 times 4 gives
    // the int64 minimum.
    if (__builtin_mul_overflow(valeur, facteur, &produit))
        produit = (valeur < 0) != (facteur < 0) ? std::numeric_limits<std::int64_t>::min()
                                                : std::numeric_limits<std::int64_t>::max();
    return std::to_wstring(produit);
}

std::wstring texte_marque(double valeur, const std::wstring& unite)
{
    const double tronque = std::trunc(valeur);
    // The trunc of a small negative value is -0.0, which %.0f would print with a minus sign, so it
    // is replaced by 0.
    return formate_reel(L"%.0f", tronque == 0 ? 0.0 : tronque) + L" " + unite;
}

std::vector<std::size_t> etiquettes_montrees(const std::vector<Tintervalle>& etendues, int ecart,
                                             std::int64_t premier_rang)
{
    const std::size_t n = etendues.size();
    const auto gardees = [&](std::int64_t pas) {
        std::vector<std::size_t> k;
        for (std::size_t i = 0; i < n; ++i)
            if ((premier_rang + static_cast<std::int64_t>(i)) % pas == 0)
                k.push_back(i);
        return k;
    };
    const auto ecartees = [&](const std::vector<std::size_t>& k) {
        for (std::size_t j = 1; j < k.size(); ++j) {
            const Tintervalle& a = etendues[k[j - 1]];
            const Tintervalle& b = etendues[k[j]];
            // The order is not assumed: vertical extents fall in pixels as values rise, so either
            // may come first.
            if (!(a.fin + ecart <= b.debut || b.fin + ecart <= a.debut))
                return false;
        }
        return true;
    };
    // 1, 2, 5, 10, 20, 50...
    for (std::int64_t puissance = 1;; puissance *= 10)
        for (const std::int64_t m : {1, 2, 5}) {
            std::vector<std::size_t> k = gardees(m * puissance);
            if (k.size() <= 1 || ecartees(k)) {
                // An empty choice still shows index 0.
                if (k.empty() && n > 0)
                    k.push_back(0);
                return k;
            }
        }
}

// Example: height 16 gives 4, and height 6 gives 2.
int ecart_textes(int hauteur) { return std::max(2, hauteur / 4); }

Tcadre cadre_pour_textes(const Tcadre& base, Ttaille ecran, const Tbesoins& b)
{
    Tcadre c = base;
    const int w = ecran.w;
    const int h = ecran.h;
    // Ticks at the base frame's length, rounded up: the longest they get.
    const std::int32_t trait_x = (base.extremite_x.x - base.origine.x + 19) / 20; // downward, in y
    const std::int32_t trait_y = (base.origine.y - base.sommet_y.y + 19) / 20;    // leftward, in x
    // Every lookup maps pixels into the base frame's logical units, not the frame being built.
    const auto x_au_moins = [&](int px) { return au_moins(px, w, base.largeur, pixel_x, ecran, base); };
    const auto x_au_plus = [&](int px) { return au_plus(px, w, base.largeur, pixel_x, ecran, base); };
    const auto y_au_moins = [&](int px) { return au_moins(px, h, base.hauteur, pixel_y, ecran, base); };
    const auto y_au_plus = [&](int px) { return au_plus(px, h, base.hauteur, pixel_y, ecran, base); };

    // Left: a vertical value ends a gap and a pen's half short of its tick's end.
    c.origine.x = std::max({base.origine.x, sature_32(std::int64_t(x_au_moins(marge + b.largeur_y + 1 + b.ecart)) + trait_y),
                            x_au_moins(marge + b.premiere_x / 2)});
    // Right: the last horizontal value, centred on the end of the axis.
    c.extremite_x.x = std::min(base.extremite_x.x, x_au_plus(w - marge - (b.derniere_x - b.derniere_x / 2)));
    // Bottom: the tick, the pen's end and shadow, a gap, the values, a gap, the title.
    const std::int32_t titre_x = y_au_plus(h - marge - b.hauteur);
    // Where ticks must end, counted up from the bottom: margin, title line, value line, two gaps
    // and 2 pen pixels. Example: h 400, hauteur 16, ecart 4 gives 357.
    const int bout_traits = h - marge - 2 * b.hauteur - 2 * b.ecart - 2;
    // Logical y grows downward here, so the origin sits one tick length above the last y reaching
    // bout_traits.
    c.origine.y = std::min(base.origine.y, sature_32(std::int64_t(y_au_plus(bout_traits)) - trait_x));
    c.ancre_titre_x.y = titre_x;
    // Top: the vertical title, a gap, then half the top value above its tick.
    const int sous_titre_y = pixel_y(base.ancre_titre_y.y, ecran, base) + b.hauteur + b.ecart;
    // hauteur / 2 + hauteur % 2 is half a line rounded up. Example: 15 gives 8.
    c.sommet_y.y = std::max(base.sommet_y.y, y_au_moins(sous_titre_y + b.hauteur / 2 + b.hauteur % 2));

    // Texts too large for the area leave it one logical unit wide or high, computed in 64 bits
    // before saturating.
    if (c.extremite_x.x <= c.origine.x)
        c.extremite_x.x = sature_32(std::int64_t(c.origine.x) + 1);
    if (c.origine.y <= c.sommet_y.y)
        c.origine.y = sature_32(std::int64_t(c.sommet_y.y) + 1);
    // The axes stay square to each other.
    c.sommet_y.x = c.origine.x;
    c.extremite_x.y = c.origine.y;
    return c;
}

Tmise_en_page met_en_page(const Taxe& axe_x, const Taxe& axe_y, Ttaille ecran, const Tcadre& base,
                          const Mesure_texte& mesure)
{
    Tmise_en_page m;
    m.axe_x = axe_x;
    m.axe_y = axe_y;
    // The texts are measured on m's copies of the axes, the ones later used to build the segments.
    const Textes_axes t = mesure_textes(m.axe_x, m.axe_y, mesure);
    m.ecart = ecart_textes(t.hauteur);
    // A single pass is enough here, because the axes do not depend on the frame.
    m.cadre = cadre_pour_textes(base, ecran, besoins_de(t));
    place_textes(m, t, ecran);
    return m;
}

std::optional<Tbornes> bornes_figure(const std::vector<Ttroncon>& troncons)
{
    std::optional<Tbornes> b;
    for (const Ttroncon& troncon : troncons)
        for (const Tpoint_valeur& p : troncon) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                continue;
            // The first finite point sets all four bounds.
            if (!b)
                b = Tbornes{p.x, p.x, p.y, p.y};
            b->x_min = std::min(b->x_min, p.x);
            b->x_max = std::max(b->x_max, p.x);
            b->y_min = std::min(b->y_min, p.y);
            b->y_max = std::max(b->y_max, p.y);
        }
    return b;
}

void axes_egaux(const std::optional<Tbornes>& bornes, int largeur, int hauteur, Taxe& axe_x, Taxe& axe_y)
{
    const Tbornes b = bornes.value_or(Tbornes{0, 0, 0, 0});
    // An empty area is taken as 1 pixel so the divisions below stay finite.
    const double w = std::max(largeur, 1);
    const double h = std::max(hauteur, 1);
    // Example: x from 0 to 100 and y from 0 to 40 give a margin of 5, so spans of 110 and 50.
    const double marge_valeurs = std::max(1.0, std::max(b.x_max - b.x_min, b.y_max - b.y_min) / 20);
    const double etendue_x = b.x_max - b.x_min + 2 * marge_valeurs;
    const double etendue_y = b.y_max - b.y_min + 2 * marge_valeurs;
    // Pixels a unit: what the tighter direction allows.
    const double par_unite = std::min(w / etendue_x, h / etendue_y);
    const double demi_x = w / par_unite / 2;
    const double demi_y = h / par_unite / 2;
    const double milieu_x = (b.x_min + b.x_max) / 2;
    const double milieu_y = (b.y_min + b.y_max) / 2;
    axe_x.mini = entier_sature(std::floor(milieu_x - demi_x));
    axe_x.maxi = entier_sature(std::ceil(milieu_x + demi_x));
    axe_y.mini = entier_sature(std::floor(milieu_y - demi_y));
    axe_y.maxi = entier_sature(std::ceil(milieu_y + demi_y));
    const double longueur_x = static_cast<double>(axe_x.maxi) - axe_x.mini;
    const double longueur_y = static_cast<double>(axe_y.maxi) - axe_y.mini;
    // In the example, 56 / 4 = 14 rounds down to 10, and 110 / 20 = 5.5 rounds up to 10. The
    // larger of the two keeps the longer axis near twenty graduations or fewer.
    axe_x.pas = axe_y.pas = std::max(pas_rond(std::min(longueur_x, longueur_y) / 4, false),
                                     pas_rond(std::max(longueur_x, longueur_y) / 20, true));
}

void echelle_ronde(double plus_grande, Taxe& axe)
{
    axe.mini = 0;
    // The negated test also catches NaN, which gives maxi 0.
    if (!(plus_grande > 0)) {
        axe.maxi = std::isnan(plus_grande) ? 0 : entier_sature(plus_grande);
        axe.pas = 1;
        return;
    }
    // Example: 3417 / 10 rounds up to a pas of 500, and ceil(3417 / 500) = 7 gives maxi 3500.
    const std::int32_t pas = pas_rond(plus_grande / 10, true);
    axe.pas = pas;
    axe.maxi = sature_32(std::int64_t(std::ceil(plus_grande / pas)) * pas);
}

int place_au_dessus_de_la_marque(Ttaille t, int ecart) { return std::max(2, t.h / 8) + ecart + t.h + 1; }

Taxe axe_avec_place_au_dessus(const Taxe& axe, double plus_grande, int hauteur, int place)
{
    const double mini = axe.mini;
    // The last test checks whether the value already lies at least place pixels under the top:
    // (maxi - value) / (maxi - mini) * hauteur >= place.
    if (!std::isfinite(plus_grande) || plus_grande <= mini || plus_grande > axe.maxi || axe.maxi <= axe.mini ||
        hauteur <= 0 || (axe.maxi - plus_grande) * hauteur >= double(place) * (axe.maxi - mini))
        return axe;
    // (maxi - value) / (maxi - mini) >= f holds from (value - f mini) / (1 - f) up.
    const double f = std::min(double(place) / hauteur, 0.5);
    // Example: mini 0, maxi 3500, value 3417, hauteur 200, place 30 give f 0.15 and voulu 4020.
    // Raised by two pas of 500, maxi becomes 4500, which puts the value 24% under the top.
    const double voulu = (plus_grande - f * mini) / (1 - f);
    // A pas below 1 is taken as 1 for the rounding.
    const double pas = std::max(axe.pas, 1);
    Taxe leve = axe;
    leve.maxi = entier_sature(axe.maxi + std::ceil((voulu - axe.maxi) / pas) * pas);
    return leve;
}

Tcadre cadre_egal(const Tcadre& cadre, Ttaille ecran, const Taxe& axe_x, const Taxe& axe_y)
{
    const double etendue_x = static_cast<double>(axe_x.maxi) - axe_x.mini;
    const double etendue_y = static_cast<double>(axe_y.maxi) - axe_y.mini;
    if (etendue_x <= 0 || etendue_y <= 0 || ecran.w <= 0 || ecran.h <= 0)
        return cadre;
    // The area's lengths in pixels, converted at ecran pixels per largeur or hauteur logical
    // units.
    const double longueur_x = static_cast<double>(cadre.extremite_x.x - cadre.origine.x) * ecran.w / cadre.largeur;
    const double longueur_y = static_cast<double>(cadre.origine.y - cadre.sommet_y.y) * ecran.h / cadre.hauteur;
    const double par_unite = std::min(longueur_x / etendue_x, longueur_y / etendue_y);
    Tcadre c = cadre;
    // The equal pixel length is converted back to logical units. The origin stays put, and only
    // the x end or the top moves.
    const double logique_x = par_unite * etendue_x * cadre.largeur / ecran.w;
    const double logique_y = par_unite * etendue_y * cadre.hauteur / ecran.h;
    c.extremite_x.x = sature_32(std::int64_t(cadre.origine.x) + std::llround(logique_x));
    c.sommet_y.y = sature_32(std::int64_t(cadre.origine.y) - std::llround(logique_y));
    return c;
}

Tmise_en_page met_en_page_figure(const Tfigure& figure, Ttaille ecran, const Tcadre& base,
                                 const Mesure_texte& mesure)
{
    const std::optional<Tbornes> bornes = bornes_figure(figure.troncons);
    Tmise_en_page m;
    m.axe_x.titre = figure.titre_x;
    m.axe_y.titre = figure.titre_y;
    m.axe_x.unite = m.axe_y.unite = figure.unite;
    Tcadre cadre = base;
    Tbesoins besoins{0, 0, 0, 0, 0};
    Textes_axes t;
    // The axes follow the area, the area the axes' texts: a few rounds, each
    // frame leaving room for every text measured so far, so the last axes
    // always fit the last frame.
    for (int tour = 0; tour < 8; ++tour) {
        // Each round fits the axes to the area the previous frame leaves.
        const Tboite zone = zone_de_trace(cadre, ecran);
        axes_egaux(bornes, zone.w, zone.h, m.axe_x, m.axe_y);
        t = mesure_textes(m.axe_x, m.axe_y, mesure);
        besoins = plus_grands(besoins, besoins_de(t));
        const Tcadre suivant = cadre_pour_textes(base, ecran, besoins);
        // Stable means the accumulated needs gave the same frame again. If the rounds run out, t
        // and cadre are still those of the last round.
        const bool stable = memes_cadres(suivant, cadre);
        cadre = suivant;
        if (stable)
            break;
    }
    // The gap comes from the accumulated needs and may exceed what the last texts alone ask.
    m.ecart = besoins.ecart;
    m.cadre = cadre_egal(cadre, ecran, m.axe_x, m.axe_y);
    place_textes(m, t, ecran);
    return m;
}

Tboite zone_de_trace(const Tcadre& cadre, Ttaille ecran)
{
    // The offsets keep the area off the vertical axis line on the left and the horizontal one at
    // the bottom.
    const int gauche = pixel_x(cadre.origine.x, ecran, cadre) + 2;
    const int droite = pixel_x(cadre.extremite_x.x, ecran, cadre);
    const int haut = pixel_y(cadre.sommet_y.y, ecran, cadre);
    const int bas = pixel_y(cadre.origine.y, ecran, cadre) - 1;
    return {gauche, haut, std::max(0, droite - gauche), std::max(0, bas - haut)};
}

std::optional<std::pair<std::int32_t, double>> plus_grande_valeur(const std::map<std::int32_t, double>& points)
{
    std::optional<std::pair<std::int32_t, double>> plus_grande;
    for (const auto& [x, y] : points)
        if (!std::isnan(y) && (!plus_grande || y > plus_grande->second))
            plus_grande = std::make_pair(x, y);
    return plus_grande;
}

bool traverse(Tpixel p, Tpixel q, const Tboite& b)
{
    // An empty box has no pixel to cross.
    if (b.w <= 0 || b.h <= 0)
        return false;
    // Liang-Barsky: the part of the segment, from t0 to t1, left inside
    // each side of the box in turn.
    double t0 = 0;
    double t1 = 1;
    const auto garde = [&](double facteur, double marge_cote) {
        // For a segment parallel to this side, only its position matters: inside or outside.
        if (facteur == 0)
            return marge_cote >= 0;
        const double t = marge_cote / facteur;
        // Entering across a side raises t0, and leaving lowers t1. The segment misses the box once
        // t0 passes t1.
        if (facteur < 0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    const double dx = double(q.x) - p.x;
    const double dy = double(q.y) - p.y;
    // The right and bottom limits are the last pixel inside the half-open box.
    return garde(-dx, double(p.x) - b.x) && garde(dx, double(b.x) + b.w - 1 - p.x) && garde(-dy, double(p.y) - b.y) &&
           garde(dy, double(b.y) + b.h - 1 - p.y);
}

Tmarque place_marque(Tpixel point, const std::wstring& texte, Ttaille t, const Tboite& zone, int ecart,
                     const std::vector<Tpixel>& courbe)
{
    // Example: a text 24 pixels high gives demi 3 and a square 7 pixels wide. It is moved across
    // into the zone only when the zone can hold it.
    const int demi = std::max(2, t.h / 8);
    const int cote = 2 * demi + 1;
    const int x_repere = zone.w >= cote ? std::clamp(point.x - demi, zone.x, zone.x + zone.w - cote) : point.x - demi;
    Tmarque m{{x_repere, point.y - demi, cote, cote}, std::nullopt};
    // A text larger than the zone gets no place.
    if (t.w > zone.w || t.h > zone.h)
        return m;
    const int loin = demi + 1 + ecart;
    std::vector<Tpixel> coins;
    // Candidates in order: seven positions below, by half lines; four right and four left,
    // alternating, by half widths; then one above.
    for (int demi_lignes = 0; demi_lignes <= 6; ++demi_lignes)
        coins.push_back({point.x - t.w / 2, point.y + loin + demi_lignes * std::max(1, t.h / 2)});
    for (int demi_largeurs = 0; demi_largeurs <= 3; ++demi_largeurs) {
        const int plus_loin = demi_largeurs * (t.w / 2);
        coins.push_back({point.x + loin + plus_loin, point.y - t.h / 2});
        coins.push_back({point.x - demi - ecart - t.w - plus_loin, point.y - t.h / 2});
    }
    coins.push_back({point.x - t.w / 2, point.y - demi - ecart - t.h});
    std::optional<Tboite> libre_du_repere;
    std::optional<Tboite> choisie;
    for (const Tpixel& coin : coins) {
        // Clamping into the zone can push a candidate onto the square, and then it is skipped.
        const Tboite b{std::clamp(coin.x, zone.x, zone.x + zone.w - t.w),
                       std::clamp(coin.y, zone.y, zone.y + zone.h - t.h), t.w, t.h};
        if (se_chevauchent(b, m.repere))
            continue;
        // The first position clear of the square is kept as the fallback.
        if (!libre_du_repere)
            libre_du_repere = b;
        // A one-point curve is tested as a segment of zero length.
        bool croisee = courbe.size() == 1 && traverse(courbe[0], courbe[0], b);
        for (std::size_t i = 1; i < courbe.size() && !croisee; ++i)
            croisee = traverse(courbe[i - 1], courbe[i], b);
        if (!croisee) {
            choisie = b;
            break;
        }
    }
    // When the curve crosses every position, the fallback is used, and there is no text when even
    // that is missing.
    if (!choisie)
        choisie = libre_du_repere;
    if (!choisie)
        return m;
    m.valeur = Tetiquette{texte, *choisie};
    return m;
}
