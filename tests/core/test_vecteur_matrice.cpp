/*
 * Tests the vector and square-matrix helpers and the Terreur_Matrice messages they throw. Vectors
 * are checked for norm, dot and cross products, sums, division by a scalar and resizing. Matrices
 * are checked for application to a vector, determinant, inverse, transpose, minor, sums and
 * products. Each failing case is checked against its exact message text. Matrices are built from a
 * size and their values row by row, and Tmatrice(n, true) behaves as the identity here.
 */
#include "core/vecteur_matrice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Filled row by row, so (i, j) holds 3i + j + 1; its determinant is 0, which makes it the singular
// case.
const Tmatrice un_a_neuf(3, {1, 2, 3, 4, 5, 6, 7, 8, 9});

// A normal return is recorded as a failure; an exception of another type escapes to gtest, which
// reports it against the test.
void attend_erreur(const std::function<void()>& operation, const std::wstring& message)
{
    try {
        operation();
        ADD_FAILURE() << "no exception";
    } catch (const Terreur_Matrice& e) {
        EXPECT_EQ(e.message, message);
    }
}

} // namespace

TEST(Vecteur, NormeEtProduits)
{
    // An empty vector gives 0 for both the norm and the dot product, with no error.
    EXPECT_EQ(norme(Tvecteur{}), 0.0);
    EXPECT_EQ(scalaire(Tvecteur{}, Tvecteur{}), 0.0);
    EXPECT_DOUBLE_EQ(norme(Tvecteur{3, 4}), 5.0);
    const Tvecteur z = vectoriel(Tvecteur{1, 0, 0}, Tvecteur{0, 1, 0});
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0], 0.0);
    EXPECT_EQ(z[1], 0.0);
    EXPECT_EQ(z[2], 1.0);
    const Tvecteur s = somme(Tvecteur{1, 2}, Tvecteur{3, 4});
    EXPECT_EQ(s[0], 4.0);
    EXPECT_EQ(s[1], 6.0);
}

TEST(Vecteur, GrandesDimensionsPassentParLeTas)
{
    Tvecteur v{1, 2, 3, 4, 5};
    EXPECT_DOUBLE_EQ(norme(v), std::sqrt(55.0));
    const Tvecteur w = divise(v, 2);
    EXPECT_EQ(w[4], 2.5);
    // Shrinking keeps the first entries; growing back to 4 fills with 0, even at index 2, which
    // held 3 before.
    v.redimensionne(2);
    EXPECT_EQ(v[1], 2.0);
    v.redimensionne(4);
    EXPECT_EQ(v[2], 0.0); // grown again: new values start at 0
}

TEST(Vecteur, DivisionParNaNDivise)
{
    // NaN is not treated as zero, so nothing is thrown and every entry becomes NaN.
    const Tvecteur v = divise(Tvecteur{1, 2, 3}, std::nan(""));
    for (double x : v)
        EXPECT_TRUE(std::isnan(x));
}

TEST(Matrice, AppliqueLitLesLignesCommeImages)
{
    // applique multiplies the vector on the left: e0 gives row 0, (1, 2, 3), and e2 gives row 2.
    const Tvecteur a = applique(un_a_neuf, Tvecteur{1, 0, 0});
    const Tvecteur c = applique(un_a_neuf, Tvecteur{0, 0, 1});
    EXPECT_EQ(a[0], 1.0);
    EXPECT_EQ(a[1], 2.0);
    EXPECT_EQ(a[2], 3.0);
    EXPECT_EQ(c[0], 7.0);
    EXPECT_EQ(c[1], 8.0);
    EXPECT_EQ(c[2], 9.0);
}

TEST(Matrice, DeterminantEtInverse)
{
    for (std::uint32_t n = 1; n <= 5; ++n)
        EXPECT_EQ(determinant(Tmatrice(n, true)), 1.0) << n;
    // A size-0 matrix has determinant 0, not 1.
    EXPECT_EQ(determinant(Tmatrice(0, true)), 0.0);
    EXPECT_EQ(determinant(un_a_neuf), 0.0);

    // For [[4, 7], [2, 6]] the determinant is 24 - 14 = 10, so the inverse is [[6, -7], [-2, 4]] /
    // 10.
    const Tmatrice i = inverse(Tmatrice(2, {4, 7, 2, 6}));
    EXPECT_NEAR(i(0, 0), 0.6, 1e-12);
    EXPECT_NEAR(i(0, 1), -0.7, 1e-12);
    EXPECT_NEAR(i(1, 0), -0.2, 1e-12);
    EXPECT_NEAR(i(1, 1), 0.4, 1e-12);
    EXPECT_EQ(inverse(Tmatrice(1, {4}))(0, 0), 0.25);

    const Tmatrice p = produit(Tmatrice(2, {4, 7, 2, 6}), i);
    EXPECT_NEAR(p(0, 0), 1, 1e-12);
    EXPECT_NEAR(p(0, 1), 0, 1e-12);
}

TEST(Matrice, Operations)
{
    const Tmatrice t = transposee(un_a_neuf);
    EXPECT_EQ(t(0, 1), 4.0);
    // Row 1 and column 0 are removed, leaving [[2, 3], [8, 9]].
    const Tmatrice m = mineur(un_a_neuf, 1, 0);
    ASSERT_EQ(m.rang(), 2u);
    EXPECT_EQ(m(0, 0), 2.0);
    EXPECT_EQ(m(1, 1), 9.0);
    // The minor of a size-0 matrix stays size 0 and throws nothing.
    EXPECT_EQ(mineur(Tmatrice(0, false), 0, 0).rang(), 0u);
    EXPECT_EQ(somme(un_a_neuf, un_a_neuf)(2, 2), 18.0);
    EXPECT_EQ(multiplie(3, un_a_neuf)(1, 0), 12.0);
    EXPECT_EQ(divise(un_a_neuf, 2)(0, 0), 0.5);
    EXPECT_EQ(produit(un_a_neuf, Tmatrice(3, true))(2, 1), 8.0);
}

TEST(Matrice, EchecsEtLeursMessages)
{
    const Tmatrice deux(2, true);
    attend_erreur([] { scalaire(Tvecteur{1}, Tvecteur{1, 2}); },
                  L"Produit scalaire de vecteurs de tailles différentes");
    attend_erreur([] { vectoriel(Tvecteur{1, 2, 3}, Tvecteur{1, 2}); },
                  L"Produit vectoriel de vecteurs de tailles différentes");
    attend_erreur([] { somme(Tvecteur{1}, Tvecteur{1, 2}); },
                  L"somme de vecteurs de tailles différentes");
    attend_erreur([] { divise(Tvecteur{1}, 0.0); }, L"division par zéro");
    // The vector and matrix messages differ only in the capital letter, and the comparison is
    // exact.
    attend_erreur([] { divise(un_a_neuf, 0.0); }, L"Division par zéro");
    attend_erreur([&] { somme(deux, un_a_neuf); }, L"Matrices de rang différents somme impossible");
    attend_erreur([&] { produit(deux, un_a_neuf); },
                  L"Matrices de rangs différents produit impossible");
    attend_erreur([] { inverse(un_a_neuf); }, L"Tentative d'inverser une matrice à déterminant nul");
    // A size-0 matrix fails as singular, because its determinant is 0.
    attend_erreur([] { inverse(Tmatrice(0, false)); },
                  L"Tentative d'inverser une matrice à déterminant nul");
    EXPECT_EQ(Terreur_Matrice().message, L"Erreur dans un calcul de matrice");
}
