#include "cli/resultats.h"

#include "cli/etat_calc.h"
#include "cli/modele_calc.h"
#include "core/ciel_clair.h"
#include "core/periode.h"
#include "core/soleil.h"
#include "meteo/bilan_meteo.h"
#include "presentation/csv.h"
#include "presentation/energies.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <nlohmann/json.hpp>

#include <iterator>
#include <optional>

// Keys in the order written here.
using json = nlohmann::ordered_json;

namespace {

const char* const FIN_DE_LIGNE = "\r\n";

double kwh(double wh) { return wh / 1000; }

json date_json(const Date_PV& d)
{
    return {{"year", d.annee}, {"month", d.mois}, {"day", d.jour}, {"hour", d.heure}, {"minute", d.minute}};
}

// The weather settings the results come from, under the names of their
// options; the file as the document holds it.
json meteo_json(const Modele_meteo& modele)
{
    const Options_meteo& o = modele.options();
    const Reglages_meteo& r = document_calc.meteo;
    json m = {{"meteo", *r.fichier},
              {"transposition", DECLARATION_TRANSPOSITION.noms[std::size_t(r.transposition.value_or(Transposition_meteo::perez))]},
              {"albedo", o.albedo},
              {"montage", DECLARATION_MONTAGE.noms[std::size_t(r.montage.value_or(Montage_meteo::open_rack))]},
              {"iam", o.iam ? "on" : "off"},
              {"pertes", o.pertes_pct},
              {"rendement_onduleur", o.rendement_onduleur_pct}};
    if (o.limite_dc_onduleur_w)
        m["onduleur_dc"] = *o.limite_dc_onduleur_w;
    return m;
}

// The settings the results come from, under the names of their options;
// the start in legal time (in weather mode, the same date and hour on the
// file's clock).
json reglages_json(const Modele_meteo* meteo)
{
    const Document_PV& d = document_calc;
    json r = {{"latitude", d.panneau.latitude},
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
    if (meteo)
        r.update(meteo_json(*meteo));
    return r;
}

// The model of the results without a weather file: the program's clear sky.
const Modele_ciel_clair ciel_clair;

// What the results are computed from: the clear sky at the document's
// site, or a weather file's sky at the file's site, the start read on the
// file's clock.
struct Cadre
{
    const Modele_production& modele;
    Site_PV site;
    Date_PV debut;
    const Modele_meteo* meteo;
};
Cadre cadre(const Modele_meteo* meteo)
{
    const Document_PV& d = document_calc;
    if (!meteo)
        return {ciel_clair, d.site(), d.debut, nullptr};
    return {*meteo, meteo->site(), debut_sur_horloge_du_fichier(d, *meteo), meteo};
}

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
std::vector<Grandeur> grandeurs_table(Nature_releve nature, const Cadre& c)
{
    return nature == Nature_releve::production ? c.modele.grandeurs() : std::vector<Grandeur>{};
}

bool meme_heure(const Date_releve& a, const Date_releve& b)
{
    return a.annee == b.annee && a.mois == b.mois && a.jour == b.jour && a.heure == b.heure;
}

// The rows of the window's table, the same samples with the same values,
// each given to visite as it is computed: its legal date and its values.
// A weather file's hour is one sample: an increment below the hour gives
// it one row, the first.
template <typename Visite>
void parcourt_table(Nature_releve nature, const Cadre& c, Visite visite)
{
    const Document_PV& d = document_calc;
    const Site_PV site = c.site;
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
    const std::vector<Grandeur>& grandeurs = c.modele.grandeurs();
    std::vector<double> valeurs(grandeurs.size());
    std::optional<Date_releve> precedente;
    mesure_echantillons(c.debut, d.duree, d.increment, c.modele, site, d.panneau,
                        [&](const Date_PV& instant, const Echantillon& e) {
                            const Date_releve l = date(instant);
                            if (c.meteo && precedente && meme_heure(*precedente, l))
                                return;
                            precedente = l;
                            for (std::size_t i = 0; i < grandeurs.size(); ++i)
                                valeurs[i] = e[grandeurs[i]];
                            visite(l, valeurs.data(), valeurs.size());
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
void table(const Arguments& a, const Cadre& c, const Ecriture& ecrit)
{
    const Nature_releve nature = a.commande == Commande::table ? Nature_releve::production : Nature_releve::analemme;
    const bool production = nature == Nature_releve::production;
    Lot lot(ecrit);
    const std::vector<Grandeur> grandeurs = grandeurs_table(nature, c);
    if (!a.json) {
        lot.texte() = entete_csv(nature, grandeurs, langue_calc);
        parcourt_table(nature, c, [&](const Date_releve& date, const double* valeurs, std::size_t n) {
            ajoute_mesure_csv(lot.texte(), date, valeurs, n);
            lot.ecrit_si_plein();
        });
        lot.vide();
        return;
    }
    lot.texte() = "{\"command\":" + json(production ? "table" : "analemma").dump() +
                  ",\"settings\":" + reglages_json(c.meteo).dump() + ",\"rows\":[";
    const char* separateur = "";
    parcourt_table(nature, c, [&](const Date_releve& m, const double* valeurs, std::size_t n) {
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

// The figures of a weather bilan, under their JSON keys; energy_kwh is the AC energy.
void ajoute_bilan_json(json& objet, const Bilan_meteo& b)
{
    objet["poa_kwh_m2"] = b.poa_kwh_m2;
    objet["dc_kwh"] = b.dc_kwh;
    objet["ac_kwh"] = b.ac_kwh;
    objet["yield_kwh_kwp"] = b.rendement_specifique_kwh_kwc;
    objet["performance_ratio"] = b.ratio_performance;
    objet["energy_kwh"] = b.ac_kwh;
}

// Their CSV headers and fields, the AC energy last.
const wchar_t* const COLONNES_BILAN[] = {L"irradiation du plan (kWh/m²)", L"énergie DC (kWh)",
                                        L"productible (kWh/kWc)", L"ratio de performance", L"énergie AC (kWh)"};
std::string champs_bilan(const Bilan_meteo& b)
{
    return nombre_csv(b.poa_kwh_m2) + ',' + nombre_csv(b.dc_kwh) + ',' + nombre_csv(b.rendement_specifique_kwh_kwc) +
           ',' + nombre_csv(b.ratio_performance) + ',' + nombre_csv(b.ac_kwh);
}

std::string ligne_entete(const std::vector<const wchar_t*>& noms)
{
    std::string ligne;
    for (const wchar_t* nom : noms)
        ligne += (ligne.empty() ? "" : ",") + champ_csv(traduit(nom, langue_calc));
    return ligne + FIN_DE_LIGNE;
}

std::string entete(std::vector<const wchar_t*> noms, bool bilan)
{
    if (bilan)
        noms.insert(noms.end(), std::begin(COLONNES_BILAN), std::end(COLONNES_BILAN));
    else
        noms.push_back(L"énergie (kWh)");
    return ligne_entete(noms);
}

// The energy of the period and of its parts, as the weather bilans give
// them; the clear sky gives the AC energy alone.
struct Part_energie
{
    std::int32_t annee, mois, jour;
    Bilan_meteo bilan; // the clear sky's: its ac_kwh alone
};
struct Energies_periode
{
    Bilan_meteo periode;
    std::vector<Part_energie> parts;
};
Energies_periode energies_periode(const Cadre& c, Par par)
{
    const Document_PV& d = document_calc;
    Energies_periode e;
    if (c.meteo) {
        const Parts_bilan parts = par == Par::jour ? Parts_bilan::jours : par == Par::mois ? Parts_bilan::mois : Parts_bilan::aucune;
        const Bilans_meteo b = bilans_meteo(c.debut, d.duree, c.modele, c.site, d.panneau, parts);
        e.periode = b.periode;
        for (const Part_bilan_meteo& p : b.parts)
            e.parts.push_back({p.annee, p.mois, p.jour, p.bilan});
        return e;
    }
    const Decoupage decoupage = par == Par::jour ? Decoupage::jours : par == Par::mois ? Decoupage::mois : Decoupage::aucun;
    const Bilan_energie bilan = bilan_energie(c.debut, d.duree, c.modele, c.site, d.panneau, decoupage);
    e.periode.ac_kwh = kwh(bilan.total);
    for (const Energie_datee& p : bilan.parts) {
        Part_energie part{p.annee, p.mois, p.jour, {}};
        part.bilan.ac_kwh = kwh(p.energie);
        e.parts.push_back(part);
    }
    return e;
}

std::string energie(const Arguments& a, const Cadre& c)
{
    const Energies_periode e = energies_periode(c, a.par);
    const bool par_jour = a.par == Par::jour;
    const bool bilan = c.meteo != nullptr;
    const auto energies_json = [bilan](json& objet, const Bilan_meteo& b) {
        if (bilan)
            ajoute_bilan_json(objet, b);
        else
            objet["energy_kwh"] = b.ac_kwh;
    };

    if (a.json) {
        json resultat = {{"command", "energy"}, {"settings", reglages_json(c.meteo)}};
        energies_json(resultat, e.periode);
        if (a.par != Par::total) {
            json parts = json::array();
            for (const Part_energie& p : e.parts) {
                json part = {{"year", p.annee}, {"month", p.mois}};
                if (par_jour)
                    part["day"] = p.jour;
                energies_json(part, p.bilan);
                parts.push_back(std::move(part));
            }
            resultat["by"] = par_jour ? "day" : "month";
            resultat["parts"] = std::move(parts);
        }
        return resultat.dump() + "\n";
    }

    const auto champs = [bilan](const Bilan_meteo& b) { return bilan ? champs_bilan(b) : nombre_csv(b.ac_kwh); };
    if (a.par == Par::total)
        return entete({}, bilan) + champs(e.periode) + FIN_DE_LIGNE;
    std::string texte = par_jour ? entete({L"année", L"mois", L"jour"}, bilan) : entete({L"année", L"mois"}, bilan);
    for (const Part_energie& p : e.parts) {
        texte += std::to_string(p.annee) + ',' + std::to_string(p.mois) + ',';
        if (par_jour)
            texte += std::to_string(p.jour) + ',';
        texte += champs(p.bilan) + FIN_DE_LIGNE;
    }
    return texte;
}

// An orientation's energies in weather mode: the period's bilan with the
// panel turned so; its AC energy is the search's own value, not the bilan's.
Bilan_meteo bilan_orientation(const Cadre& c, const Orientation& o)
{
    const Document_PV& d = document_calc;
    Panneau_PV panneau = d.panneau;
    panneau.azimut = o.azimut;
    panneau.pendage = o.pendage;
    return bilans_meteo(c.debut, d.duree, c.modele, c.site, panneau, Parts_bilan::aucune).periode;
}

// Every orientation of the grid with its energy, in the grid's order: as
// CSV rows, or as the JSON objects of "orientations". Under a weather file
// the energy is the AC energy, as the search compares.
std::string grille_csv(const Grille_orientations& grille, const std::vector<double>& energies, bool meteo)
{
    std::string texte = ligne_entete({L"azimut", L"pendage", meteo ? L"énergie AC (kWh)" : L"énergie (kWh)"});
    for (std::size_t i = 0; i < energies.size(); ++i)
        texte += std::to_string(grille.azimut(i)) + ',' + std::to_string(grille.pendage(i)) + ',' +
                 nombre_csv(kwh(energies[i])) + FIN_DE_LIGNE;
    return texte;
}

json grille_json(const Grille_orientations& grille, const std::vector<double>& energies)
{
    json orientations = json::array();
    for (std::size_t i = 0; i < energies.size(); ++i)
        orientations.push_back({{"azimut", grille.azimut(i)}, {"pendage", grille.pendage(i)}, {"energy_kwh", kwh(energies[i])}});
    return orientations;
}

std::string optimum(const Arguments& a, const Cadre& c, const Grille_orientations& grille, const Avancement& avancement)
{
    const Document_PV& d = document_calc;
    const std::vector<double> energies =
        energies_orientations(c.debut, d.duree, c.modele, c.site, d.panneau, grille, avancement);
    if (a.grille && !a.json)
        return grille_csv(grille, energies, c.meteo != nullptr);
    const Orientation meilleure = meilleure_orientation(energies, grille);
    const Orientation propre{d.panneau.azimut, d.panneau.pendage,
                             production_periode(c.debut, d.duree, c.modele, c.site, d.panneau)};
    const auto bilan = [&c](const Orientation& o) {
        Bilan_meteo b = bilan_orientation(c, o);
        b.ac_kwh = kwh(o.energie);
        return b;
    };

    if (a.json) {
        auto orientation = [&](const Orientation& o) {
            json j{{"azimut", o.azimut}, {"pendage", o.pendage}};
            if (c.meteo)
                ajoute_bilan_json(j, bilan(o));
            else
                j["energy_kwh"] = kwh(o.energie);
            return j;
        };
        json resultat{{"command", "optimum"},
                      {"settings", reglages_json(c.meteo)},
                      {"grid",
                       {{"azimut", {grille.azimuts.premier, grille.azimuts.dernier}},
                        {"pendage", {grille.pendages.premier, grille.pendages.dernier}}}},
                      {"optimum", orientation(meilleure)},
                      {"document", orientation(propre)}};
        if (a.grille)
            resultat["orientations"] = grille_json(grille, energies);
        return resultat.dump() + "\n";
    }
    std::string texte = entete({L"orientation", L"azimut", L"pendage"}, c.meteo != nullptr);
    for (const auto& [nom, o] : {std::pair<const char*, Orientation>{"optimum", meilleure}, {"document", propre}})
        texte += std::string(nom) + ',' + std::to_string(o.azimut) + ',' + std::to_string(o.pendage) + ',' +
                 (c.meteo ? champs_bilan(bilan(o)) : nombre_csv(kwh(o.energie))) + FIN_DE_LIGNE;
    return texte;
}

} // namespace

void ecrit_resultat(const Arguments& a, const Modele_meteo* meteo, const Grille_orientations& grille,
                    const Avancement& avancement, const Ecriture& ecrit)
{
    const Cadre c = cadre(meteo);
    switch (a.commande) {
    case Commande::table:
    case Commande::analemme:
        table(a, c, ecrit);
        return;
    case Commande::energie:
        ecrit(energie(a, c));
        return;
    default:
        ecrit(optimum(a, c, grille, avancement));
    }
}

bool table_sans_lignes(const Arguments& a)
{
    return (a.commande == Commande::table || a.commande == Commande::analemme) && document_calc.increment.est_nulle();
}
