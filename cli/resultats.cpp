#include "cli/resultats.h"

#include "core/ciel_clair.h"
#include "core/periode.h"
#include "core/soleil.h"
#include "presentation/csv.h"
#include "presentation/energies.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <nlohmann/json.hpp>

#include <initializer_list>

// Keys in the order written here.
using json = nlohmann::ordered_json;

namespace {

const char* const FIN_DE_LIGNE = "\r\n";

double kwh(double wh) { return wh / 1000; }

std::string entete(std::initializer_list<const wchar_t*> noms)
{
    std::string ligne;
    for (const wchar_t* nom : noms) {
        if (!ligne.empty())
            ligne += ',';
        ligne += champ_csv(traduit(nom));
    }
    return ligne + FIN_DE_LIGNE;
}

json date_json(const Date_PV& d)
{
    return {{"year", d.annee}, {"month", d.mois}, {"day", d.jour}, {"hour", d.heure}, {"minute", d.minute}};
}

// The settings the results come from, under the names of their options;
// the start in legal time.
json reglages_json()
{
    const Document_PV& d = document_courant;
    return {{"latitude", d.panneau.latitude},
            {"longitude", d.longitude},
            {"decalage", d.decalage},
            {"heure_ete", d.heure_ete},
            {"azimut", d.panneau.azimut},
            {"pendage", d.panneau.pendage},
            {"surface", d.panneau.surface},
            {"nature", d.panneau.nature},
            {"debut", date_json(d.debut.vers_heure_legale(d.site()))},
            {"duree", date_json(d.duree)},
            {"increment", date_json(d.increment)}};
}

// The model of the results: the program's clear sky.
const Modele_ciel_clair ciel_clair;

// A quantity's key in the JSON rows.
const char* cle_json(Grandeur g)
{
    switch (g) {
    case Grandeur::puissance:
        return "power_w";
    case Grandeur::incidence:
        return "incidence_deg";
    case Grandeur::ghi:
        return "ghi";
    case Grandeur::dni:
        return "dni";
    case Grandeur::dhi:
        return "dhi";
    case Grandeur::temperature_air:
        return "temperature_air";
    case Grandeur::vent:
        return "wind";
    case Grandeur::zenith:
        return "zenith";
    case Grandeur::azimut_soleil:
        return "azimuth_sun";
    case Grandeur::eclairement_plan:
        return "poa";
    case Grandeur::temperature_cellule:
        return "temperature_cell";
    case Grandeur::puissance_dc:
        return "dc_w";
    case Grandeur::puissance_ac:
        return "ac_w";
    }
    return "";
}

// The columns of the window's table after the date.
std::vector<Grandeur> grandeurs_table(Nature_releve nature)
{
    return nature == Nature_releve::production ? ciel_clair.grandeurs() : std::vector<Grandeur>{};
}

// The rows of the window's table, the same samples with the same values,
// each given to visite as it is computed: its legal date and its values.
template <typename Visite>
void parcourt_table(Nature_releve nature, Visite visite)
{
    const Document_PV& d = document_courant;
    const Site_PV site = d.site();
    const auto date = [&](const Date_PV& instant) {
        const Date_PV l = instant.vers_heure_legale(site);
        return Date_releve{l.annee, l.mois, l.jour, l.heure, l.minute};
    };
    if (nature == Nature_releve::analemme) {
        if (d.increment.est_nulle())
            return;
        const Panneau_prepare prepare(site, d.panneau);
        parcourt_periode(d.debut, d.duree, d.increment, [&](const Date_PV& instant) {
            const Point_analemme p = prepare.analemme(Date_PV(instant));
            const double xy[2] = {p.x, p.y};
            visite(date(instant), xy, std::size_t(2));
        });
        return;
    }
    const std::vector<Grandeur>& grandeurs = ciel_clair.grandeurs();
    std::vector<double> valeurs(grandeurs.size());
    mesure_echantillons(d.debut, d.duree, d.increment, ciel_clair, site, d.panneau,
                        [&](const Date_PV& instant, const Echantillon& e) {
                            for (std::size_t i = 0; i < grandeurs.size(); ++i)
                                valeurs[i] = e[grandeurs[i]];
                            visite(date(instant), valeurs.data(), valeurs.size());
                        });
}

// Rows gathered into pieces of some 64 KiB before they are written.
class Lot
{
public:
    explicit Lot(const Ecriture& ecrit) : ecrit_(ecrit) {}
    std::string& texte() { return texte_; }
    void ecrit_si_plein()
    {
        if (texte_.size() >= TAILLE)
            vide();
    }
    void vide()
    {
        ecrit_(texte_);
        texte_.clear();
    }

private:
    static constexpr std::size_t TAILLE = 1 << 16;
    const Ecriture& ecrit_;
    std::string texte_;
};

// As a whole JSON document would be dumped, row by row:
// {"command":…,"settings":{…},"rows":[{…},…]}
void table(const Arguments& a, const Ecriture& ecrit)
{
    const Nature_releve nature = a.commande == Commande::table ? Nature_releve::production : Nature_releve::analemme;
    const bool production = nature == Nature_releve::production;
    Lot lot(ecrit);
    const std::vector<Grandeur> grandeurs = grandeurs_table(nature);
    if (!a.json) {
        lot.texte() = entete_csv(nature, grandeurs);
        parcourt_table(nature, [&](const Date_releve& date, const double* valeurs, std::size_t n) {
            ajoute_mesure_csv(lot.texte(), date, valeurs, n);
            lot.ecrit_si_plein();
        });
        lot.vide();
        return;
    }
    lot.texte() = "{\"command\":" + json(production ? "table" : "analemma").dump() +
                  ",\"settings\":" + reglages_json().dump() + ",\"rows\":[";
    const char* separateur = "";
    parcourt_table(nature, [&](const Date_releve& m, const double* valeurs, std::size_t n) {
        json ligne = {{"year", m.annee}, {"month", m.mois}, {"day", m.jour}, {"hour", m.heure}, {"minute", m.minute}};
        for (std::size_t i = 0; i < n; ++i)
            ligne[production ? cle_json(grandeurs[i]) : (i == 0 ? "x" : "y")] = valeurs[i];
        lot.texte() += separateur + ligne.dump();
        separateur = ",";
        lot.ecrit_si_plein();
    });
    lot.texte() += "]}\n";
    lot.vide();
}

std::string energie(const Arguments& a)
{
    const Document_PV& d = document_courant;
    const Decoupage decoupage = a.par == Par::jour ? Decoupage::jours : a.par == Par::mois ? Decoupage::mois : Decoupage::aucun;
    const Bilan_energie bilan = bilan_energie(d.debut, d.duree, ciel_clair, d.site(), d.panneau, decoupage);
    const bool par_jour = decoupage == Decoupage::jours;

    if (a.json) {
        json resultat = {{"command", "energy"}, {"settings", reglages_json()}, {"energy_kwh", kwh(bilan.total)}};
        if (decoupage != Decoupage::aucun) {
            json parts = json::array();
            for (const Energie_datee& e : bilan.parts) {
                json part = {{"year", e.annee}, {"month", e.mois}};
                if (par_jour)
                    part["day"] = e.jour;
                part["energy_kwh"] = kwh(e.energie);
                parts.push_back(std::move(part));
            }
            resultat["by"] = par_jour ? "day" : "month";
            resultat["parts"] = std::move(parts);
        }
        return resultat.dump() + "\n";
    }

    if (decoupage == Decoupage::aucun)
        return entete({L"énergie (kWh)"}) + nombre_csv(kwh(bilan.total)) + FIN_DE_LIGNE;
    std::string texte = par_jour ? entete({L"année", L"mois", L"jour", L"énergie (kWh)"})
                                 : entete({L"année", L"mois", L"énergie (kWh)"});
    for (const Energie_datee& e : bilan.parts) {
        texte += std::to_string(e.annee) + ',' + std::to_string(e.mois) + ',';
        if (par_jour)
            texte += std::to_string(e.jour) + ',';
        texte += nombre_csv(kwh(e.energie)) + FIN_DE_LIGNE;
    }
    return texte;
}

std::string optimum(const Arguments& a, const Grille_orientations& grille, const Avancement& avancement)
{
    const Document_PV& d = document_courant;
    const Site_PV site = d.site();
    const Orientation meilleure = orientation_optimale(d.debut, d.duree, ciel_clair, site, d.panneau, grille, avancement);
    const Orientation propre{d.panneau.azimut, d.panneau.pendage,
                             production_periode(d.debut, d.duree, ciel_clair, site, d.panneau)};

    if (a.json) {
        auto orientation = [](const Orientation& o) {
            return json{{"azimut", o.azimut}, {"pendage", o.pendage}, {"energy_kwh", kwh(o.energie)}};
        };
        return json{{"command", "optimum"},
                    {"settings", reglages_json()},
                    {"grid",
                     {{"azimut", {grille.azimuts.premier, grille.azimuts.dernier}},
                      {"pendage", {grille.pendages.premier, grille.pendages.dernier}}}},
                    {"optimum", orientation(meilleure)},
                    {"document", orientation(propre)}}
                   .dump() + "\n";
    }
    std::string texte = entete({L"orientation", L"azimut", L"pendage", L"énergie (kWh)"});
    for (const auto& [nom, o] : {std::pair<const char*, Orientation>{"optimum", meilleure}, {"document", propre}})
        texte += std::string(nom) + ',' + std::to_string(o.azimut) + ',' + std::to_string(o.pendage) + ',' +
                 nombre_csv(kwh(o.energie)) + FIN_DE_LIGNE;
    return texte;
}

} // namespace

void ecrit_resultat(const Arguments& a, const Grille_orientations& grille, const Avancement& avancement,
                    const Ecriture& ecrit)
{
    switch (a.commande) {
    case Commande::table:
    case Commande::analemme:
        table(a, ecrit);
        return;
    case Commande::energie:
        ecrit(energie(a));
        return;
    default:
        ecrit(optimum(a, grille, avancement));
    }
}

bool table_sans_lignes(const Arguments& a)
{
    return (a.commande == Commande::table || a.commande == Commande::analemme) && document_courant.increment.est_nulle();
}
