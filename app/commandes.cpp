// The window's own commands: paint, resize, close, About, help, disclaimer, language.

#include "app/aide.h"
#include "app/apropos.h"
#include "app/etat_fenetre.h"
#include "app/main_frame.h"
#include "app/traductions.h"
#include "settings/dictionnaire.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/splash.h>
#include <wx/utils.h>

void MainFrame::peint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    met_a_jour();
}

void MainFrame::redimensionne(wxSizeEvent&)
{
    // Not passed on: the next paint places the controls for the new size.
    placement_a_refaire = true;
}

void MainFrame::ferme(wxCloseEvent&)
{
    // Nothing is asked and nothing is vetoed.
    Destroy();
}

void MainFrame::quitte(wxCommandEvent&)
{
    wxCloseEvent fermeture;
    ferme(fermeture);
}

void MainFrame::montre_apropos(wxCommandEvent&) { apropos->Show(true); }

void MainFrame::montre_aide(wxCommandEvent&)
{
    // The first opening reads both books from their archives.
    wxBusyCursor sablier;
    aide->DisplayContents();
    aide->Display(wxString(traduit(L"heliodynfrahlp", langue_courante)));
}

void MainFrame::montre_avertissement(wxCommandEvent&)
{
    const wxString chemin = wxString(dossier_aide) + "/" + wxString(traduit(L"DisclaimimageFra.png", langue_courante));
    wxBitmap image;
    if (wxFileName::FileExists(chemin) && image.LoadFile(chemin, wxBITMAP_TYPE_PNG) && image.IsOk()) {
        new wxSplashScreen(image, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, 6000, nullptr, wxID_ANY,
                           wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE | wxSTAY_ON_TOP);
    }
    wxTheApp->Yield(true);
}

void MainFrame::change_langue(std::int32_t langue)
{
    langue_courante = langue;
    traduit_la_boite_a_outils(langue);
    static_cast<Aide_PV*>(aide)->suit_la_langue();
    champ_en_saisie = nullptr;
    a_mettre_a_jour = true;
    Refresh();
}

void MainFrame::choisit_francais(wxCommandEvent&) { change_langue(0); }

void MainFrame::choisit_anglais(wxCommandEvent&) { change_langue(1); }
