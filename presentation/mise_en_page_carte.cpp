/*
 * Lays out the orientation map for a device context. pixel_carte and point_carte are inverse
 * linear maps between azimuth and tilt and pixels; image_carte colours each pixel from the field.
 * met_en_page_carte first measures every text, then sizes the plotting frame from those sizes and
 * the screen. Ticks, values, titles, colour scale, marks, contour labels and legend are then
 * placed relative to that frame, so the frame must be set before anything is placed.
 */
#include "presentation/mise_en_page_carte.h"

#include "presentation/textes_optimum.h"
#include "settings/dictionnaire.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

constexpr double TOUR = 360;
constexpr double PENDAGE_MAXI = 90;
// Kept free along the edges of the device context.
constexpr int MARGE = 2;
// Between two ticks.
constexpr std::int32_t PAS_AZIMUT = 45;
constexpr std::int32_t PAS_PENDAGE = 15;
constexpr int PAS_ECHELLE = 10;

bool dedans(const Tboite& b, const Cadre_carte& c)
{
    // The box may touch the frame's right and bottom edges, but not cross them.
    return b.x >= c.gauche && b.y >= c.haut && b.x + b.w <= c.gauche + c.largeur && b.y + b.h <= c.haut + c.hauteur;
}

// A text of the given size centred on a point.
Tetiquette centree(std::wstring texte, Ttaille taille, Pixel_carte centre)
{
    // The top-left corner is rounded to the nearest pixel: width 10 centred at x 50.3 starts at
    // 45.
    return {std::move(texte), {int(std::lround(centre.x - taille.w / 2.0)), int(std::lround(centre.y - taille.h / 2.0)),
                               taille.w, taille.h}};
}

} // namespace

Pixel_carte pixel_carte(const Cadre_carte& c, Point_carte p)
{
    // With largeur 720 and azimut_gauche 0, azimuth 90 lands 180 px from gauche; tilt 90 is the
    // top edge and tilt 0 the bottom edge.
    return {c.gauche + (p.azimut - c.azimut_gauche) * c.largeur / TOUR,
            c.haut + (PENDAGE_MAXI - p.pendage) * c.hauteur / PENDAGE_MAXI};
}

Point_carte point_carte(const Cadre_carte& c, Pixel_carte p)
{
    // Exact inverse of pixel_carte; largeur and hauteur must not be 0 here.
    return {c.azimut_gauche + (p.x - c.gauche) * TOUR / c.largeur, PENDAGE_MAXI - (p.y - c.haut) * PENDAGE_MAXI / c.hauteur};
}

std::vector<std::uint8_t> image_carte(const Champ_carte& champ, const Cadre_carte& cadre)
{
    std::vector<std::uint8_t> image;
    // An empty frame gives an empty image rather than a loop over negative sizes.
    if (cadre.largeur <= 0 || cadre.hauteur <= 0)
        return image;
    image.reserve(std::size_t(cadre.largeur) * std::size_t(cadre.hauteur) * 3);
    for (int y = 0; y < cadre.hauteur; ++y)
        for (int x = 0; x < cadre.largeur; ++x) {
            // Each pixel is coloured from the field at its centre, hence the 0.5 offsets.
            const Point_carte p = point_carte(cadre, {cadre.gauche + x + 0.5, cadre.haut + y + 0.5});
            const Couleur_rvb c = couleur_pourcentage(champ.interpole(p));
            image.insert(image.end(), {c.r, c.g, c.b});
        }
    return image;
}

std::vector<Tetiquette> etiquettes_niveaux(const Champ_carte& champ, const Cadre_carte& cadre,
                                           const Orientation& meilleure, const std::vector<Tboite>& a_eviter,
                                           const Mesure_texte& mesure, std::int32_t langue)
{
    std::vector<Tetiquette> etiquettes;
    // The best azimuth is brought into the map's range before the field column is computed from
    // azimut_premier; a negative tilt counts as row 0.
    const double azimut = azimut_sur_carte(meilleure.azimut, champ.azimut_premier);
    const std::size_t colonne = std::size_t(std::lround(azimut - champ.azimut_premier));
    const std::size_t rang = std::size_t(std::max(meilleure.pendage, 0));
    // The directions are tried in this order: along the row first one way, then the other, then
    // along the column both ways.
    const int directions[][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    for (const double niveau : NIVEAUX_CARTE) {
        const std::wstring texte = texte_pourcentage(niveau, 0, langue);
        const Ttaille t = mesure(texte);
        // Room for the box to hide the line under the text.
        const Ttaille boite{t.w + 4, t.h + 2};
        for (const auto& d : directions) {
            const std::optional<Point_carte> p = traversee(champ, colonne, rang, d[0], d[1], niveau);
            if (!p)
                continue;
            const Tetiquette e = centree(texte, boite, pixel_carte(cadre, *p));
            const auto rencontre = [&e](const Tboite& b) { return se_chevauchent(e.boite, b); };
            // Two labels side by side read as one: a gap between them.
            const int ecart = ecart_textes(t.h);
            // The other label's box is grown by the gap on every side, so labels closer than the
            // gap count as meeting.
            const auto voisine = [&](const Tetiquette& autre) {
                const Tboite& b = autre.boite;
                return rencontre({b.x - ecart, b.y - ecart, b.w + 2 * ecart, b.h + 2 * ecart});
            };
            // A rejected place moves on to the next direction; the break below keeps one label per
            // level at most.
            if (!dedans(e.boite, cadre) || std::any_of(a_eviter.begin(), a_eviter.end(), rencontre) ||
                std::any_of(etiquettes.begin(), etiquettes.end(), voisine))
                continue;
            etiquettes.push_back(e);
            break;
        }
    }
    return etiquettes;
}

double bas_echelle(const Carte_orientations& carte)
{
    // Starting at 100 keeps mini at most 100 even for an empty table.
    double mini = 100;
    for (const double p : carte.pourcentages)
        mini = std::min(mini, p);
    // A minimum of 37 gives 30; a minimum of 72 gives 70, clamped to 50.
    return std::clamp(PAS_ECHELLE * std::floor(mini / PAS_ECHELLE), 0.0, 50.0);
}

Mise_en_page_carte met_en_page_carte(const Carte_orientations& carte, const Champ_carte& champ, Ttaille ecran,
                                     const Mesure_texte& mesure, std::int32_t langue)
{
    Mise_en_page_carte m;
    // At least 1 px, even if the measure returns 0.
    const int h = std::max(1, mesure(L"0").h);
    const int e = ecart_textes(h);
    const int trait = e;
    m.rayon_marque = std::max(4, h / 3);

    // The texts and their sizes.
    const std::int32_t gauche_azimut = carte.azimut_gauche;
    std::vector<std::pair<std::wstring, Ttaille>> azimuts, cardinaux, pendages;
    // Both ends are included: 9 ticks for a whole turn, and a % 360 makes the last one read as the
    // first.
    for (std::int32_t a = gauche_azimut; a <= gauche_azimut + std::int32_t(TOUR); a += PAS_AZIMUT) {
        const std::wstring v = std::to_wstring(a % std::int32_t(TOUR));
        azimuts.emplace_back(v, mesure(v));
        const std::wstring c = point_cardinal(a % std::int32_t(TOUR), langue);
        // An empty cardinal name is given a zero size instead of being measured.
        cardinaux.emplace_back(c, c.empty() ? Ttaille{0, 0} : mesure(c));
    }
    int largeur_pendages = 0;
    for (std::int32_t p = 0; p <= std::int32_t(PENDAGE_MAXI); p += PAS_PENDAGE) {
        const std::wstring v = std::to_wstring(p);
        pendages.emplace_back(v, mesure(v));
        largeur_pendages = std::max(largeur_pendages, pendages.back().second.w);
    }
    m.bas_echelle = bas_echelle(carte);
    std::vector<std::tuple<int, std::wstring, Ttaille>> echelle;
    int largeur_echelle = 0;
    // Values from 100 down to bas in steps of ten: bas 30 gives 100, 90, … 30, eight values.
    for (int p = 100; p >= m.bas_echelle; p -= PAS_ECHELLE) {
        const std::wstring v = texte_pourcentage(p, 0, langue);
        echelle.emplace_back(p, v, mesure(v));
        largeur_echelle = std::max(largeur_echelle, std::get<2>(echelle.back()).w);
    }
    // Half the wider of the two texts under one tick, rounded up.
    const auto demi = [](const std::pair<std::wstring, Ttaille>& a, const std::pair<std::wstring, Ttaille>& b) {
        return (std::max(a.second.w, b.second.w) + 1) / 2;
    };

    // The plotting area: room on the left for the tilts and half the first
    // azimuth, on the right for half the last one, the bar and its values;
    // above, the top line and half a line for the top values; below, the
    // ticks, two lines of values and the title's line.
    Cadre_carte& c = m.cadre;
    c.azimut_gauche = gauche_azimut;
    // The left margin fits either the tilt values with a gap and tick, or half the first azimuth's
    // texts, whichever is wider.
    c.gauche = MARGE + std::max(largeur_pendages + e + trait, demi(azimuts.front(), cardinaux.front()));
    const int avant_echelle = std::max(2 * e, demi(azimuts.back(), cardinaux.back()) + e);
    const int largeur_barre = std::max(8, 2 * h / 3);
    // The width is whatever remains after the left side, the right texts, the bar and its values;
    // at least 1.
    c.largeur = std::max(1, ecran.w - c.gauche - avant_echelle - largeur_barre - e - largeur_echelle - MARGE);
    // Margin, the legend line, a gap, then half a line for the top tilt value, which is centred on
    // the top edge.
    c.haut = MARGE + h + e + (h + 1) / 2;
    // The azimuths' line starts below the lowest tilt's value, which is
    // centred on the bottom edge.
    const int sous_axe = std::max(trait, (h + 1) / 2) + e / 2;
    // Below the frame: the axis offset, three text lines (values, cardinal points, title), a gap
    // and the margin.
    const int dessous = sous_axe + 3 * h + e + MARGE;
    c.hauteur = std::max(1, ecran.h - c.haut - dessous);
    const int bas = c.haut + c.hauteur;

    for (std::size_t k = 0; k < azimuts.size(); ++k) {
        const double x = pixel_carte(c, {double(gauche_azimut) + double(k) * PAS_AZIMUT, 0}).x;
        const int xi = int(std::lround(x));
        m.graduations.push_back({{xi, bas}, {xi, bas + trait}});
        const int y = bas + sous_axe;
        m.valeurs_azimut.push_back(centree(azimuts[k].first, azimuts[k].second, {x, y + h / 2.0}));
        if (!cardinaux[k].first.empty())
            m.points_cardinaux.push_back(centree(cardinaux[k].first, cardinaux[k].second, {x, y + h + h / 2.0}));
    }
    for (std::size_t k = 0; k < pendages.size(); ++k) {
        const double y = pixel_carte(c, {double(gauche_azimut), double(k) * PAS_PENDAGE}).y;
        const int yi = int(std::lround(y));
        m.graduations.push_back({{c.gauche - trait, yi}, {c.gauche, yi}});
        const Ttaille t = pendages[k].second;
        m.valeurs_pendage.push_back({pendages[k].first, {c.gauche - trait - e - t.w, int(std::lround(y - t.h / 2.0)), t.w, t.h}});
    }
    const std::wstring ta = titre_azimut(langue);
    const Ttaille taille_ta = mesure(ta);
    // The azimuth title goes under both value lines and a gap, centred on the frame.
    m.titre_azimut = {ta, {c.gauche + (c.largeur - taille_ta.w) / 2, bas + sous_axe + 2 * h + e, taille_ta.w, taille_ta.h}};
    const std::wstring tp = titre_pendage(langue);
    const Ttaille taille_tp = mesure(tp);
    m.titre_pendage = {tp, {MARGE, MARGE, taille_tp.w, taille_tp.h}};

    m.echelle = {c.gauche + c.largeur + avant_echelle, c.haut, largeur_barre, c.hauteur};
    int fin_precedente = std::numeric_limits<int>::min();
    for (const auto& [p, texte, t] : echelle) {
        // bas 60, p 80, hauteur 200: (20 / 40) × 200 = 100 px below the top. bas is at most 50, so
        // the divisor is at least 50.
        const double y = c.haut + (100 - p) / (100 - m.bas_echelle) * c.hauteur;
        const Tetiquette v{texte, {m.echelle.x + m.echelle.w + e, int(std::lround(y - t.h / 2.0)), t.w, t.h}};
        // A value that would overlap the last one kept is skipped; the first is always kept
        // because fin_precedente starts at the lowest int.
        if (v.boite.y < fin_precedente)
            continue;
        fin_precedente = v.boite.y + v.boite.h;
        m.valeurs_echelle.push_back(v);
    }

    m.meilleure = pixel_carte(c, {azimut_sur_carte(carte.meilleure.azimut, gauche_azimut), double(carte.meilleure.pendage)});
    m.document = pixel_carte(c, {azimut_sur_carte(carte.document.azimut, gauche_azimut), double(carte.document.pendage)});
    // An azimuth equal to the left edge is also the right edge, so the document's mark is drawn on
    // both.
    if (azimut_sur_carte(carte.document.azimut, gauche_azimut) == gauche_azimut)
        m.document_au_bord = pixel_carte(c, {gauche_azimut + TOUR, double(carte.document.pendage)});
    // The box a mark covers, one pixel beyond its radius: side 2r + 3.
    const auto boite_marque = [&m](Pixel_carte p) {
        const int r = m.rayon_marque + 1;
        return Tboite{int(std::lround(p.x)) - r, int(std::lround(p.y)) - r, 2 * r + 1, 2 * r + 1};
    };
    m.etiquettes_niveaux =
        etiquettes_niveaux(champ, c, carte.meilleure, {boite_marque(m.meilleure), boite_marque(m.document)}, mesure, langue);

    // The legend, on the top line, ending at the right edge.
    const int cote = 2 * m.rayon_marque + 1;
    const std::wstring nom_document = traduit(L"Document", langue);
    const std::wstring nom_meilleure = traduit(L"Optimum", langue);
    const Ttaille td = mesure(nom_document);
    const Ttaille tm = mesure(nom_meilleure);
    // The square symbol is centred vertically on the legend's text line.
    const int y_symbole = MARGE + (h - cote) / 2;
    // The legend is built from the right edge leftward: document name, gap, symbol, two gaps,
    // optimum name, gap, symbol.
    int x = ecran.w - MARGE - td.w;
    m.legende_document = {nom_document, {x, MARGE, td.w, td.h}};
    x -= e + cote;
    m.symbole_document = {x, y_symbole, cote, cote};
    x -= 2 * e + tm.w;
    m.legende_meilleure = {nom_meilleure, {x, MARGE, tm.w, tm.h}};
    x -= e + cote;
    m.symbole_meilleure = {x, y_symbole, cote, cote};
    return m;
}
