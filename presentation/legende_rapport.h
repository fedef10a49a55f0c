#pragma once
// The report's caption, without the toolkit: what it names, as items in the
// report's language, and those items laid on as many lines as the page's
// width needs, never cut.

#include "presentation/pages_rapport.h"
#include "settings/document_pv.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One item of the caption and what joins it to the item before on its line
// (", ", " — ", " ; "); an item without one starts a line of its own.
struct Article_legende
{
    std::wstring texte;
    std::wstring separateur;
};
bool operator==(const Article_legende& a, const Article_legende& b);

// The panel's items: "Azimut 180°", "Pendage 30°", "Surface 20 m²", the
// kind of cells when it has a name, "3 kWc"; the first starts a line.
std::vector<Article_legende> articles_panneau(const Document_PV& document, const Noms_rapport& noms,
                                              std::int32_t langue);

// The period's items: "Début de mesure h 12 j 21 m 6 a 20" (legal time of
// the document's site, the year left out when it is 0), "Durée de mesure
// j 1", "Incrément h 1" (the non-zero units, "h 0" when all are); the first
// starts a line.
std::vector<Article_legende> articles_periode(const Document_PV& document, std::int32_t langue);

// The clear-sky report's caption in langue, on three lines: the document's
// name (or "Sans titre") and its site, the panel, the period:
//   "site.hdyn — Latitude 45°, Longitude -2°, Décalage 1 h, Heure d'été active"
//   "Azimut 180°, Pendage 30°, Surface 20 m², Polycristallin, 3 kWc"
//   "Début de mesure h 12 j 21 m 6 a 20, Durée de mesure j 1, Incrément h 1"
std::vector<Article_legende> articles_legende(const Document_PV& document, const Noms_rapport& noms,
                                              std::int32_t langue);

// The items on lines no wider than largeur as `mesure` measures them: a
// line takes the next item while the line, ended as it would be if it
// stopped there, fits. A line that stops before an item ends with its
// separator's mark ("," or " —"), the blanks after it dropped. An item too
// wide for a line of its own is broken at its blanks, a word too wide
// between its characters (one at least a line): every character is kept.
std::vector<std::wstring> lignes_legende(const std::vector<Article_legende>& articles, double largeur,
                                         const std::function<double(const std::wstring&)>& mesure);

// The rows of the table the caption's lines take, each hauteur_ligne high
// in rows hauteur_cellule high: at least one.
std::int32_t rangs_legende(std::size_t lignes, double hauteur_ligne, double hauteur_cellule);

// The top margin that holds a caption of `rangs` rows from row 1, with a
// blank row before the page number's: rangs + 2.
std::int32_t marge_haute_legende(std::int32_t rangs);
