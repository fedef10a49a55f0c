#pragma once
// The tab stops of the results area, without the toolkit. Everything the
// area shows is tab separated: the summary's date lines, the production and
// analemma tables with their headers, the energies by day or month. One set
// of stops serves them all: column k starts where the widest text any line
// puts in columns 0 .. k - 1 ends, plus one character each, so that every
// kind of line keeps its columns straight whatever the number of digits, in
// either language, with no need to set them again when the language changes.

#include <cstdint>
#include <vector>

// The widest text each column holds, in characters, over both languages.
// A text that ends its line (nothing but a tab after it) needs no room and
// is not counted; the last column that needs room is the last one given.
std::vector<std::int32_t> largeurs_colonnes_resultats();

// The stops for columns of the given widths in characters, each followed by
// one character of gap: stop k is where column k + 1 starts. In tenths of a
// millimetre, as wxTextAttr::SetTabs takes them, for characters
// largeur_caractere pixels wide and pixels_par_mm pixels a millimetre;
// rounded up, so that a column is never narrower than its texts. None when
// either measure is missing (zero or below, or not a number).
std::vector<std::int32_t> positions_taquets(const std::vector<std::int32_t>& largeurs, double largeur_caractere,
                                            double pixels_par_mm);
