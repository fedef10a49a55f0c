#pragma once
// How a failing check shows cells and placed texts.

#include "presentation/pages_rapport.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const Cellule& c, std::ostream* o)
{
    *o << "(colonne " << c.colonne << ", ligne " << c.ligne << ")";
}

inline void PrintTo(const Texte_place& t, std::ostream* o)
{
    *o << ::testing::PrintToString(t.texte) << " ";
    PrintTo(t.cellule, o);
}
