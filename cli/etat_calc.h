#pragma once
// What one run of simpv-calc works on: its document and the language it
// speaks, set by simpv_calc from the command line before anything is read.

#include "settings/document_pv.h"

#include <cstdint>

extern Document_PV document_calc;

// 0 French, 1 English.
extern std::int32_t langue_calc;
