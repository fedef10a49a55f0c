#pragma once
// The report as a printout of the toolkit: the production table of the
// period on pages of character cells, for the preview and for the printer,
// each page under a caption naming the document, its site, panel and period,
// on as many lines as the page's width needs; the top margin grows with it.
// Each printout keeps the settings it was made with; its samples are
// computed once, with those settings, the first time a page needs them.

#include "presentation/pages_rapport.h"
#include "presentation/rapport_meteo.h"
#include "settings/document_pv.h"

#include <wx/font.h>
#include <wx/print.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class wxPageSetupDialogData;

// A page's margins, in millimetres from the paper's edges.
struct Marges_papier
{
    double gauche = 15, haute = 15, droite = 15, basse = 15;
};

// A rectangle of the page, in any one unit.
struct Zone_page
{
    double x = 0, y = 0, largeur = 0, hauteur = 0;
    bool operator==(const Zone_page& z) const
    {
        return x == z.x && y == z.y && largeur == z.largeur && hauteur == z.hauteur;
    }
};

// The part of a paper inside its margins, in the unit papier is given in
// (its place and size), for a paper largeur_mm x hauteur_mm. Margins wider
// than the paper leave an empty zone at the paper's edge rather than one
// turned inside out; without a size in millimetres, the whole paper.
Zone_page zone_dans_les_marges(const Zone_page& papier, double largeur_mm, double hauteur_mm,
                               const Marges_papier& marges);

class BilanPrintout : public wxPrintout
{
public:
    // The report of document, site values included, in langue (0 French,
    // 1 English): it does not follow later changes of the settings. noms:
    // what the caption calls the document and its kind of cells.
    BilanPrintout(const wxString& titre, const Document_PV& document, std::int32_t langue,
                  const Noms_rapport& noms = {});
    // The report under a weather file: its hours, energies and caption as
    // computed for document, in its language; the pages are those of
    // rapport_meteo.h.
    BilanPrintout(const wxString& titre, const Document_PV& document, Rapport_meteo meteo);

    Document_PV document_bilan;
    std::int32_t langue_bilan;
    Noms_rapport noms_bilan;
    std::int32_t marge_gauche = 2;
    std::int32_t marge_basse = 5;
    // The page number's row: set by the caption's rows when printing is
    // prepared (marge_haute_legende).
    std::int32_t marge_haute = 3;
    std::int32_t lignes_entete = 2;
    std::int32_t nb_pages = 1;
    // The text stays inside these margins: the table's left column and the
    // caption's row start at the top-left one.
    Marges_papier marges_papier;

    // The margins of a page setup.
    void suit_la_mise_en_page(const wxPageSetupDialogData& mise_en_page);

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
    // Lays the caption out on lines as wide as the page allows, in its
    // smaller font, and makes the top margin hold them; once, when printing
    // is prepared, so that every page has the same rows.
    void prepare_legende();
    // Draws the caption's lines from its cell down.
    void ecrit_legende();
    // Draws line k of the caption, its first line's top-left corner at a
    // character cell, in the caption's font.
    virtual void ecrit_ligne_legende(const std::wstring& texte, Cellule cellule, std::size_t k);

    // The samples and the energy of document_bilan.
    const Tableau_rapport& tableau();
    // The weather report printed, when it is one.
    const std::optional<Rapport_meteo>& rapport_meteo() const { return meteo_; }

    // The caption's font: smaller than the table's, so that the caption
    // takes few lines.
    static wxFont police_legende();

private:
    Marges_rapport marges() const;
    void mesure_cellule();

    // The logical place of the cell (0, 0), and the bottom-right corner of
    // the zone inside the margins; measured by prepare_page.
    void place_la_grille();

    std::optional<Tableau_rapport> tableau_;
    std::optional<Rapport_meteo> meteo_;
    std::vector<std::wstring> lignes_legende_;
    std::int32_t rangs_legende_ = 1;
    double hauteur_ligne_legende_ = 0;
    double origine_x_ = 0, origine_y_ = 0, droite_ = 0, bas_ = 0;
    const wxDC* dc_mesure_ = nullptr;
    wxCoord largeur_cellule_ = 0;
    wxCoord hauteur_cellule_ = 0;
};
