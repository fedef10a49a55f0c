// The text setters of dates, durations and the panel: each reads one field
// text and assigns the value, or throws Erreur_PV and assigns nothing. The
// site's and the panel's bounds and messages are their declarations'.

#include "core/date_pv.h"
#include "core/panneau_pv.h"
#include "settings/erreur_pv.h"
#include "settings/reglages.h"

void Date_PV::saisit_heure(const std::wstring& texte)
{
    heure = lit_entier_borne(saisie_valide, texte, L"Heure non valide", 0, 23);
}

void Date_PV::saisit_jour(const std::wstring& texte)
{
    jour = lit_entier_borne(saisie_valide, texte, L"Jour non valide", 1, longueur_du_mois());
}

void Date_PV::saisit_mois(const std::wstring& texte)
{
    mois = lit_entier_borne(saisie_valide, texte, L"Mois non valide", 1, 12);
    if (jour > longueur_du_mois())
        jour = longueur_du_mois();
}

void Date_PV::saisit_annee(const std::wstring& texte)
{
    annee = lit_entier_borne(saisie_valide, texte, L"Année non valide", 0, 99);
}

// A duration holds one unit: setting one clears the others.
void Date_duree_PV::saisit_heure(const std::wstring& texte)
{
    heure = lit_entier_borne(saisie_valide, texte, L"Heure non valide", 0, 24);
    minute = jour = mois = 0;
}

void Date_duree_PV::saisit_jour(const std::wstring& texte)
{
    jour = lit_entier_borne(saisie_valide, texte, L"Jour non valide", 0, 28);
    minute = heure = mois = 0;
}

void Date_duree_PV::saisit_mois(const std::wstring& texte)
{
    mois = lit_entier_borne(saisie_valide, texte, L"Mois non valide", 0, 12);
    minute = heure = jour = 0;
}

void Panneau_PV::saisit_azimut(const std::wstring& texte)
{
    azimut = lit_reglage(saisie_valide, Reglage::azimut, texte);
}

void Panneau_PV::saisit_pendage(const std::wstring& texte)
{
    pendage = lit_reglage(saisie_valide, Reglage::pendage, texte);
}

void Panneau_PV::saisit_latitude(const std::wstring& texte)
{
    latitude = lit_reglage(saisie_valide, Reglage::latitude, texte);
}

void Panneau_PV::saisit_surface(const std::wstring& texte)
{
    surface = lit_reglage(saisie_valide, Reglage::surface, texte);
}
