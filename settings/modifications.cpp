#include "settings/modifications.h"

#include "settings/erreur_pv.h"
#include "settings/reglages.h"

Resultat_saisie change_date(Date_PV& date, Saisie_date saisie, const std::wstring& texte,
                         const std::wstring& succes)
{
    const bool instant = date.affichage_legal;
    const Date_PV avant = date;
    if (instant)
        date = date.vers_heure_legale();
    try {
        (date.*saisie)(texte);
        if (instant)
            verifie_heure_legale(date);
    } catch (const Erreur_PV& e) {
        // A refusal keeps the instant it had, not its first reading in legal time.
        const bool nombre = date.saisie_valide;
        date = avant;
        date.saisie_valide = nombre;
        return {false, e.message};
    }
    if (instant)
        date = date.vers_heure_gmt();
    return {true, succes};
}

void verifie_heure_legale(const Date_PV& legal)
{
    if (legal.heure_legale_sautee())
        throw Erreur_PV(L"Heure non valide");
}

Resultat_saisie change_site(Panneau_PV& panneau, Saisie_panneau saisie, const std::wstring& texte,
                         const std::wstring& succes)
{
    try {
        (panneau.*saisie)(texte);
        return {true, succes};
    } catch (const Erreur_PV& e) {
        return {false, e.message};
    }
}

Resultat_saisie change_decalage(Document_PV& document, const std::wstring& texte)
{
    const std::int32_t ancien = base_site_et_date::decalage;
    const Resultat_saisie resultat = change_site(document.panneau, &Panneau_PV::saisit_decalage, texte,
                                                 declaration(Reglage::decalage).succes);
    const std::int32_t nouveau = base_site_et_date::decalage;
    // Both offsets lie within -12..12: the difference fits.
    document.debut += Date_PV(0, ancien - nouveau, 0, 0, 0);
    return resultat;
}

Resultat_saisie change_heure_ete(Document_PV& document, bool coche)
{
    base_site_et_date::heure_ete = coche;
    if (document.debut.dans_periode_ete())
        document.debut += Date_PV(0, coche ? -1 : 1, 0, 0, 0);
    return {true, L"Heure d'été modifiée"};
}

Resultat_saisie change_nature(Document_PV& document, int selection)
{
    document.panneau.fixe_nature(selection);
    return {true, L"Nature de panneau modifiée"};
}
