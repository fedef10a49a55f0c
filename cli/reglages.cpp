#include "cli/reglages.h"

#include "cli/textes_calc.h"
#include "presentation/utf8.h"
#include "settings/dictionnaire.h"
#include "settings/fichier_systeme.h"
#include "settings/document_fichier.h"
#include "settings/erreur_pv.h"
#include "settings/modifications.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int STATUT_VALEUR = 2;
constexpr int STATUT_DOCUMENT = 3;

// A refusal names what it refuses: "--debut: Heure non valide".
Refus refus_de(int statut, const char* option, const std::wstring& message)
{
    return Refus{statut, depuis_utf8(option) + L": " + message};
}

// A handler of modifications.h answers with its success text, or with the
// field's message when the field refuses the text.
std::optional<Refus> refus_si(const char* option, const std::wstring& message, const wchar_t* succes)
{
    if (message == succes)
        return std::nullopt;
    return refus_de(STATUT_VALEUR, option, message);
}

struct Champ_site
{
    const char* nom;
    const std::optional<std::string> Arguments::*option;
    Saisie_panneau saisie;
    const wchar_t* succes;
};

// The site, then the panel, as the window's fields of the same names.
const Champ_site champs_site[] = {
    {"--latitude", &Arguments::latitude, &Panneau_PV::saisit_latitude, L"Latitude modifiée"},
    {"--longitude", &Arguments::longitude, &Panneau_PV::saisit_longitude, L"Longitude modifiée"},
};
const Champ_site champs_panneau[] = {
    {"--azimut", &Arguments::azimut, &Panneau_PV::saisit_azimut, L"Azimut modifié"},
    {"--pendage", &Arguments::pendage, &Panneau_PV::saisit_pendage, L"Pendage modifié"},
    {"--surface", &Arguments::surface, &Panneau_PV::saisit_surface, L"Surface modifiée"},
};

template <std::size_t N>
std::optional<Refus> applique_champs(const Champ_site (&champs)[N], const Arguments& a)
{
    for (const Champ_site& c : champs) {
        const std::optional<std::string>& texte = a.*(c.option);
        if (!texte)
            continue;
        if (auto refus =
                refus_si(c.nom, change_site(document_courant.panneau, c.saisie, depuis_utf8(*texte), c.succes), c.succes))
            return refus;
    }
    return std::nullopt;
}

// The start in legal time, each part through its field's setter. The parts
// are set together between one change to legal time and one back to GMT,
// as change_date does for one part: set one by one, a start passing through
// the hour that summer time skips would come back an hour off.
std::optional<Refus> change_debut(Date_PV& debut, const Texte_debut& t)
{
    Date_PV legal = debut.vers_heure_legale();
    try {
        bool nombre = true;
        // A year of four digits is one of the program's century, 2000 to
        // 2099; shorter, it is the field's own 0 to 99.
        if (t.annee.size() >= 4)
            legal.annee = lit_entier_borne(nombre, depuis_utf8(t.annee), L"Année non valide", 2000, 2099) - 2000;
        else
            legal.saisit_annee(depuis_utf8(t.annee));
        legal.saisit_mois(depuis_utf8(t.mois));
        legal.saisit_jour(depuis_utf8(t.jour));
        legal.saisit_heure(depuis_utf8(t.heure));
        // The window shows no minute: its rule is the clock's.
        legal.minute = t.minute ? lit_entier_borne(nombre, depuis_utf8(*t.minute), L"Minute non valide", 0, 59) : 0;
        verifie_heure_legale(legal);
    } catch (const Erreur_PV& e) {
        return refus_de(STATUT_VALEUR, "--debut", e.message);
    }
    // The model counts whole minutes.
    if (t.seconde && *t.seconde != "00")
        return refus_de(STATUT_VALEUR, "--debut",
                        depuis_utf8(en_langue("Seconde non valide (00 seulement)", "Invalid second (00 only)")));
    debut = legal.vers_heure_gmt();
    return std::nullopt;
}

// A length or an increment: one unit, through the duration's own setter.
std::optional<Refus> change_duree(const char* option, Date_PV& duree, const Texte_duree& t)
{
    const std::wstring nombre = depuis_utf8(t.nombre);
    switch (t.unite) {
    case 'h':
        return refus_si(option, change_date(duree, &Date_PV::saisit_heure, nombre, L"Heure modifiée"), L"Heure modifiée");
    case 'j':
        return refus_si(option, change_date(duree, &Date_PV::saisit_jour, nombre, L"Jour modifié"), L"Jour modifié");
    default:
        return refus_si(option, change_date(duree, &Date_PV::saisit_mois, nombre, L"Mois modifié"), L"Mois modifié");
    }
}

std::optional<Refus> lit_plage(const char* option, const std::optional<std::string>& texte, const wchar_t* message,
                               std::int32_t maxi, Plage_degres& plage)
{
    if (!texte)
        return std::nullopt;
    const std::optional<Texte_plage> t = decoupe_plage(*texte);
    try {
        bool nombre = true;
        plage.premier = lit_entier_borne(nombre, depuis_utf8(t->premier), message, 0, maxi);
        plage.dernier = lit_entier_borne(nombre, depuis_utf8(t->dernier), message, 0, maxi);
    } catch (const Erreur_PV& e) {
        return refus_de(STATUT_VALEUR, option, e.message);
    }
    if (plage.premier > plage.dernier)
        return refus_de(STATUT_VALEUR, option, depuis_utf8(*texte) + L": " + traduit(message));
    return std::nullopt;
}

// What keeps a path from being read as a document, told more closely than
// the window's "Fichier absent"; nothing when it is a regular file open to
// reading, whose record charge_document then judges.
std::optional<std::wstring> empechement_du_document(const std::string& chemin)
{
    struct stat etat{};
    if (::stat(chemin.c_str(), &etat) != 0)
        return errno == ENOENT ? traduit(L"Fichier absent") : depuis_utf8(raison_systeme(errno, langue_courante));
    if (S_ISDIR(etat.st_mode))
        return depuis_utf8(en_langue("c'est un dossier, pas un document", "a folder, not a document"));
    if (S_ISFIFO(etat.st_mode))
        return depuis_utf8(en_langue("c'est un tube (FIFO), pas un document", "a pipe (FIFO), not a document"));
    if (!S_ISREG(etat.st_mode))
        return depuis_utf8(en_langue("ce n'est pas un fichier ordinaire, pas un document",
                                     "not a regular file, not a document"));
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return depuis_utf8(en_langue("illisible : ", "cannot be read: ") + raison_systeme(errno, langue_courante));
    ::close(fd);
    return std::nullopt;
}

std::optional<Refus> lit_document(const std::string& chemin)
{
    const std::string option = "--document " + chemin;
    if (const auto empechement = empechement_du_document(chemin))
        return refus_de(STATUT_DOCUMENT, option.c_str(), *empechement);
    const Resultat_chargement r = charge_document(chemin, depuis_utf8(chemin));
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
        document_courant = Document_PV();
        prepare_premier_lancement(document_courant);
        document_courant.ecrit_site_commun();
    }

    Document_PV& d = document_courant;
    if (auto refus = applique_champs(champs_site, a))
        return refus;
    if (a.decalage)
        if (auto refus = refus_si("--decalage", change_decalage(d, depuis_utf8(*a.decalage)), L"Décalage horaire modifié"))
            return refus;
    // The window's box tells a change only.
    if (a.heure_ete && *a.heure_ete != base_site_et_date::heure_ete)
        change_heure_ete(d, *a.heure_ete);
    if (auto refus = applique_champs(champs_panneau, a))
        return refus;
    if (a.nature)
        change_nature(d, *a.nature);
    // The start after the site, in the legal time its values now give.
    if (a.debut)
        if (auto refus = change_debut(d.debut, *decoupe_debut(*a.debut)))
            return refus;
    if (a.duree)
        if (auto refus = change_duree("--duree", d.duree, *decoupe_duree(*a.duree)))
            return refus;
    if (a.increment)
        if (auto refus = change_duree("--increment", d.increment, *decoupe_duree(*a.increment)))
            return refus;
    // The document holds the site values the results are computed from.
    d.lit_site_commun();
    return std::nullopt;
}

Grille_lue lit_grille(const Arguments& a)
{
    Grille_lue g;
    g.refus = lit_plage("--azimut-range", a.plage_azimut, L"Azimut non valide", 359, g.grille.azimuts);
    if (!g.refus)
        g.refus = lit_plage("--pendage-range", a.plage_pendage, L"Pendage non valide", 90, g.grille.pendages);
    return g;
}
