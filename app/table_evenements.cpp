// The control identifiers, given out in this order, then the event table
// that uses them: both in one unit so that the table sees their values.

#include "app/identifiants.h"
#include "app/main_frame.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <wx/window.h>

// NewControlId hands out a fresh automatic identifier on each call, so these values are decided at
// run time, during dynamic initialisation, one after another in the order the definitions appear
// here.
const wxWindowID ID_QUITTER = wxWindow::NewControlId();
const wxWindowID ID_IMPRESSION = wxWindow::NewControlId();
const wxWindowID ID_AVERTISSEMENT = wxWindow::NewControlId();
const wxWindowID ID_APROPOS = wxWindow::NewControlId();
const wxWindowID ID_AIDE = wxWindow::NewControlId();
// Each language entry has its own identifier and its own handler in the table below,
// choisit_francais or choisit_anglais.
const wxWindowID ID_FRANCAIS = wxWindow::NewControlId();
const wxWindowID ID_ENGLISH = wxWindow::NewControlId();
const wxWindowID ID_BARRE_OUTILS = wxWindow::NewControlId();
const wxWindowID ID_OUVRIR = wxWindow::NewControlId();
const wxWindowID ID_ENREGISTRER = wxWindow::NewControlId();
const wxWindowID ID_ENREGISTRER_SOUS = wxWindow::NewControlId();
// Besides routing Export to exporte_table, grise_commandes enables this entry only while
// table_exportable finds results that are still the document's.
const wxWindowID ID_EXPORTER = wxWindow::NewControlId();
const wxWindowID ID_FENETRE_APROPOS = wxWindow::NewControlId();
// Rapport runs calcule_production and Positions calcule_analemme, the two commands whose tables
// fill the results area.
const wxWindowID ID_RAPPORT = wxWindow::NewControlId();
const wxWindowID ID_POSITIONS = wxWindow::NewControlId();
// Azimuth, latitude, longitude, area and tilt share change_champ_site, so that handler serves five
// fields; the offset field has change_champ_decalage to itself.
const wxWindowID ID_AZIMUT = wxWindow::NewControlId();
const wxWindowID ID_LATITUDE = wxWindow::NewControlId();
const wxWindowID ID_LONGITUDE = wxWindow::NewControlId();
const wxWindowID ID_DECALAGE = wxWindow::NewControlId();
const wxWindowID ID_SURFACE = wxWindow::NewControlId();
const wxWindowID ID_RESULTATS = wxWindow::NewControlId();
const wxWindowID ID_PENDAGE = wxWindow::NewControlId();
const wxWindowID ID_ANNEE = wxWindow::NewControlId();
// All nine hour, day and month fields and the year share change_champ_date.
const wxWindowID ID_DEBUT_HEURE = wxWindow::NewControlId();
const wxWindowID ID_DUREE_HEURE = wxWindow::NewControlId();
const wxWindowID ID_INCREMENT_HEURE = wxWindow::NewControlId();
const wxWindowID ID_DEBUT_JOUR = wxWindow::NewControlId();
const wxWindowID ID_DUREE_JOUR = wxWindow::NewControlId();
const wxWindowID ID_INCREMENT_JOUR = wxWindow::NewControlId();
const wxWindowID ID_DEBUT_MOIS = wxWindow::NewControlId();
const wxWindowID ID_DUREE_MOIS = wxWindow::NewControlId();
const wxWindowID ID_INCREMENT_MOIS = wxWindow::NewControlId();
// The nature is a combobox, routed on EVT_COMBOBOX, and summer time a checkbox, routed on
// EVT_CHECKBOX.
const wxWindowID ID_NATURE = wxWindow::NewControlId();
const wxWindowID ID_HEURE_ETE = wxWindow::NewControlId();
const wxWindowID ID_GRAPHIQUE = wxWindow::NewControlId();
const wxWindowID ID_METEO = wxWindow::NewControlId();
const wxWindowID ID_OPTIMUM = wxWindow::NewControlId();
// bascule_courbe ticks this entry in the menu bar, and grise_commandes enables it only for a
// production whose chart shows daily energies by default.
const wxWindowID ID_COURBE_PUISSANCE = wxWindow::NewControlId();

// The table is static data initialised after the identifiers above because it follows them in this
// unit; moved before them, or into another unit, it could read them while still zero-initialised
// and route nothing. EVT_TEXT is sent on every change of a text control's content, SetValue from
// code included (ChangeValue sends none), so filling fields programmatically reaches these
// handlers unless ChangeValue is used.
wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_PAINT(MainFrame::peint)
    EVT_SIZE(MainFrame::redimensionne)
    EVT_CLOSE(MainFrame::ferme)
    EVT_MENU(ID_QUITTER, MainFrame::quitte)
    EVT_MENU(ID_IMPRESSION, MainFrame::imprime)
    EVT_MENU(ID_OUVRIR, MainFrame::ouvre_document)
    EVT_MENU(ID_ENREGISTRER, MainFrame::commande_enregistrer)
    EVT_MENU(ID_ENREGISTRER_SOUS, MainFrame::enregistre_document_sous)
    EVT_MENU(ID_EXPORTER, MainFrame::exporte_table)
    EVT_MENU(ID_METEO, MainFrame::choisit_meteo)
    EVT_MENU(ID_AVERTISSEMENT, MainFrame::montre_avertissement)
    EVT_MENU(ID_APROPOS, MainFrame::montre_apropos)
    EVT_MENU(ID_AIDE, MainFrame::montre_aide)
    EVT_MENU(ID_FRANCAIS, MainFrame::choisit_francais)
    EVT_MENU(ID_ENGLISH, MainFrame::choisit_anglais)
    EVT_MENU(ID_RAPPORT, MainFrame::calcule_production)
    EVT_MENU(ID_POSITIONS, MainFrame::calcule_analemme)
    EVT_MENU(ID_OPTIMUM, MainFrame::montre_optimum)
    EVT_MENU(ID_COURBE_PUISSANCE, MainFrame::bascule_courbe)
    EVT_TEXT(ID_AZIMUT, MainFrame::change_champ_site)
    EVT_TEXT(ID_LATITUDE, MainFrame::change_champ_site)
    EVT_TEXT(ID_LONGITUDE, MainFrame::change_champ_site)
    EVT_TEXT(ID_DECALAGE, MainFrame::change_champ_decalage)
    EVT_TEXT(ID_SURFACE, MainFrame::change_champ_site)
    EVT_TEXT(ID_PENDAGE, MainFrame::change_champ_site)
    EVT_TEXT(ID_DEBUT_HEURE, MainFrame::change_champ_date)
    EVT_TEXT(ID_DUREE_HEURE, MainFrame::change_champ_date)
    EVT_TEXT(ID_INCREMENT_HEURE, MainFrame::change_champ_date)
    EVT_TEXT(ID_DEBUT_JOUR, MainFrame::change_champ_date)
    EVT_TEXT(ID_DUREE_JOUR, MainFrame::change_champ_date)
    EVT_TEXT(ID_INCREMENT_JOUR, MainFrame::change_champ_date)
    EVT_TEXT(ID_DEBUT_MOIS, MainFrame::change_champ_date)
    EVT_TEXT(ID_DUREE_MOIS, MainFrame::change_champ_date)
    EVT_TEXT(ID_INCREMENT_MOIS, MainFrame::change_champ_date)
    EVT_TEXT(ID_ANNEE, MainFrame::change_champ_date)
    EVT_COMBOBOX(ID_NATURE, MainFrame::change_nature)
    EVT_CHECKBOX(ID_HEURE_ETE, MainFrame::change_heure_ete)
wxEND_EVENT_TABLE()
