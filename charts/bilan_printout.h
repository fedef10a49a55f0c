#pragma once
// The report as a printout of the toolkit: the production table of the
// period on pages of character cells, for the preview and for the printer,
// each page under a caption naming the document, its site, panel and period.
// Each printout keeps the settings it was made with; its samples are
// computed once, with those settings, the first time a page needs them.

#include "presentation/pages_rapport.h"
#include "settings/document_pv.h"

#include <wx/font.h>
#include <wx/print.h>

#include <cstdint>
#include <optional>
#include <string>

class BilanPrintout : public wxPrintout
{
public:
    // The report of document, site values included: it does not follow
    // later changes of the settings. noms: what the caption calls the
    // document and its kind of cells.
    BilanPrintout(const wxString& titre, const Document_PV& document, const Noms_rapport& noms = {});

    Document_PV document_bilan;
    Noms_rapport noms_bilan;
    std::int32_t marge_gauche = 2;
    std::int32_t marge_basse = 5;
    std::int32_t marge_haute = 3;
    std::int32_t lignes_entete = 2;
    std::int32_t nb_pages = 1;

    bool OnBeginDocument(int premiere_page, int derniere_page) override;
    void OnPreparePrinting() override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* page_min, int* page_max, int* page_de, int* page_a) override;

    // Font, scale and background of the device context.
    void prepare_page();
    std::int32_t lignes_par_page() const;
    std::int32_t lignes_utiles() const;
    std::int32_t compte_pages();
    // Draws a text with its top-left corner at a character cell.
    virtual void ecrit_cellule(const std::wstring& texte, std::int32_t colonne, std::int32_t ligne);
    // Draws the caption at its cell, in its smaller font, as wide as the page allows.
    void ecrit_legende();

    // The samples and the energy of document_bilan.
    const Tableau_rapport& tableau();

    // The caption's font: smaller than the table's, so that the whole
    // caption fits across a portrait A4 page in its compact form.
    static wxFont police_legende();

private:
    Marges_rapport marges() const;
    void mesure_cellule();

    std::optional<Tableau_rapport> tableau_;
    const wxDC* dc_mesure_ = nullptr;
    wxCoord largeur_cellule_ = 0;
    wxCoord hauteur_cellule_ = 0;
};
