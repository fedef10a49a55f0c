#pragma once
// Vectors and square matrices of doubles, of any dimension.
// Stored line i of a matrix holds the image of the i-th basis vector.

#include "core/tableau_court.h"

#include <cstdint>
#include <initializer_list>
#include <string>

struct Terreur_Matrice
{
    std::wstring message = L"Erreur dans un calcul de matrice";
    Terreur_Matrice() = default;
    explicit Terreur_Matrice(std::wstring texte) : message(std::move(texte)) {}
};

class Tvecteur : public TableauCourt<3>
{
public:
    Tvecteur() = default;
    explicit Tvecteur(std::size_t dimension) : TableauCourt<3>(dimension) {}
    Tvecteur(std::initializer_list<double> valeurs) : TableauCourt<3>(valeurs) {}
};

class Tmatrice
{
public:
    // n followed by n x n values, stored line after stored line.
    Tmatrice(std::uint32_t n, std::initializer_list<double> valeurs);
    // Zero matrix, or the identity when unite is set.
    Tmatrice(std::uint32_t n, bool unite);

    std::uint32_t rang() const { return rang_; }
    // Element j of stored line i.
    double& operator()(std::uint32_t i, std::uint32_t j) { return lignes_[i * rang_ + j]; }
    double operator()(std::uint32_t i, std::uint32_t j) const { return lignes_[i * rang_ + j]; }

private:
    TableauCourt<9> lignes_;
    std::uint32_t rang_;
};

double norme(const Tvecteur& v);
double scalaire(const Tvecteur& v, const Tvecteur& w);
Tvecteur vectoriel(const Tvecteur& v, const Tvecteur& w);
Tvecteur somme(const Tvecteur& v, const Tvecteur& w);
Tvecteur divise(const Tvecteur& v, double x);

Tvecteur applique(const Tmatrice& m, const Tvecteur& v);
Tmatrice multiplie(double x, const Tmatrice& m);
Tmatrice divise(const Tmatrice& m, double x);
Tmatrice transposee(const Tmatrice& m);
Tmatrice mineur(const Tmatrice& m, std::uint32_t ligne, std::uint32_t colonne);
double determinant(const Tmatrice& m);
Tmatrice somme(const Tmatrice& a, const Tmatrice& b);
Tmatrice produit(const Tmatrice& a, const Tmatrice& b);
Tmatrice inverse(const Tmatrice& m);
