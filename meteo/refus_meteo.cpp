#include "meteo/refus_meteo.h"

#include <cstddef>

namespace {

// One text a rule, French then English; {v} is the offending value, {n}
// the count the line needs.
struct Textes_regle
{
    const wchar_t* francais;
    const wchar_t* anglais;
};

Textes_regle textes(Regle_meteo regle)
{
    switch (regle) {
    case Regle_meteo::fichier_illisible:
        return {L"le fichier ne peut pas être lu", L"the file cannot be read"};
    case Regle_meteo::format_inconnu:
        return {L"ni EPW, ni TMY3, ni PVGIS csv ou json : « {v} »", L"not EPW, TMY3, PVGIS csv or json: \"{v}\""};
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
    case Regle_meteo::irradiance_negative:
        return {L"irradiance négative « {v} »", L"negative irradiance \"{v}\""};
    case Regle_meteo::latitude_hors_bornes:
        return {L"latitude « {v} » hors de [-90, 90]", L"latitude \"{v}\" outside [-90, 90]"};
    case Regle_meteo::longitude_hors_bornes:
        return {L"longitude « {v} » hors de [-180, 180]", L"longitude \"{v}\" outside [-180, 180]"};
    case Regle_meteo::fuseau_hors_bornes:
        return {L"fuseau horaire « {v} » hors de [-12, 14] h", L"time zone \"{v}\" outside [-12, 14] h"};
    case Regle_meteo::altitude_hors_bornes:
        return {L"altitude « {v} » hors de [-1000, 9999.9] m", L"elevation \"{v}\" outside [-1000, 9999.9] m"};
    }
    return {L"", L""};
}

// The file's bytes as text: UTF-8 where they are, each other byte as
// Latin-1, control characters as '?'; cut after 60 characters.
std::wstring texte_des_octets(const std::string& octets)
{
    constexpr std::size_t LONGUEUR_MAXIMALE = 60;
    std::wstring texte;
    std::size_t i = 0;
    while (i < octets.size() && texte.size() < LONGUEUR_MAXIMALE) {
        const unsigned char c = static_cast<unsigned char>(octets[i]);
        std::size_t suite = c >= 0xF0 && c < 0xF5 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : 0;
        if (c >= 0xF5)
            suite = 0;
        wchar_t point = suite == 3 ? (c & 0x07) : suite == 2 ? (c & 0x0F) : suite == 1 ? (c & 0x1F) : c;
        bool valide = i + suite < octets.size() || suite == 0;
        for (std::size_t k = 1; valide && k <= suite; ++k) {
            const unsigned char s = static_cast<unsigned char>(octets[i + k]);
            valide = (s & 0xC0) == 0x80;
            point = wchar_t((point << 6) | (s & 0x3F));
        }
        if (!valide) {
            suite = 0;
            point = c;
        }
        texte += point < 0x20 || point == 0x7F ? L'?' : point;
        i += suite + 1;
    }
    if (i < octets.size())
        texte += L'…';
    return texte;
}

void remplace(std::wstring& texte, const std::wstring& cle, const std::wstring& valeur)
{
    const std::size_t i = texte.find(cle);
    if (i != std::wstring::npos)
        texte.replace(i, cle.size(), valeur);
}

} // namespace

std::wstring message_refus(const Refus_meteo& refus, std::int32_t langue)
{
    const bool francais = langue == 0;
    std::wstring m = francais ? L"Fichier météo refusé : " : L"Weather file refused: ";
    m += refus.fichier;
    if (refus.ligne > 0)
        m += (francais ? L", ligne " : L", line ") + std::to_wstring(refus.ligne);
    if (refus.colonne > 0)
        m += (francais ? L", colonne " : L", column ") + std::to_wstring(refus.colonne);
    if (!refus.nom_colonne.empty())
        m += L" (" + texte_des_octets(refus.nom_colonne) + L")";
    m += francais ? L" : " : L": ";
    const Textes_regle t = textes(refus.regle);
    std::wstring regle = francais ? t.francais : t.anglais;
    remplace(regle, L"{v}", texte_des_octets(refus.valeur));
    remplace(regle, L"{n}", std::to_wstring(refus.attendu));
    return m + regle;
}

std::wstring message_decalage_suppose(const std::wstring& fichier, std::int32_t langue)
{
    if (langue == 0)
        return L"Fichier météo " + fichier +
               L" : pas de décalage horaire des irradiances, le Soleil est pris à l'heure de la ligne";
    return L"Weather file " + fichier + L": no irradiance time offset, the Sun is taken at the row's stamp";
}
