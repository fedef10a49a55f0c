/*
 * Vector and square-matrix arithmetic over Tvecteur and Tmatrice: dot and cross products, sums,
 * scaling, transposition, minors, a cofactor determinant and the inverse built from it. A matrix
 * keeps its n × n values line after line in a TableauCourt<9>, so up to rank 3 it stays inline.
 * Differing sizes or ranks, a zero divisor and a zero determinant throw Terreur_Matrice; applique
 * alone accepts a vector of another size.
 */
#include "core/vecteur_matrice.h"

#include <cmath>

// Values beyond n × n are ignored; with fewer, the remaining elements keep the 0 that lignes_
// starts with.
Tmatrice::Tmatrice(std::uint32_t n, std::initializer_list<double> valeurs)
    : lignes_(std::size_t(n) * n), rang_(n)
{
    std::size_t k = 0;
    for (double x : valeurs) {
        if (k == lignes_.size())
            break;
        lignes_[k++] = x;
    }
}

Tmatrice::Tmatrice(std::uint32_t n, bool unite) : lignes_(std::size_t(n) * n), rang_(n)
{
    // lignes_ is already all 0, so the identity needs only its diagonal set.
    if (unite)
        for (std::uint32_t i = 0; i < n; ++i)
            (*this)(i, i) = 1.0;
}

double norme(const Tvecteur& v)
{
    double s = 0.0;
    for (double x : v)
        s += x * x;
    return std::sqrt(s);
}

double scalaire(const Tvecteur& v, const Tvecteur& w)
{
    if (v.size() != w.size())
        throw Terreur_Matrice(L"Produit scalaire de vecteurs de tailles différentes");
    double s = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i)
        s += v[i] * w[i];
    return s;
}

Tvecteur vectoriel(const Tvecteur& v, const Tvecteur& w)
{
    if (v.size() != w.size())
        throw Terreur_Matrice(L"Produit vectoriel de vecteurs de tailles différentes");
    const std::size_t n = v.size();
    Tvecteur r(n);
    // Below two components the product has no meaning: the result stays zero.
    if (n < 2)
        return r;
    for (std::size_t i = 0; i < n; ++i) {
        // Cyclic indices: with n = 3, i = 0 gives a = 1 and b = 2, so r[0] = v[1]w[2] − v[2]w[1],
        // the usual cross product; n = 2 follows the same rule.
        const std::size_t a = (i + 1) % n, b = (i + 2) % n;
        r[i] = v[a] * w[b] - v[b] * w[a];
    }
    return r;
}

Tvecteur somme(const Tvecteur& v, const Tvecteur& w)
{
    if (v.size() != w.size())
        throw Terreur_Matrice(L"somme de vecteurs de tailles différentes");
    Tvecteur r(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        r[i] = v[i] + w[i];
    return r;
}

Tvecteur divise(const Tvecteur& v, double x)
{
    if (x == 0.0)
        throw Terreur_Matrice(L"division par zéro");
    Tvecteur r(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        r[i] = v[i] / x;
    return r;
}

Tvecteur applique(const Tmatrice& m, const Tvecteur& v)
{
    // A vector of another size is read as far as both go: missing
    // components count as 0, extra ones are ignored.
    const std::uint32_t n = m.rang();
    // Each stored line i is scaled by v[i] and the lines are added. With m the identity and v =
    // {2, 3}, r[1] = 3 and r[2] = 0.
    const std::size_t lus = std::min<std::size_t>(n, v.size());
    Tvecteur r(n);
    double* rj = r.data();
    const double* vi = v.data();
    for (std::uint32_t j = 0; j < n; ++j)
        for (std::uint32_t i = 0; i < lus; ++i)
            rj[j] += m(i, j) * vi[i];
    return r;
}

Tmatrice multiplie(double x, const Tmatrice& m)
{
    Tmatrice r(m.rang(), false);
    for (std::uint32_t i = 0; i < m.rang(); ++i)
        for (std::uint32_t j = 0; j < m.rang(); ++j)
            r(i, j) = x * m(i, j);
    return r;
}

Tmatrice divise(const Tmatrice& m, double x)
{
    if (x == 0.0)
        throw Terreur_Matrice(L"Division par zéro");
    return multiplie(1.0 / x, m);
}

Tmatrice transposee(const Tmatrice& m)
{
    Tmatrice t(m.rang(), false);
    for (std::uint32_t i = 0; i < m.rang(); ++i)
        for (std::uint32_t j = 0; j < m.rang(); ++j)
            t(j, i) = m(i, j);
    return t;
}

Tmatrice mineur(const Tmatrice& m, std::uint32_t ligne, std::uint32_t colonne)
{
    const std::uint32_t n = m.rang();
    Tmatrice r(n == 0 ? 0 : n - 1, false);
    std::uint32_t ri = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        if (i == ligne)
            continue;
        std::uint32_t rj = 0;
        for (std::uint32_t j = 0; j < n; ++j) {
            if (j == colonne)
                continue;
            // Every line and column except the dropped ones lands in r; when ligne or colonne is
            // not below n nothing is dropped on that side, and this test keeps the extra value out
            // of r.
            if (ri < r.rang() && rj < r.rang())
                r(ri, rj) = m(i, j);
            ++rj;
        }
        ++ri;
    }
    return r;
}

double determinant(const Tmatrice& m)
{
    const std::uint32_t n = m.rang();
    if (n == 0)
        return 0.0;
    if (n == 1)
        return m(0, 0);
    double d = 0.0;
    double signe = 1.0;
    for (std::uint32_t i = 0; i < n; ++i) {
        // Expansion along column 0 with alternating signs, one recursion per line, so the cost
        // grows as n!. For {a, b, c, d}: i = 0 gives a × d, i = 1 gives −c × b.
        d += signe * m(i, 0) * determinant(mineur(m, i, 0));
        signe = -signe;
    }
    return d;
}

Tmatrice somme(const Tmatrice& a, const Tmatrice& b)
{
    if (a.rang() != b.rang())
        throw Terreur_Matrice(L"Matrices de rang différents somme impossible");
    Tmatrice s(a.rang(), false);
    for (std::uint32_t i = 0; i < a.rang(); ++i)
        for (std::uint32_t j = 0; j < a.rang(); ++j)
            s(i, j) = a(i, j) + b(i, j);
    return s;
}

Tmatrice produit(const Tmatrice& a, const Tmatrice& b)
{
    if (a.rang() != b.rang())
        throw Terreur_Matrice(L"Matrices de rangs différents produit impossible");
    const std::uint32_t n = a.rang();
    Tmatrice p(n, false);
    for (std::uint32_t i = 0; i < n; ++i)
        for (std::uint32_t k = 0; k < n; ++k)
            for (std::uint32_t j = 0; j < n; ++j)
                p(i, k) += a(i, j) * b(j, k);
    return p;
}

Tmatrice inverse(const Tmatrice& m)
{
    const double d = determinant(m);
    // Only an exact zero is refused; a nearly singular matrix goes through and gives very large
    // values.
    if (d == 0.0)
        throw Terreur_Matrice(L"Tentative d'inverser une matrice à déterminant nul");
    const std::uint32_t n = m.rang();
    Tmatrice r(n, false);
    // Rank 1 is set apart: its minor is rank 0, whose determinant is 0 here, so the loop would
    // give 0 instead of the reciprocal.
    if (n == 1) {
        r(0, 0) = 1.0 / m(0, 0);
        return r;
    }
    for (std::uint32_t i = 0; i < n; ++i)
        for (std::uint32_t j = 0; j < n; ++j) {
            const double signe = (i + j) % 2 == 0 ? 1.0 : -1.0;
            // The minor with line j and column i removed: the cofactors transposed, the adjugate
            // over the determinant.
            r(i, j) = signe * determinant(mineur(m, j, i)) / d;
        }
    return r;
}
