#pragma once
// File names go to the system in its own encoding, not in the program's
// wide texts.

#include <wx/string.h>

#include <filesystem>
#include <string>

inline std::filesystem::path chemin_systeme(const wxString& chemin)
{
    return std::filesystem::path(std::string(chemin.fn_str()));
}
