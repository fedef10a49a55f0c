/*
 * Turns one energy per orientation of Grille_orientations into the orientation map.
 * carte_orientations scales the energies to percentages of the best one and picks the map's left
 * edge. champ_carte lays those percentages out again as tilt rows of 361 azimuth columns, starting
 * at that edge, and interpole, courbe_de_niveau and traversee read that field. Their points give
 * azimuth as the field's column plus azimut_premier, the same frame azimut_sur_carte uses.
 * champ_carte needs pourcentages filled for the whole grid, as carte_orientations gives them.
 * couleur_pourcentage blends linearly between PALIERS_CARTE's stops.
 */
#include "presentation/carte_orientations.h"

#include <algorithm>
#include <cmath>

namespace {

// Degrees in a whole turn: it wraps azimuths into 0..359 and gives the field its count of distinct
// columns, plus one to close the turn.
constexpr std::int32_t TOUR = 360;

// Where the level lies between two values, one at or above it and one
// below, as a fraction of the way from the first to the second.
double fraction(double de, double vers, double niveau) { return (niveau - de) / (vers - de); }

} // namespace

// A best azimuth from 90 to 270 starts the map at North; any other starts it at South, including
// one outside 0..359. For example, 200 gives 0 and 30 gives 180.
std::int32_t azimut_gauche(std::int32_t azimut_meilleur)
{
    return azimut_meilleur >= 90 && azimut_meilleur <= 270 ? 0 : 180;
}

double azimut_sur_carte(double azimut, std::int32_t gauche)
{
    // The inner fmod keeps its argument's sign, so adding 360 and taking fmod again brings a
    // negative remainder into range. For example, azimuth 10 with gauche 180 gives -170, then 190,
    // so the map places it at 370.
    const double a = std::fmod(std::fmod(azimut - gauche, TOUR) + TOUR, TOUR);
    return gauche + a;
}

std::optional<Carte_orientations> carte_orientations(const std::vector<double>& energies, std::int32_t azimut,
                                                     std::int32_t pendage)
{
    const Grille_orientations grille;
    if (energies.size() != grille.taille())
        return std::nullopt;
    Carte_orientations carte;
    carte.meilleure = meilleure_orientation(energies, grille);
    const double meilleure = carte.meilleure.energie;
    // Written as !(x > 0) so that a NaN best energy is refused as well, since every percentage
    // below divides by it.
    if (!(meilleure > 0) || !std::isfinite(meilleure))
        return std::nullopt;
    // Brings any azimuth, 360 or negative, into 0..359: -90 gives 270 and 360 gives 0.
    const std::int32_t a = ((azimut % TOUR) + TOUR) % TOUR;
    if (pendage < grille.pendages.premier || pendage > grille.pendages.dernier)
        return std::nullopt;
    // The grid stores orientations azimuth by azimuth, with each azimuth's tilts contiguous. The
    // panel's energy sits at its azimuth offset times the tilt count, plus its tilt offset.
    const std::size_t rang_document =
        std::size_t(a - grille.azimuts.premier) * grille.pendages.taille() + std::size_t(pendage - grille.pendages.premier);
    carte.document = {a, pendage, energies[rang_document]};
    carte.pourcentages.reserve(energies.size());
    for (const double e : energies)
        carte.pourcentages.push_back(100 * e / meilleure);
    carte.azimut_gauche = azimut_gauche(carte.meilleure.azimut);
    return carte;
}

double Champ_carte::interpole(Point_carte p) const
{
    const double x = std::clamp(p.azimut - azimut_premier, 0.0, double(colonnes - 1));
    const double y = std::clamp(p.pendage, 0.0, double(rangs - 1));
    // The cell's lower corner is capped one short of the last node, so a point on the last column
    // or row still has a cell. With 361 columns, x = 360 gives i = 359 and fx = 1, which is
    // exactly column 360's value. With a single column or row, both corners are the same node.
    const std::size_t i = std::min(std::size_t(x), colonnes > 1 ? colonnes - 2 : 0);
    const std::size_t j = std::min(std::size_t(y), rangs > 1 ? rangs - 2 : 0);
    const double fx = x - double(i);
    const double fy = y - double(j);
    const std::size_t i2 = std::min(i + 1, colonnes - 1);
    const std::size_t j2 = std::min(j + 1, rangs - 1);
    const double bas = valeur(i, j) * (1 - fx) + valeur(i2, j) * fx;
    const double haut = valeur(i, j2) * (1 - fx) + valeur(i2, j2) * fx;
    return bas * (1 - fy) + haut * fy;
}

Champ_carte champ_carte(const Carte_orientations& carte)
{
    const Grille_orientations grille;
    Champ_carte champ;
    champ.azimut_premier = carte.azimut_gauche;
    champ.colonnes = std::size_t(TOUR) + 1;
    champ.rangs = grille.pendages.taille();
    champ.valeurs.resize(champ.colonnes * champ.rangs);
    // Reads the grid's azimuth-major order into rows of one tilt each. Column c holds azimuth
    // (gauche + c) mod 360, so with gauche 180 column 200 is azimuth 20, and column 360 repeats
    // column 0.
    for (std::size_t rang = 0; rang < champ.rangs; ++rang)
        for (std::size_t colonne = 0; colonne < champ.colonnes; ++colonne) {
            const std::size_t azimut = (std::size_t(carte.azimut_gauche) + colonne) % TOUR;
            champ.valeurs[rang * champ.colonnes + colonne] = carte.pourcentages[azimut * champ.rangs + rang];
        }
    return champ;
}

std::vector<Segment_carte> courbe_de_niveau(const Champ_carte& champ, double niveau)
{
    std::vector<Segment_carte> segments;
    if (champ.colonnes < 2 || champ.rangs < 2)
        return segments;
    for (std::size_t j = 0; j + 1 < champ.rangs; ++j)
        for (std::size_t i = 0; i + 1 < champ.colonnes; ++i) {
            // Corners counterclockwise from the lower left.
            const double a = champ.valeur(i, j);
            const double b = champ.valeur(i + 1, j);
            const double c = champ.valeur(i + 1, j + 1);
            const double d = champ.valeur(i, j + 1);
            // One bit per corner at or above the level. A case and its complement part the corners
            // along the same segment, except saddles 5 and 10, which depend on the centre.
            const int cas = (a >= niveau ? 1 : 0) | (b >= niveau ? 2 : 0) | (c >= niveau ? 4 : 0) | (d >= niveau ? 8 : 0);
            if (cas == 0 || cas == 15)
                continue;
            const double x = double(champ.azimut_premier) + double(i);
            const double y = double(j);
            // The crossing of each side, computed only for a side that has one.
            const auto bas = [&] { return Point_carte{x + fraction(a, b, niveau), y}; };
            const auto droite = [&] { return Point_carte{x + 1, y + fraction(b, c, niveau)}; };
            const auto haut = [&] { return Point_carte{x + fraction(d, c, niveau), y + 1}; };
            const auto gauche = [&] { return Point_carte{x, y + fraction(a, d, niveau)}; };
            const bool centre = (a + b + c + d) / 4 >= niveau;
            // A corner exactly at the level gives a segment of no length
            // in the cells around it: left out, the line stays one chain.
            const auto ajoute = [&segments](Point_carte p, Point_carte q) {
                if (p.azimut != q.azimut || p.pendage != q.pendage)
                    segments.push_back({p, q});
            };
            switch (cas) {
            case 1:
            case 14:
                ajoute(gauche(), bas());
                break;
            case 2:
            case 13:
                ajoute(bas(), droite());
                break;
            case 3:
            case 12:
                ajoute(gauche(), droite());
                break;
            case 4:
            case 11:
                ajoute(droite(), haut());
                break;
            case 6:
            case 9:
                ajoute(bas(), haut());
                break;
            case 7:
            case 8:
                ajoute(gauche(), haut());
                break;
            // With the centre above, a and c stay joined and the segments cut off b and d;
            // otherwise they cut off a and c themselves.
            case 5: // a and c above
                if (centre) {
                    ajoute(bas(), droite());
                    ajoute(haut(), gauche());
                } else {
                    ajoute(gauche(), bas());
                    ajoute(droite(), haut());
                }
                break;
            case 10: // b and d above
                if (centre) {
                    ajoute(gauche(), bas());
                    ajoute(droite(), haut());
                } else {
                    ajoute(bas(), droite());
                    ajoute(haut(), gauche());
                }
                break;
            default:
                break;
            }
        }
    return segments;
}

std::optional<Point_carte> traversee(const Champ_carte& champ, std::size_t colonne, std::size_t rang, int dx, int dy,
                                     double niveau)
{
    // The walk starts only from a node of the field that is at or above the level.
    if (colonne >= champ.colonnes || rang >= champ.rangs || champ.valeur(colonne, rang) < niveau)
        return std::nullopt;
    std::int64_t i = std::int64_t(colonne);
    std::int64_t j = std::int64_t(rang);
    for (;;) {
        const std::int64_t i2 = i + dx;
        const std::int64_t j2 = j + dy;
        if (i2 < 0 || j2 < 0 || i2 >= std::int64_t(champ.colonnes) || j2 >= std::int64_t(champ.rangs) ||
            (dx == 0 && dy == 0))
            return std::nullopt;
        const double v = champ.valeur(std::size_t(i), std::size_t(j));
        const double v2 = champ.valeur(std::size_t(i2), std::size_t(j2));
        // The first node below the level ends the walk, and t places the crossing after the last
        // node at or above it. For example, 92 then 88 at level 90 give t = 0.5.
        if (v2 < niveau) {
            const double t = fraction(v, v2, niveau);
            return Point_carte{double(champ.azimut_premier) + double(i) + t * dx, double(j) + t * dy};
        }
        i = i2;
        j = j2;
    }
}

Couleur_rvb couleur_pourcentage(double pourcentage)
{
    const auto& premier = PALIERS_CARTE[0];
    const auto& dernier = PALIERS_CARTE[std::size(PALIERS_CARTE) - 1];
    // Written as !(p > first) so that NaN, like anything at or below 0, takes the first stop's
    // colour.
    if (!(pourcentage > premier.pourcentage))
        return premier.couleur;
    if (pourcentage >= dernier.pourcentage)
        return dernier.couleur;
    // The percentage lies strictly between the first and last stops, so this search stops at the
    // first stop at or above it before the table ends.
    std::size_t k = 1;
    while (PALIERS_CARTE[k].pourcentage < pourcentage)
        ++k;
    const Palier_couleur& de = PALIERS_CARTE[k - 1];
    const Palier_couleur& vers = PALIERS_CARTE[k];
    // For example, 85 lies between the stops at 80 and 90, giving t = 0.5. Red 94 + 0.5 × 95
    // rounds to 142, green gives 212 and blue gives 68.
    const double t = (pourcentage - de.pourcentage) / (vers.pourcentage - de.pourcentage);
    const auto melange = [t](std::uint8_t u, std::uint8_t v) {
        return std::uint8_t(std::lround(double(u) + t * (double(v) - double(u))));
    };
    return {melange(de.couleur.r, vers.couleur.r), melange(de.couleur.g, vers.couleur.g),
            melange(de.couleur.b, vers.couleur.b)};
}
