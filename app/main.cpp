// The program's entry: the toolkit creates the application, which opens the main window.

#include "app/formats.h"
#include "app/main_frame.h"
#include "settings/document_fichier.h"

#include <wx/app.h>
#include <wx/log.h>

class ProjetdeBaseApp : public wxApp
{
public:
    bool OnInit() override
    {
        ignore_signal_taille_fichier();
        // The data directory follows this name, not the executable's.
        SetAppName("simpv");
        // The toolkit's messages go to standard error, never to a modal box.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        enregistre_formats();
        auto* fenetre = new MainFrame;
        fenetre->Show(true);
        return true;
    }
};

wxIMPLEMENT_APP(ProjetdeBaseApp);
