// simpv-calc's document and language put back around every test of the
// command line's library (support/etat_commun.h).

#include "cli/etat_calc.h"
#include "support/etat_commun.h"

namespace {

void remet_etat_calc()
{
    document_calc = Document_PV();
    langue_calc = 0;
}

const bool remise_calc = (ajoute_remise_etat(&remet_etat_calc), true);

} // namespace
