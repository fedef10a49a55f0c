#pragma once
// Every text is written in French where it is used and brought into the
// current language when shown. English exists only in this dictionary;
// a text without an entry stays French in both languages.

#include <cstdint>
#include <map>
#include <string>

// 0 French, 1 English.
extern std::int32_t langue_courante;

class Dictionnaire_PV
{
public:
    Dictionnaire_PV();

    // The text in the current language, or in the one given.
    std::wstring traduit(const std::wstring& texte) const { return traduit(texte, langue_courante); }
    std::wstring traduit(const std::wstring& texte, std::int32_t langue) const;
    // A text in French or in English, brought into the current language.
    std::wstring retraduit(const std::wstring& texte) const;

    std::size_t taille() const { return entrees_.size(); }

private:
    std::map<std::wstring, std::map<std::int32_t, std::wstring>> entrees_;
};

// The same, through one dictionary built on first use.
std::wstring traduit(const std::wstring& texte);
std::wstring traduit(const std::wstring& texte, std::int32_t langue);
std::wstring retraduit(const std::wstring& texte);
