#include "support/etat_commun.h"

#include "core/date_pv.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <gtest/gtest.h>

namespace {

class Remise_a_zero : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { remet_etat_commun(); }
    void OnTestEnd(const ::testing::TestInfo&) override { remet_etat_commun(); }
};

} // namespace

void remet_etat_commun()
{
    document_courant = Document_PV();
    document_courant.decalage = 0;
    document_courant.longitude = 0;
    document_courant.heure_ete = false;
    langue_courante = 0;
}

void remet_etat_commun_autour_de_chaque_test()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new Remise_a_zero);
}
