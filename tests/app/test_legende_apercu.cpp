// What the print command gives the report's caption: the current document's
// file name and the name of its kind of cells, as the window lists it.

#include "support/apercus.h"
#include "support/fenetre_de_test.h"

#include "app/dialogue_meteo.h"
#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "charts/bilan_printout.h"
#include "settings/document_pv.h"

#include <wx/app.h>
#include <wx/print.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/testing.h>

#include <string>
#include <vector>

namespace {

class LegendeApercu : public FenetreDeTest
{
protected:
    void TearDown() override
    {
        ferme_apercus();
        FenetreDeTest::TearDown();
    }

    // The print command's two printouts, the one shown and the one printed;
    // none without a preview.
    std::vector<BilanPrintout*> imprime()
    {
        commande(ID_IMPRESSION);
        std::vector<BilanPrintout*> bilans;
        if (wxPreviewFrame* cadre = cadre_apercu()) {
            wxPrintPreviewBase* apercu = cadre->GetControlBar()->GetPrintPreview();
            for (wxPrintout* printout : {apercu->GetPrintout(), apercu->GetPrintoutForPrinting()})
                bilans.push_back(dynamic_cast<BilanPrintout*>(printout));
        }
        return bilans;
    }
};

} // namespace

TEST_F(LegendeApercu, NomDuDocumentEtTypeDeCellules)
{
    const struct
    {
        const wchar_t* fichier;
        std::int32_t nature;
        const wchar_t* nom_nature;
    } cas[] = {
        {L"toit.hdyn", 0, L"Polycristallin"},
        {L"toit.hdyn", 1, L"Monocristallin"},
        {L"abri de jardin.hdyn", 2, L"Film mince"},
        {L"inconnu.hdyn", 7, L""}, // a kind of cells no list names
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nature);
        fenetre->nom_fichier = c.fichier;
        document_courant.panneau.nature = c.nature;
        const std::vector<BilanPrintout*> bilans = imprime();
        ASSERT_EQ(bilans.size(), 2u);
        for (BilanPrintout* bilan : bilans) {
            ASSERT_NE(bilan, nullptr);
            EXPECT_EQ(bilan->noms_bilan.document, c.fichier);
            EXPECT_EQ(bilan->noms_bilan.nature, c.nom_nature);
        }
        ferme_apercus();
    }
}

namespace {

// The weather dialog as the command opens it: the PVGIS csv sample chosen, then OK.
class Choisit_pvgis : public wxExpectModalBase<Dialogue_meteo>
{
protected:
    int OnInvoked(Dialogue_meteo* d) const override
    {
        d->choix_fichier->SetValue(true);
        d->champ_fichier->SetValue(std::string(SIMPV_ECHANTILLONS) + "/pvgis_tmy_45.000_8.000_2005_2023.csv");
        wxCommandEvent clic(wxEVT_BUTTON, wxID_OK);
        clic.SetEventObject(d->FindWindow(wxID_OK));
        d->FindWindow(wxID_OK)->ProcessWindowEvent(clic);
        return d->GetReturnCode();
    }
};

} // namespace

TEST_F(LegendeApercu, SousUnFichierMeteoLeRapportMeteo)
{
    // One day hourly: 24 hours on the file's clock, the caption naming the
    // file and its site (45° N, 8° E), not the first start's 45° N, 0°.
    document_courant.duree = Date_duree_PV(0, 0, 1, 0, 0);
    document_courant.increment = Date_duree_PV(0, 1, 0, 0, 0);
    wxTEST_DIALOG(commande(ID_METEO), Choisit_pvgis());
    ASSERT_TRUE(fenetre->meteo());
    const std::vector<BilanPrintout*> bilans = imprime();
    ASSERT_EQ(bilans.size(), 2u);
    for (BilanPrintout* bilan : bilans) {
        ASSERT_NE(bilan, nullptr);
        ASSERT_TRUE(bilan->rapport_meteo());
        EXPECT_EQ(bilan->rapport_meteo()->tableau.echantillons.size(), 24u);
        std::wstring legende;
        for (const Article_legende& a : bilan->rapport_meteo()->legende)
            legende += a.separateur + a.texte;
        EXPECT_NE(legende.find(L"pvgis_tmy_45.000_8.000_2005_2023.csv"), std::wstring::npos) << legende;
        EXPECT_NE(legende.find(L"Site du fichier 45,000° Nord, 8,000° Est"), std::wstring::npos) << legende;
    }
}
