#include "cli/reglages.h"

#include "cli/etat_calc.h"
#include "cli/statuts.h"
#include "cli/textes_calc.h"
#include "presentation/utf8.h"
#include "settings/dictionnaire.h"
#include "settings/fichier_systeme.h"
#include "settings/document_fichier.h"
#include "settings/erreur_pv.h"
#include "settings/modifications.h"
#include "settings/reglages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// A refusal names what it refuses: "--debut: Heure non valide".
Refus refus_de(int statut, const char* option, const std::wstring& message)
{
    return Refus{statut, depuis_utf8(option) + L": " + message};
}

// A handler of modifications.h refuses a text with its field's message.
std::optional<Refus> refus_si(const char* option, const Resultat_saisie& resultat)
{
    if (resultat.accepte)
        return std::nullopt;
    return refus_de(STATUT_USAGE, option, traduit(resultat.message, langue_calc));
}

// The declared settings of one group given on the command line, in the
// table's order, each through the window's field handler.
std::optional<Refus> applique_reglages(Groupe_reglage groupe, Document_PV& document, const Arguments& a)
{
    for (const Declaration_reglage& d : DECLARATIONS_REGLAGES) {
        const std::optional<std::string>& texte = a.reglages[std::size_t(d.identifiant)];
        if (d.groupe != groupe || !texte)
            continue;
        if (auto refus = refus_si(d.option, d.applique(document, depuis_utf8(*texte))))
            return refus;
    }
    return std::nullopt;
}

// The start in legal time, each part through its field's setter. The parts
// are set together between one change to legal time and one back to GMT,
// as change_date does for one part: set one by one, a start passing through
// the hour that summer time skips would come back an hour off.
std::optional<Refus> change_debut(Date_PV& debut, const Site_PV& site, const Texte_debut& t)
{
    Date_PV legal = debut.vers_heure_legale(site);
    try {
        bool nombre = true;
        // A year of four digits is one of the program's century, 2000 to
        // 2099; shorter, it is the field's own 0 to 99.
        if (t.annee.size() >= 4)
            legal.annee = lit_entier_borne(nombre, depuis_utf8(t.annee), L"Année non valide", 2000, 2099) - 2000;
        else
            saisit_annee(legal, depuis_utf8(t.annee));
        saisit_mois(legal, depuis_utf8(t.mois));
        saisit_jour(legal, depuis_utf8(t.jour));
        saisit_heure(legal, depuis_utf8(t.heure));
        // The window shows no minute: its rule is the clock's.
        legal.minute = t.minute ? lit_entier_borne(nombre, depuis_utf8(*t.minute), L"Minute non valide", 0, 59) : 0;
        verifie_heure_legale(legal, site);
    } catch (const Erreur_PV& e) {
        return refus_de(STATUT_USAGE, "--debut", traduit(e.message, langue_calc));
    }
    // The model counts whole minutes.
    if (t.seconde && *t.seconde != "00")
        return refus_de(STATUT_USAGE, "--debut",
                        depuis_utf8(en_langue("Seconde non valide (00 seulement)", "Invalid second (00 only)")));
    debut = legal.vers_heure_gmt(site);
    return std::nullopt;
}

// A length or an increment: one unit, through the duration's own setter.
std::optional<Refus> change_duree(const char* option, Date_PV& duree, const Texte_duree& t)
{
    const std::wstring nombre = depuis_utf8(t.nombre);
    switch (t.unite) {
    case 'h':
        return refus_si(option, change_date(duree, Site_PV(), &saisit_heure, nombre, L"Heure modifiée"));
    case 'j':
        return refus_si(option, change_date(duree, Site_PV(), &saisit_jour, nombre, L"Jour modifié"));
    default:
        return refus_si(option, change_date(duree, Site_PV(), &saisit_mois, nombre, L"Mois modifié"));
    }
}

// A range within the grid's own limits (its default), read by the rule and
// with the message of the field of the same setting.
std::optional<Refus> lit_plage(const char* option, const std::optional<std::string>& texte, Reglage reglage,
                               Plage_degres& plage)
{
    const Plage_degres limites = plage;
    const wchar_t* message = declaration(reglage).message;
    if (!texte)
        return std::nullopt;
    const std::optional<Texte_plage> t = decoupe_plage(*texte);
    try {
        bool nombre = true;
        plage.premier = lit_entier_borne(nombre, depuis_utf8(t->premier), message, limites.premier, limites.dernier);
        plage.dernier = lit_entier_borne(nombre, depuis_utf8(t->dernier), message, limites.premier, limites.dernier);
    } catch (const Erreur_PV& e) {
        return refus_de(STATUT_USAGE, option, traduit(e.message, langue_calc));
    }
    if (plage.premier > plage.dernier)
        return refus_de(STATUT_USAGE, option, depuis_utf8(*texte) + L": " + traduit(message, langue_calc));
    return std::nullopt;
}

// What keeps a path from being read as a document, told more closely than
// the window's "Fichier absent"; nothing when it is a regular file open to
// reading, whose record charge_document then judges.
std::optional<std::wstring> empechement_du_document(const std::string& chemin)
{
    struct stat etat{};
    if (::stat(chemin.c_str(), &etat) != 0)
        return errno == ENOENT ? traduit(L"Fichier absent", langue_calc) : depuis_utf8(raison_systeme(errno, langue_calc));
    if (S_ISDIR(etat.st_mode))
        return depuis_utf8(en_langue("c'est un dossier, pas un document", "a folder, not a document"));
    if (S_ISFIFO(etat.st_mode))
        return depuis_utf8(en_langue("c'est un tube (FIFO), pas un document", "a pipe (FIFO), not a document"));
    if (!S_ISREG(etat.st_mode))
        return depuis_utf8(en_langue("ce n'est pas un fichier ordinaire, pas un document",
                                     "not a regular file, not a document"));
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return depuis_utf8(en_langue("illisible : ", "cannot be read: ") + raison_systeme(errno, langue_calc));
    ::close(fd);
    return std::nullopt;
}

std::optional<Refus> lit_document(const std::string& chemin)
{
    const std::string option = "--document " + chemin;
    if (const auto empechement = empechement_du_document(chemin))
        return refus_de(STATUT_DOCUMENT, option.c_str(), *empechement);
    const Resultat_chargement r = charge_document(chemin, depuis_utf8(chemin), document_calc, langue_calc);
    if (!r.accepte)
        return refus_de(STATUT_DOCUMENT, option.c_str(), r.message);
    return std::nullopt;
}

} // namespace

std::optional<Refus> prepare_reglages(const Arguments& a)
{
    if (a.document) {
        if (auto refus = lit_document(*a.document))
            return refus;
    } else {
        // The settings a first run starts from when there is no document.
        document_calc = Document_PV();
        prepare_premier_lancement(document_calc);
    }

    Document_PV& d = document_calc;
    if (auto refus = applique_reglages(Groupe_reglage::site, d, a))
        return refus;
    // The window's box tells a change only.
    if (a.heure_ete && *a.heure_ete != d.heure_ete)
        change_heure_ete(d, *a.heure_ete);
    if (auto refus = applique_reglages(Groupe_reglage::panneau, d, a))
        return refus;
    if (a.nature)
        change_nature(d, *a.nature);
    // The start after the site, in the legal time its values now give.
    if (a.debut)
        if (auto refus = change_debut(d.debut, d.site(), *decoupe_debut(*a.debut)))
            return refus;
    if (a.duree)
        if (auto refus = change_duree("--duree", d.duree, *decoupe_duree(*a.duree)))
            return refus;
    if (a.increment)
        if (auto refus = change_duree("--increment", d.increment, *decoupe_duree(*a.increment)))
            return refus;
    return std::nullopt;
}

Grille_lue lit_grille(const Arguments& a)
{
    Grille_lue g;
    g.refus = lit_plage("--azimut-range", a.plage_azimut, Reglage::azimut, g.grille.azimuts);
    if (!g.refus)
        g.refus = lit_plage("--pendage-range", a.plage_pendage, Reglage::pendage, g.grille.pendages);
    return g;
}
