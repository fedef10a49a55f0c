/*
 * Turns numbers, dates and a document into the wide texts the main window shows. Every text goes
 * through formate or formate_reel, which wrap swprintf into a fixed buffer. texte_champ gives the
 * " %2lld" field that ligne_date puts after each date letter, with tabs between fields.
 * texte_resume stacks the message translated line by line, three date lines, the panel's kind and
 * power, the panel and site items wrapped by repartit_articles, and the summer time state.
 * textes_axe_x picks the axis word from the increment and multiplies unites_par_echantillon by the
 * step.
 */
#include "presentation/textes.h"

#include "presentation/options_meteo.h"
#include "settings/dictionnaire.h"
#include "settings/erreur_pv.h"
#include "settings/document_pv.h"

#include <cmath>
#include <cstdint>
#include <cwchar>
#include <optional>

std::wstring formate(const wchar_t* format, long long valeur)
{
    wchar_t tampon[64];
    // swprintf gives a negative count on an encoding error or when the text would not fit in 64
    // characters; either way the result is an empty text, never a partial one.
    const int n = std::swprintf(tampon, 64, format, valeur);
    return n < 0 ? std::wstring() : std::wstring(tampon, std::size_t(n));
}

std::wstring formate_reel(const wchar_t* format, double valeur)
{
    // Wide enough for any double in %f.
    wchar_t tampon[512];
    const int n = std::swprintf(tampon, 512, format, valeur);
    return n < 0 ? std::wstring() : std::wstring(tampon, std::size_t(n));
}

std::wstring texte_tronque(double valeur)
{
    // -0.7 truncates to -0.0, which compares equal to 0 and is swapped for +0.0; 123.9 gives
    // "123", wider than the two-place minimum.
    const double tronque = std::trunc(valeur);
    return formate_reel(L"%2.0f", tronque == 0 ? 0.0 : tronque);
}

// The value is widened to long long to match %lld: 7 gives "  7", 180 gives " 180".
std::wstring texte_champ(std::int32_t valeur) { return formate(L" %2lld", valeur); }

namespace {

std::optional<std::int32_t> nombre(const std::wstring& texte)
{
    bool est_nombre = false;
    try {
        // A text that lit_entier_borne rejects by throwing Erreur_PV reads as no number; the flag
        // handed to it is not looked at here.
        return lit_entier_borne(est_nombre, texte, std::wstring(), INT32_MIN, INT32_MAX);
    } catch (const Erreur_PV&) {
        return std::nullopt;
    }
}

} // namespace

bool meme_nombre(const std::wstring& a, const std::wstring& b)
{
    const std::optional<std::int32_t> na = nombre(a);
    // A text that is no number matches nothing, not even another such text: na is tested before
    // the comparison, and a held value never equals an empty optional.
    return na && na == nombre(b);
}

std::wstring ligne_energie(double energie, std::int32_t langue)
{
    return traduit(L"Production sur la période", langue) + formate_reel(L" = %6.1f", energie / 1000.0) + L" kWh";
}

std::wstring ligne_date(const std::wstring& texte, const Date_PV& date, std::int32_t langue)
{
    std::wstring ligne = traduit(texte, langue) + L"\t";
    ligne += L"h" + texte_champ(date.donne_heure()) + L"\t";
    ligne += traduit(L"j", langue) + texte_champ(date.donne_jour()) + L"\t";
    ligne += L"m" + texte_champ(date.donne_mois());
    // A year of 0 or below is left out, so the line then ends on the month with no trailing tab.
    if (date.annee > 0)
        ligne += L"\t" + traduit(L"a", langue) + texte_champ(date.annee);
    return ligne + L"\n";
}

std::wstring repartit_articles(const std::vector<std::wstring>& articles, const std::wstring& separateur,
                               const std::optional<Mesure_ligne>& ligne)
{
    std::wstring texte, courante;
    for (const std::wstring& article : articles) {
        const std::wstring allongee = courante.empty() ? article : courante + separateur + article;
        // The first item of a line is always taken, even when wider than the room, so no line
        // stays empty. Example in characters, room 10, separator " ": "abc" then "defg" gives "abc
        // defg" (8), taken; adding "hi" gives 11, so "abc defg" is ended and "hi" starts the next
        // line.
        if (courante.empty() || !ligne || ligne->mesure(allongee) <= ligne->largeur) {
            courante = allongee;
            continue;
        }
        texte += courante + L"\n";
        courante = article;
    }
    // An empty list gives a lone "\n".
    return texte + courante + L"\n";
}

namespace {

// Each line of a message in the language given.
std::wstring message_traduit(const std::wstring& message, std::int32_t langue)
{
    std::wstring texte;
    std::size_t debut = 0;
    // Each piece before a newline is retranslated on its own and gets its newline back; the piece
    // after the last one, possibly empty, gets none, which is why texte_resume adds it.
    for (std::size_t fin; (fin = message.find(L'\n', debut)) != std::wstring::npos; debut = fin + 1)
        texte += retraduit(message.substr(debut, fin - debut), langue) + L"\n";
    return texte + retraduit(message.substr(debut), langue);
}

// No line break may part a name from its value.
constexpr wchar_t ESPACE_INSECABLE = L'\u00a0';

} // namespace

std::wstring texte_resume(const std::wstring& message, const Document_PV& document, const std::wstring& nature,
                          std::int32_t langue, const std::optional<Mesure_ligne>& ligne)
{
    const Panneau_PV& p = document.panneau;
    std::wstring resume = message_traduit(message, langue) + L"\n";
    // Only the start goes through vers_heure_legale with the document's site; the length and
    // increment are shown as stored.
    resume += ligne_date(L"Début de mesure", document.debut.vers_heure_legale(document.site()), langue);
    resume += ligne_date(L"Durée de mesure", document.duree, langue);
    resume += ligne_date(L"Incrément", document.increment, langue);
    // A kind no list names has no name, only the power its cells give.
    resume += traduit(L"Type de panneaux : ", langue) + nature + (nature.empty() ? L"" : L", ") +
              texte_puissance_crete(p, langue) + L"\n";
    const std::pair<const wchar_t*, std::int32_t> valeurs[] = {
        {L"Azimut", p.azimut},
        {L"Pendage", p.pendage},
        {L"Latitude", p.latitude},
        {L"Longitude", document.longitude},
        {L"Surface", p.surface},
        {L"Décalage", document.decalage},
    };
    std::vector<std::wstring> articles;
    for (const auto& [nom, valeur] : valeurs)
        articles.push_back(traduit(nom, langue) + ESPACE_INSECABLE + std::to_wstring(valeur));
    // Spaces, not tabs: the area's tab stops are those of the tables, and
    // past them GTK leaves no room between two items.
    resume += repartit_articles(articles, L"   ", ligne);
    resume += traduit(L"Heure d'été", langue);
    resume += traduit(document.heure_ete ? L" active" : L" Inactive", langue) + L"\n";
    return resume;
}

Textes_axe_x textes_axe_x(const Date_PV& increment, std::int32_t pas, std::int32_t langue)
{
    Textes_axe_x t;
    std::wstring w = traduit(L"mois", langue);
    // The later test wins: an increment with both hours and days is named by days.
    if (increment.heure > 0)
        w = traduit(L"heure", langue);
    if (increment.jour > 0)
        w = traduit(L"jour", langue);
    if (w != L"mois")
        w += L"s ";
    t.titre = w;
    t.pas = pas <= 0 ? 1 : pas;
    const long long par_graduation = unites_par_echantillon(increment) * t.pas;
    // Example: an increment of 1 hour and a pas of 6 gives 6 units a graduation, written "    6 "
    // before the translated words.
    t.unite = formate(L"%5lld ", par_graduation) + traduit(L"par graduation", langue);
    return t;
}

std::int64_t unites_par_echantillon(const Date_PV& increment)
{
    // Summed in 64 bits, so three 32-bit fields cannot overflow.
    return std::int64_t(increment.heure) + increment.jour + increment.mois;
}
