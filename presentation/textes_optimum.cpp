/*
 * Formats the numbers and rows of the best orientation's dialog and map. texte_decimal rounds to
 * the asked digits, formats with formate_reel and hands the text to avec_signe_decimal for the
 * language's decimal sign; texte_pourcentage and ligne_optimum build on it, ligne_optimum turning
 * watt-hours into kilowatt-hours and into a share of the best energy.
 */
#include "presentation/textes_optimum.h"

#include "presentation/textes.h"
#include "settings/dictionnaire.h"
#include "settings/signe_decimal.h"

#include <cmath>

std::wstring texte_decimal(double valeur, int decimales, std::int32_t langue)
{
    // Example with one decimal: 99.74 scales to 997.4, rounds to 997 and comes back as 99.7.
    const double arrondi = std::round(valeur * std::pow(10.0, decimales)) / std::pow(10.0, decimales);
    // Halves away from zero, whatever the binary value; a value that rounds
    // to zero shows no minus sign.
    return avec_signe_decimal(
        formate_reel((L"%." + std::to_wstring(decimales) + L"f").c_str(), arrondi == 0 ? 0.0 : arrondi), langue);
}

std::wstring texte_pourcentage(double pourcentage, int decimales, std::int32_t langue)
{
    // French puts a space before the percent sign, English none.
    return texte_decimal(pourcentage, decimales, langue) + (langue == 0 ? L" %" : L"%");
}

Ligne_optimum entete_optimum(bool meteo, std::int32_t langue)
{
    return {L"", traduit(L"Azimut (°)", langue), traduit(L"Pendage (°)", langue),
            traduit(meteo ? L"Énergie AC (kWh)" : L"Énergie (kWh)", langue), traduit(L"Part de l'optimum", langue)};
}

Ligne_optimum ligne_optimum(const wchar_t* nom, const Orientation& o, double energie_meilleure, std::int32_t langue)
{
    return {traduit(nom, langue), std::to_wstring(o.azimut) + L"°", std::to_wstring(o.pendage) + L"°",
            texte_decimal(o.energie / 1000, 1, langue),
            texte_pourcentage(100 * o.energie / energie_meilleure, 1, langue)};
}

std::wstring titre_azimut(std::int32_t langue) { return traduit(L"Azimut (°)", langue); }

std::wstring titre_pendage(std::int32_t langue) { return traduit(L"Pendage (°)", langue); }

std::wstring point_cardinal(std::int32_t azimut, std::int32_t langue)
{
    static const wchar_t* const POINTS[] = {L"Nord", L"Est", L"Sud", L"Ouest"};
    if (azimut % 90 != 0)
        return L"";
    // The double modulo also maps negative azimuths: -90 gives -1 % 4 = -1, plus 4 gives 3, Ouest;
    // 450 gives 5 % 4 = 1, Est.
    return traduit(POINTS[((azimut / 90) % 4 + 4) % 4], langue);
}

std::wstring texte_modele(const std::optional<std::wstring>& fichier, std::int32_t langue)
{
    if (!fichier)
        return traduit(L"Ciel clair (modèle du programme)", langue);
    // The separator goes through traduit as well as the label.
    return traduit(L"Fichier météo", langue) + traduit(L" : ", langue) + *fichier;
}
