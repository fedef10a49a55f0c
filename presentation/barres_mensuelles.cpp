#include "presentation/barres_mensuelles.h"

#include "presentation/textes.h"
#include "settings/dictionnaire.h"

#include <algorithm>
#include <cmath>

namespace {

// Kept free along the edges of the chart, as around the curve.
constexpr int marge = 1;
// Between two lines of labels.
constexpr int interligne = 1;

// A positive finite energy, or 0.
double energie_tracee(double kwh) { return std::isfinite(kwh) && kwh > 0 ? kwh : 0.0; }

struct Textes_barres
{
    std::vector<std::wstring> mois, valeurs;
    std::vector<Ttaille> tailles_mois, tailles_valeurs;
    int largeur_mois = 0;
    int largeur_valeurs = 0;
    int hauteur = 1;
};

Textes_barres mesure_textes(const std::vector<Tenergie_mois>& energies, bool noms, const Mesure_texte& mesure,
                            std::int32_t langue)
{
    Textes_barres t;
    for (const Tenergie_mois& e : energies) {
        t.mois.push_back(noms ? nom_mois_court(e.mois, langue) : std::to_wstring(e.mois));
        t.valeurs.push_back(texte_barre(e.kwh));
        t.tailles_mois.push_back(mesure(t.mois.back()));
        t.tailles_valeurs.push_back(mesure(t.valeurs.back()));
        t.largeur_mois = std::max(t.largeur_mois, t.tailles_mois.back().w);
        t.largeur_valeurs = std::max(t.largeur_valeurs, t.tailles_valeurs.back().w);
        t.hauteur = std::max({t.hauteur, t.tailles_mois.back().h, t.tailles_valeurs.back().h});
    }
    return t;
}

// Width of a row, bar excluded: gap, month, gap, then after the bar a gap,
// the value and the edge.
int largeur_textes(const Textes_barres& t, int ecart)
{
    return ecart + t.largeur_mois + ecart + ecart + t.largeur_valeurs + marge;
}

bool dans(const Tboite& b, const Tboite& zone)
{
    return b.x >= zone.x && b.y >= zone.y && b.x + b.w <= zone.x + zone.w && b.y + b.h <= zone.y + zone.h;
}

// The title above the rows: the first of its texts that fits the width.
std::optional<Tetiquette> titre_barres(const Tboite& zone, int ecart, const Mesure_texte& mesure, std::int32_t langue)
{
    for (const std::wstring& texte : {traduit(L"Production par mois", langue) + L" (kWh)", std::wstring(L"kWh")}) {
        const Ttaille t = mesure(texte);
        const Tboite b{zone.x + ecart, zone.y + ecart, t.w, t.h};
        if (dans(b, zone))
            return Tetiquette{texte, b};
    }
    return std::nullopt;
}

// The longest of the bars that share a pixel row with the line from y
// haut, hauteur high: where rows are thinner than a line, a value clears
// its neighbours' bars too.
int plus_longue_sous(const std::vector<Tbarre>& barres, int haut, int hauteur)
{
    int longueur = 0;
    for (const Tbarre& b : barres)
        if (b.rectangle.y < haut + hauteur && haut < b.rectangle.y + b.rectangle.h)
            longueur = std::max(longueur, b.rectangle.w);
    return longueur;
}

// The rows from y haut to bas excluded, in the part.
void place_rangees(Tbarres& r, const std::vector<Tenergie_mois>& energies, const Textes_barres& t, int ecart, int haut,
                   int bas)
{
    const std::size_t n = energies.size();
    // The bars start right of the widest month; the longest ends where the widest value still fits.
    const int x_barres = r.zone.x + ecart + t.largeur_mois + ecart;
    const int longueur_max = std::max(0, r.zone.w - largeur_textes(t, ecart));
    double plus_grande = 0;
    for (const Tenergie_mois& e : energies)
        plus_grande = std::max(plus_grande, energie_tracee(e.kwh));
    const double pas = double(bas - haut) / double(n);
    std::vector<int> lignes;
    std::vector<Tintervalle> etendues;
    for (std::size_t i = 0; i < n; ++i) {
        const int centre = haut + int(std::floor((double(i) + 0.5) * pas));
        const int epaisseur = std::clamp(int(std::lround(pas * 0.7)), 1, t.hauteur);
        const int longueur =
            plus_grande > 0 ? int(std::lround(longueur_max * energie_tracee(energies[i].kwh) / plus_grande)) : 0;
        r.barres.push_back({{x_barres, centre - epaisseur / 2, longueur, epaisseur}, std::nullopt, std::nullopt});
        // A line on its row, held within the rows where they are thinner than it.
        const int ligne = std::max(haut, std::min(centre - t.hauteur / 2, bas - t.hauteur));
        lignes.push_back(ligne);
        etendues.push_back({ligne, ligne + t.hauteur});
    }
    for (const std::size_t i : etiquettes_montrees(etendues, interligne, 0)) {
        Tbarre& barre = r.barres[i];
        const Ttaille m = t.tailles_mois[i];
        const Ttaille v = t.tailles_valeurs[i];
        const Tboite boite_mois{x_barres - ecart - m.w, lignes[i] + (t.hauteur - m.h) / 2, m.w, m.h};
        const int y_valeur = lignes[i] + (t.hauteur - v.h) / 2;
        const Tboite boite_valeur{x_barres + plus_longue_sous(r.barres, y_valeur, v.h) + ecart, y_valeur, v.w, v.h};
        if (dans(boite_mois, r.zone))
            barre.mois = Tetiquette{t.mois[i], boite_mois};
        if (dans(boite_valeur, r.zone))
            barre.valeur = Tetiquette{t.valeurs[i], boite_valeur};
    }
}

} // namespace

std::vector<Tenergie_mois> energies_mensuelles(const std::vector<Energie_datee>& energies)
{
    std::vector<Tenergie_mois> mois;
    for (const Energie_datee& e : energies) {
        if (e.jour != 0)
            return {};
        mois.push_back({e.annee, e.mois, e.energie / 1000});
    }
    return mois;
}

std::wstring nom_mois_court(std::int32_t mois, std::int32_t langue)
{
    static const wchar_t* const noms[] = {L"janv.", L"févr.", L"mars", L"avr.",  L"mai",  L"juin",
                                          L"juil.", L"août",  L"sept.", L"oct.", L"nov.", L"déc."};
    if (mois < 1 || mois > 12)
        return std::to_wstring(mois);
    return traduit(noms[mois - 1], langue);
}

std::wstring texte_barre(double kwh) { return formate_reel(L"%.1f", energie_tracee(kwh)); }

Tbarres met_en_page_barres(const std::vector<Tenergie_mois>& energies, Ttaille ecran, const Mesure_texte& mesure,
                           std::int32_t langue)
{
    Tbarres r{ecran, {0, 0, 0, 0}, true, true, std::nullopt, {}};
    if (energies.empty() || ecran.w <= 0 || ecran.h <= 0)
        return r;
    const Textes_barres par_noms = mesure_textes(energies, true, mesure, langue);
    const int ecart = ecart_textes(par_noms.hauteur);

    // Beside: two fifths of the width, or what the texts and a bar as long as a value need.
    const int voulue = largeur_textes(par_noms, ecart) + par_noms.largeur_valeurs;
    const int largeur_cote = std::min(std::max(voulue, ecran.w * 2 / 5), ecran.w / 2);
    // Below: the rows and the gap, half the height at most.
    const long long lignes = (long long)energies.size() * (par_noms.hauteur + interligne);
    const int hauteur_dessous = int(std::min<long long>(ecart + lignes + marge, ecran.h / 2));
    const long long aire_cote = (long long)(ecran.w - largeur_cote) * ecran.h;
    const long long aire_dessous = (long long)ecran.w * (ecran.h - hauteur_dessous);
    r.a_cote = aire_cote >= aire_dessous;
    if (r.a_cote) {
        r.courbe = {ecran.w - largeur_cote, ecran.h};
        r.zone = {ecran.w - largeur_cote, 0, largeur_cote, ecran.h};
    } else {
        r.courbe = {ecran.w, ecran.h - hauteur_dessous};
        r.zone = {0, ecran.h - hauteur_dessous, ecran.w, hauteur_dessous};
    }

    // By name where the longest bar keeps the width of the widest value.
    r.noms = r.zone.w - largeur_textes(par_noms, ecart) >= par_noms.largeur_valeurs;
    const Textes_barres t = r.noms ? par_noms : mesure_textes(energies, false, mesure, langue);

    int haut = r.zone.y + ecart;
    const int bas = r.zone.y + r.zone.h - marge;
    r.titre = titre_barres(r.zone, ecart, mesure, langue);
    if (r.titre) {
        const int sous_titre = r.titre->boite.y + r.titre->boite.h + interligne;
        if ((long long)(bas - sous_titre) >= lignes)
            haut = sous_titre;
        else
            r.titre.reset();
    }
    place_rangees(r, energies, t, ecart, haut, std::max(haut, bas));
    return r;
}
