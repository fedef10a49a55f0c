#include "app/formats.h"

#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/imagxpm.h>

void enregistre_formats()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_XPM))
        wxImage::AddHandler(new wxXPMHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // The toolkit keeps no name for its archive reader: a flag tells.
    static bool archives = false;
    if (!archives) {
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        archives = true;
    }
}
