/*
 * Declares the simpv-calc command line with CLI11 and parses it into an Arguments whose options
 * stay as texts. The four subcommands are declared in one loop and share the settings options.
 * Energy adds --by, optimum adds its ranges and --grille, and every command except analemma takes
 * the weather options. Each option's callback stores its raw text in an Arguments member, while
 * the validators built by forme check only the form through decoupe_debut, decoupe_duree,
 * decoupe_plage and lit_nature, which later code reuses to split the accepted texts. Help and
 * version end the run with status success on sortie, and a parse error ends it with a usage
 * message and status usage on erreurs.
 */
#include "cli/arguments.h"

#include "cli/statuts.h"
#include "cli/textes_calc.h"
#include "core/optimum.h"
#include "core/panneau_pv.h"
#include "presentation/utf8.h"
#include "settings/dictionnaire.h"
#include "settings/minuscules.h"
#include "settings/reglages.h"

#include <CLI/CLI.hpp>

#include <ostream>

namespace {

// Splits at every separateur.
std::vector<std::string> parties(const std::string& texte, char separateur)
{
    // Starts with one empty piece, so the result always has one more piece than there are
    // separators: "" gives {""} and "a--b" gives {"a", "", "b"}.
    std::vector<std::string> morceaux(1);
    for (char c : texte) {
        if (c == separateur)
            morceaux.emplace_back();
        else
            morceaux.back() += c;
    }
    return morceaux;
}

// A check of an option's form; CLI11 puts the option's name before the
// refusal, told in the run's language (langue_calc).
CLI::Validator forme(const char* francais, const char* anglais, bool (*valide)(const std::string&))
{
    // The empty description and name add nothing to the option's help line; type_name shows the
    // form there instead.
    return CLI::Validator(
        [francais, anglais, valide](std::string& texte) {
            // CLI11 accepts on an empty string, and any other text is the refusal. For example,
            // "5x" on --duree in English gives "'5x': expected a number and its unit: 6h, 3j or
            // 3d, 12m".
            return valide(texte) ? std::string() : "'" + texte + "': " + en_langue("attendu ", "expected ") +
                                                       en_langue(francais, anglais);
        },
        "", "");
}

// Exact, case-sensitive comparison, so "ON" is refused where "on" is accepted.
bool parmi(const std::string& texte, std::initializer_list<const char*> valeurs)
{
    for (const char* v : valeurs)
        if (texte == v)
            return true;
    return false;
}

const char* const FORME_DEBUT = "[YY]YY-MM-DDTHH[:MM[:00]]";
const char* const FORME_DUREE_FR = "un nombre et son unité : 6h, 3j ou 3d, 12m";
const char* const FORME_DUREE_EN = "a number and its unit: 6h, 3j or 3d, 12m";
const char* const FORME_PLAGE_FR = "A-B (degrés, A <= B) ou A";
const char* const FORME_PLAGE_EN = "A-B (degrees, A <= B) or A";

// "0-359", as the help writes the grid's default.
std::string plage(const Plage_degres& p) { return std::to_string(p.premier) + '-' + std::to_string(p.dernier); }

// The one line a command line refused is told in, in the run's language (langue_calc).
std::string message_usage(const CLI::ParseError& e)
{
    const std::string texte = e.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
        // CLI11 lists them last first.
        const std::size_t deux_points = texte.rfind(": ");
        // The words after the last ": " are split at spaces and then joined back in reverse, so
        // two extras listed by CLI11 as "b a" read "a b", in command-line order.
        std::vector<std::string> mots = parties(texte.substr(deux_points + 2), ' ');
        std::string liste;
        for (auto mot = mots.rbegin(); mot != mots.rend(); ++mot)
            liste += (liste.empty() ? "" : " ") + *mot;
        return en_langue("argument inattendu : ", "unexpected argument: ") + liste;
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr)
        return texte.substr(0, texte.find(':')) + en_langue(": valeur manquante", ": value missing");
    // Any other error is passed on with CLI11's own wording.
    return texte;
}

// The weather file and its settings, as declared; their values are read
// later, with their messages.
void options_meteo(CLI::App* s, Arguments& a)
{
    s->add_option_function<std::string>(OPTION_METEO, [&a](const std::string& v) { a.meteo = v; },
                                        "Hourly weather file (EPW, TMY3 csv, PVGIS csv or json): the production "
                                        "under its sky, at its site and on its clock; the start's date and hour "
                                        "are read on that clock")
        ->type_name("FILE");
    // Each entry pairs a declaration with a pointer to the Arguments member it fills, so one loop
    // declares all three choice options.
    const struct
    {
        const Declaration_choix_meteo& declaration;
        std::optional<std::string> Arguments::*membre;
    } choix[] = {{DECLARATION_TRANSPOSITION, &Arguments::transposition},
                 {DECLARATION_MONTAGE, &Arguments::montage},
                 {DECLARATION_IAM, &Arguments::iam}};
    for (const auto& c : choix)
        s->add_option_function<std::string>(
             c.declaration.option, [&a, membre = c.membre](const std::string& v) { a.*membre = v; },
             c.declaration.aide_option)
            ->type_name(noms_en_texte(c.declaration));
    for (std::size_t i = 0; i < DECLARATIONS_REELS_METEO.size(); ++i) {
        const Declaration_reel_meteo& d = DECLARATIONS_REELS_METEO[i];
        // i is captured by value and indexes reels_meteo, which is sized by
        // DECLARATIONS_REELS_METEO, so each declaration fills its own slot.
        s->add_option_function<std::string>(d.option, [&a, i](const std::string& v) { a.reels_meteo[i] = v; },
                                            std::string(d.aide_option) + " (" + d.bornes_texte + ")")
            ->type_name(d.valeur_option);
    }
}

} // namespace

// Only the first 'T' splits the text. The date needs exactly three '-' pieces and the time one to
// three ':' pieces, whose contents are not checked: "24-03-27T14:30" gives {"24", "03", "27",
// "14", "30", none}.
std::optional<Texte_debut> decoupe_debut(const std::string& texte)
{
    const std::size_t t = texte.find('T');
    if (t == std::string::npos)
        return std::nullopt;
    const std::vector<std::string> date = parties(texte.substr(0, t), '-');
    const std::vector<std::string> heure = parties(texte.substr(t + 1), ':');
    // heure always holds at least one piece, so heure[0] exists. "24-03-27T" passes here with an
    // empty hour.
    if (date.size() != 3 || heure.size() > 3)
        return std::nullopt;
    auto partie = [&heure](std::size_t i) { return i < heure.size() ? std::optional<std::string>(heure[i]) : std::nullopt; };
    return Texte_debut{date[0], date[1], date[2], heure[0], partie(1), partie(2)};
}

// The last character, in any case, is the unit and the rest is the number, unchecked: "3D" gives
// {'j', "3"} and "h" alone gives {'h', ""}. The empty text is refused before substr can reach back
// past its start.
std::optional<Texte_duree> decoupe_duree(const std::string& texte)
{
    if (texte.empty())
        return std::nullopt;
    const char unite = char(minuscules(texte.substr(texte.size() - 1))[0]);
    const std::string nombre = texte.substr(0, texte.size() - 1);
    switch (unite) {
    case 'h':
    case 'j':
    case 'm':
        return Texte_duree{unite, nombre};
    case 'd':
        // 'd' is folded into 'j', so the setters only see h, j and m.
        return Texte_duree{'j', nombre};
    default:
        return std::nullopt;
    }
}

std::optional<Texte_plage> decoupe_plage(const std::string& texte)
{
    // The separator is the first "-" after the first value's digits, so
    // that a sign before either value is left to the field rules.
    std::size_t i = texte.find_first_of("0123456789");
    // A text with no digit at all is refused.
    if (i == std::string::npos)
        return std::nullopt;
    const std::size_t tiret = texte.find('-', i);
    // With no separator, the single value is both ends: "45" gives {"45", "45"}.
    if (tiret == std::string::npos)
        return Texte_plage{texte, texte};
    // A sign stays with its value: "-10-20" gives {"-10", "20"} and "10--5" gives {"10", "-5"}.
    return Texte_plage{texte.substr(0, tiret), texte.substr(tiret + 1)};
}

std::optional<std::int32_t> lit_nature(const std::string& texte)
{
    const std::string nom = minuscules(texte);
    std::optional<std::int32_t> nature;
    // Each of the three kinds is matched by its index, its French name or the dictionary's English
    // name (language 1), all compared in lower case. Where several kinds match, the last one wins.
    for (std::int32_t i = 0; i < 3; ++i) {
        const std::wstring francais = NOMS_NATURES[i];
        const std::wstring anglais = traduit(francais, 1);
        if (nom == std::to_string(i) || nom == minuscules(vers_utf8(francais)) || nom == minuscules(vers_utf8(anglais)))
            nature = i;
    }
    return nature;
}

Analyse_arguments analyse_arguments(int argc, const char* const* argv, std::ostream& sortie, std::ostream& erreurs)
{
    Analyse_arguments analyse;
    Arguments& a = analyse.arguments;

    CLI::App app("The production of one fixed photovoltaic panel, from the command line.", "simpv-calc");
    // The version text is joined to SIMPV_VERSION at compile time.
    app.set_version_flag("--version", "simpv-calc " SIMPV_VERSION);
    // Exactly one subcommand must be given, so a bare "simpv-calc" is a parse error.
    app.require_subcommand(1);
    app.get_formatter()->label("SUBCOMMAND", "COMMAND");
    app.footer("Run 'simpv-calc COMMAND --help' for the options of a command.\n"
               "Exit status: 0 success, 1 a file that could not be written, 2 bad usage or a value\n"
               "its field refuses, 3 a document missing, not a regular file, or refused.");

    struct
    {
        const char* nom;
        Commande commande;
        const char* description;
    } const commandes[] = {
        {"table", Commande::table, "One row per sample of the period: power (W) and incidence (degrees)."},
        {"analemma", Commande::analemme, "One row per sample: the analemma coordinates X and Y."},
        {"energy", Commande::energie, "The energy of the period in kWh; --by day|month: one row per day or month."},
        {"optimum", Commande::optimum,
         "The orientation, in whole degrees, with the most energy over the period, and the energy of the "
         "document's own orientation."},
    };

    // Each subcommand is paired with its Commande so that the parsed one can be found after parse.
    std::vector<std::pair<CLI::App*, Commande>> sous_commandes;
    for (const auto& c : commandes) {
        CLI::App* s = app.add_subcommand(c.nom, c.description)->group("Commands");
        sous_commandes.emplace_back(s, c.commande);
        s->footer("Each setting is read by the rules of its field in the window and changes the settings of the\n"
                  "document (--document) or of a first start; the time offset and daylight saving keep the\n"
                  "start's legal time, as in the window. Results are CSV (RFC 4180) on standard output.");

        // Declares an option whose text goes into one Arguments member, and returns the CLI11
        // option so that a check can be chained to it.
        auto texte = [&](const char* nom, std::optional<std::string> Arguments::*membre, const char* type,
                         const std::string& description) {
            return s->add_option_function<std::string>(nom, [&a, membre](const std::string& v) { a.*membre = v; },
                                                        description)
                ->type_name(type);
        };
        texte("--document", &Arguments::document, "FILE.hdyn", "Start from the settings of this document");
        // The declared settings of one group, in the table's order.
        auto reglages = [&](Groupe_reglage groupe) {
            // d refers into DECLARATIONS_REGLAGES itself, and its identifiant picks the slot in
            // a.reglages.
            for (const Declaration_reglage& d : DECLARATIONS_REGLAGES)
                if (d.groupe == groupe)
                    s->add_option_function<std::string>(
                         d.option,
                         [&a, &d](const std::string& v) { a.reglages[std::size_t(d.identifiant)] = v; },
                         aide_option(d))
                        ->type_name(d.valeur_option);
        };
        // The options are declared in the order their settings are applied (site, daylight saving,
        // panel, kind of cells, period), which is also the order help lists them in.
        reglages(Groupe_reglage::site);
        // The check lets only "on" and "off" through, so anything other than "on" stores false.
        s->add_option_function<std::string>("--heure-ete", [&a](const std::string& v) { a.heure_ete = v == "on"; },
                                            "Daylight saving time, as the window's box: one hour more from 27 March "
                                            "to 27 October")
            ->type_name("on|off")
            ->check(forme("on ou off", "on or off", [](const std::string& v) { return parmi(v, {"on", "off"}); }));
        reglages(Groupe_reglage::panneau);
        // The check runs lit_nature before this callback, so an accepted text always stores a
        // kind.
        s->add_option_function<std::string>("--nature", [&a](const std::string& v) { a.nature = lit_nature(v); },
                                            "Kind of cells: 0 Polycristallin, 1 Monocristallin, 2 \"Film mince\"")
            ->type_name("KIND")
            ->check(forme("0, 1, 2 ou le nom d'une nature de cellules", "0, 1, 2 or the name of a kind of cells",
                          [](const std::string& v) { return lit_nature(v).has_value(); }));
        texte("--debut", &Arguments::debut, FORME_DEBUT,
              "Start of the period in legal time: year 0 to 99 or 2000 to 2099; seconds, if given, are 00")
            ->check(forme(FORME_DEBUT, FORME_DEBUT, [](const std::string& v) { return decoupe_debut(v).has_value(); }));
        texte("--duree", &Arguments::duree, "LENGTH", "Length of the period: 6h, 3j or 3d, 12m")
            ->check(forme(FORME_DUREE_FR, FORME_DUREE_EN,
                          [](const std::string& v) { return decoupe_duree(v).has_value(); }));
        // The analemma's help leaves out the weather-file exception because that command takes no
        // weather options.
        texte("--increment", &Arguments::increment, "STEP",
              std::string("Step between two samples, written as --duree; 0 (a first start's) gives no rows") +
                  (c.commande == Commande::analemme ? "" : ", except under a weather file: its hour (whole hours only there)"))
            ->check(forme(FORME_DUREE_FR, FORME_DUREE_EN,
                          [](const std::string& v) { return decoupe_duree(v).has_value(); }));
        if (c.commande != Commande::analemme)
            options_meteo(s, a);
        texte("--save", &Arguments::enregistre, "FILE.hdyn", "Write the settings used as a document");
        texte("--output", &Arguments::sortie, "FILE",
              "Write the results into this file, whole or not at all; - is standard output, written as the rows come");
        // Read before parsing, by langue_demandee.
        s->add_option_function<std::string>("--lang", [](const std::string&) {},
                                            "Language of headers and messages (default: the system's, French "
                                            "only for French of France)")
            ->type_name("fr|en")
            ->check(forme("fr ou en", "fr or en", [](const std::string& v) { return parmi(v, {"fr", "en"}); }));
        s->add_flag("--json", a.json, "Write JSON instead of CSV");

        if (c.commande == Commande::energie)
            s->add_option_function<std::string>(
                 "--by", [&a](const std::string& v) { a.par = v == "day" || v == "jour" ? Par::jour : Par::mois; },
                 "One row per day or per month of the period, in legal time")
                ->type_name("day|month")
                ->check(forme("day ou month", "day or month", [](const std::string& v) {
                    return parmi(v, {"day", "month", "jour", "mois"});
                }));
        if (c.commande == Commande::optimum) {
            // A default grid is built only to show its ranges in the help text.
            const Grille_orientations grille;
            texte("--azimut-range", &Arguments::plage_azimut, "A-B", "Azimuths tried (default " + plage(grille.azimuts) + ")")
                ->check(forme(FORME_PLAGE_FR, FORME_PLAGE_EN,
                              [](const std::string& v) { return decoupe_plage(v).has_value(); }));
            texte("--pendage-range", &Arguments::plage_pendage, "A-B", "Tilts tried (default " + plage(grille.pendages) + ")")
                ->check(forme(FORME_PLAGE_FR, FORME_PLAGE_EN,
                              [](const std::string& v) { return decoupe_plage(v).has_value(); }));
            s->add_flag("--grille", a.grille,
                        "Write the energy of every orientation tried instead: one row each (azimuth, tilt, energy), "
                        "or under \"orientations\" with --json");
        }
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        sortie << app.help();
        analyse.statut = STATUT_SUCCES;
        return analyse;
    } catch (const CLI::CallForAllHelp&) {
        // Help for every subcommand, not only the main command's.
        sortie << app.help("", CLI::AppFormatMode::All);
        analyse.statut = STATUT_SUCCES;
        return analyse;
    } catch (const CLI::CallForVersion& e) {
        // CLI11 carries the version text in the exception's message.
        sortie << e.what() << '\n';
        analyse.statut = STATUT_SUCCES;
        return analyse;
    } catch (const CLI::ParseError& e) {
        // A word that names no command reads as a missing one to CLI11.
        std::string message = message_usage(e);
        std::string aide = "simpv-calc --help";
        // With no subcommand parsed, a first word not starting with '-' is reported as the unknown
        // command: "simpv-calc foo" gives "unknown command: foo". argv[1] is only read when argc >
        // 1.
        if (app.get_subcommands().empty())
            message = argc > 1 && argv[1][0] != '-'
                          ? en_langue("commande inconnue : ", "unknown command: ") + std::string(argv[1])
                          : en_langue("une commande est attendue", "a command is required");
        else
            aide = "simpv-calc " + app.get_subcommands().front()->get_name() + " --help";
        erreurs << "simpv-calc: " << message << '\n' << en_langue("Essayez '", "Try '") << aide << "'\n";
        analyse.statut = STATUT_USAGE;
        return analyse;
    }
    // The subcommand that was parsed sets the command.
    for (const auto& [s, commande] : sous_commandes)
        if (s->parsed())
            a.commande = commande;
    return analyse;
}
