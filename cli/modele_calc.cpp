/*
 * Builds the model a command computes with, from document_calc's weather settings. The options are
 * checked and stored in the document first, and only then is the presence of a file tested, so an
 * option such as an albedo without any file changes the document yet keeps the clear sky. The
 * first refused option stops the work. Warnings about an assumed clock offset or a differing site
 * are collected for the caller to print.
 */
#include "cli/modele_calc.h"

#include "cli/chemins.h"
#include "cli/etat_calc.h"
#include "cli/statuts.h"
#include "cli/textes_calc.h"
#include "meteo/lecture_meteo.h"
#include "presentation/csv.h"
#include "presentation/utf8.h"
#include "settings/declarations_meteo.h"
#include "settings/dictionnaire.h"
#include "settings/meteo_document.h"
#include "settings/document_pv.h"

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// "--albedo: Albédo non valide".
Refus refus_option(const char* option, const wchar_t* message)
{
    // The option name is converted from UTF-8 and the message is translated into langue_calc.
    return Refus{STATUT_USAGE, depuis_utf8(option) + L": " + traduit(message, langue_calc)};
}

// The three choices are all read before any is stored, but each real value is stored as soon as it
// is read. A refused real therefore leaves the reals before it already changed in r.
std::optional<Refus> applique_options(const Arguments& a, Reglages_meteo& r)
{
    const struct
    {
        const Declaration_choix_meteo& declaration;
        const std::optional<std::string>& texte;
    } choix[] = {{DECLARATION_TRANSPOSITION, a.transposition}, {DECLARATION_MONTAGE, a.montage}, {DECLARATION_IAM, a.iam}};
    // Indexed like choix: 0 transposition, 1 montage, 2 iam.
    std::optional<std::uint8_t> valeurs[3];
    for (std::size_t i = 0; i < 3; ++i) {
        if (!choix[i].texte)
            continue;
        valeurs[i] = lit_choix(choix[i].declaration, *choix[i].texte);
        if (!valeurs[i])
            return refus_option(choix[i].declaration.option, choix[i].declaration.message);
    }
    // DECLARATIONS_REELS_METEO and a.reels_meteo share their indices. Through membre, each
    // declaration names the field of Reglages_meteo it fills.
    for (std::size_t i = 0; i < DECLARATIONS_REELS_METEO.size(); ++i) {
        const Declaration_reel_meteo& d = DECLARATIONS_REELS_METEO[i];
        if (!a.reels_meteo[i])
            continue;
        const std::optional<double> valeur = lit_reel_meteo(d, *a.reels_meteo[i]);
        if (!valeur)
            return refus_option(d.option, d.message);
        r.*d.membre = valeur;
    }
    if (valeurs[0])
        r.transposition = Transposition_meteo(*valeurs[0]);
    if (valeurs[1])
        r.montage = Montage_meteo(*valeurs[1]);
    if (valeurs[2])
        r.iam = *valeurs[2] == 0; // "on" first
    // A refusal from meteo_absolue is returned as it is, after the choices and reals have been
    // stored.
    if (a.meteo) {
        Meteo_absolue meteo = meteo_absolue(*a.meteo);
        if (meteo.refus)
            return meteo.refus;
        r.fichier = std::move(meteo.chemin);
    }
    return std::nullopt;
}

// Where the file is read from, and the name its messages give it: the
// path as the user wrote it.
struct Chemin_meteo
{
    fs::path chemin;
    std::string nom;
};
// Called only once r.fichier holds a path. Without --meteo, the stored path is resolved against
// the document's path, or against an empty path when there is no document.
Chemin_meteo chemin_meteo(const Arguments& a, const Reglages_meteo& r)
{
    if (a.meteo)
        return {fs::u8path(*a.meteo), *a.meteo};
    return {chemin_meteo_lu(*r.fichier, a.document ? fs::u8path(*a.document) : fs::path()), *r.fichier};
}

// Rounded to thousandths before formatting: 45.12349 gives 45.123.
std::string nombre(double x) { return nombre_csv(std::round(x * 1000) / 1000); }

std::string decrit_site(double latitude, double longitude, double decalage_h)
{
    return en_langue("latitude ", "latitude ") + nombre(latitude) + en_langue(" °, longitude ", "°, longitude ") +
           nombre(longitude) + en_langue(" ° (positive à l'ouest), décalage ", "° (positive West), offset ") +
           nombre(decalage_h) + " h";
}

// The document's site against the file's, when they differ by more than a
// degree or an hour; not a first start's site, which nobody chose.
std::optional<std::string> avertissement_site(const Document_PV& d, const Site_PV& f)
{
    // The file's offset in hours: 5 h and 30 min give 5.5.
    const double decalage_fichier = f.decalage + f.decalage_minutes / 60.0;
    if (site_de_premier_lancement(d) || ecarts_site(d, f).aucun())
        return std::nullopt;
    return en_langue("simpv-calc: attention : le site du document (", "simpv-calc: warning: the document's site (") +
           decrit_site(d.panneau.latitude, d.longitude, d.decalage) +
           en_langue(") diffère de celui du fichier météo (", ") differs from the weather file's (") +
           decrit_site(f.latitude, f.longitude, decalage_fichier) +
           en_langue(") : le calcul prend celui du fichier", "): the results use the file's");
}

} // namespace

Modele_calc lit_modele(const Arguments& a)
{
    Modele_calc m;
    // The analemma returns before any option is applied, so its weather options leave the document
    // untouched.
    if (a.commande == Commande::analemme)
        return m;
    Document_PV& d = document_calc;
    if (auto refus = applique_options(a, d.meteo)) {
        m.refus = refus;
        return m;
    }
    // Neither the options nor the document name a file, so the model stays the clear sky and
    // carries no warnings.
    if (!d.meteo.fichier)
        return m;
    // Only table replaces the document's increment; the other commands keep theirs.
    if (a.commande == Commande::table) {
        const std::optional<Date_duree_PV> pas = increment_meteo(d.increment);
        if (!pas) {
            m.refus = refus_option("--increment", INCREMENT_METEO_REFUSE);
            return m;
        }
        d.increment = *pas;
    }
    const Chemin_meteo c = chemin_meteo(a, d.meteo);
    // The name passed is the path as written, so the reader's messages quote the user's spelling
    // rather than the resolved path.
    try {
        m.meteo = std::make_unique<Modele_meteo>(lit_fichier_meteo(c.chemin, depuis_utf8(c.nom)),
                                                 options_meteo(d.meteo));
    } catch (const Refus_meteo& refus) {
        m.refus = Refus{STATUT_DOCUMENT, message_refus(refus, langue_calc)};
        return m;
    }
    // Warnings keep this order: the assumed offset first, then the site.
    if (m.meteo->fichier().decalage_suppose)
        m.avertissements.push_back("simpv-calc: " +
                                   vers_utf8(message_decalage_suppose(depuis_utf8(c.nom), langue_calc)));
    if (auto avertissement = avertissement_site(d, m.meteo->site()))
        m.avertissements.push_back(*avertissement);
    return m;
}
