#include "app/aide.h"

#include "app/etat_fenetre.h"
#include "settings/dictionnaire.h"

#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/splitter.h>
#include <wx/toplevel.h>

#include <algorithm>

namespace {

wxString retraduit_wx(const wxString& texte) { return wxString(retraduit(texte.ToStdWstring(), langue_courante)); }

} // namespace

wxNotebook* onglets_de(wxWindow* fenetre)
{
    if (auto* onglets = dynamic_cast<wxNotebook*>(fenetre))
        return onglets;
    for (wxWindow* enfant : fenetre->GetChildren())
        if (wxNotebook* onglets = onglets_de(enfant))
            return onglets;
    return nullptr;
}

wxString page_dans_la_langue(const wxString& adresse)
{
    // "<archive>#zip:<page>": the archive's file name and the page's.
    const int separation = adresse.Find("#zip:");
    if (separation == wxNOT_FOUND)
        return adresse;
    const wxString archive = adresse.Left(separation), page = adresse.Mid(separation + 5);
    const int barre = archive.Find('/', true);
    const wxString dossier = archive.Left(barre + 1), livre = archive.Mid(barre + 1);
    return dossier + retraduit_wx(livre) + "#zip:" + retraduit_wx(page);
}

int largeur_des_onglets(wxWindow* volet)
{
    wxNotebook* onglets = onglets_de(volet);
    if (!onglets)
        return 0;
    // Each tab: its text and, around it, the room of the theme's tab, taken
    // as the height of a line of text on either side.
    int largeur = 0;
    for (std::size_t k = 0; k < onglets->GetPageCount(); ++k)
        largeur += onglets->GetTextExtent(onglets->GetPageText(k)).x + 2 * onglets->GetCharHeight();
    // The pane's own border around the notebook.
    return largeur + volet->GetSize().x - onglets->GetSize().x + 2 * onglets->GetCharWidth();
}

Aide_PV::Aide_PV(wxWindow* parent) : wxHtmlHelpController(wxHF_DEFAULT_STYLE, parent) {}

wxWindow* Aide_PV::CreateHelpWindow()
{
    // The title's form is read once by the controller: again, in the language of now.
    SetTitleFormat(wxGetTranslation("Help: %s"));
    wxWindow* fenetre = wxHtmlHelpController::CreateHelpWindow();
    wxSplitterWindow* separation = GetHelpWindow()->GetSplitterWindow();
    if (separation && separation->IsSplit()) {
        wxWindow* volet = separation->GetWindow1();
        separation->SetSashPosition(std::max(separation->GetSashPosition(), largeur_des_onglets(volet)));
    }
    return fenetre;
}

void Aide_PV::suit_la_langue()
{
    // The help window, not its frame: a frame destroyed without closing
    // leaves the controller's pointer to it behind, while the window's end
    // clears its own.
    wxHtmlHelpWindow* fenetre = GetHelpWindow();
    if (!fenetre)
        return;
    wxWindow* cadre = wxGetTopLevelParent(fenetre);
    const wxRect place = cadre->GetRect();
    const wxString page = fenetre->GetHtmlWindow()->GetOpenedPage();
    // The old window, destroyed later, must not then forget the new one.
    fenetre->SetController(nullptr);
    if (auto* cadre_aide = dynamic_cast<wxHtmlHelpFrame*>(cadre))
        cadre_aide->SetController(nullptr);
    cadre->Destroy();
    m_helpWindow = nullptr;
    m_helpFrame = nullptr;
    DisplayContents();
    if (!GetHelpWindow())
        return;
    if (!page.empty())
        GetHelpWindow()->GetHtmlWindow()->LoadPage(page_dans_la_langue(page));
    wxGetTopLevelParent(GetHelpWindow())->SetSize(place);
}
