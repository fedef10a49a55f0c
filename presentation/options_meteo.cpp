/*
 * Turns the document's weather settings into the texts the user reads. articles_options_meteo
 * resolves those settings with options_meteo, translates each French key through traduit and
 * formats each real with texte_reel_affiche, which puts the language's decimal sign into the
 * dialog's UTF-8 text before widening it. ligne_options_meteo joins the articles into the summary
 * line, and texte_puissance_crete shows the panel's rated power in kilowatts.
 */
#include "presentation/options_meteo.h"

#include "meteo/chaine.h"
#include "presentation/utf8.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"
#include "settings/meteo_document.h"
#include "settings/saisie_meteo.h"
#include "settings/signe_decimal.h"

namespace {

// A list's name within a line: "Châssis ouvert, verre/verre" reads
// "châssis ouvert, verre/verre" after "montage". Every name starts with an
// ASCII letter.
std::wstring en_minuscule(std::wstring nom)
{
    // Only the first character changes, and only when it is an ASCII capital; an empty name comes
    // back empty.
    if (!nom.empty() && nom[0] >= L'A' && nom[0] <= L'Z')
        nom[0] = wchar_t(nom[0] - L'A' + L'a');
    return nom;
}

} // namespace

std::wstring texte_reel_affiche(double x, std::int32_t langue)
{
    return depuis_utf8(avec_signe_decimal(texte_reel_meteo(x), langue));
}

std::vector<std::wstring> articles_options_meteo(const Document_PV& document, std::int32_t langue)
{
    const Reglages_meteo& r = document.meteo;
    const Options_meteo o = options_meteo(r);
    const auto t = [langue](const wchar_t* texte) { return traduit(texte, langue); };
    // When the options hold no DC limit, the panel's rated power as panneau_meteo gives it is used
    // instead.
    const double limite = o.limite_dc_onduleur_w.value_or(panneau_meteo(document.panneau).puissance_nominale_w);
    return {
        L"transposition " + t(NOMS_TRANSPOSITIONS[std::size_t(r.transposition.value_or(Transposition_meteo::perez))]),
        t(L"albédo") + L" " + texte_reel_affiche(o.albedo, langue),
        t(L"montage") + L" " +
            en_minuscule(t(NOMS_MONTAGES[std::size_t(r.montage.value_or(Montage_meteo::open_rack))])),
        t(o.iam ? L"IAM actif" : L"IAM inactif"),
        t(L"pertes") + L" " + texte_reel_affiche(o.pertes_pct, langue) + L" %",
        t(L"rendement de l'onduleur") + L" " + texte_reel_affiche(o.rendement_onduleur_pct, langue) + L" %",
        t(L"limite DC de l'onduleur") + L" " + texte_reel_affiche(limite, langue) + L" W",
    };
}

std::wstring separateur_options(std::int32_t langue) { return traduit(L" ; ", langue); }

std::wstring ligne_options_meteo(const Document_PV& document, std::int32_t langue)
{
    // The results area wraps a long line at its blanks: only those after
    // a separator are left, so that it wraps between options.
    const auto insecable = [](std::wstring texte) {
        for (wchar_t& c : texte)
            if (c == L' ')
                c = L'\u00a0';
        return texte;
    };
    std::wstring separateur = separateur_options(langue);
    // Drops the separator's last blank, makes the rest no-break and adds one ordinary blank.
    // French " ; " becomes a no-break blank, ";" and a blank, while English "; " ends as ";" and a
    // blank.
    separateur = insecable(separateur.substr(0, separateur.size() - 1)) + L" ";
    std::wstring ligne = traduit(L"Chaîne de calcul", langue) + traduit(L" : ", langue);
    const std::vector<std::wstring> articles = articles_options_meteo(document, langue);
    for (std::size_t i = 0; i < articles.size(); ++i)
        ligne += (i == 0 ? L"" : separateur) + insecable(articles[i]);
    return ligne;
}

std::wstring texte_puissance_crete(const Panneau_PV& panneau, std::int32_t langue)
{
    // Watts become kilowatts: 1050 W gives "1,05 kWc" in French.
    return texte_reel_affiche(panneau_meteo(panneau).puissance_nominale_w / 1000, langue) + L" " +
           traduit(L"kWc", langue);
}
