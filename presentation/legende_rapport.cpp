/*
 * Builds the report caption as items with separators, then lays them out on lines that fit a
 * width. articles_panneau and articles_periode each give one line's items joined by ", ";
 * articles_legende puts the name and site items before them. lignes_legende extends the open line
 * while the item still fits, ended as it would be. Otherwise it closes that line and restarts
 * through Coupe, which breaks over-wide text at blanks, then between characters. rangs_legende and
 * marge_haute_legende turn the line count into table rows and a top margin.
 */
#include "presentation/legende_rapport.h"

#include "core/entiers.h"
#include "presentation/options_meteo.h"
#include "settings/dictionnaire.h"

#include <algorithm>
#include <cmath>

bool operator==(const Article_legende& a, const Article_legende& b)
{
    return a.texte == b.texte && a.separateur == b.separateur;
}

namespace {

std::wstring nombre(std::int64_t valeur) { return std::to_wstring(valeur); }

// "h 12 j 21 m 6 a 20", the year only after year 0.
std::wstring date_legende(const Date_PV& date, std::int32_t langue)
{
    std::wstring texte = L"h " + nombre(date.heure) + L" " + traduit(L"j", langue) + L" " + nombre(date.jour) + L" m " +
                         nombre(date.mois);
    // The year is left out unless it is positive.
    if (date.annee > 0)
        texte += L" " + traduit(L"a", langue) + L" " + nombre(date.annee);
    return texte;
}

// The non-zero units of a length, "h 0" when there are none.
std::wstring duree_legende(const Date_PV& duree, std::int32_t langue)
{
    // Only hours, days and months are read, in that order.
    const std::pair<std::wstring, std::int32_t> unites[] = {
        {L"h", duree.heure}, {traduit(L"j", langue), duree.jour}, {L"m", duree.mois}};
    std::wstring texte;
    for (const auto& [unite, valeur] : unites)
        if (valeur != 0)
            texte += (texte.empty() ? L"" : L" ") + unite + L" " + nombre(valeur);
    // With heure 0, jour 1, mois 0 the French text is "j 1"; all zero gives "h 0".
    return texte.empty() ? L"h 0" : texte;
}

// Items joined by ", ", the first starting a line.
std::vector<Article_legende> ligne(const std::vector<std::wstring>& textes)
{
    std::vector<Article_legende> articles;
    for (const std::wstring& texte : textes)
        articles.push_back({texte, articles.empty() ? L"" : L", "});
    return articles;
}

void ajoute(std::vector<Article_legende>& articles, const std::vector<Article_legende>& suite)
{
    articles.insert(articles.end(), suite.begin(), suite.end());
}

} // namespace

std::vector<Article_legende> articles_panneau(const Document_PV& document, const Noms_rapport& noms,
                                              std::int32_t langue)
{
    const Panneau_PV& p = document.panneau;
    std::vector<std::wstring> textes = {traduit(L"Azimut", langue) + L" " + nombre(p.azimut) + L"°",
                                        traduit(L"Pendage", langue) + L" " + nombre(p.pendage) + L"°",
                                        traduit(L"Surface", langue) + L" " + nombre(p.surface) + L" m²"};
    // The kind of cells is listed only when it has a name.
    if (!noms.nature.empty())
        textes.push_back(traduit(noms.nature, langue));
    textes.push_back(texte_puissance_crete(p, langue));
    return ligne(textes);
}

std::vector<Article_legende> articles_periode(const Document_PV& document, std::int32_t langue)
{
    // The start is shown in the site's legal time, not as stored.
    const Date_PV debut = document.debut.vers_heure_legale(document.site());
    return ligne({traduit(L"Début de mesure", langue) + L" " + date_legende(debut, langue),
                  traduit(L"Durée de mesure", langue) + L" " + duree_legende(document.duree, langue),
                  traduit(L"Incrément", langue) + L" " + duree_legende(document.increment, langue)});
}

std::vector<Article_legende> articles_legende(const Document_PV& document, const Noms_rapport& noms,
                                              std::int32_t langue)
{
    const Panneau_PV& p = document.panneau;
    // The name's empty separator makes it start a line. The panel and period items start their own
    // lines too, so there are three lines at least.
    std::vector<Article_legende> articles = {
        {noms.document.empty() ? traduit(L"Sans titre", langue) : noms.document, L""},
        {traduit(L"Latitude", langue) + L" " + nombre(p.latitude) + L"°", L" \u2014 "},
        {traduit(L"Longitude", langue) + L" " + nombre(document.longitude) + L"°", L", "},
        {traduit(L"Décalage", langue) + L" " + nombre(document.decalage) + L" h", L", "},
        {traduit(L"Heure d'été", langue) + traduit(document.heure_ete ? L" active" : L" Inactive", langue), L", "},
    };
    ajoute(articles, articles_panneau(document, noms, langue));
    ajoute(articles, articles_periode(document, langue));
    return articles;
}

namespace {

// Only the space counts as a blank; tabs and other spacing do not.
bool blanc(wchar_t c) { return c == L' '; }

// A separator's mark, as a line that stops before its item ends with it
// (" —", ","), and the blanks after the mark.
std::wstring marque(const std::wstring& separateur)
{
    // Trailing blanks are trimmed: " — " gives " —" and ", " gives ","; blancs_apres then returns
    // the " " left over.
    std::size_t fin = separateur.size();
    while (fin > 0 && blanc(separateur[fin - 1]))
        --fin;
    return separateur.substr(0, fin);
}
std::wstring blancs_apres(const std::wstring& separateur) { return separateur.substr(marque(separateur).size()); }

// Lays out a text that starts a line: whole when it fits, else at its
// blanks, a word too wide between its characters. Every line but the last
// goes to `lignes`; the last is given back, to be continued.
class Coupe
{
public:
    Coupe(double largeur, const std::function<double(const std::wstring&)>& mesure, std::vector<std::wstring>& lignes)
        : largeur_(largeur), mesure_(mesure), lignes_(lignes)
    {
    }

    // A text exactly as wide as the line fits.
    bool tient(const std::wstring& texte) const { return mesure_(texte) <= largeur_; }

    std::wstring en_debut_de_ligne(const std::wstring& texte) const
    {
        if (tient(texte))
            return texte;
        std::wstring courante;
        std::size_t debut = 0;
        // Consecutive or trailing blanks yield empty words, which are still joined back with a
        // blank, so every character is kept. For "ab cd" the loop reads "ab", then "cd", then
        // stops with debut 6 past the size of 5.
        while (debut <= texte.size()) {
            std::size_t fin = texte.find(L' ', debut);
            if (fin == std::wstring::npos)
                fin = texte.size();
            const std::wstring mot = texte.substr(debut, fin - debut);
            // A word joins the current line with one blank if the result fits. Otherwise the
            // current line is emitted and the word starts a new one.
            if (!courante.empty() && tient(courante + L" " + mot)) {
                courante += L" " + mot;
            } else {
                if (!courante.empty())
                    lignes_.push_back(courante);
                // coupe_le_mot may push whole pieces of the word as lines itself; what it returns
                // fits, or is empty.
                courante = coupe_le_mot(mot);
            }
            debut = fin + 1;
        }
        return courante;
    }

private:
    // The longest starts that fit, one character at least each (the whole
    // word never fits here); the rest.
    std::wstring coupe_le_mot(std::wstring mot) const
    {
        while (!mot.empty() && !tient(mot)) {
            // Binary search for the longest prefix that fits. bas starts at 1, so even a single
            // character that is too wide is taken, and the loop always progresses. For 5
            // characters of which 3 fit: milieu 3 fits (bas 3), milieu 4 does not (haut 3), and
            // the search stops.
            std::size_t bas = 1, haut = mot.size();
            while (bas < haut) {
                // Rounding milieu up keeps bas = milieu a real step when haut = bas + 1.
                const std::size_t milieu = (bas + haut + 1) / 2;
                if (tient(mot.substr(0, milieu)))
                    bas = milieu;
                else
                    haut = milieu - 1;
            }
            lignes_.push_back(mot.substr(0, bas));
            mot.erase(0, bas);
        }
        return mot;
    }

    double largeur_;
    // Both are references: a Coupe must not outlive the function and lines it was built from.
    const std::function<double(const std::wstring&)>& mesure_;
    std::vector<std::wstring>& lignes_;
};

} // namespace

std::vector<std::wstring> lignes_legende(const std::vector<Article_legende>& articles, double largeur,
                                         const std::function<double(const std::wstring&)>& mesure)
{
    std::vector<std::wstring> lignes;
    const Coupe coupe(largeur, mesure, lignes);
    std::wstring courante;
    bool ligne_ouverte = false;
    for (std::size_t i = 0; i < articles.size(); ++i) {
        // The item as it ends a line: with the mark of the next item's
        // separator when that one goes on the same line.
        const bool suivant_sur_la_ligne = i + 1 < articles.size() && !articles[i + 1].separateur.empty();
        const std::wstring fin =
            articles[i].texte + (suivant_sur_la_ligne ? marque(articles[i + 1].separateur) : std::wstring());
        if (ligne_ouverte && !articles[i].separateur.empty()) {
            // The open line already ends with this item's separator mark, added as the previous
            // item's ending, so only the blanks after the mark are added.
            const std::wstring allongee = courante + blancs_apres(articles[i].separateur) + fin;
            if (coupe.tient(allongee)) {
                courante = allongee;
                continue;
            }
        }
        // The open line must be pushed before Coupe runs, since Coupe pushes any overflow lines of
        // the new item into the same vector.
        if (ligne_ouverte)
            lignes.push_back(courante);
        courante = coupe.en_debut_de_ligne(fin);
        ligne_ouverte = true;
    }
    if (ligne_ouverte)
        lignes.push_back(courante);
    return lignes;
}

std::int32_t rangs_legende(std::size_t lignes, double hauteur_ligne, double hauteur_cellule)
{
    // Zero, negative or NaN heights give 1 row instead of dividing by them.
    if (!(hauteur_cellule > 0) || !(hauteur_ligne > 0))
        return 1;
    // A hair of rounding in the measures is no extra row.
    const double rangs = std::ceil(double(lignes) * hauteur_ligne / hauteur_cellule - 1e-9);
    // The count is capped at 1e9 before the conversion to an integer, and is at least 1.
    return sature_32(std::max<std::int64_t>(1, std::int64_t(std::min(rangs, 1e9))));
}

// Fewer than 1 row counts as 1; 3 rows give a margin of 5.
std::int32_t marge_haute_legende(std::int32_t rangs) { return sature_32(std::int64_t(std::max(1, rangs)) + 2); }
