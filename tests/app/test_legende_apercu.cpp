// What the print command gives the report's caption: the current document's
// file name and the name of its kind of cells, as the window lists it.

#include "support/apercus.h"
#include "support/fenetre_de_test.h"

#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "charts/bilan_printout.h"
#include "settings/document_pv.h"

#include <wx/app.h>
#include <wx/print.h>

namespace {

class LegendeApercu : public FenetreDeTest
{
protected:
    void TearDown() override
    {
        ferme_apercus();
        FenetreDeTest::TearDown();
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
        commande(ID_IMPRESSION);
        wxPreviewFrame* cadre = cadre_apercu();
        ASSERT_NE(cadre, nullptr);
        wxPrintPreviewBase* apercu = cadre->GetControlBar()->GetPrintPreview();
        for (wxPrintout* printout : {apercu->GetPrintout(), apercu->GetPrintoutForPrinting()}) {
            auto* bilan = dynamic_cast<BilanPrintout*>(printout);
            ASSERT_NE(bilan, nullptr);
            EXPECT_EQ(bilan->noms_bilan.document, c.fichier);
            EXPECT_EQ(bilan->noms_bilan.nature, c.nom_nature);
        }
        ferme_apercus();
    }
}
