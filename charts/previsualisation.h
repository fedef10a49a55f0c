#pragma once
// What the print command shows when the toolkit cannot make a preview.
// A modal box by default; a test puts a recorder here, since a box nobody
// closes would stop a headless run.

#include <functional>

extern std::function<void()> signale_previsualisation_impossible;
