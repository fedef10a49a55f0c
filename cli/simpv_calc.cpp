#include "cli/simpv_calc.h"

#include "cli/arguments.h"
#include "cli/progression.h"
#include "cli/reglages.h"
#include "cli/resultats.h"
#include "presentation/utf8.h"
#include "settings/dictionnaire.h"
#include "settings/document_fichier.h"

#include <ostream>

namespace {

int signale(const Flux_calc& flux, int statut, const std::wstring& message)
{
    flux.erreurs << vers_utf8(message) << '\n';
    return statut;
}

} // namespace

int simpv_calc(int argc, const char* const* argv, const Flux_calc& flux)
{
    const Analyse_arguments analyse = analyse_arguments(argc, argv, flux.sortie, flux.erreurs);
    if (analyse.statut)
        return *analyse.statut;
    const Arguments& a = analyse.arguments;

    choisit_langue(a);
    if (const auto refus = prepare_reglages(a))
        return signale(flux, refus->statut, refus->message);
    const Grille_lue grille = lit_grille(a);
    if (grille.refus)
        return signale(flux, grille.refus->statut, grille.refus->message);

    std::string texte;
    {
        Barre_progression barre(flux.erreurs, flux.erreurs_sur_terminal);
        texte = resultat(a, grille.grille, barre.avancement());
    }

    if (a.enregistre && !enregistre_document(*a.enregistre))
        return signale(flux, STATUT_ECRITURE,
                       traduit(L"Impossible d'enregistrer le fichier") + L": " + depuis_utf8(*a.enregistre));
    if (a.sortie) {
        if (!enregistre_fichier(*a.sortie, texte))
            return signale(flux, STATUT_ECRITURE,
                           traduit(L"Impossible d'exporter le fichier") + L": " + depuis_utf8(*a.sortie));
    } else if (!flux.sortie.write(texte.data(), std::streamsize(texte.size())).flush()) {
        return signale(flux, STATUT_ECRITURE, traduit(L"Impossible d'exporter le fichier") + L": -");
    }
    return STATUT_SUCCES;
}
