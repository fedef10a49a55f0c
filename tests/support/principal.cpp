// main() of the tests that need no display.

#include "support/etat_commun.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    remet_etat_commun_autour_de_chaque_test();
    return RUN_ALL_TESTS();
}
