/*
 * Builds CSV text in a std::string. Numbers go through std::to_chars, independent of locale, and
 * text fields go through champ_csv, which quotes where needed and converts to UTF-8; every row
 * ends in CRLF. texte_csv assembles a whole Releve: the header from entete_csv and one row per
 * sample from ajoute_mesure_csv. After a blank line it then writes either the weather bilans or
 * the dated energies, never both. Header names are French keys passed through traduit for the
 * requested language. entete_csv and ajoute_mesure_csv also serve a table written as its samples
 * come, header first.
 */
#include "presentation/csv.h"

#include "presentation/resume_meteo.h"
#include "presentation/utf8.h"
#include "settings/dictionnaire.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

// RFC 4180 ends lines with CRLF, whatever the platform.
const char* const FIN_DE_LIGNE = "\r\n";

void ajoute_entier(std::string& sortie, std::int32_t valeur)
{
    char tampon[16];
    // An int32 needs at most 11 characters, sign included, which fits the buffer.
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur).ptr;
    sortie.append(tampon, fin);
}

void ajoute_reel(std::string& sortie, double valeur)
{
    // The shortest text that reads back to the same double; without an
    // exponent over the range of the tables' values, where "7e+05" would
    // puzzle a reader of 700000 Wh. Fixed notation there takes at most
    // 15 digits before the point and 20 after it.
    const double grandeur = std::fabs(valeur);
    // NaN fails every comparison and infinity is not below 1e15, so both take the general form;
    // zero takes the fixed one.
    const bool fixe = grandeur == 0 || (grandeur >= 1e-4 && grandeur < 1e15);
    char tampon[64];
    const auto fin = fixe ? std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed).ptr
                          : std::to_chars(tampon, tampon + sizeof tampon, valeur).ptr;
    sortie.append(tampon, fin);
}

// A header row of names already in their language.
void ajoute_entete(std::string& sortie, const std::vector<std::wstring>& noms)
{
    // No separator goes before the first name and a comma before each later one. Each name goes
    // through champ_csv, so a comma or quote in a translation does not shift the columns.
    const char* separateur = "";
    for (const std::wstring& nom : noms) {
        sortie += separateur;
        sortie += champ_csv(nom);
        separateur = ",";
    }
    sortie += FIN_DE_LIGNE;
}

void ajoute_entete(std::string& sortie, std::initializer_list<const wchar_t*> noms, std::int32_t langue)
{
    std::vector<std::wstring> traduits;
    for (const wchar_t* nom : noms)
        traduits.push_back(traduit(nom, langue));
    ajoute_entete(sortie, traduits);
}

// "year,month," or "year,month,day," of a day's or month's row.
void ajoute_date_part(std::string& sortie, std::int32_t annee, std::int32_t mois, std::optional<std::int32_t> jour)
{
    ajoute_entier(sortie, annee);
    sortie += ',';
    ajoute_entier(sortie, mois);
    sortie += ',';
    if (jour) {
        ajoute_entier(sortie, *jour);
        // The trailing comma lets the caller append the first value right after the date.
        sortie += ',';
    }
}

// The figures of a weather bilan, as simpv-calc's energy command writes
// them: the AC energy last.
const wchar_t* const COLONNES_BILAN[] = {L"irradiation du plan (kWh/m²)", L"énergie DC (kWh)",
                                        L"productible (kWh/kWc)", L"ratio de performance", L"énergie AC (kWh)"};

// Values follow COLONNES_BILAN's order: the first four are each followed by a comma, and the AC
// energy ends the row without one.
void ajoute_bilan(std::string& sortie, const Bilan_meteo& b)
{
    for (const double v : {b.poa_kwh_m2, b.dc_kwh, b.rendement_specifique_kwh_kwc, b.ratio_performance}) {
        ajoute_reel(sortie, v);
        sortie += ',';
    }
    ajoute_reel(sortie, b.ac_kwh);
    sortie += FIN_DE_LIGNE;
}

// After a blank line, the period's figures; then, after another, those of
// each day or month.
void ajoute_bilans(std::string& sortie, const Bilans_meteo& bilans, std::int32_t langue)
{
    std::vector<std::wstring> colonnes;
    for (const wchar_t* nom : COLONNES_BILAN)
        colonnes.push_back(traduit(nom, langue));
    // This blank line parts the bilans from the sample rows above.
    sortie += FIN_DE_LIGNE;
    ajoute_entete(sortie, colonnes);
    ajoute_bilan(sortie, bilans.periode);
    if (bilans.parts.empty())
        return;
    // Judged from the first part alone: a first part with day 0 makes the whole table monthly.
    const bool par_jour = bilans.parts.front().jour != 0;
    std::vector<std::wstring> entete{traduit(L"année", langue), traduit(L"mois", langue)};
    if (par_jour)
        entete.push_back(traduit(L"jour", langue));
    entete.insert(entete.end(), colonnes.begin(), colonnes.end());
    sortie += FIN_DE_LIGNE;
    ajoute_entete(sortie, entete);
    for (const Part_bilan_meteo& p : bilans.parts) {
        ajoute_date_part(sortie, p.annee, p.mois, par_jour ? std::optional<std::int32_t>(p.jour) : std::nullopt);
        ajoute_bilan(sortie, p.bilan);
    }
}

} // namespace

std::wstring titre_heure(const std::optional<Horloge_releve>& horloge, std::int32_t langue)
{
    std::wstring titre = traduit(L"heure", langue);
    if (!horloge)
        return titre;
    // The summer clock is written as the zone plus one hour.
    titre += L" (" + texte_horloge(horloge->fuseau);
    if (horloge->heure_ete)
        titre += L", " + traduit(L"heure d'été", langue) + L" " + texte_horloge(horloge->fuseau + 1);
    return titre + L")";
}

std::string champ_csv(const std::wstring& texte)
{
    std::wstring double_guillemets;
    bool entre_guillemets = false;
    for (const wchar_t c : texte) {
        // A comma, quote or line end would otherwise split the field or the row, so any of them
        // puts the whole field in quotes. Each quote is also doubled, so a"b becomes "a""b".
        if (c == L',' || c == L'"' || c == L'\r' || c == L'\n')
            entre_guillemets = true;
        if (c == L'"')
            double_guillemets += L'"';
        double_guillemets += c;
    }
    // Quotes are doubled before the UTF-8 conversion, and an empty text stays an empty, unquoted
    // field.
    const std::string utf8 = vers_utf8(double_guillemets);
    return entre_guillemets ? '"' + utf8 + '"' : utf8;
}

std::string nombre_csv(double valeur)
{
    std::string texte;
    ajoute_reel(texte, valeur);
    return texte;
}

const wchar_t* nom_colonne(Grandeur grandeur)
{
    switch (grandeur) {
    case Grandeur::puissance:
        return L"puissance (W)";
    case Grandeur::incidence:
        return L"incidence (°)";
    case Grandeur::ghi:
        return L"GHI (W/m²)";
    case Grandeur::dni:
        return L"DNI (W/m²)";
    case Grandeur::dhi:
        return L"DHI (W/m²)";
    case Grandeur::temperature_air:
        return L"température de l'air (°C)";
    case Grandeur::vent:
        return L"vent (m/s)";
    case Grandeur::zenith:
        return L"zénith (°)";
    case Grandeur::azimut_soleil:
        return L"azimut du soleil (°)";
    case Grandeur::eclairement_plan:
        return L"éclairement du plan (W/m²)";
    case Grandeur::temperature_cellule:
        return L"température des cellules (°C)";
    case Grandeur::puissance_dc:
        return L"puissance DC (W)";
    case Grandeur::puissance_ac:
        return L"puissance AC (W)";
    }
    // A value outside the enumeration gets an empty name.
    return L"";
}

std::string entete_csv(Nature_releve nature, const std::vector<Grandeur>& grandeurs, std::int32_t langue,
                       const std::optional<Horloge_releve>& horloge)
{
    // The five date columns match the five integers ajoute_mesure_csv writes first. A production
    // table then names each quantity in grandeurs' order, and any other table takes X and Y. The
    // columns line up only when n matches that count.
    std::vector<std::wstring> noms{traduit(L"année", langue), traduit(L"mois", langue), traduit(L"jour", langue),
                                   titre_heure(horloge, langue), traduit(L"minute", langue)};
    if (nature == Nature_releve::production) {
        for (const Grandeur g : grandeurs)
            noms.push_back(traduit(nom_colonne(g), langue));
    } else {
        noms.push_back(L"X");
        noms.push_back(L"Y");
    }
    std::string texte;
    ajoute_entete(texte, noms);
    return texte;
}

void ajoute_mesure_csv(std::string& texte, const Date_releve& date, const double* valeurs, std::size_t n)
{
    for (const std::int32_t e : {date.annee, date.mois, date.jour, date.heure, date.minute}) {
        ajoute_entier(texte, e);
        texte += ',';
    }
    // Commas separate the values rather than follow them; with n = 0, the row ends on the comma
    // after the minute.
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0)
            texte += ',';
        ajoute_reel(texte, valeurs[i]);
    }
    texte += FIN_DE_LIGNE;
}

std::string texte_csv(const Releve& releve, std::int32_t langue)
{
    const std::vector<Energie_datee>& energies = releve.energies;
    std::string texte;
    // Some 60 bytes a row: one allocation for the usual tables.
    texte.reserve(64 * (releve.taille() + energies.size()) + 256);
    texte += entete_csv(releve.nature, releve.grandeurs, langue, releve.horloge);
    for (std::size_t i = 0; i < releve.taille(); ++i)
        ajoute_mesure_csv(texte, releve.dates[i], releve.ligne(i), releve.largeur());
    // With bilans present, the dated energies are not written.
    if (releve.bilans) {
        ajoute_bilans(texte, *releve.bilans, langue);
        return texte;
    }
    if (energies.empty())
        return texte;

    // By day as soon as one entry has a day.
    bool par_jour = false;
    // Any entry with a day makes the whole table daily, and a monthly entry with day 0 then writes
    // 0 in the day column.
    for (const Energie_datee& e : energies)
        par_jour = par_jour || e.jour != 0;
    texte += FIN_DE_LIGNE;
    if (par_jour)
        ajoute_entete(texte, {L"année", L"mois", L"jour", L"énergie (kWh)"}, langue);
    else
        ajoute_entete(texte, {L"année", L"mois", L"énergie (kWh)"}, langue);
    for (const Energie_datee& e : energies) {
        ajoute_date_part(texte, e.annee, e.mois, par_jour ? std::optional<std::int32_t>(e.jour) : std::nullopt);
        // In kWh, as the window shows them and simpv-calc writes them.
        ajoute_reel(texte, e.energie / 1000);
        texte += FIN_DE_LIGNE;
    }
    return texte;
}
