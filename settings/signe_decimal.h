#pragma once
// The decimal sign of the language a number is shown and typed in: a comma
// in French, a point in English. Numbers are kept, written to documents and
// read by simpv-calc with the point; only what the user sees and types
// follows the language.

#include <cstdint>
#include <optional>
#include <string>

// A number typed in langue (0 French, 1 English) brought to the point, or
// nothing when its decimal sign is ambiguous. The language's own sign is
// always a decimal sign; the other one is too ("0.3" in French, "0,3" in
// English), unless the text could be a whole number grouped by thousands
// with it ("1.500" in French, "1,500" in English). Two signs ("1,000.5")
// or one twice ("0,3,4") are refused. The rest of the text is left to the
// reader of the number, which refuses what is not one.
std::optional<std::string> texte_au_point(const std::string& texte, std::int32_t langue);

// A number written with the point, in langue's sign: each point between two
// digits becomes a comma in French. Other points (a file's name, "alb.")
// stay.
std::string avec_signe_decimal(std::string texte, std::int32_t langue);
std::wstring avec_signe_decimal(std::wstring texte, std::int32_t langue);
