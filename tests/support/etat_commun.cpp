/*
 * Keeps a list of reset functions that support code registers and runs them all in registration
 * order; a listener appended to GoogleTest runs them before and after each test.
 */
#include "support/etat_commun.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<void (*)()>& remises()
{
    // Built on first use, so a registration made while another file's statics start up still finds
    // the list.
    static std::vector<void (*)()> r;
    return r;
}

class Remise_a_zero : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { remet_etat_commun(); }
    void OnTestEnd(const ::testing::TestInfo&) override { remet_etat_commun(); }
};

} // namespace

void ajoute_remise_etat(void (*remise)()) { remises().push_back(remise); }

void remet_etat_commun()
{
    for (void (*remise)() : remises())
        remise();
}

void remet_etat_commun_autour_de_chaque_test()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new Remise_a_zero);
}
