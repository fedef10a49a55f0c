#pragma once
// The reference results of echantillons/ read as tables: the lines that
// start with '#' are the header's notes, the first other line names the
// columns, every other line is a row. Numbers are read with '.', whatever
// the locale.

#include <cstddef>
#include <string>
#include <vector>

class Table_reference
{
public:
    // nom: a file of echantillons/. Throws std::runtime_error when it cannot
    // be read or a row has not as many fields as the header.
    explicit Table_reference(const std::string& nom);

    const std::vector<std::string>& notes() const { return notes_; }
    std::size_t lignes() const { return lignes_.size(); }
    const std::string& texte(std::size_t ligne, const std::string& colonne) const;
    // Throws std::runtime_error on a field that is not wholly a number.
    double nombre(std::size_t ligne, const std::string& colonne) const;

private:
    std::size_t indice(const std::string& colonne) const;

    std::string nom_;
    std::vector<std::string> notes_;
    std::vector<std::string> colonnes_;
    std::vector<std::vector<std::string>> lignes_;
};

// Full path of a file of echantillons/.
std::string chemin_echantillon(const std::string& nom);
