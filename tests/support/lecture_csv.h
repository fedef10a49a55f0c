#pragma once
// The tests' own reader of the CSV the program writes, independent of its
// writer.

#include <string>
#include <vector>

using Enregistrement_csv = std::vector<std::string>;

// RFC 4180: records end with CRLF, fields are separated by commas, a field
// between quotes may hold commas, quotes (doubled) and line ends. A bare CR
// or LF, or a quote inside an unquoted field, is a fault of the test.
std::vector<Enregistrement_csv> lit_csv(const std::string& texte);

// A number as the C locale reads it: anything left over (a decimal comma)
// is a fault of the test.
double reel_csv(const std::string& champ);
