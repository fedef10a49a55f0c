/*
 * Builds the weather lines of the window's summary. texte_resume_meteo picks the file's lines when
 * the document's model is loaded, the refusal and the clear-sky notice when there is no model, and
 * nothing otherwise. The file's lines come from lignes_fichier: it names the file and its format,
 * writes the site through texte_site_meteo, adds the assumed-offset notice and the differences
 * from the document's site when they apply, and ends with the chain's options. The site's items
 * come from coordonnee and texte_horloge.
 */
#include "presentation/resume_meteo.h"

#include "meteo/refus_meteo.h"
#include "presentation/options_meteo.h"
#include "presentation/textes.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"
#include "settings/meteo_document.h"
#include "settings/signe_decimal.h"

#include <cmath>
#include <filesystem>
#include <vector>

namespace {

// "55.317° Nord": a value of three decimals (about 100 m) and its side,
// the positive one when it rounds to 0.
std::wstring coordonnee(double valeur, const wchar_t* positif, const wchar_t* negatif, std::int32_t langue)
{
    // The side is chosen from the rounded magnitude. -0.0004 rounds to 0.000 and reads "0.000°
    // Nord", never "Sud", while -55.3174 gives 55.317 on the negative side.
    const double arrondi = std::round(std::fabs(valeur) * 1000) / 1000;
    const wchar_t* cote = valeur < 0 && arrondi > 0 ? negatif : positif;
    return avec_signe_decimal(formate_reel(L"%.3f", arrondi), langue) + L"° " + traduit(cote, langue);
}

// "latitude, décalage horaire": the items of the site that differ.
std::wstring ecarts_nommes(const Ecarts_site& e, std::int32_t langue)
{
    // The names are joined with ", " in a fixed order (latitude, longitude, then the offset), and
    // only the offset's name goes through the dictionary.
    std::vector<std::wstring> noms;
    if (e.latitude)
        noms.emplace_back(L"latitude");
    if (e.longitude)
        noms.emplace_back(L"longitude");
    if (e.decalage)
        noms.push_back(traduit(L"décalage horaire", langue));
    std::wstring texte;
    for (const std::wstring& nom : noms)
        texte += (texte.empty() ? L"" : L", ") + nom;
    return texte;
}

// The file's name without its folder.
std::wstring nom_seul(const std::wstring& nom)
{
    // Only '/' is taken as a folder separator, and a name without one comes back whole.
    const std::size_t barre = nom.find_last_of(L'/');
    return barre == std::wstring::npos ? nom : nom.substr(barre + 1);
}

std::wstring lignes_fichier(const Document_PV& document, const Meteo_document& meteo, std::int32_t langue)
{
    // This runs only when meteo.modele is set, because texte_resume_meteo checks it before the
    // call, and the file and its site come from the model.
    const Fichier_meteo& f = meteo.modele->fichier();
    const std::wstring deux_points = traduit(L" : ", langue);
    std::wstring texte = traduit(L"Fichier météo", langue) + deux_points + nom_seul(meteo.nom) + L"\n" + L"Source" +
                         deux_points + nom_format_meteo(f.format) + L"\n" + traduit(L"Site du fichier", langue) +
                         deux_points + texte_site_meteo(f.site, langue) + L"\n";
    // The assumed-offset notice and the site differences each get a line, written only when they
    // apply; the options line always ends the text.
    if (f.decalage_suppose)
        texte += message_decalage_suppose(nom_seul(meteo.nom), langue) + L"\n";
    const Ecarts_site ecarts = ecarts_site(document, meteo.modele->site());
    if (!ecarts.aucun())
        texte += traduit(L"Le site du document diffère de celui du fichier", langue) + L" (" +
                 ecarts_nommes(ecarts, langue) + L")" + deux_points +
                 traduit(L"le calcul prend celui du fichier", langue) + L".\n";
    return texte + ligne_options_meteo(document, langue) + L"\n";
}

} // namespace

std::wstring nom_format_meteo(Format_meteo format)
{
    switch (format) {
    case Format_meteo::epw:
        return L"EnergyPlus EPW";
    case Format_meteo::epw_pvgis:
        return L"PVGIS TMY (EPW)";
    case Format_meteo::tmy3:
        return L"NREL TMY3";
    case Format_meteo::tmy3_solaranywhere:
        return L"SolarAnywhere (TMY3)";
    case Format_meteo::pvgis_csv:
        return L"PVGIS TMY (csv)";
    case Format_meteo::pvgis_json:
        return L"PVGIS TMY (json)";
    }
    // A value outside the listed formats gets an empty name.
    return L"";
}

std::wstring texte_horloge(double fuseau)
{
    // Whole minutes keep a half-hour zone exact: 5.5 gives 330 and "UTC+5:30", -9 gives -540 and
    // "UTC−9", and an offset under 30 seconds rounds to 0 and reads "UTC".
    const long minutes = std::lround(fuseau * 60);
    if (minutes == 0)
        return L"UTC";
    const long absolu = std::labs(minutes);
    std::wstring texte = (minutes < 0 ? L"UTC\u2212" : L"UTC+") + std::to_wstring(absolu / 60);
    if (absolu % 60 != 0)
        texte += formate(L":%02lld", absolu % 60);
    return texte;
}

std::vector<std::wstring> articles_site_meteo(const Site_meteo& site, std::int32_t langue)
{
    return {coordonnee(site.latitude, L"Nord", L"Sud", langue), coordonnee(site.longitude, L"Est", L"Ouest", langue),
            traduit(L"altitude", langue) + L" " + std::to_wstring(std::lround(site.altitude)) + L" m",
            traduit(L"horloge", langue) + L" " + texte_horloge(site.fuseau)};
}

std::wstring texte_site_meteo(const Site_meteo& site, std::int32_t langue)
{
    std::wstring texte;
    for (const std::wstring& article : articles_site_meteo(site, langue))
        texte += (texte.empty() ? L"" : L", ") + article;
    return texte;
}

std::wstring texte_resume_meteo(const Document_PV& document, const Meteo_document& meteo, std::int32_t langue)
{
    // A loaded model takes precedence over a refusal, and with neither the summary gets no weather
    // line.
    if (meteo.modele)
        return lignes_fichier(document, meteo, langue);
    if (meteo.refus)
        return *meteo.refus + L"\n" +
               traduit(L"Calcul en ciel clair (modèle du programme) ; le document garde le fichier et ses options",
                       langue) +
               L"\n";
    return L"";
}
