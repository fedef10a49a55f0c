// Construction of the main window, step by step, and its placement pass.

#include "app/main_frame.h"

#include "app/aide.h"
#include "app/apparence.h"
#include "app/apropos.h"
#include "app/disposition.h"
#include "app/dossier_utilisateur.h"
#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "app/images.h"
#include "app/langue_systeme.h"
#include "app/taquets.h"
#include "core/panneau_pv.h"
#include "app/traductions.h"
#include "charts/graphique.h"
#include "settings/dictionnaire.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/cmndata.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

// The point and size passed to the base are replaced at once by rectangle_initial(). The steps run
// in a fixed order: the language comes first so every later text can follow it, the controls exist
// before the tab order and the document's values reach them, and fenetre_prete is set last, so
// met_a_jour does nothing until construction is over.
MainFrame::MainFrame()
    : wxFrame(nullptr, wxID_ANY, L"Simulation panneaux photovoltaïques", wxPoint(800, 100), wxSize(100, 100),
              wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE, "frame"),
      message_courant(L"Paramètres")
{
    // langue_courante becomes 0 only for French as used in France, identifier 0x040C. For fr_CA
    // the identifier is 0x0C | 3 << 10 = 0x0C0C, which gives English, 1.
    choisit_langue();
    traduit_la_boite_a_outils(langue_courante);

    SetBackgroundColour(couleur_fenetre());
    // SetMinSize below keeps place_controles from working on a client area smaller than 300 by
    // 300.
    SetSize(rectangle_initial());
    SetMinSize(wxSize(300, 300));
    police_reduite(this);
    SetIcon(icone_soleil());

    // It is made before any update pass, because each rewrite calls apropos->ajuste_aux_textes().
    apropos = new APropos(this, ID_FENETRE_APROPOS);

    const auto& couleurs = palette();
    graphique = new Tgraphique(this, ID_GRAPHIQUE, wxPoint(100, 100), wxSize(100, 100), L"Graphique des productions",
                               L"Productions", couleurs[3], couleurs[6], couleurs[0]);
    graphique->ajoute_serie(L"Defaut", couleurs[5]);

    // dossier_aide must be set before cree_aide, which looks for both help books in it.
    dossier_donnees = wxStandardPaths::Get().GetDataDir().ToStdWstring();
    dossier_aide = dossier_donnees;
    dossier_documents = dossier_utilisateur();
    // The name is translated once, here; previsualise_rapport captions its pages with nom_fichier.
    nom_fichier = traduit(L"defaut.hdyn", langue_courante);

    cree_aide();
    cree_menus();
    cree_barre_outils();
    cree_champs();
    cree_choix();
    // This needs every field, the check box and the list, so it follows cree_champs and
    // cree_choix.
    ordonne_tabulation();
    charge_document_par_defaut();
    // The time axis's title names increment_courbe_, so it takes the increment of the document
    // just loaded.
    increment_courbe_ = document_courant.increment;
    // The listening starts only once the fields exist; the destructor undoes it with
    // cesse_d_ecouter_les_champs.
    ecoute_sorties_de_champs();
    // The window owns this record and deletes it in its destructor. A4 is chosen here once;
    // previsualise_rapport changes only the size it holds.
    donnees_impression = new wxPrintData;
    donnees_impression->SetPaperId(wxPAPER_A4);

    // From here on met_a_jour does its work; the first paint writes the texts and places the
    // controls, since a_mettre_a_jour and placement_a_refaire start true.
    fenetre_prete = true;
    // Not the check box, which a first Space would tick.
    champ_azimut->SetFocus();
}

MainFrame::~MainFrame()
{
    // The fields are still alive at this point, so the listening set up in the constructor is
    // undone before the window's children go.
    cesse_d_ecouter_les_champs();
    // The help controller and the print record were made with new in the constructor, and only
    // this destructor deletes them.
    delete aide;
    delete donnees_impression;
}

void MainFrame::cree_aide()
{
    aide = new Aide_PV(this);
    // The help window then keeps the application running while it is open.
    aide->SetShouldPreventAppExit(true);
    const wxString livres = wxString(dossier_aide) + "/";
    // A missing book is only logged: the help window then goes without it.
    aide->Initialize(livres + "heliodynfrahlp.zip");
    // The second argument false adds the book without a wait message.
    aide->AddBook(wxFileName(livres + "heliodynenghlp.zip"), false);
}

// Every label here is French. traduit_menus_et_outils rewrites the menu titles and items by id, in
// langue_courante, on each rewrite pass.
void MainFrame::cree_menus()
{
    auto* fichiers = new wxMenu;
    fichiers->Append(ID_OUVRIR, L"Ouvrir", L"Charge un fichier");
    fichiers->Append(ID_ENREGISTRER, L"Enregistrer", L"Sauve le fichier en cours");
    fichiers->Append(ID_ENREGISTRER_SOUS, L"Enregistrer sous...", L"Sauve sous un nouveau nom");
    fichiers->Append(ID_METEO, L"Météo...", L"Ciel clair ou fichier météo, et la chaîne de calcul");
    fichiers->Append(ID_EXPORTER, L"Exporter...", L"Enregistre la dernière table en CSV");
    // Until Rapport or Positions has written a table.
    fichiers->Enable(ID_EXPORTER, false);
    fichiers->Append(ID_IMPRESSION, L"Impression", L"Imprime le diagramme");
    fichiers->AppendSeparator();
    fichiers->Append(ID_QUITTER, L"Quitter", L"Quit the application");

    auto* outils = new wxMenu;
    outils->Append(ID_RAPPORT, L"Rapport", L"Rapport");
    outils->Append(ID_POSITIONS, L"Positions", L"Positions");
    outils->Append(ID_OPTIMUM, L"Orientation optimale...", L"La meilleure orientation et la carte de toutes");
    // Its tick is set again from courbe_de_puissance_ by each rewrite pass.
    outils->AppendCheckItem(ID_COURBE_PUISSANCE, L"Courbe de puissance",
                            L"Sur une longue période, la puissance de chaque heure plutôt que l'énergie de chaque jour");
    // Until Rapport shows a long period.
    outils->Enable(ID_COURBE_PUISSANCE, false);

    auto* langage = new wxMenu;
    // The update pass ticks exactly one of these two items, the one matching langue_courante.
    langage->AppendCheckItem(ID_FRANCAIS, L"Français", L"Version Française");
    langage->AppendCheckItem(ID_ENGLISH, L"English", L"English version");

    auto* menu_aide = new wxMenu;
    menu_aide->Append(ID_AVERTISSEMENT, L"Avertissement", L"Avertissement");
    menu_aide->Append(ID_APROPOS, L"À propos", L"À propos");
    menu_aide->Append(ID_AIDE, L"Aide", L"Aide");

    auto* barre = new wxMenuBar;
    barre->Append(fichiers, L"Fichiers");
    barre->Append(outils, L"Outils");
    barre->Append(langage, L"Langage");
    barre->Append(menu_aide, L"Aide");
    SetMenuBar(barre);
}

void MainFrame::cree_barre_outils()
{
    wxToolBar* barre = CreateToolBar(wxTB_HORIZONTAL | wxNO_BORDER, ID_BARRE_OUTILS, "toolbar");
    const wxBitmap ouvrir = image_ouvrir();
    // Every tool is drawn at the size of the Open picture.
    barre->SetToolBitmapSize(ouvrir.GetSize());
    barre->AddTool(ID_OUVRIR, L"Fichiers", ouvrir, L"Fichiers");
    barre->AddTool(ID_ENREGISTRER, L"Sauve le fichier en cours", image_enregistrer(), L"Sauve le fichier en cours");
    barre->AddTool(ID_IMPRESSION, L"Imprime", image_imprimer(), L"Imprime le rapport");
    barre->AddSeparator();
    barre->AddTool(ID_RAPPORT, L"Rapport", image_rapport(), L"Rapport");
    barre->AddSeparator();
    // These two adjacent radio tools form one group, so toggling one releases the other. The
    // update pass toggles the one for the current language.
    barre->AddRadioTool(ID_FRANCAIS, L"Français", image_drapeau_fr(), wxNullBitmap, L"Français");
    barre->AddRadioTool(ID_ENGLISH, L"English", image_drapeau_en(), wxNullBitmap, L"English");
    barre->AddSeparator();
    barre->AddTool(ID_AIDE, L"Aide", image_aide(), L"Aide");
    barre->AddSeparator();
    barre->AddTool(ID_QUITTER, L"Quitter", image_quitter(), L"Sortie");
    // Realize is what makes the added tools appear; it must come after the last one.
    barre->Realize();
}

void MainFrame::cree_champs()
{
    // Every control starts at this provisional place. place_controles moves them on the first
    // paint, because placement_a_refaire starts true.
    const wxPoint position = position_relative(places::provisoire.position);
    const wxSize taille = taille_relative(places::provisoire.taille);
    // Both lambdas read position and taille by reference, so every control gets the same
    // provisional rectangle.
    auto etiquette = [&](const wchar_t* texte) { return new wxStaticText(this, wxID_ANY, texte, position); };
    auto champ = [&](wxWindowID id, const wchar_t* texte) {
        return new wxTextCtrl(this, id, texte, position, taille);
    };
    etiquette_azimut = etiquette(L"Azimut");
    // The short texts only fill the fields until ecrit_champs writes the document's values,
    // wherever those are accepted.
    champ_azimut = champ(ID_AZIMUT, L"az");
    etiquette_latitude = etiquette(L"Latitude");
    champ_latitude = champ(ID_LATITUDE, L"la");
    etiquette_longitude = etiquette(L"Longitude");
    champ_longitude = champ(ID_LONGITUDE, L"lo");
    etiquette_decalage = etiquette(L"Décalage");
    champ_decalage = champ(ID_DECALAGE, L"mn");
    etiquette_surface = etiquette(L"Surface");
    champ_surface = champ(ID_SURFACE, L"su");
    etiquette_pendage = etiquette(L"Pendage");
    champ_pendage = champ(ID_PENDAGE, L"pg");
    etiquette_h = etiquette(L"h");
    etiquette_j = etiquette(L"j");
    etiquette_m = etiquette(L"m");
    etiquette_annee = etiquette(L"Année");
    etiquette_debut = etiquette(L"Début rapport");
    champ_annee = champ(ID_ANNEE, L"aa");
    champ_debut_heure = champ(ID_DEBUT_HEURE, L"hh");
    champ_debut_jour = champ(ID_DEBUT_JOUR, L"jj");
    champ_debut_mois = champ(ID_DEBUT_MOIS, L"mm");
    etiquette_duree = etiquette(L"Durée rapport");
    champ_duree_heure = champ(ID_DUREE_HEURE, L"hh");
    champ_duree_jour = champ(ID_DUREE_JOUR, L"jj");
    champ_duree_mois = champ(ID_DUREE_MOIS, L"mm");
    etiquette_increment = etiquette(L"Incrément");
    champ_increment_heure = champ(ID_INCREMENT_HEURE, L"hh");
    champ_increment_jour = champ(ID_INCREMENT_JOUR, L"jj");
    champ_increment_mois = champ(ID_INCREMENT_MOIS, L"mm");
    // Read-only and multiline, this area is written only through ecrit_resume and ajoute_message.
    zone_resultats = new wxTextCtrl(this, ID_RESULTATS, L"", position, taille,
                                    wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH);
    // Before any text: GTK lays out again only a text that changes.
    pose_taquets(zone_resultats);
}

void MainFrame::cree_choix()
{
    // natures maps each index of NOMS_NATURES to its name. previsualise_rapport looks a document's
    // kind up in this map.
    for (std::int32_t numero = 0; numero < std::int32_t(std::size(NOMS_NATURES)); ++numero)
        natures[numero] = NOMS_NATURES[numero];
    // Read-only: the kind of cells is chosen from the list, never typed.
    choix_nature = new wxComboBox(this, ID_NATURE, L"", position_relative(places::provisoire.position),
                                  taille_relative(places::provisoire.taille), 0, nullptr, wxCB_READONLY);
    // A std::map iterates in key order, so the n-th entry of the list is kind n.
    for (const auto& [numero, nom] : natures)
        choix_nature->Append(nom);
    // The first kind is shown until the update pass selects the document's own.
    choix_nature->SetSelection(0);
    // At its natural size: GTK complains of any box smaller than its text.
    case_heure_ete = new wxCheckBox(this, ID_HEURE_ETE, L"Heure d'été", position_relative(places::provisoire.position));
}

void MainFrame::ordonne_tabulation()
{
    // Tab follows the eye: the left column top to bottom, then the results.
    wxWindow* const ordre[] = {
        champ_azimut,        champ_latitude,        champ_longitude,      champ_decalage,
        case_heure_ete,      champ_surface,         champ_pendage,        choix_nature,
        champ_annee,         champ_debut_heure,     champ_debut_jour,     champ_debut_mois,
        champ_duree_heure,   champ_duree_jour,      champ_duree_mois,     champ_increment_heure,
        champ_increment_jour, champ_increment_mois, zone_resultats,
    };
    // Each control is moved after the one before it. Starting at 1 makes the whole chain follow
    // the array, with champ_azimut first.
    for (std::size_t i = 1; i < std::size(ordre); ++i)
        ordre[i]->MoveAfterInTabOrder(ordre[i - 1]);
}

wxPoint MainFrame::position_relative(const wxPoint& milliemes) const
{
    // The reckoning is done on the client size as it is at the time of the call, so the same
    // thousandths follow every resize.
    return ::position_relative(milliemes, GetClientSize());
}

wxSize MainFrame::taille_relative(const wxSize& milliemes) const
{
    return ::taille_relative(milliemes, GetClientSize());
}

void MainFrame::place_relatif(const wxPoint& position, const wxSize& taille, wxWindow* enfant)
{
    // GTK will not draw a check box below its natural size and complains of
    // it; fields and labels are simply clipped.
    const wxSize minimum = enfant == case_heure_ete ? case_heure_ete->GetBestSize() : wxSize();
    enfant->SetSize(wxRect(position_relative(position), au_moins(taille_relative(taille), minimum)));
}

void MainFrame::place_controles()
{
    // Each control is set from its entry in places. The graph and the results area come first,
    // then the left column's labels and fields.
    const std::pair<wxWindow*, const Place*> ordre[] = {
        {zone_resultats, &places::zone_resultats},
        {graphique, &places::graphique},
        {etiquette_azimut, &places::etiquette_azimut},
        {champ_azimut, &places::champ_azimut},
        {etiquette_latitude, &places::etiquette_latitude},
        {champ_latitude, &places::champ_latitude},
        {champ_longitude, &places::champ_longitude},
        {etiquette_longitude, &places::etiquette_longitude},
        {etiquette_decalage, &places::etiquette_decalage},
        {champ_decalage, &places::champ_decalage},
        {case_heure_ete, &places::case_heure_ete},
        {etiquette_surface, &places::etiquette_surface},
        {champ_surface, &places::champ_surface},
        {etiquette_pendage, &places::etiquette_pendage},
        {champ_pendage, &places::champ_pendage},
        {choix_nature, &places::choix_nature},
        {etiquette_annee, &places::etiquette_annee},
        {champ_annee, &places::champ_annee},
        {etiquette_h, &places::etiquette_h},
        {etiquette_j, &places::etiquette_j},
        {etiquette_m, &places::etiquette_m},
        {etiquette_debut, &places::etiquette_debut},
        {champ_debut_heure, &places::champ_debut_heure},
        {champ_debut_jour, &places::champ_debut_jour},
        {champ_debut_mois, &places::champ_debut_mois},
        {etiquette_duree, &places::etiquette_duree},
        {champ_duree_heure, &places::champ_duree_heure},
        {champ_duree_jour, &places::champ_duree_jour},
        {champ_duree_mois, &places::champ_duree_mois},
        {etiquette_increment, &places::etiquette_increment},
        {champ_increment_heure, &places::champ_increment_heure},
        {champ_increment_jour, &places::champ_increment_jour},
        {champ_increment_mois, &places::champ_increment_mois},
    };
    // This runs only from the update pass when placement_a_refaire is set, and each control is
    // placed anew from the current client size.
    for (const auto& [fenetre, place] : ordre)
        place_relatif(place->position, place->taille, fenetre);
}
