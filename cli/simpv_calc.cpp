/*
 * Runs one simpv-calc command from its arguments to its exit status. It first picks the language,
 * then parses the command line and checks the paths, settings, orientation grid, model and any
 * document to save, in that order. The first refusal is written to the error stream and its status
 * is returned. Only after every check passes are warnings printed and the results produced, either
 * streamed to standard output or kept whole in memory. Files are written at the very end, the
 * --save document before the --output file.
 */
#include "cli/simpv_calc.h"

#include "cli/chemins.h"
#include "cli/etat_calc.h"
#include "cli/arguments.h"
#include "cli/modele_calc.h"
#include "cli/progression.h"
#include "cli/reglages.h"
#include "cli/resultats.h"
#include "cli/textes_calc.h"
#include "presentation/utf8.h"
#include "settings/dictionnaire.h"
#include "settings/fichier_systeme.h"
#include "settings/document_fichier.h"
#include "settings/langue_environnement.h"

#include <cerrno>
#include <ostream>

namespace {

// Returns the status unchanged, so a refusal can be reported and returned in one statement.
int signale(const Flux_calc& flux, int statut, const std::wstring& message)
{
    flux.erreurs << vers_utf8(message) << '\n';
    return statut;
}

// "--output /dev/full: No space left on device": what could not be
// written, and why, as the system tells it.
int echec_ecriture(const Flux_calc& flux, const std::string& quoi, int erreur)
{
    // An error code of 0 means the system gave no reason, so a generic text stands in for it.
    flux.erreurs << quoi << ": "
                 << (erreur != 0 ? raison_systeme(erreur, langue_calc) : en_langue("écriture impossible", "write failed"))
                 << '\n';
    return STATUT_ECRITURE;
}

// A failed write to standard output, which ends the run.
struct Sortie_refusee
{
    // The errno seen at the failed write; 0 when the stream set none.
    int erreur;
};

// With no --output, or with "-" as its value, the results go to standard output.
bool sur_sortie_standard(const Arguments& a) { return !a.sortie || *a.sortie == "-"; }

void previent_table_vide(const Flux_calc& flux)
{
    flux.erreurs << en_langue("simpv-calc: l'incrément est nul (celui d'un premier lancement) : la table n'a aucune ligne ; "
                              "donnez-le avec --increment, par exemple --increment 1h",
                              "simpv-calc: the increment is 0 (a first start's): the table has no rows; "
                              "set it with --increment, for example --increment 1h")
                 << '\n';
}

} // namespace

int simpv_calc(int argc, const char* const* argv, const Flux_calc& flux)
{
    // --lang, or the environment as the window reads it; before parsing, so
    // that a refused command line is told in it.
    const std::optional<int> langue = langue_demandee(argc, argv);
    // Set before parsing, so that a refused command line is reported in this language.
    langue_calc = langue ? *langue : langue_de_l_environnement();

    const Analyse_arguments analyse = analyse_arguments(argc, argv, flux.sortie, flux.erreurs);
    if (analyse.statut)
        return *analyse.statut;
    const Arguments& a = analyse.arguments;

    if (const auto refus = refus_chemin_vide(a))
        return signale(flux, refus->statut, refus->message);
    if (const auto refus = prepare_reglages(a))
        return signale(flux, refus->statut, refus->message);
    const Grille_lue grille = lit_grille(a);
    if (grille.refus)
        return signale(flux, grille.refus->statut, grille.refus->message);
    const Modele_calc modele = lit_modele(a);
    if (modele.refus)
        return signale(flux, modele.refus->statut, modele.refus->message);
    // Built before anything is written, so a refused document stops the run before any output
    // exists.
    std::optional<Document_a_enregistrer> a_enregistrer;
    if (a.enregistre) {
        a_enregistrer = document_a_enregistrer(a);
        if (a_enregistrer->refus)
            return signale(flux, a_enregistrer->refus->statut, a_enregistrer->refus->message);
    }
    for (const std::string& avertissement : modele.avertissements)
        flux.erreurs << avertissement << '\n';
    if (table_sans_lignes(a))
        previent_table_vide(flux);

    // A file is written whole or not at all, so its bytes are kept until
    // the end; standard output takes the rows as they come.
    std::string texte;
    Ecriture ecrit = [&texte](std::string_view piece) { texte += piece; };
    if (sur_sortie_standard(a))
        ecrit = [&flux](std::string_view piece) {
            // Cleared first, so that an errno left by an earlier call is not reported as this
            // failure's reason.
            errno = 0;
            // Flushing each piece makes a failure show up at the piece that caused it, and the
            // throw ends ecrit_resultat there.
            if (!flux.sortie.write(piece.data(), std::streamsize(piece.size())).flush())
                throw Sortie_refusee{errno};
        };
    const std::string sortie_standard = en_langue("sortie standard", "standard output");
    try {
        Barre_progression barre(flux.erreurs, flux.erreurs_sur_terminal);
        ecrit_resultat(a, modele.meteo.get(), grille.grille, barre.avancement(), ecrit);
    } catch (const Sortie_refusee& refus) {
        return echec_ecriture(flux, sortie_standard, refus.erreur);
    }

    // If the save fails, the run stops here, and the text kept for --output is never written.
    if (a.enregistre)
        if (const Ecriture_fichier e = enregistre_document(*a.enregistre, a_enregistrer->document); !e)
            return echec_ecriture(flux, "--save " + *a.enregistre, e.erreur);
    // Reached only after ecrit_resultat returned normally, so texte holds the complete table.
    if (!sur_sortie_standard(a))
        if (const Ecriture_fichier e = enregistre_fichier(*a.sortie, texte); !e)
            return echec_ecriture(flux, "--output " + *a.sortie, e.erreur);
    return STATUT_SUCCES;
}
