#pragma once
// The report previews a test opened: found among the top-level windows,
// closed as the user closes them, which gives the other windows back.

#include <wx/app.h>
#include <wx/print.h>

inline wxPreviewFrame* cadre_apercu()
{
    for (wxWindow* fenetre : wxTopLevelWindows)
        if (auto* cadre = dynamic_cast<wxPreviewFrame*>(fenetre))
            if (!cadre->IsBeingDeleted())
                return cadre;
    return nullptr;
}

inline void ferme_apercus()
{
    while (wxPreviewFrame* cadre = cadre_apercu()) {
        cadre->Close(true);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}
