/*
 * Walks a window and all its descendants, parent before children, putting each top-level window's
 * title, every other window's label, and any tooltip through retraduit with langue_courante, and
 * setting the result back.
 */
#include "app/retraduction.h"

#include "app/etat_fenetre.h"
#include "settings/dictionnaire.h"

#include <wx/toplevel.h>
#include <wx/tooltip.h>
#include <wx/window.h>

#include <vector>

namespace {

wxString retraduit_wx(const wxString& texte) { return wxString(retraduit(texte.ToStdWstring(), langue_courante)); }

} // namespace

void retraduit_fenetres(wxWindow* fenetre)
{
    // Top-level windows show their text as a title, so they are renamed with SetTitle rather than
    // SetLabel.
    if (auto* cadre = dynamic_cast<wxTopLevelWindow*>(fenetre))
        cadre->SetTitle(retraduit_wx(cadre->GetTitle()));
    else
        fenetre->SetLabel(retraduit_wx(fenetre->GetLabel()));
    if (wxToolTip* bulle = fenetre->GetToolTip())
        fenetre->SetToolTip(retraduit_wx(bulle->GetTip()));
    // A copy: relabelling must not disturb the walk.
    const wxWindowList enfants = fenetre->GetChildren();
    const std::vector<wxWindow*> copie(enfants.begin(), enfants.end());
    for (wxWindow* enfant : copie)
        retraduit_fenetres(enfant);
}
