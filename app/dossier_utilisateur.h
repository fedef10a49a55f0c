#pragma once
// Where the user's documents live: $XDG_DATA_HOME/simpv, by default
// ~/.local/share/simpv, as the freedesktop base directories have it. The
// program's own data directory may not be writable once installed; this
// one is the user's.

#include <string>

// The folder from the two variables it depends on: XDG_DATA_HOME when it
// is an absolute path, otherwise HOME/.local/share; then the program's name.
std::wstring dossier_xdg(const wchar_t* xdg_data_home, const wchar_t* home);

// The folder for this run, created (with its parents) when missing. When it
// cannot be created, the path is given all the same: saving there then
// fails and says so.
std::wstring dossier_utilisateur();
