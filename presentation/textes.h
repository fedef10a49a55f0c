#pragma once
// The texts the main window writes: field values, the lines of dates and the
// parameter summary, and the axis texts of the production graph. Plain
// functions, so that every text can be checked without a window.

#include "core/date_pv.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Document_PV;

// printf-style formatting of one number into a wide text.
std::wstring formate(const wchar_t* format, long long valeur);
std::wstring formate_reel(const wchar_t* format, double valeur);

// "%2d" of a value truncated toward zero, for any double: no conversion to
// int, so a power beyond 32 bits prints whole, and -0 prints " 0".
std::wstring texte_tronque(double valeur);

// A value as the fields and the summary show it: " %2d".
std::wstring texte_champ(std::int32_t valeur);

// Whether two field texts read as the same number (" 180", "180" and
// "0180" do; a text that is no number reads as nothing).
bool meme_nombre(const std::wstring& a, const std::wstring& b);

// The energy of a period, given in watt-hours: "Production sur la période
// =   12.3 kWh", with no line end, in langue (0 French, 1 English).
std::wstring ligne_energie(double energie, std::int32_t langue);

// A text, a tab, then hour, day, month and, after year 0, the year of a
// date, in langue.
std::wstring ligne_date(const std::wstring& texte, const Date_PV& date, std::int32_t langue);

// The room a line has, and the width of a text as it is shown, in the same
// unit (pixels of the area's font, or characters).
struct Mesure_ligne
{
    double largeur;
    std::function<double(const std::wstring&)> mesure;
};

// Items on as many lines as the room needs, in their order: a line takes
// the next item while the line, separator included, stays within the room;
// lines are ended by "\n" and items within a line joined by separateur. A
// line break comes only between items: an item wider than the room has a
// line of its own. Without a room, every item is on one line.
std::wstring repartit_articles(const std::vector<std::wstring>& articles, const std::wstring& separateur,
                               const std::optional<Mesure_ligne>& ligne);

// The parameter summary in langue: the message (French or English, shown
// in langue line by line), the period, the panel and the site.
// nature is the name of the selected kind of cells, followed by the
// panel's rated power ("Polycristallin, 3 kWc"; the power alone for a kind
// without a name). The panel's and site's
// items ("Longitude 0") are each kept whole: a no-break space between name
// and value, and a line break, when the room is given, only between items.
std::wstring texte_resume(const std::wstring& message, const Document_PV& document, const std::wstring& nature,
                          std::int32_t langue, const std::optional<Mesure_ligne>& ligne = std::nullopt);

// Texts of the horizontal axis for a given increment, in langue. A pas of 0
// or below counts as 1 and is given back raised.
struct Textes_axe_x
{
    std::wstring titre;
    std::wstring unite;
    std::int32_t pas;
};
Textes_axe_x textes_axe_x(const Date_PV& increment, std::int32_t pas, std::int32_t langue);

// How many of the time axis's unit one sample step is: an increment holds
// at most one unit, so this is its count (64 bits: a document may hold any).
std::int64_t unites_par_echantillon(const Date_PV& increment);
