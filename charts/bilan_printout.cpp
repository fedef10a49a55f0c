#include "charts/bilan_printout.h"

#include "core/entiers.h"

#include <wx/dc.h>

#include <algorithm>
#include <limits>

namespace {

// Measured once per device context: its width over 38 is the cell width.
const wchar_t* const sonde = L"QQQMMMWWWChiffres Lettres AQlWX0123456";
constexpr wxCoord longueur_sonde = 38;

} // namespace

BilanPrintout::BilanPrintout(const wxString& titre, const Document_PV& document, const Noms_rapport& noms)
    : wxPrintout(titre), document_bilan(document), noms_bilan(noms)
{
}

Marges_rapport BilanPrintout::marges() const { return {marge_gauche, marge_basse, marge_haute, lignes_entete}; }

const Tableau_rapport& BilanPrintout::tableau()
{
    if (!tableau_)
        tableau_ = calcule_tableau_rapport(document_bilan);
    return *tableau_;
}

bool BilanPrintout::OnBeginDocument(int premiere_page, int derniere_page)
{
    return wxPrintout::OnBeginDocument(premiere_page, derniere_page);
}

void BilanPrintout::OnPreparePrinting()
{
    prepare_page();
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
}

std::int32_t BilanPrintout::lignes_par_page() const
{
    const wxDC* dc = GetDC();
    if (!dc)
        return ::lignes_par_page(10, 10, 1.0);
    double echelle_x = 1, echelle_y = 1;
    dc->GetUserScale(&echelle_x, &echelle_y);
    return ::lignes_par_page(dc->GetSize().y, dc->GetCharHeight(), echelle_y);
}

std::int32_t BilanPrintout::lignes_utiles() const { return ::lignes_utiles(lignes_par_page(), marges()); }

std::int32_t BilanPrintout::compte_pages()
{
    return ::compte_pages(std::int64_t(tableau().echantillons.size()), lignes_utiles(), marges());
}

bool BilanPrintout::OnPrintPage(int page)
{
    if (!GetDC())
        return false;
    prepare_page();
    ecrit_legende();
    for (const Texte_place& t : textes_page(page, tableau(), lignes_utiles(), marges()))
        ecrit_cellule(t.texte, t.cellule.colonne, t.cellule.ligne);
    return true;
}

wxFont BilanPrintout::police_legende()
{
    return wxFont(7, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString);
}

void BilanPrintout::ecrit_legende()
{
    wxDC* dc = GetDC();
    if (!dc)
        return;
    // The cells are those of the table's font, measured before the change.
    mesure_cellule();
    const Cellule cellule = cellule_legende(lignes_par_page(), marges());
    const double largeur =
        largeur_legende(dc->DeviceToLogicalXRel(dc->GetSize().x), largeur_cellule_, cellule, marges());
    const wxFont police = dc->GetFont();
    dc->SetFont(police_legende());
    const auto mesure = [dc](const std::wstring& texte) {
        wxCoord l = 0, h = 0;
        dc->GetTextExtent(texte, &l, &h);
        return double(l);
    };
    ecrit_cellule(texte_legende(document_bilan, noms_bilan, largeur, mesure), cellule.colonne, cellule.ligne);
    dc->SetFont(police);
}

void BilanPrintout::mesure_cellule()
{
    const wxDC* dc = GetDC();
    if (dc == dc_mesure_)
        return;
    wxCoord largeur = 0;
    dc->GetTextExtent(sonde, &largeur, &hauteur_cellule_);
    largeur_cellule_ = largeur / longueur_sonde;
    dc_mesure_ = dc;
}

void BilanPrintout::ecrit_cellule(const std::wstring& texte, std::int32_t colonne, std::int32_t ligne)
{
    wxDC* dc = GetDC();
    if (!dc)
        return;
    mesure_cellule();
    dc->DrawText(texte, sature_32(std::int64_t(colonne) * largeur_cellule_),
                 sature_32(std::int64_t(ligne) * hauteur_cellule_));
}
