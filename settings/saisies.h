#pragma once
// The text setters of the window's fields: each reads one field text by
// its field's rule and assigns the value, or throws Erreur_PV with the
// field's message and assigns nothing. A duration (Date_duree_PV) follows
// the rules of a length: its unit may be 0, and setting one clears the
// others.

#include "core/date_pv.h"
#include "core/panneau_pv.h"

#include <string>

using Saisie_date = void (*)(Date_PV&, const std::wstring&);
using Saisie_panneau = void (*)(Panneau_PV&, const std::wstring&);

void saisit_heure(Date_PV& date, const std::wstring& texte);
void saisit_jour(Date_PV& date, const std::wstring& texte);
void saisit_mois(Date_PV& date, const std::wstring& texte);
void saisit_annee(Date_PV& date, const std::wstring& texte);

void saisit_azimut(Panneau_PV& panneau, const std::wstring& texte);
void saisit_pendage(Panneau_PV& panneau, const std::wstring& texte);
void saisit_latitude(Panneau_PV& panneau, const std::wstring& texte);
void saisit_surface(Panneau_PV& panneau, const std::wstring& texte);
