#pragma once
// The help window: both books, in the toolkit's texts of the program's
// language, with a navigation pane wide enough for all its tabs.

#include <wx/html/helpctrl.h>

class Aide_PV : public wxHtmlHelpController
{
public:
    explicit Aide_PV(wxWindow* parent);

    // After a change of language: an open help window is made again in the
    // new language, in the same place, on the same page of the other book.
    // A window not open is left to be made when next shown.
    void suit_la_langue();

protected:
    wxWindow* CreateHelpWindow() override;
};

// The address of the same page in the book of the current language
// ("file:/d/heliodynfrahlp.zip#zip:analemme.html" becomes
// "file:/d/heliodynenghlp.zip#zip:analemma.html" in English).
wxString page_dans_la_langue(const wxString& adresse);

class wxNotebook;

// The first notebook in a window or its descendants (the help window's
// tabs), or none.
wxNotebook* onglets_de(wxWindow* fenetre);

// The width the help window's navigation pane needs to show every tab of
// its notebook whole.
int largeur_des_onglets(wxWindow* volet);
