#pragma once
// The toolkit's own texts (the preview's buttons and page counter, the
// help window, message boxes, and GTK's own dialogs: file chooser, print
// dialog, confirmations) in the program's language.

#include <cstdint>

// 0 French, from the toolkit's catalog; otherwise English, its own texts.
// Windows opened from then on take it; those already open keep theirs.
void traduit_la_boite_a_outils(std::int32_t langue);
