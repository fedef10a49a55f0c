#pragma once
// What a change in one of the window's fields does to the settings, and the
// message it leaves for the summary.

#include "core/date_pv.h"
#include "core/panneau_pv.h"
#include "settings/document_pv.h"
#include "settings/saisies.h"

#include <string>

// What a change of one setting gives: the success text when accepted, the
// field's message when refused, both in French (translated when shown).
struct Resultat_saisie
{
    bool accepte;
    std::wstring message;
};


// A field of a date or a duration. An instant is set in the site's legal
// time the user sees, then brought back to GMT; a refused text leaves it as
// it was.
Resultat_saisie change_date(Date_PV& date, const Site_PV& site, Saisie_date saisie, const std::wstring& texte,
                            const std::wstring& succes);

// A start in legal time must be one the site's clock shows: the hour the
// spring change skips is refused with the hour field's message.
void verifie_heure_legale(const Date_PV& legal, const Site_PV& site);

// A field of the site or the panel.
Resultat_saisie change_site(Panneau_PV& panneau, Saisie_panneau saisie, const std::wstring& texte,
                         const std::wstring& succes);

// The time offset: the stored GMT start moves by the change, so that the
// start shown in legal time stays the same.
Resultat_saisie change_decalage(Document_PV& document, const std::wstring& texte);

// The daylight-saving box, with the same care for the start shown.
Resultat_saisie change_heure_ete(Document_PV& document, bool coche);

// The kind of cells, from the selection in its list.
Resultat_saisie change_nature(Document_PV& document, int selection);
