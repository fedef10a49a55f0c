/*
 * Lays out and prints a report as a grid of text cells on the device context that wxWidgets gives
 * for a printer or a preview. A printout holds either a document, whose table is computed on first
 * use, or a weather report brought in whole. OnPreparePrinting sets the scale and the grid, wraps
 * the caption and counts the pages, in that order. OnPrintPage then redoes the page setup, writes
 * the caption and places each text of the page at its cell. Every position is the grid's origin
 * plus a column times the cell width, or a row times the cell height, and the cell size is
 * measured once per device context.
 */
#include "charts/bilan_printout.h"

#include "core/entiers.h"

#include <wx/cmndata.h>
#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Measured once per device context: its width over 38 is the cell width.
const wchar_t* const sonde = L"QQQMMMWWWChiffres Lettres AQlWX0123456";
// Must equal the number of characters in sonde (it does: 38); changing one without the other skews
// every column.
constexpr wxCoord longueur_sonde = 38;

} // namespace

// Margins in millimetres become page units through the paper's units per millimetre on each axis.
// For example, with a paper 2100 units and 210 mm wide (10 per mm) and margins of 20 mm left and
// 15 mm right, x moves by 200 and the width becomes 2100 - 200 - 150 = 1750.
Zone_page zone_dans_les_marges(const Zone_page& papier, double largeur_mm, double hauteur_mm,
                               const Marges_papier& marges)
{
    // Written as a negation so that a NaN size also keeps the whole paper.
    if (!(largeur_mm > 0) || !(hauteur_mm > 0))
        return papier;
    const double par_mm_x = papier.largeur / largeur_mm, par_mm_y = papier.hauteur / hauteur_mm;
    // The left and top offsets are capped at the paper, and the widths are floored at zero, so
    // large margins give an empty zone rather than a negative one.
    const double gauche = std::min(marges.gauche * par_mm_x, papier.largeur);
    const double haute = std::min(marges.haute * par_mm_y, papier.hauteur);
    return {papier.x + gauche, papier.y + haute, std::max(0.0, papier.largeur - gauche - marges.droite * par_mm_x),
            std::max(0.0, papier.hauteur - haute - marges.basse * par_mm_y)};
}

BilanPrintout::BilanPrintout(const wxString& titre, const Document_PV& document, std::int32_t langue,
                             const Noms_rapport& noms)
    : wxPrintout(titre), document_bilan(document), langue_bilan(langue), noms_bilan(noms)
{
}

BilanPrintout::BilanPrintout(const wxString& titre, const Document_PV& document, Rapport_meteo meteo)
    : wxPrintout(titre), document_bilan(document), langue_bilan(meteo.langue), meteo_(std::move(meteo))
{
}

void BilanPrintout::suit_la_mise_en_page(const wxPageSetupDialogData& mise_en_page)
{
    const wxPoint haut_gauche = mise_en_page.GetMarginTopLeft(), bas_droite = mise_en_page.GetMarginBottomRight();
    marges_papier = {double(haut_gauche.x), double(haut_gauche.y), double(bas_droite.x), double(bas_droite.y)};
}

// marge_haute changes in prepare_legende, so margins read before the caption is wrapped differ
// from those read after it.
Marges_rapport BilanPrintout::marges() const { return {marge_gauche, marge_basse, marge_haute, lignes_entete}; }

const Tableau_rapport& BilanPrintout::tableau()
{
    // Computed on first use only, then shared by the page count and by every page.
    if (!tableau_)
        tableau_ = calcule_tableau_rapport(document_bilan);
    return *tableau_;
}

bool BilanPrintout::OnBeginDocument(int premiere_page, int derniere_page)
{
    return wxPrintout::OnBeginDocument(premiere_page, derniere_page);
}

// The order matters: the caption needs the grid that prepare_page places, and it sets marge_haute,
// on which the useful line count, and so the page count, depend.
void BilanPrintout::OnPreparePrinting()
{
    prepare_page();
    prepare_legende();
    nb_pages = compte_pages();
}

bool BilanPrintout::HasPage(int page) { return page <= nb_pages; }

void BilanPrintout::GetPageInfo(int* page_min, int* page_max, int* page_de, int* page_a)
{
    *page_min = 1;
    *page_max = nb_pages;
    *page_de = 1;
    *page_a = nb_pages;
}

void BilanPrintout::prepare_page()
{
    wxDC* dc = GetDC();
    if (!dc)
        return;
    // The table's font; the cell size is measured in it.
    dc->SetFont(wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL, false, wxEmptyString));

    int largeur_page = 0, hauteur_page = 0, ppp_imprimante = 0, ppp_imprimante_y = 0, ppp_ecran = 0, ppp_ecran_y = 0;
    GetPageSizePixels(&largeur_page, &hauteur_page);
    GetPPIPrinter(&ppp_imprimante, &ppp_imprimante_y);
    GetPPIScreen(&ppp_ecran, &ppp_ecran_y);
    const wxSize taille = dc->GetSize();
    const float echelle = echelle_page(taille.x, largeur_page, ppp_imprimante, ppp_ecran);
    dc->SetUserScale(echelle, echelle);

    dc->SetBrush(wxBrush(wxColour(254, 255, 255), wxBRUSHSTYLE_SOLID));
    dc->Clear();
    // The context's size in logical units, but never less than the page: below
    // a scale of 1 (a preview under 100 %) the frame would cross the table.
    dc->DrawRectangle(0, 0, std::max(taille.x, dc->DeviceToLogicalXRel(taille.x)),
                      std::max(taille.y, dc->DeviceToLogicalYRel(taille.y)));
    place_la_grille();
}

void BilanPrintout::place_la_grille()
{
    wxDC* dc = GetDC();
    // Measures before largeur_cellule_ and hauteur_cellule_ are used below.
    mesure_cellule();
    // The paper in logical units: the printer's pixels, as the page holds
    // them, brought to the context and then to its scale. Without a paper
    // (a context alone), the context itself, with the grid at its corner.
    int largeur_page = 0, hauteur_page = 0, largeur_mm = 0, hauteur_mm = 0;
    GetPageSizePixels(&largeur_page, &hauteur_page);
    GetPageSizeMM(&largeur_mm, &hauteur_mm);
    const wxRect papier = GetPaperRectPixels();
    const wxSize taille = dc->GetSize();
    // The table's left columns, marge_gauche cells wide, in logical units.
    const double colonnes = double(marge_gauche) * largeur_cellule_;
    Zone_page zone{colonnes, double(hauteur_cellule_), dc->DeviceToLogicalXRel(taille.x) - 2 * colonnes,
                   double(dc->DeviceToLogicalYRel(taille.y) - hauteur_cellule_)};
    if (largeur_page > 0 && !papier.IsEmpty()) {
        // The ratio of the horizontal axis is applied to both axes of the paper rectangle.
        const double vers_logique = double(dc->DeviceToLogicalXRel(taille.x)) / largeur_page;
        zone = zone_dans_les_marges({papier.x * vers_logique, papier.y * vers_logique, papier.width * vers_logique,
                                     papier.height * vers_logique},
                                    largeur_mm, hauteur_mm, marges_papier);
    }
    // The table's left column and the caption's row (the first with ink) at
    // the top-left corner of the zone.
    origine_x_ = zone.x - colonnes;
    origine_y_ = zone.y - double(hauteur_cellule_);
    // droite_ and bas_ end the usable zone; bas_ bounds the rows that lignes_par_page counts.
    droite_ = zone.x + zone.largeur;
    bas_ = zone.y + zone.hauteur;
}

std::int32_t BilanPrintout::lignes_par_page() const
{
    const wxDC* dc = GetDC();
    if (!dc)
        return ::lignes_par_page(10, 10, 1.0);
    double echelle_x = 1, echelle_y = 1;
    // The logical height is multiplied by the vertical user scale before the font's character
    // height is compared against it.
    dc->GetUserScale(&echelle_x, &echelle_y);
    // The rows from the grid's top to the bottom margin.
    return ::lignes_par_page((bas_ - origine_y_) * echelle_y, dc->GetCharHeight(), echelle_y);
}

std::int32_t BilanPrintout::lignes_utiles() const { return ::lignes_utiles(lignes_par_page(), marges()); }

std::int32_t BilanPrintout::compte_pages()
{
    // A weather report counts its samples and also its closing lines; a document counts its
    // samples only.
    if (meteo_)
        return compte_pages_meteo(std::int64_t(meteo_->tableau.echantillons.size()),
                                  std::int64_t(lignes_fin_meteo(meteo_->tableau, meteo_->langue).size()),
                                  lignes_utiles(), marges());
    return ::compte_pages(std::int64_t(tableau().echantillons.size()), lignes_utiles(), marges());
}

bool BilanPrintout::OnPrintPage(int page)
{
    if (!GetDC())
        return false;
    // Redone for every page, because the preview may draw each page on a different context or at a
    // different scale.
    prepare_page();
    // The caption is empty here when OnPreparePrinting had no device context; it is then built on
    // the first page printed.
    if (lignes_legende_.empty())
        prepare_legende();
    ecrit_legende();
    const std::vector<Texte_place> textes = meteo_ ? textes_page_meteo(page, meteo_->tableau, lignes_utiles(),
                                                                       meteo_->langue, marges())
                                                   : textes_page(page, tableau(), lignes_utiles(), langue_bilan, marges());
    for (const Texte_place& t : textes)
        ecrit_cellule(t.texte, t.cellule.colonne, t.cellule.ligne);
    return true;
}

wxFont BilanPrintout::police_legende()
{
    return wxFont(7, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString);
}

void BilanPrintout::prepare_legende()
{
    wxDC* dc = GetDC();
    if (!dc)
        return;
    // The cells are those of the table's font, measured before the change.
    mesure_cellule();
    // Called with the margins as they stood before marge_haute is updated below.
    const Cellule cellule = cellule_legende(lignes_par_page(), marges());
    // Its room ends at the right margin, which largeur_legende takes as
    // wide as the table's left column.
    const double largeur =
        largeur_legende(droite_ - origine_x_ + double(marge_gauche) * largeur_cellule_, largeur_cellule_, cellule, marges());
    const wxFont police = dc->GetFont();
    dc->SetFont(police_legende());
    const auto mesure = [dc](const std::wstring& texte) {
        wxCoord l = 0, h = 0;
        dc->GetTextExtent(texte, &l, &h);
        return double(l);
    };
    lignes_legende_ = lignes_legende(meteo_ ? meteo_->legende : articles_legende(document_bilan, noms_bilan, langue_bilan),
                                     largeur, mesure);
    // The line height is read in the caption's font, before the table's font is restored.
    hauteur_ligne_legende_ = dc->GetCharHeight();
    dc->SetFont(police);
    rangs_legende_ = rangs_legende(lignes_legende_.size(), hauteur_ligne_legende_, hauteur_cellule_);
    // The rows the caption fills raise the top margin and push the table below it; every later
    // line count sees the new value.
    marge_haute = marge_haute_legende(rangs_legende_);
}

void BilanPrintout::ecrit_legende()
{
    wxDC* dc = GetDC();
    if (!dc)
        return;
    const Cellule cellule = cellule_legende(lignes_par_page(), marges(), rangs_legende_);
    const wxFont police = dc->GetFont();
    dc->SetFont(police_legende());
    for (std::size_t k = 0; k < lignes_legende_.size(); ++k)
        ecrit_ligne_legende(lignes_legende_[k], cellule, k);
    dc->SetFont(police);
}

void BilanPrintout::ecrit_ligne_legende(const std::wstring& texte, Cellule cellule, std::size_t k)
{
    wxDC* dc = GetDC();
    if (!dc)
        return;
    mesure_cellule();
    // Caption line k sits k caption-line heights below its cell, so the lines stack at the smaller
    // font's pitch and not one per table row.
    dc->DrawText(texte, sature_32(std::llround(origine_x_ + double(cellule.colonne) * largeur_cellule_)),
                 sature_32(std::llround(origine_y_ + double(cellule.ligne) * hauteur_cellule_ +
                                        double(k) * hauteur_ligne_legende_)));
}

void BilanPrintout::mesure_cellule()
{
    const wxDC* dc = GetDC();
    // The cache is keyed on the context's address; a new context, as for a printer or a new
    // preview, is measured again.
    if (dc == dc_mesure_)
        return;
    wxCoord largeur = 0;
    dc->GetTextExtent(sonde, &largeur, &hauteur_cellule_);
    // Integer division truncates: a probe 400 units wide gives cells 10 wide, and the remaining 20
    // are dropped.
    largeur_cellule_ = largeur / longueur_sonde;
    dc_mesure_ = dc;
}

void BilanPrintout::ecrit_cellule(const std::wstring& texte, std::int32_t colonne, std::int32_t ligne)
{
    wxDC* dc = GetDC();
    if (!dc)
        return;
    mesure_cellule();
    // Rounded to whole device coordinates from the origin that place_la_grille set.
    dc->DrawText(texte, sature_32(std::llround(origine_x_ + double(colonne) * largeur_cellule_)),
                 sature_32(std::llround(origine_y_ + double(ligne) * hauteur_cellule_)));
}
