/*
 * Works out the user's data folder from XDG_DATA_HOME or HOME and creates it when missing.
 */
#include "app/dossier_utilisateur.h"

#include <wx/filename.h>
#include <wx/utils.h>

std::wstring dossier_xdg(const wchar_t* xdg_data_home, const wchar_t* home)
{
    // A relative XDG_DATA_HOME is to be ignored.
    if (xdg_data_home && xdg_data_home[0] == L'/')
        return std::wstring(xdg_data_home) + L"/simpv";
    // A null home gives "/.local/share/simpv", under the root directory.
    return std::wstring(home ? home : L"") + L"/.local/share/simpv";
}

std::wstring dossier_utilisateur()
{
    wxString xdg, home;
    const bool avec_xdg = wxGetEnv("XDG_DATA_HOME", &xdg);
    home = wxGetHomeDir();
    // An unset XDG_DATA_HOME goes in as null, so the HOME fallback is taken.
    const std::wstring dossier =
        dossier_xdg(avec_xdg ? xdg.wc_str() : nullptr, home.wc_str());
    if (!wxFileName::DirExists(dossier))
        wxFileName::Mkdir(dossier, 0700, wxPATH_MKDIR_FULL);
    return dossier;
}
