// The site's and the panel's bounds and messages are their declarations'.

#include "settings/saisies.h"

#include "settings/erreur_pv.h"
#include "settings/reglages.h"

namespace {

// A length, not an instant: its own rules.
Date_duree_PV* duree(Date_PV& date) { return dynamic_cast<Date_duree_PV*>(&date); }

} // namespace

void saisit_heure(Date_PV& date, const std::wstring& texte)
{
    // A duration holds one unit only: the typed one is set and the other three cleared, so 5 days
    // means exactly 5 days.
    if (Date_duree_PV* d = duree(date)) {
        // A duration may last 24 hours, while an instant's hour stops at 23.
        d->heure = lit_entier_borne(d->saisie_valide, texte, L"Heure non valide", 0, 24);
        d->minute = d->jour = d->mois = 0;
        return;
    }
    date.heure = lit_entier_borne(date.saisie_valide, texte, L"Heure non valide", 0, 23);
}

void saisit_jour(Date_PV& date, const std::wstring& texte)
{
    if (Date_duree_PV* d = duree(date)) {
        d->jour = lit_entier_borne(d->saisie_valide, texte, L"Jour non valide", 0, 28);
        d->minute = d->heure = d->mois = 0;
        return;
    }
    // An instant's day is bounded by the length of the month the date holds when the day is typed.
    date.jour = lit_entier_borne(date.saisie_valide, texte, L"Jour non valide", 1, date.longueur_du_mois());
}

void saisit_mois(Date_PV& date, const std::wstring& texte)
{
    if (Date_duree_PV* d = duree(date)) {
        d->mois = lit_entier_borne(d->saisie_valide, texte, L"Mois non valide", 0, 12);
        d->minute = d->heure = d->jour = 0;
        return;
    }
    date.mois = lit_entier_borne(date.saisie_valide, texte, L"Mois non valide", 1, 12);
    // A day the new month lacks becomes its last one, so the 31st with the month set to 4 becomes
    // the 30th.
    if (date.jour > date.longueur_du_mois())
        date.jour = date.longueur_du_mois();
}

void saisit_annee(Date_PV& date, const std::wstring& texte)
{
    // The same two-digit rule for an instant and a duration; unlike the other units, a duration's
    // year does not clear the rest.
    date.annee = lit_entier_borne(date.saisie_valide, texte, L"Année non valide", 0, 99);
}

void saisit_azimut(Panneau_PV& panneau, const std::wstring& texte)
{
    // Bounds and message come from the declaration through lit_reglage; a refused text leaves the
    // panel's value unchanged.
    panneau.azimut = lit_reglage(panneau.saisie_valide, Reglage::azimut, texte);
}

void saisit_pendage(Panneau_PV& panneau, const std::wstring& texte)
{
    panneau.pendage = lit_reglage(panneau.saisie_valide, Reglage::pendage, texte);
}

void saisit_latitude(Panneau_PV& panneau, const std::wstring& texte)
{
    panneau.latitude = lit_reglage(panneau.saisie_valide, Reglage::latitude, texte);
}

void saisit_surface(Panneau_PV& panneau, const std::wstring& texte)
{
    panneau.surface = lit_reglage(panneau.saisie_valide, Reglage::surface, texte);
}
