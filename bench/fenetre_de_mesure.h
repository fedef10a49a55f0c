#pragma once
// A main window for the benchmarks, in a data directory of its own, set to
// 00:00 on 1 January of year 20, twelve months, every hour.

#include "app/dialogue_meteo.h"
#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "app/main_frame.h"
#include "settings/document_pv.h"

#include <wx/app.h>
#include <wx/print.h>
#include <wx/radiobut.h>
#include <wx/stdpaths.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <filesystem>
#include <random>


class Fenetre_de_mesure
{
public:
    Fenetre_de_mesure()
    {
        std::random_device alea;
        prefixe_ = std::filesystem::temp_directory_path() / ("simpv-bench-" + std::to_string(alea()));
        std::filesystem::create_directories(prefixe_ / "share" / "simpv");
        wxStandardPaths::Get().SetInstallPrefix(prefixe_.string());
        // The user's documents too, away from the real home.
        setenv("XDG_DATA_HOME", (prefixe_ / "utilisateur").c_str(), 1);
        document_courant = Document_PV();
        fenetre = new MainFrame;
        fenetre->Show(true);
        document_courant.debut = Date_PV(0, 0, 1, 1, 20);
        document_courant.duree = Date_duree_PV(0, 0, 0, 12, 0);
        document_courant.increment = Date_duree_PV(0, 1, 0, 0, 0);
    }

    ~Fenetre_de_mesure()
    {
        while (wxPreviewFrame* cadre = cadre_apercu())
            ferme(cadre);
        fenetre->Destroy();
        wxTheApp->ProcessIdle();
        std::error_code ignore;
        std::filesystem::remove_all(prefixe_, ignore);
    }

    Fenetre_de_mesure(const Fenetre_de_mesure&) = delete;
    Fenetre_de_mesure& operator=(const Fenetre_de_mesure&) = delete;

    // The Impression command, as the menu sends it; gives the preview.
    wxPrintPreviewBase* imprime()
    {
        wxCommandEvent evenement(wxEVT_MENU, ID_IMPRESSION);
        evenement.SetEventObject(fenetre);
        fenetre->ProcessWindowEvent(evenement);
        wxPreviewFrame* cadre = cadre_apercu();
        return cadre ? cadre->GetControlBar()->GetPrintPreview() : nullptr;
    }

    // A weather file chosen in the Météo... dialog with the chain's
    // defaults, as the user does: read, and the Sun of the period worked
    // out. False when the window has no model after it.
    bool choisit_meteo(const std::filesystem::path& fichier)
    {
        wxTEST_DIALOG(
            {
                wxCommandEvent evenement(wxEVT_MENU, ID_METEO);
                evenement.SetEventObject(fenetre);
                fenetre->ProcessWindowEvent(evenement);
            },
            Fichier_meteo(fichier));
        return fenetre->meteo() != nullptr;
    }

    static wxPreviewFrame* cadre_apercu()
    {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* cadre = dynamic_cast<wxPreviewFrame*>(w))
                if (!cadre->IsBeingDeleted())
                    return cadre;
        return nullptr;
    }

    static void ferme(wxPreviewFrame* cadre)
    {
        cadre->Close(true);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    MainFrame* fenetre = nullptr;

private:
    class Fichier_meteo : public wxExpectModalBase<Dialogue_meteo>
    {
    public:
        explicit Fichier_meteo(std::filesystem::path fichier) : fichier_(std::move(fichier)) {}

    protected:
        int OnInvoked(Dialogue_meteo* d) const override
        {
            d->choix_fichier->SetValue(true);
            d->champ_fichier->SetValue(wxString::FromUTF8(fichier_.u8string().c_str()));
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            ok.SetEventObject(d->FindWindow(wxID_OK));
            d->FindWindow(wxID_OK)->ProcessWindowEvent(ok);
            return d->GetReturnCode();
        }

    private:
        std::filesystem::path fichier_;
    };

    std::filesystem::path prefixe_;
};

