/*
 * Holds the document and language shared by every step of a run.
 */
#include "cli/etat_calc.h"

Document_PV document_calc;
std::int32_t langue_calc = 0;
