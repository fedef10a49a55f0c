#include "presentation/trace_graphique.h"

#include "core/entiers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Truncation toward zero of a coordinate held within reach of an int.
int en_pixel(double v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(v, -limite_pixels, limite_pixels));
}

// Narrowing to single precision that saturates to an infinity instead of
// leaving the float range.
float en_simple(double v)
{
    constexpr double plus_grand = std::numeric_limits<float>::max();
    constexpr float infini = std::numeric_limits<float>::infinity();
    if (v > plus_grand)
        return infini;
    if (v < -plus_grand)
        return -infini;
    return static_cast<float>(v);
}

// v - mini once held below maxi; nothing below 0 (a NaN included).
float decale(float v, std::int32_t maxi, std::int32_t mini)
{
    const float d = std::min(v, static_cast<float>(maxi)) - static_cast<float>(mini);
    return d > 0 ? d : 0.0f;
}

// Position along one axis of a value already bounded by borne.
double le_long_de(std::int32_t debut, std::int32_t fin, const Taxe& axe, double v)
{
    const std::int64_t etendue = static_cast<std::int64_t>(axe.maxi) - axe.mini;
    // An axis whose maxi equals its mini has no length to share out: every
    // value of it is drawn at the axis's origin, where borne has put it
    // anyway (v is 0). Dividing would give 0 times infinity.
    if (etendue == 0)
        return debut;
    return debut + static_cast<double>(fin - debut) / static_cast<double>(etendue) * v;
}

// A real value of a figure held within the axis, from 0 up to maxi - mini;
// a NaN at 0.
double decale_reel(double v, std::int32_t maxi, std::int32_t mini)
{
    const double d = std::min(v, static_cast<double>(maxi)) - mini;
    return d > 0 ? d : 0.0;
}

Tpoint_logique logique(Tpoint p)
{
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

} // namespace

Tpixel vers_pixels(Tpoint_logique p, Ttaille ecran, const Tcadre& cadre)
{
    return {en_pixel(p.x / cadre.largeur * ecran.w), en_pixel(p.y / cadre.hauteur * ecran.h)};
}

std::int32_t nb_graduations(Taxe& axe)
{
    if (axe.pas <= 0)
        axe.pas = 1;
    // In 64 bits: the span of two 32-bit limits does not fit in 32.
    const std::int64_t n = (static_cast<std::int64_t>(axe.maxi) - axe.mini) / axe.pas;
    return sature_32(n);
}

Tvaleur_bornee borne(std::int32_t x, double y, const Taxe& axe_x, const Taxe& axe_y)
{
    return {decale(static_cast<float>(x), axe_x.maxi, axe_x.mini), decale(en_simple(y), axe_y.maxi, axe_y.mini)};
}

Tpoint_logique vers_logique(Tvaleur_bornee v, const Taxe& axe_x, const Taxe& axe_y, const Tcadre& cadre)
{
    return {le_long_de(cadre.origine.x, cadre.extremite_x.x, axe_x, v.x),
            le_long_de(cadre.origine.y, cadre.sommet_y.y, axe_y, v.y)};
}

int taille_police(int w, int h, int dpi, float echelle)
{
    float taille = static_cast<float>(std::min(w, h)) / (2.0f * static_cast<float>(dpi) * echelle) * 8.0f;
    // A zero resolution or scale gives an infinity or a NaN: the bounds
    // keep the size a number the toolkit can take.
    if (!(taille >= taille_police_mini))
        taille = taille_police_mini;
    if (taille > taille_police_maxi)
        taille = taille_police_maxi;
    return static_cast<int>(taille);
}

std::wstring etiquette(const Taxe& axe)
{
    return axe.titre + L"(" + axe.unite + L")";
}

Tpixel place_etiquette(bool horizontal, int largeur_texte, Ttaille ecran, const Tcadre& cadre)
{
    if (!horizontal)
        return vers_pixels(logique(cadre.ancre_titre_y), ecran, cadre);
    Tpixel coin = vers_pixels(logique(cadre.ancre_titre_x), ecran, cadre);
    coin.x -= largeur_texte;
    return coin;
}

std::vector<std::int64_t> valeurs_graduations(Taxe& axe)
{
    nb_graduations(axe);
    std::vector<std::int64_t> valeurs;
    const std::int64_t pas = axe.pas;
    // The first multiple of pas at or above mini; division truncates toward zero.
    std::int64_t v = axe.mini / pas * pas;
    if (v < axe.mini)
        v += pas;
    for (; v <= axe.maxi; v += pas)
        valeurs.push_back(v);
    return valeurs;
}

std::vector<Tsegment> segments_axe(Taxe& axe, bool horizontal, const Tcadre& cadre)
{
    const std::vector<std::int64_t> valeurs = valeurs_graduations(axe);
    const Tpoint_logique p = logique(horizontal ? cadre.origine : cadre.sommet_y);
    const Tpoint_logique q = logique(horizontal ? cadre.extremite_x : cadre.origine);
    // The axis turned a quarter turn, a twentieth of its length.
    const Tpoint_logique trait{-(q.y - p.y) / 20, (q.x - p.x) / 20};
    const Tpoint_logique origine = logique(cadre.origine);
    const Tpoint_logique bout = logique(horizontal ? cadre.extremite_x : cadre.sommet_y);
    const double etendue = static_cast<double>(axe.maxi) - axe.mini;

    std::vector<Tsegment> segments{{p, q}};
    segments.reserve(valeurs.size() + 1);
    for (const std::int64_t v : valeurs) {
        const double f = etendue > 0 ? (static_cast<double>(v) - axe.mini) / etendue : 0;
        const Tpoint_logique pk{origine.x + (bout.x - origine.x) * f, origine.y + (bout.y - origine.y) * f};
        segments.push_back({pk, {pk.x + trait.x, pk.y + trait.y}});
    }
    return segments;
}

Tsegment_pixels pixels_segment(const Tsegment& s, bool ombre, Ttaille ecran, const Tcadre& cadre)
{
    Tsegment_pixels r{vers_pixels(s.p, ecran, cadre), vers_pixels(s.q, ecran, cadre)};
    if (ombre) {
        ++r.p.x;
        ++r.p.y;
        ++r.q.x;
        ++r.q.y;
    }
    return r;
}

std::vector<Tpixel> pixels_courbe(const std::map<std::int32_t, double>& points, const Taxe& axe_x,
                                  const Taxe& axe_y, Ttaille ecran, const Tcadre& cadre)
{
    std::vector<Tpixel> pixels;
    pixels.reserve(points.size());
    for (const auto& [x, y] : points)
        pixels.push_back(vers_pixels(vers_logique(borne(x, y, axe_x, axe_y), axe_x, axe_y, cadre), ecran, cadre));
    return pixels;
}

namespace {

// One column's run, from its first pixel to its last: its extremes in the
// order met; a pixel the same as the one kept before it adds nothing.
void garde_extremes(std::vector<Tpixel>::const_iterator debut, std::vector<Tpixel>::const_iterator fin,
                    std::vector<Tpixel>& gardes)
{
    auto [haut, bas] = std::minmax_element(debut, fin, [](const Tpixel& a, const Tpixel& b) { return a.y < b.y; });
    if (bas < haut)
        std::swap(haut, bas);
    for (auto i : {debut, haut, bas, std::prev(fin)})
        if (gardes.empty() || gardes.back().x != i->x || gardes.back().y != i->y)
            gardes.push_back(*i);
}

} // namespace

std::vector<Tpixel> extremes_par_colonne(const std::vector<Tpixel>& pixels)
{
    std::vector<Tpixel> gardes;
    for (auto debut = pixels.begin(); debut != pixels.end();) {
        auto fin = std::find_if(debut, pixels.end(), [&](const Tpixel& p) { return p.x != debut->x; });
        garde_extremes(debut, fin, gardes);
        debut = fin;
    }
    return gardes;
}

std::vector<Tpixel> pixels_troncon(const Ttroncon& troncon, const Taxe& axe_x, const Taxe& axe_y, Ttaille ecran,
                                   const Tcadre& cadre)
{
    std::vector<Tpixel> pixels;
    pixels.reserve(troncon.size());
    for (const Tpoint_valeur& v : troncon) {
        const Tpoint_logique l{le_long_de(cadre.origine.x, cadre.extremite_x.x, axe_x,
                                          decale_reel(v.x, axe_x.maxi, axe_x.mini)),
                               le_long_de(cadre.origine.y, cadre.sommet_y.y, axe_y,
                                          decale_reel(v.y, axe_y.maxi, axe_y.mini))};
        pixels.push_back(vers_pixels(l, ecran, cadre));
    }
    return pixels;
}
