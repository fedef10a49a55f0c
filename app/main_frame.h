#pragma once
// The program's only main window: the fields of every setting on the left,
// the parameter summary and the production graph on the right, a menu bar
// and a toolbar above. Handlers change data and ask for a repaint; the
// paint runs the update pass, which alone writes into the controls.

#include "app/resultats_affiches.h"
#include "core/date_pv.h"
#include "presentation/releve.h"
#include "settings/document_image.h"
#include "settings/document_pv.h"
#include "settings/reglages_meteo.h"

#include <wx/frame.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class APropos;
class Modele_meteo;
struct Resultat_saisie;
class Tgraphique;
class wxCheckBox;
class wxFocusEvent;
class wxComboBox;
class wxHtmlHelpController;
class wxPrintData;
class wxStaticText;
class wxTextCtrl;

class MainFrame : public wxFrame
{
public:
    MainFrame();
    ~MainFrame() override;

    // State flags, tying the handlers to the update pass.
    bool fenetre_prete = false;         // construction finished
    bool a_mettre_a_jour = true;        // the next paint rebuilds every text
    bool placement_a_refaire = true;    // the next paint places every control
    bool calcul_en_cours = false;       // a chart command is writing the summary
    bool mise_a_jour_en_cours = false;  // the update pass is running

    std::wstring message_courant;
    // The field the user is typing in, until the next update pass.
    wxTextCtrl* champ_en_saisie = nullptr;
    wxHtmlHelpController* aide = nullptr;
    Tgraphique* graphique = nullptr;
    wxTextCtrl* zone_resultats = nullptr;

    wxTextCtrl* champ_azimut = nullptr;
    wxStaticText* etiquette_azimut = nullptr;
    wxTextCtrl* champ_latitude = nullptr;
    wxStaticText* etiquette_latitude = nullptr;
    wxTextCtrl* champ_longitude = nullptr;
    wxStaticText* etiquette_longitude = nullptr;
    wxTextCtrl* champ_decalage = nullptr;
    wxStaticText* etiquette_decalage = nullptr;
    wxTextCtrl* champ_pendage = nullptr;
    wxStaticText* etiquette_pendage = nullptr;
    wxTextCtrl* champ_surface = nullptr;
    wxStaticText* etiquette_surface = nullptr;
    wxStaticText* etiquette_h = nullptr;
    wxStaticText* etiquette_j = nullptr;
    wxStaticText* etiquette_m = nullptr;
    wxStaticText* etiquette_annee = nullptr;
    wxTextCtrl* champ_annee = nullptr;
    wxTextCtrl* champ_debut_heure = nullptr;
    wxTextCtrl* champ_debut_jour = nullptr;
    wxTextCtrl* champ_debut_mois = nullptr;
    wxStaticText* etiquette_debut = nullptr;
    wxTextCtrl* champ_duree_heure = nullptr;
    wxTextCtrl* champ_duree_jour = nullptr;
    wxTextCtrl* champ_duree_mois = nullptr;
    wxStaticText* etiquette_duree = nullptr;
    wxTextCtrl* champ_increment_heure = nullptr;
    wxTextCtrl* champ_increment_jour = nullptr;
    wxTextCtrl* champ_increment_mois = nullptr;
    wxStaticText* etiquette_increment = nullptr;
    wxComboBox* choix_nature = nullptr;
    wxCheckBox* case_heure_ete = nullptr;

    std::wstring nom_fichier;
    wxPrintData* donnees_impression = nullptr;
    std::map<std::int32_t, std::wstring> natures;
    std::wstring dossier_donnees;
    std::wstring dossier_aide;
    std::wstring dossier_documents;
    APropos* apropos = nullptr;

    // Placement in thousandths of the current client area.
    wxPoint position_relative(const wxPoint& milliemes) const;
    wxSize taille_relative(const wxSize& milliemes) const;
    void place_relatif(const wxPoint& position, const wxSize& taille, wxWindow* enfant);
    void place_controles();

    // The update pass and its writers.
    void met_a_jour();
    void ecrit_champ(wxTextCtrl* champ, bool accepte, const wxString& texte);
    void ecrit_resume(const std::wstring& message);

    // Handlers of the window itself.
    void peint(wxPaintEvent& evenement);
    void redimensionne(wxSizeEvent& evenement);
    void ferme(wxCloseEvent& evenement);
    void quitte(wxCommandEvent& evenement);
    void montre_apropos(wxCommandEvent& evenement);
    void montre_aide(wxCommandEvent& evenement);
    void montre_avertissement(wxCommandEvent& evenement);
    void choisit_francais(wxCommandEvent& evenement);
    void choisit_anglais(wxCommandEvent& evenement);

    // The fields' change handlers: dates, durations, site and panel.
    void change_champ_date(wxCommandEvent& evenement);
    void change_champ_site(wxCommandEvent& evenement);
    void change_champ_decalage(wxCommandEvent& evenement);
    void change_heure_ete(wxCommandEvent& evenement);
    void change_nature(wxCommandEvent& evenement);
    // Leaving a field that holds a refused text puts back the value the
    // settings hold.
    void quitte_champ(wxFocusEvent& evenement);
    // While a field holds a refused text, the commands that compute or save
    // say its message instead, and this is true.
    bool saisie_refusee_dite();
    bool saisie_refusee(const wxTextCtrl* champ) const { return saisies_refusees_.count(champ) != 0; }

    // The chart commands and the report preview.
    void calcule_production(wxCommandEvent& evenement);
    void calcule_analemme(wxCommandEvent& evenement);
    void previsualise_rapport(wxCommandEvent& evenement);
    void imprime(wxCommandEvent& evenement);

    // Orientation optimale...: every orientation of the panel over the
    // period, the best one and the map of all in a dialog; its Apply puts
    // the best into the azimuth and tilt fields, through their own rules.
    void montre_optimum(wxCommandEvent& evenement);
    void applique_orientation(std::int32_t azimut, std::int32_t pendage);

    // Documents.
    std::wstring chemin_document() const;
    bool charge_document(const std::wstring& chemin);
    void ouvre_document(wxCommandEvent& evenement);
    // Writes the settings to chemin_document; a failure is said in the summary.
    void enregistre_document();
    void commande_enregistrer(wxCommandEvent& evenement);
    void enregistre_document_sous(wxCommandEvent& evenement);

    // Météo...: the clear sky or a weather file and the chain's options.
    void choisit_meteo(wxCommandEvent& evenement);
    // The weather file the document names, read with its options, the Sun
    // of the period laid; empty for the clear sky.
    std::shared_ptr<const Modele_meteo> meteo() const { return meteo_; }
    // Takes the weather model read for the document (empty: the clear sky)
    // and works out its Sun for the period, so that Rapport only reads it.
    void prend_meteo(std::shared_ptr<const Modele_meteo> modele);

    // Exporter...: the samples of the last Rapport or Positions shown,
    // written as CSV; the entry is greyed while none is shown.
    const Releve* table_exportable() const;
    void exporte_table(wxCommandEvent& evenement);

    // The results shown (resultats.cpp): the tables of the chart commands
    // and the chart of the last one, while they are those of the shown
    // document and weather; redrawn in another language; cleared, with the
    // commands that use them, as soon as either changes.
    bool resultats_du_document() const;

    // Outils > Courbe de puissance: over a long period, the chart shows the
    // power of every sample instead of the energy of every day.
    void bascule_courbe(wxCommandEvent& evenement);

private:
    void cree_aide();
    void cree_menus();
    void cree_barre_outils();
    void cree_champs();
    void cree_choix();
    void ordonne_tabulation();
    void traduit_menus_et_outils();
    void ecrit_champs();
    void change_langue(std::int32_t langue);
    void charge_document_par_defaut();
    bool champs_a_l_ecoute() const;
    void selectionne_nature();
    void signale(const std::wstring& message, wxTextCtrl* champ = nullptr);
    void signale_saisie(wxTextCtrl* champ, const Resultat_saisie& resultat);
    void ecoute_sorties_de_champs();
    void cesse_d_ecouter_les_champs();
    // A failure after a command: the results stay, the message is added.
    void ajoute_message(const std::wstring& message);
    bool remplacement_accepte();
    void produit_rapport();
    void produit_positions();
    void produit_optimum();
    void choisit_chemin(const wxString& chemin);
    // An opened document's weather file, read from the kept path; the
    // document then holds it absolute.
    void lit_meteo_du_document();
    // The summary's weather lines in the current language.
    std::wstring lignes_meteo() const;
    // Export and the curve's switch, greyed without results to use.
    void grise_commandes();
    // Results that are no longer the document's go, with the chart's.
    void accorde_resultats();
    void efface_resultats();
    // A chart command's table appended to the results area and kept; the
    // chart's curve, for a production.
    void retient_resultat(Nature_releve nature, std::size_t entete, const std::wstring& texte, Releve releve);
    // The tables shown, in the current language, cut to what the area holds
    // below deja lines.
    std::wstring texte_des_resultats(std::size_t deja);
    // The curve of the last production, as the switch says.
    void montre_courbe();
    // Before a chart command's table: results no longer the document's go,
    // and the area is the summary again.
    void commence_resultats();
    // The text of a table of the shown document, in the current language.
    std::wstring texte_recalcule(Nature_releve nature) const;
    // The chart's axis titles for the curve on screen, in the language.
    void nomme_axes();

    struct Texte_champ
    {
        wxTextCtrl* champ;
        bool accepte;
        wxString texte;
    };
    std::vector<Texte_champ> textes_champs() const;

    std::shared_ptr<const Modele_meteo> meteo_;
    // Why the document's weather file could not be read, in French and in
    // English; empty when it was, or when the document names none.
    std::array<std::wstring, 2> refus_meteo_;
    std::optional<Resultats_affiches> resultats_;
    // The switch's state, and whether the chart shows daily energies.
    bool courbe_de_puissance_ = false;
    bool jours_a_l_ecran_ = false;
    // The refused texts' messages, by field.
    std::map<const wxTextCtrl*, std::wstring> saisies_refusees_;
    // The increment of the curve on screen, which the time axis's title names.
    Date_duree_PV increment_courbe_;

    wxDECLARE_EVENT_TABLE();
};
