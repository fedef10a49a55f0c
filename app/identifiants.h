#pragma once
// The main window's control identifiers. They are given out one after the
// other by the toolkit's generator during static initialisation, in the
// same unit as the event table that uses them.

#include <wx/defs.h>

extern const wxWindowID ID_QUITTER;
extern const wxWindowID ID_IMPRESSION;
extern const wxWindowID ID_AVERTISSEMENT;
extern const wxWindowID ID_APROPOS;
extern const wxWindowID ID_AIDE;
extern const wxWindowID ID_FRANCAIS;
extern const wxWindowID ID_ENGLISH;
extern const wxWindowID ID_BARRE_OUTILS;
extern const wxWindowID ID_OUVRIR;
extern const wxWindowID ID_ENREGISTRER;
extern const wxWindowID ID_ENREGISTRER_SOUS;
extern const wxWindowID ID_EXPORTER;
extern const wxWindowID ID_METEO;
extern const wxWindowID ID_FENETRE_APROPOS;
extern const wxWindowID ID_RAPPORT;
extern const wxWindowID ID_POSITIONS;
extern const wxWindowID ID_COURBE_PUISSANCE;
extern const wxWindowID ID_AZIMUT;
extern const wxWindowID ID_LATITUDE;
extern const wxWindowID ID_LONGITUDE;
extern const wxWindowID ID_DECALAGE;
extern const wxWindowID ID_SURFACE;
extern const wxWindowID ID_RESULTATS;
extern const wxWindowID ID_PENDAGE;
extern const wxWindowID ID_ANNEE;
extern const wxWindowID ID_DEBUT_HEURE;
extern const wxWindowID ID_DUREE_HEURE;
extern const wxWindowID ID_INCREMENT_HEURE;
extern const wxWindowID ID_DEBUT_JOUR;
extern const wxWindowID ID_DUREE_JOUR;
extern const wxWindowID ID_INCREMENT_JOUR;
extern const wxWindowID ID_DEBUT_MOIS;
extern const wxWindowID ID_DUREE_MOIS;
extern const wxWindowID ID_INCREMENT_MOIS;
extern const wxWindowID ID_NATURE;
extern const wxWindowID ID_HEURE_ETE;
extern const wxWindowID ID_GRAPHIQUE;
extern const wxWindowID ID_OPTIMUM;
