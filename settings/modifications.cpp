/*
 * Applies one field's text, box or choice to a document and returns whether it was accepted, with
 * the French message for the summary. A setter's refusal, thrown as Erreur_PV, is caught and
 * returned with its message. Offset and daylight-saving changes also shift the stored GMT start to
 * keep its legal reading.
 */
#include "settings/modifications.h"

#include "settings/erreur_pv.h"
#include "settings/reglages.h"

Resultat_saisie change_date(Date_PV& date, const Site_PV& site, Saisie_date saisie, const std::wstring& texte,
                            const std::wstring& succes)
{
    // An instant shown in legal time is edited on that reading, so a typed hour is the hour the
    // user sees.
    const bool instant = date.affichage_legal;
    const Date_PV avant = date;
    if (instant)
        date = date.vers_heure_legale(site);
    try {
        saisie(date, texte);
        if (instant)
            verifie_heure_legale(date, site);
    } catch (const Erreur_PV& e) {
        // A refusal keeps the instant it had, not its first reading in legal time.
        const bool nombre = date.saisie_valide;
        date = avant;
        // Whether the refused text was a number survives the restore.
        date.saisie_valide = nombre;
        return {false, e.message};
    }
    if (instant)
        date = date.vers_heure_gmt(site);
    return {true, succes};
}

void verifie_heure_legale(const Date_PV& legal, const Site_PV& site)
{
    if (legal.heure_legale_sautee(site))
        throw Erreur_PV(L"Heure non valide");
}

Resultat_saisie change_site(Panneau_PV& panneau, Saisie_panneau saisie, const std::wstring& texte,
                         const std::wstring& succes)
{
    try {
        saisie(panneau, texte);
        return {true, succes};
    } catch (const Erreur_PV& e) {
        return {false, e.message};
    }
}

Resultat_saisie change_decalage(Document_PV& document, const std::wstring& texte)
{
    // Kept for the move once the new offset is read: from 1 to 3 the start moves by -2 hours, and
    // GMT plus the new offset gives the legal hour it had.
    const std::int32_t ancien = document.decalage;
    try {
        document.decalage = lit_reglage(document.panneau.saisie_valide, Reglage::decalage, texte);
    } catch (const Erreur_PV& e) {
        return {false, e.message};
    }
    // Both offsets lie within -12..12: the difference fits.
    document.debut += Date_PV(0, ancien - document.decalage, 0, 0, 0);
    return {true, declaration(Reglage::decalage).succes};
}

Resultat_saisie change_heure_ete(Document_PV& document, bool coche)
{
    document.heure_ete = coche;
    // Only a start inside the summer period is moved, and checking the box moves its GMT an hour
    // earlier.
    if (document.debut.dans_periode_ete())
        document.debut += Date_PV(0, coche ? -1 : 1, 0, 0, 0);
    return {true, L"Heure d'été modifiée"};
}

Resultat_saisie change_nature(Document_PV& document, int selection)
{
    document.panneau.fixe_nature(selection);
    return {true, L"Nature de panneau modifiée"};
}
