#pragma once
// What the window works on: its current document and the language it
// speaks. The window alone holds them; it passes them to the model and to
// the texts it asks for.

#include "settings/document_pv.h"

#include <cstdint>

extern Document_PV document_courant;

// 0 French, 1 English.
extern std::int32_t langue_courante;
