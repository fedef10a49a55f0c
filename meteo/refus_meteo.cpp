/*
 * Builds the text shown when a weather file is refused. message_refus joins the file name, an
 * optional line, column and column name, then takes the rule's French or English text from textes
 * and fills its {v}, {n} and {b} slots. Quoted file bytes go through texte_des_octets, which
 * decodes UTF-8 where it is valid and stops at 60 characters; montre cuts a value first so that a
 * huge line is never copied whole. texte_bornes formats a rule's bounds from the Bornes_meteo
 * constants.
 */
#include "meteo/refus_meteo.h"

#include "core/raison_systeme.h"
#include "meteo/bornes_meteo.h"

#include <charconv>
#include <cstddef>

namespace {

// A message quotes at most this many characters of the file.
constexpr std::size_t LONGUEUR_MAXIMALE = 60;

// One text a rule, French then English; {v} is the offending value (the
// system's reason for fichier_illisible), {n} the count the line needs,
// {b} the rule's bounds.
struct Textes_regle
{
    const wchar_t* francais;
    const wchar_t* anglais;
};

// Each rule named in the switch returns at once; the pointers are string literals, so they stay
// valid after the call.
Textes_regle textes(Regle_meteo regle)
{
    switch (regle) {
    case Regle_meteo::fichier_absent:
        return {L"fichier absent", L"missing file"};
    case Regle_meteo::fichier_dossier:
        return {L"c'est un dossier, pas un fichier météo", L"a folder, not a weather file"};
    case Regle_meteo::fichier_tube:
        return {L"c'est un tube (FIFO), pas un fichier météo", L"a pipe (FIFO), not a weather file"};
    case Regle_meteo::fichier_special:
        return {L"ce n'est pas un fichier ordinaire, pas un fichier météo", L"not a regular file, not a weather file"};
    case Regle_meteo::fichier_illisible:
        return {L"illisible : {v}", L"cannot be read: {v}"};
    case Regle_meteo::fichier_trop_grand:
        return {L"{v} octets, un fichier météo en a au plus {n}", L"{v} bytes, a weather file has at most {n}"};
    case Regle_meteo::fichier_modifie:
        return {L"le fichier a changé pendant sa lecture", L"the file changed while it was read"};
    case Regle_meteo::fichier_vide:
        return {L"le fichier est vide", L"the file is empty"};
    case Regle_meteo::pas_du_texte:
        return {L"ce n'est pas un fichier texte", L"not a text file"};
    case Regle_meteo::format_inconnu:
        return {L"ni EPW, ni TMY3, ni PVGIS csv ou json", L"not EPW, TMY3, PVGIS csv or json"};
    case Regle_meteo::json_invalide:
        return {L"JSON non valide", L"invalid JSON"};
    case Regle_meteo::cle_en_double:
        return {L"clé « {v} » donnée deux fois", L"key \"{v}\" given twice"};
    case Regle_meteo::entete_absent:
        return {L"ligne d'en-tête absente ou déplacée : « {v} »", L"header line missing or out of place: \"{v}\""};
    case Regle_meteo::champs_manquants:
        return {L"{v} champs, il en faut au moins {n}", L"{v} fields, at least {n} needed"};
    case Regle_meteo::nombre_de_champs:
        return {L"{v} champs, l'en-tête en a {n}", L"{v} fields, the header has {n}"};
    case Regle_meteo::colonne_absente:
        return {L"colonne « {v} » absente", L"column \"{v}\" missing"};
    case Regle_meteo::trop_peu_de_lignes:
        return {L"{v} heures, il en faut 8760", L"{v} hours, 8760 needed"};
    case Regle_meteo::trop_de_lignes:
        return {L"plus de 8760 heures : « {v} »", L"more than 8760 hours: \"{v}\""};
    case Regle_meteo::heure_hors_suite:
        return {L"« {v} » n'est pas l'heure qui suit la précédente",
                L"\"{v}\" is not the hour after the previous one"};
    case Regle_meteo::vingt_neuf_fevrier:
        return {L"« {v} » : un 29 février n'est pas admis", L"\"{v}\": a 29 February is not allowed"};
    case Regle_meteo::date_impossible:
        return {L"date ou heure « {v} » impossible", L"impossible date or hour \"{v}\""};
    case Regle_meteo::plusieurs_periodes:
        return {L"« {v} » périodes de données, il en faut une seule", L"\"{v}\" data periods, exactly one needed"};
    case Regle_meteo::plusieurs_releves_heure:
        return {L"« {v} » relevés par heure, il en faut un seul", L"\"{v}\" records per hour, exactly one needed"};
    case Regle_meteo::valeur_non_numerique:
        return {L"valeur « {v} » non valide", L"invalid value \"{v}\""};
    case Regle_meteo::valeur_manquante:
        return {L"valeur manquante « {v} »", L"missing value \"{v}\""};
    case Regle_meteo::temperature_hors_bornes:
        return {L"température de l'air « {v} » hors de {b} °C", L"air temperature \"{v}\" outside {b} °C"};
    case Regle_meteo::irradiance_hors_bornes:
        return {L"irradiance « {v} » hors de {b} W/m²", L"irradiance \"{v}\" outside {b} W/m²"};
    case Regle_meteo::vent_hors_bornes:
        return {L"vitesse du vent « {v} » hors de {b} m/s", L"wind speed \"{v}\" outside {b} m/s"};
    case Regle_meteo::decalage_hors_bornes:
        return {L"décalage horaire des irradiances « {v} » hors de {b} h",
                L"irradiance time offset \"{v}\" outside {b} h"};
    case Regle_meteo::latitude_hors_bornes:
        return {L"latitude « {v} » hors de {b}", L"latitude \"{v}\" outside {b}"};
    case Regle_meteo::longitude_hors_bornes:
        return {L"longitude « {v} » hors de {b}", L"longitude \"{v}\" outside {b}"};
    case Regle_meteo::fuseau_hors_bornes:
        return {L"fuseau horaire « {v} » hors de {b} h", L"time zone \"{v}\" outside {b} h"};
    case Regle_meteo::altitude_hors_bornes:
        return {L"altitude « {v} » hors de {b} m", L"elevation \"{v}\" outside {b} m"};
    }
    // Reached only for a value the switch does not name; the empty texts then leave the message
    // with its prefix alone.
    return {L"", L""};
}

// The bounds a rule's text quotes, "[minimum, maximum]".
std::wstring texte_bornes(Regle_meteo regle)
{
    // b stays null only on the default path, which returns before b is read.
    const Bornes_meteo* b = nullptr;
    switch (regle) {
    case Regle_meteo::temperature_hors_bornes: b = &BORNES_TEMPERATURE_AIR; break;
    case Regle_meteo::irradiance_hors_bornes: b = &BORNES_IRRADIANCE; break;
    case Regle_meteo::vent_hors_bornes: b = &BORNES_VENT; break;
    case Regle_meteo::decalage_hors_bornes: b = &BORNES_DECALAGE_IRRADIANCE; break;
    case Regle_meteo::latitude_hors_bornes: b = &BORNES_LATITUDE; break;
    case Regle_meteo::longitude_hors_bornes: b = &BORNES_LONGITUDE; break;
    case Regle_meteo::fuseau_hors_bornes: b = &BORNES_FUSEAU; break;
    case Regle_meteo::altitude_hors_bornes: b = &BORNES_ALTITUDE; break;
    default: return {};
    }
    const auto nombre = [](double x) {
        char tampon[32];
        // to_chars with no format writes the shortest text that reads back as the same double,
        // with no terminator, so the wstring is built from the written range; its ASCII output
        // widens one char to one wchar_t.
        const auto fin = std::to_chars(tampon, tampon + sizeof tampon, x).ptr; // shortest: 60, 9999.9
        return std::wstring(tampon, fin);
    };
    // For example, a minimum of -90 and a maximum of 90 give "[-90, 90]".
    return L"[" + nombre(b->minimum) + L", " + nombre(b->maximum) + L"]";
}

// The file's bytes as text: UTF-8 where they are, each other byte as
// Latin-1, control characters as '?'; cut after 60 characters.
std::wstring texte_des_octets(const std::string& octets)
{
    std::wstring texte;
    std::size_t i = 0;
    // Each pass adds exactly one character, so the loop ends after at most 60 characters, whatever
    // the byte count.
    while (i < octets.size() && texte.size() < LONGUEUR_MAXIMALE) {
        const unsigned char c = static_cast<unsigned char>(octets[i]);
        // The lead byte gives the count of continuation bytes: F0–F4 take 3, E0–EF take 2, C2–DF
        // take 1, and ASCII, stray continuation bytes and C0/C1 take 0. F5 and above also pass the
        // E0 test, so the next line resets them.
        std::size_t suite = c >= 0xF0 && c < 0xF5 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : 0;
        if (c >= 0xF5)
            suite = 0;
        // Keeps only the lead byte's payload bits: 3, 4 or 5 of them, or the whole byte when it
        // stands alone.
        wchar_t point = suite == 3 ? (c & 0x07) : suite == 2 ? (c & 0x0F) : suite == 1 ? (c & 0x1F) : c;
        // Checks that every continuation byte lies inside the string before the loop reads
        // octets[i + k].
        bool valide = i + suite < octets.size() || suite == 0;
        for (std::size_t k = 1; valide && k <= suite; ++k) {
            const unsigned char s = static_cast<unsigned char>(octets[i + k]);
            // For example, "é" as C3 A9 has suite 1 and point 0x03; then (0x03 << 6) | 0x29 gives
            // 0xE9.
            valide = (s & 0xC0) == 0x80;
            point = wchar_t((point << 6) | (s & 0x3F));
        }
        // A broken sequence shows its lead byte as Latin-1 and uses up only that byte, so the next
        // byte is read afresh as a possible start.
        if (!valide) {
            suite = 0;
            point = c;
        }
        // C0 controls and DEL become '?', so a quoted tab, newline or NUL cannot break the
        // message's one line.
        texte += point < 0x20 || point == 0x7F ? L'?' : point;
        i += suite + 1;
    }
    // The ellipsis appears only when the 60-character cut left bytes unread.
    if (i < octets.size())
        texte += L'…';
    return texte;
}

// Replaces only the first occurrence and leaves the text unchanged when the slot is absent; each
// rule's text holds each slot at most once.
void remplace(std::wstring& texte, const std::wstring& cle, const std::wstring& valeur)
{
    const std::size_t i = texte.find(cle);
    if (i != std::wstring::npos)
        texte.replace(i, cle.size(), valeur);
}

} // namespace

// Keeps at most 60 × 4 + 1 = 241 bytes. That is enough for texte_des_octets to decode 60 four-byte
// characters and still see a byte after them, so it adds the ellipsis.
std::string montre(std::string_view octets)
{
    // A character is at most 4 bytes; one more tells that the text goes on.
    return std::string(octets.substr(0, LONGUEUR_MAXIMALE * 4 + 1));
}

std::wstring message_refus(const Refus_meteo& refus, std::int32_t langue)
{
    // Any langue other than 0 gives English.
    const bool francais = langue == 0;
    std::wstring m = francais ? L"Fichier météo refusé : " : L"Weather file refused: ";
    m += refus.fichier;
    // A ligne or colonne of 0 is left out, so a rule about the whole file names only the file.
    if (refus.ligne > 0)
        m += (francais ? L", ligne " : L", line ") + std::to_wstring(refus.ligne);
    if (refus.colonne > 0)
        m += (francais ? L", colonne " : L", column ") + std::to_wstring(refus.colonne);
    if (!refus.nom_colonne.empty())
        m += L" (" + texte_des_octets(refus.nom_colonne) + L")";
    m += francais ? L" : " : L": ";
    const Textes_regle t = textes(refus.regle);
    std::wstring regle = francais ? t.francais : t.anglais;
    // For fichier_illisible, {v} gets the system's reason for erreur instead of valeur, and that
    // reason passes through the same character filter.
    const bool raison = refus.regle == Regle_meteo::fichier_illisible;
    remplace(regle, L"{v}", texte_des_octets(raison ? raison_systeme(refus.erreur, langue) : refus.valeur));
    // {n} and {b} are filled for every rule. A text without a slot stays as it is, and
    // texte_bornes gives an empty string for rules without bounds.
    remplace(regle, L"{n}", std::to_wstring(refus.attendu));
    remplace(regle, L"{b}", texte_bornes(refus.regle));
    return m + regle;
}

// langue 0 gives French and any other value English; fichier is used as given, not filtered like
// the quoted bytes.
std::wstring message_decalage_suppose(const std::wstring& fichier, std::int32_t langue)
{
    if (langue == 0)
        return L"Fichier météo " + fichier +
               L" : pas de décalage horaire des irradiances, le Soleil est pris à l'heure de la ligne";
    return L"Weather file " + fichier + L": no irradiance time offset, the Sun is taken at the row's stamp";
}
