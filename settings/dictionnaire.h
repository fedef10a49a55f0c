#pragma once
// Every text is written in French where it is used and brought into the
// language it is shown in (0 French, 1 English), which every caller gives.
// English exists only in this dictionary; a text without an entry stays
// French in both languages.

#include <cstdint>
#include <map>
#include <string>

class Dictionnaire_PV
{
public:
    Dictionnaire_PV();

    // The text in the language given.
    std::wstring traduit(const std::wstring& texte, std::int32_t langue) const;
    // A text in French or in English, brought into the language given.
    std::wstring retraduit(const std::wstring& texte, std::int32_t langue) const;

    std::size_t taille() const { return entrees_.size(); }

private:
    std::map<std::wstring, std::map<std::int32_t, std::wstring>> entrees_;
};

// The same, through one dictionary built on first use.
std::wstring traduit(const std::wstring& texte, std::int32_t langue);
std::wstring retraduit(const std::wstring& texte, std::int32_t langue);
