/*
 * Loads a comma-separated reference table from the sample directory. Lines starting with '#' are
 * kept as notes, the first other non-empty line names the columns, and every later one is a row
 * that must have one field per column. Cells are looked up by a 0-based row index and a column
 * name. Numbers are parsed strictly, and each failure throws runtime_error naming the table.
 */
#include "meteo/references.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// getline drops a trailing empty field, so one is added back: "a,b," gives {"a", "b", ""}.
std::vector<std::string> champs(const std::string& ligne)
{
    std::vector<std::string> resultat;
    std::stringstream flux(ligne);
    std::string champ;
    while (std::getline(flux, champ, ','))
        resultat.push_back(champ);
    if (!ligne.empty() && ligne.back() == ',')
        resultat.emplace_back();
    return resultat;
}

} // namespace

std::string chemin_echantillon(const std::string& nom)
{
    return std::string(SIMPV_ECHANTILLONS) + "/" + nom;
}

Table_reference::Table_reference(const std::string& nom) : nom_(nom)
{
    std::ifstream fichier(chemin_echantillon(nom));
    if (!fichier)
        throw std::runtime_error(nom + ": cannot be read");
    std::string ligne;
    while (std::getline(fichier, ligne)) {
        // Dropping the CR makes CRLF files split into the same fields.
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (ligne.empty())
            continue;
        if (ligne[0] == '#')
            notes_.push_back(ligne);
        else if (colonnes_.empty())
            colonnes_ = champs(ligne);
        else
            lignes_.push_back(champs(ligne));
        // Only the latest row is checked, once per line read; the row number in the message counts
        // data rows from 1.
        if (!lignes_.empty() && lignes_.back().size() != colonnes_.size())
            throw std::runtime_error(nom + ": row " + std::to_string(lignes_.size()) + " has "
                                     + std::to_string(lignes_.back().size()) + " fields");
    }
}

std::size_t Table_reference::indice(const std::string& colonne) const
{
    // With duplicate column names, the first one wins.
    for (std::size_t i = 0; i < colonnes_.size(); ++i)
        if (colonnes_[i] == colonne)
            return i;
    throw std::runtime_error(nom_ + ": no column " + colonne);
}

const std::string& Table_reference::texte(std::size_t ligne, const std::string& colonne) const
{
    // at throws out_of_range past the last row; row 0 is the first data row, not the header.
    return lignes_.at(ligne)[indice(colonne)];
}

double Table_reference::nombre(std::size_t ligne, const std::string& colonne) const
{
    const std::string& t = texte(ligne, colonne);
    double valeur = 0;
    // from_chars accepts no leading space or '+', and the whole field must be used, so "1.5 " or
    // an empty field throws.
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), valeur);
    if (erreur != std::errc() || fin != t.data() + t.size())
        throw std::runtime_error(nom_ + ": row " + std::to_string(ligne + 1) + ", " + colonne + ": not a number: " + t);
    return valeur;
}
