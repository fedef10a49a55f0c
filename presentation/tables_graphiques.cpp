/*
 * Builds the text and the samples of the production and analemma tables, each in one walk of the
 * period. Every sample goes to the Releve at full precision in legal time, and to the text through
 * ligne_mesure; the production also keeps its curve points and its largest power. After the walk,
 * bilan_energie sums the period's energies and garde_energies keeps them: the daily values for the
 * chart, the parts for the export. For display, texte_affichable finds the energy line with
 * debut_de_la_fin, keeps it and everything after it, and lets coupe_affichage decide how many
 * leading lines stay within LIGNES_AFFICHABLES.
 */
#include "presentation/tables_graphiques.h"

#include "presentation/energies.h"
#include "presentation/figure_analemme.h"
#include "presentation/mise_en_page_graphique.h"
#include "presentation/textes.h"
#include "core/periode.h"
#include "core/soleil.h"
#include "settings/dictionnaire.h"

#include <algorithm>

namespace {

// A text shorter than n comes back whole.
std::wstring debut_de(const std::wstring& texte, std::size_t n) { return texte.substr(0, n); }

// The column titles, five letters each, before those of the date.
std::wstring entete(const std::vector<const wchar_t*>& colonnes, std::int32_t langue)
{
    std::wstring texte;
    for (const wchar_t* colonne : colonnes)
        texte += debut_de(traduit(colonne, langue), 5) + L"\t";
    // Every title, heure, jour and mois included, is followed by a tab, so the line ends with a
    // tab before its line end.
    return texte + traduit(L"heure", langue) + L"\t" + traduit(L"jour", langue) + L"\t" + traduit(L"mois", langue) +
           L"\t" + L"\n";
}

} // namespace

const wchar_t* titre_colonne(Grandeur g)
{
    switch (g) {
    case Grandeur::puissance:
        return L"Puissance";
    case Grandeur::incidence:
        return L"Incidence";
    case Grandeur::ghi:
        return L"GHI";
    case Grandeur::dni:
        return L"DNI";
    case Grandeur::dhi:
        return L"DHI";
    case Grandeur::temperature_air:
        return L"Tair";
    case Grandeur::vent:
        return L"Vent";
    case Grandeur::zenith:
        return L"Zénith";
    case Grandeur::azimut_soleil:
        return L"Azimut";
    case Grandeur::eclairement_plan:
        return L"POA";
    case Grandeur::temperature_cellule:
        return L"Tcell";
    case Grandeur::puissance_dc:
        return L"DC";
    case Grandeur::puissance_ac:
        return L"AC";
    }
    return L"";
}

namespace {

Date_releve date_releve(const Date_PV& legal)
{
    return {legal.annee, legal.mois, legal.jour, legal.heure, legal.minute};
}

// A sample's line of the table, written from its legal date and its values.
std::wstring ligne_mesure(const std::wstring& valeurs, const Date_releve& d, std::int32_t langue)
{
    // Date_PV takes its fields from the minute up, the reverse of Date_releve's order.
    return ligne_date(valeurs, Date_PV(d.minute, d.heure, d.jour, d.mois, d.annee), langue);
}

// The energy line starts the end of a production table (texte_affichable),
// under the clear sky or a weather file.
std::size_t debut_de_la_fin(const std::wstring& table, std::int32_t langue)
{
    // The clear-sky energy line is searched first, then the weather one, each at its last
    // occurrence; the result points just past the line end before it. Without either, the end
    // starts after the last line end, and a text with no line end gives npos + 1, which wraps to
    // 0, so the whole text is its end.
    std::size_t energie = table.rfind(L"\n" + traduit(L"Production sur la période", langue) + L" = ");
    if (energie == std::wstring::npos)
        energie = table.rfind(L"\n" + traduit(L"Production AC sur la période", langue) + L" = ");
    return (energie == std::wstring::npos ? table.rfind(L'\n') : energie) + 1;
}

} // namespace

Table_production table_production(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                                  const Modele_production& modele, const Site_PV& site, const Panneau_PV& panneau,
                                  std::int32_t langue)
{
    Table_production t;
    Releve& releve = t.releve;
    releve.nature = Nature_releve::production;
    releve.grandeurs = modele.grandeurs();
    std::vector<const wchar_t*> titres;
    for (const Grandeur g : releve.grandeurs)
        titres.push_back(titre_colonne(g));
    t.texte = L"\n" + entete(titres, langue);
    const Grandeur puissance = modele.grandeur_energie();
    std::vector<double> valeurs(releve.largeur());
    mesure_echantillons(debut, duree, increment, modele, site, panneau,
                        [&](const Date_PV& instant, const Echantillon& e) {
                            std::wstring colonnes;
                            for (std::size_t i = 0; i < valeurs.size(); ++i) {
                                valeurs[i] = e[releve.grandeurs[i]];
                                colonnes += (i > 0 ? L"\t" : L"") + texte_tronque(valeurs[i]);
                            }
                            // The values are read once into valeurs, and both the releve and the
                            // text's columns use them, so the text shows the samples the export
                            // writes.
                            const Date_releve date = date_releve(instant.vers_heure_legale(site));
                            releve.ajoute(date, valeurs.data());
                            t.texte += ligne_mesure(colonnes, date, langue);
                            // The first sample sets the maximum whatever its sign, so powers that
                            // are all negative still give their real largest value rather than the
                            // starting -1.
                            if (t.puissances.empty() || e[puissance] > t.puissance_max)
                                t.puissance_max = e[puissance];
                            t.puissances.push_back(static_cast<float>(e[puissance]));
                        });
    // bilan_energie takes no increment, so the energies are not summed from the table's samples.
    // The energy line is written first so that debut_de_la_fin finds it and the display keeps it
    // with the parts after it.
    Bilan_energie bilan = bilan_energie(debut, duree, modele, site, panneau);
    t.texte += ligne_energie(bilan.total, langue) + lignes_energies(bilan, langue);
    garde_energies(std::move(bilan), t);
    releve.horloge = horloge_legale(site);
    return t;
}

Horloge_releve horloge_legale(const Site_PV& site)
{
    // Minutes become a fraction of an hour: 5 h 30 min gives 5.5.
    return {site.decalage + site.decalage_minutes / 60.0, site.heure_ete};
}

void garde_energies(Bilan_energie bilan, Table_production& table)
{
    table.decoupage = bilan.decoupage;
    table.energies_jours.reserve(bilan.jours.size());
    for (const Energie_datee& jour : bilan.jours) {
        // The daily energies are stored as floats for the chart, and the maximum starts from the
        // table's current value, -1 on a new table.
        table.energies_jours.push_back(static_cast<float>(jour.energie));
        table.energie_jour_max = std::max(table.energie_jour_max, jour.energie);
    }
    table.releve.energies = std::move(bilan.parts);
}

namespace {

// The samples of a curve along x, one step each, ten graduations; its
// values on a round scale.
void echelonne(std::size_t n, double plus_grande, Taxe& axe_x, Taxe& axe_y)
{
    echelle_ronde(plus_grande, axe_y);
    // Integer division sets the step: 25 samples give a step of 2, and fewer than ten give 0.
    const std::int32_t echantillons = sature_32(std::int64_t(n));
    axe_x.mini = 0;
    axe_x.maxi = echantillons;
    axe_x.pas = echantillons / 10;
}

} // namespace

void echelonne_axes(const Table_production& table, Taxe& axe_x, Taxe& axe_y)
{
    echelonne(table.puissances.size(), table.puissance_max, axe_x, axe_y);
}

bool energies_par_jour_d_abord(const Table_production& table)
{
    // A sample a day, the period's end one more, is a curve already.
    return table.decoupage == Decoupage::mois && table.puissances.size() > table.energies_jours.size() + 1;
}

void echelonne_axes_jours(const Table_production& table, Taxe& axe_x, Taxe& axe_y)
{
    echelonne(table.energies_jours.size(), table.energie_jour_max, axe_x, axe_y);
}

Table_analemme table_analemme(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                              const Site_PV& site, const Panneau_PV& panneau, std::int32_t langue)
{
    Table_analemme t;
    t.releve.nature = Nature_releve::analemme;
    // The clock is set before the early return, so a table without samples still records it.
    t.releve.horloge = horloge_legale(site);
    t.texte = L"\n" + traduit(L"Abaque pour analemme", langue) + L"\n" + entete({L"X", L"Y"}, langue);
    Traceur_analemme traceur(t.figure);
    // A zero increment returns the title and header with no sample.
    if (increment.est_nulle())
        return t;
    // The panel is prepared once for the whole walk, and each instant only asks it for its point.
    const Panneau_prepare prepare(site, panneau);
    parcourt_periode(debut, duree, increment, [&](const Date_PV& instant) {
        const Point_analemme p = prepare.analemme(Date_PV(instant));
        const double xy[2] = {p.x, p.y};
        const Date_releve date = date_releve(instant.vers_heure_legale(site));
        t.releve.ajoute(date, xy);
        t.texte += ligne_mesure(formate_reel(L"%3.2f", p.x) + L"\t" + formate_reel(L"%3.2f", p.y), date, langue);
        traceur.ajoute(p);
    });
    traceur.termine();
    return t;
}

Coupe_affichage coupe_affichage(std::size_t deja, std::size_t lignes, std::size_t entete)
{
    // The omission line takes one of the lines left.
    const std::size_t place = deja + 1 < LIGNES_AFFICHABLES ? LIGNES_AFFICHABLES - deja - 1 : 0;
    const std::size_t gardees = std::min(std::max(place, entete), lignes);
    // Omitting a single line would save nothing, because the omission line takes its place, so
    // such a table is kept whole.
    if (deja + lignes <= LIGNES_AFFICHABLES || lignes - gardees <= 1)
        return {lignes, 0};
    return {gardees, lignes - gardees};
}

std::wstring ligne_omission(std::size_t omises, std::int32_t langue)
{
    // Thousands apart by a space, in both languages, as the SI writes them.
    const std::wstring chiffres = std::to_wstring(omises);
    std::wstring groupes;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        // A space goes before each digit that starts a group of three counted from the right: 1234
        // gives "1 234".
        if (i > 0 && (chiffres.size() - i) % 3 == 0)
            groupes += L' ';
        groupes += chiffres[i];
    }
    return L"\u2026 " + groupes + L" " + traduit(L"lignes non affichées", langue) + L"\n";
}

std::wstring texte_affichable(const std::wstring& table, std::size_t deja, std::size_t entete, std::int32_t langue)
{
    const std::size_t fin = debut_de_la_fin(table, langue);
    // The line ends before fin count the header and the samples, the last sample's included. The
    // end's line ends are added to deja so that the kept lines leave room for it.
    const std::size_t lignes = std::size_t(std::count(table.begin(), table.begin() + std::ptrdiff_t(fin), L'\n'));
    const std::size_t lignes_fin = std::size_t(std::count(table.begin() + std::ptrdiff_t(fin), table.end(), L'\n'));
    const Coupe_affichage coupe = coupe_affichage(deja + lignes_fin, lignes, entete);
    if (coupe.omises == 0)
        return table;
    std::size_t fin_gardees = 0;
    // Each pass moves just past the next line end, so after gardees passes the cut falls after the
    // kept lines.
    for (std::size_t n = 0; n < coupe.gardees; ++n)
        fin_gardees = table.find(L'\n', fin_gardees) + 1;
    return table.substr(0, fin_gardees) + ligne_omission(coupe.omises, langue) + table.substr(fin);
}
