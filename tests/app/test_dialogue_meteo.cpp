// The Météo... dialog driven through its controls, and its command in the
// Files menu.

#include "support/dialogue_meteo_scripte.h"
#include "support/fenetre_de_test.h"

#include "app/apparence.h"
#include "app/dialogue_meteo.h"
#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "meteo/modele_meteo.h"
#include "settings/declarations_meteo.h"
#include "settings/document_pv.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <array>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The samples' directory comes from the macro SIMPV_ECHANTILLONS, and each sample is joined onto
// it with operator/, so the files are found by this one path whatever the working directory.
const fs::path ECHANTILLONS = SIMPV_ECHANTILLONS;

// Converts the field's text to UTF-8, so a path with accented characters compares byte for byte
// with fs::path::u8string() and with narrow literals.
std::string utf8(const wxTextCtrl* champ) { return std::string(champ->GetValue().ToUTF8()); }

// The place of a command among its menu's entries.
int rang(const wxMenu* menu, wxWindowID id)
{
    // Scans by position, and separators take positions too, so two ranks that differ by one mean
    // the entries are next to each other with nothing between them.
    for (std::size_t i = 0; i < menu->GetMenuItemCount(); ++i)
        if (menu->FindItemByPosition(i)->GetId() == id)
            return int(i);
    return -1;
}

// A field counts as marked only when its background equals couleur_refus() exactly; any other
// colour, the default included, reads as unmarked.
bool marque(const wxTextCtrl* champ) { return champ->GetBackgroundColour() == couleur_refus(); }

// The user's choice in the file dialog, and the filter it offered.
class Choix_vu : public Choix_de_fichier
{
public:
    // Only a reference to the caller's string is kept, so that string must outlive the
    // wxTEST_DIALOG expectation that uses this object; the test declares it just before.
    Choix_vu(fs::path chemin, wxString& filtre) : Choix_de_fichier(std::move(chemin)), filtre_(filtre) {}

protected:
    int OnInvoked(wxFileDialog* dialogue) const override
    {
        // The wildcard is read before the base class answers, and the base's return code is passed
        // on unchanged, so the file dialog still ends as a plain Choix_de_fichier would end it.
        filtre_ = dialogue->GetWildcard();
        return Choix_de_fichier::OnInvoked(dialogue);
    }

private:
    // The reference itself never changes, which is why OnInvoked can write through it although it
    // is const.
    wxString& filtre_;
};

using DialogueMeteo = FenetreDeTest;

} // namespace

TEST_F(DialogueMeteo, LitChaqueEchantillonAvecSesOptions)
{
    // The sites the samples' README gives: PVGIS 45 N 8 E 250 m on UTC,
    // Sand Point 55.317 N 160.517 W 7 m on UTC-9.
    const struct
    {
        const char* nom;
        double latitude, longitude, altitude, fuseau;
    } cas[] = {
        {"pvgis_tmy_45.000_8.000_2005_2023.csv", 45, 8, 250, 0},
        {"pvgis_tmy_45.000_8.000_2005_2023.json", 45, 8, 250, 0},
        {"tmy3_703165TY_sandpoint.csv", 55.317, -160.517, 7, -9},
        {"epw_703165_sandpoint_from_tmy3.epw", 55.317, -160.517, 7, -9},
    };
    // Each format gets a new dialog, so no option set for one sample carries over to the next.
    for (const auto& c : cas) {
        // Empty held settings and language 0; the file is then picked through the helper, as the
        // user would pick it.
        Dialogue_meteo d(fenetre, {}, prefixe, 0);
        choisit_fichier(d, ECHANTILLONS / c.nom);
        // Index 2 of the transposition list and index 3 of the mounting list are expected to read
        // back as isotrope and isole_verre_polymere; champs_reels[0] is the albedo and
        // champs_reels[3] the DC limit.
        d.choix_transposition->SetSelection(2);
        d.champs_reels[0]->SetValue("0.3");
        d.choix_montage->SetSelection(3);
        d.case_iam->SetValue(false);
        d.champs_reels[3]->SetValue("180");
        valide(d);
        // ASSERT stops a case whose file was refused, and prints the dialog's message beside the
        // sample's name.
        ASSERT_EQ(d.GetReturnCode(), wxID_OK) << c.nom << ' ' << d.message->GetValue();
        EXPECT_EQ(d.reglages().fichier, (ECHANTILLONS / c.nom).u8string());
        ASSERT_TRUE(d.modele()) << c.nom;
        const Site_meteo& site = d.modele()->fichier().site;
        EXPECT_NEAR(site.latitude, c.latitude, 1e-9) << c.nom;
        EXPECT_NEAR(site.longitude, c.longitude, 1e-9) << c.nom;
        EXPECT_NEAR(site.altitude, c.altitude, 1e-9) << c.nom;
        EXPECT_NEAR(site.fuseau, c.fuseau, 1e-9) << c.nom;
        const Options_meteo& o = d.modele()->options();
        EXPECT_EQ(o.transposition, Transposition::isotrope);
        EXPECT_EQ(o.albedo, 0.3);
        EXPECT_EQ(o.montage, Montage::isole_verre_polymere);
        EXPECT_FALSE(o.iam);
        // Losses and inverter efficiency were left untouched: losses keep the Options_meteo
        // default, and efficiency keeps the 96 the dialog shows.
        EXPECT_EQ(o.pertes_pct, Options_meteo{}.pertes_pct);
        EXPECT_EQ(o.rendement_onduleur_pct, 96);
        EXPECT_EQ(o.limite_dc_onduleur_w, 180.0);
    }
}

TEST_F(DialogueMeteo, UnFichierRefuseEstDitEtNeChangeRien)
{
    const fs::path refuse = fichier_refuse(ECHANTILLONS, prefixe);
    // The path goes UTF-8, then wxString, then wstring, so any accented character in it matches
    // the wide text of the expected message.
    const std::wstring chemin = wxString::FromUTF8(refuse.u8string().c_str()).ToStdWstring();
    const struct
    {
        std::int32_t langue;
        std::wstring message;
    } cas[] = {
        {0, L"Fichier météo refusé : " + chemin + L", ligne 20, colonne 4 (G(h)) : valeur « abc » non valide"},
        {1, L"Weather file refused: " + chemin + L", line 20, column 4 (G(h)): invalid value \"abc\""},
    };
    // Held settings that are not empty, so "changes nothing" is checked against real values and
    // not only against an empty set.
    Reglages_meteo tenus;
    tenus.albedo = 0.5;
    for (const auto& c : cas) {
        Dialogue_meteo d(fenetre, tenus, prefixe, c.langue);
        choisit_fichier(d, refuse);
        valide(d);
        EXPECT_NE(d.GetReturnCode(), wxID_OK);
        EXPECT_EQ(d.message->GetValue().ToStdWstring(), c.message);
        EXPECT_TRUE(marque(d.champ_fichier));
        EXPECT_EQ(d.reglages(), tenus);
        EXPECT_FALSE(d.modele());

        // Another file, and the mark goes.
        choisit_fichier(d, ECHANTILLONS / "pvgis_tmy_45.000_8.000_2005_2023.json");
        valide(d);
        EXPECT_EQ(d.GetReturnCode(), wxID_OK);
        EXPECT_FALSE(marque(d.champ_fichier));
        EXPECT_TRUE(d.modele());
    }
}

TEST_F(DialogueMeteo, UneOptionRefuseeEstMarqueeDansLaLangueCourante)
{
    const struct
    {
        std::size_t rang;
        const char* texte;
        const wchar_t* francais;
        const wchar_t* anglais;
    } cas[] = {
        {0, "1.2", L"Albédo non valide", L"Invalid albedo"},
        {1, "-3", L"Pertes non valides", L"Invalid losses"},
        {2, "0", L"Rendement de l'onduleur non valide", L"Invalid inverter efficiency"},
        {3, "beaucoup", L"Limite DC de l'onduleur non valide", L"Invalid inverter DC limit"},
    };
    // Four fields in two languages make eight dialogs, each new so marks cannot leak from one to
    // the next.
    for (const auto& c : cas)
        for (const std::int32_t langue : {0, 1}) {
            Dialogue_meteo d(fenetre, {}, prefixe, langue);
            // Each text is refused in its field: an albedo of 1.2, negative losses, a zero
            // efficiency and a word for the DC limit.
            d.champs_reels[c.rang]->SetValue(c.texte);
            valide(d);
            EXPECT_NE(d.GetReturnCode(), wxID_OK) << c.texte;
            EXPECT_EQ(d.message->GetValue(), langue == 0 ? c.francais : c.anglais);
            // Only the refused field is marked; the three others stay plain.
            for (std::size_t i = 0; i < d.champs_reels.size(); ++i)
                EXPECT_EQ(marque(d.champs_reels[i]), i == c.rang) << c.texte;
            // A refusal leaves the settings empty, as they were passed in.
            EXPECT_TRUE(d.reglages().vide());

            // Put right, it is taken and no field stays marked.
            d.champs_reels[c.rang]->SetValue("0.5");
            valide(d);
            EXPECT_EQ(d.GetReturnCode(), wxID_OK) << c.texte;
            EXPECT_FALSE(marque(d.champs_reels[c.rang]));
            // DECLARATIONS_REELS_METEO holds one pointer to member per field; the test needs its
            // order to match champs_reels, so rank 2 reads the efficiency member.
            EXPECT_EQ(d.reglages().*DECLARATIONS_REELS_METEO[c.rang].membre, 0.5);
        }

    // A weather file asked for but not named.
    Dialogue_meteo d(fenetre, {}, prefixe, 1);
    // Setting the radio button sends no event, so only validation finds that no file is named.
    d.choix_fichier->SetValue(true);
    valide(d);
    EXPECT_NE(d.GetReturnCode(), wxID_OK);
    EXPECT_EQ(d.message->GetValue(), "No weather file chosen");
    EXPECT_TRUE(marque(d.champ_fichier));
}

// A refused field keeps its mark and message while its text still reads
// as no value, and loses both as soon as it reads, before OK.
TEST_F(DialogueMeteo, UnChampCorrigePerdSaMarqueDesQuIlEstLisible)
{
    const struct
    {
        std::size_t rang;
        const char *refuse, *encore_refuse, *lisible;
        const wchar_t* message;
    } cas[] = {
        {0, "1.2", "2", "0.3", L"Albédo non valide"},
        {1, "-3", "-", "7", L"Pertes non valides"},
        {2, "0", "abc", "95", L"Rendement de l'onduleur non valide"},
        // The DC limit may be left empty: it then follows the panel.
        {3, "beaucoup", "-1", "", L"Limite DC de l'onduleur non valide"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.refuse);
        Dialogue_meteo d(fenetre, {}, prefixe, 0);
        wxTextCtrl* champ = d.champs_reels[c.rang];
        champ->SetValue(c.refuse);
        valide(d);
        ASSERT_TRUE(marque(champ));
        // wxTextCtrl::SetValue sends a text event, so the dialog rechecks the field as it is
        // typed; a still-unreadable text keeps both the mark and the message.
        champ->SetValue(c.encore_refuse);
        EXPECT_TRUE(marque(champ));
        EXPECT_EQ(d.message->GetValue(), c.message);
        // A readable text clears both the mark and the message before OK; for the DC limit that
        // text is empty, which the dialog accepts.
        champ->SetValue(c.lisible);
        EXPECT_FALSE(marque(champ));
        EXPECT_EQ(d.message->GetValue(), "");
        valide(d);
        EXPECT_EQ(d.GetReturnCode(), wxID_OK);
    }

    // The file: named nowhere, then a name typed; a file refused once read,
    // then another named; the clear sky chosen instead.
    const fs::path refuse = fichier_refuse(ECHANTILLONS, prefixe);
    Dialogue_meteo d(fenetre, {}, prefixe, 1);
    d.choix_fichier->SetValue(true);
    valide(d);
    ASSERT_TRUE(marque(d.champ_fichier));
    // A single typed letter clears the "no file chosen" mark: while typing, a name only has to
    // exist, and the file is read at OK.
    d.champ_fichier->SetValue("t");
    EXPECT_FALSE(marque(d.champ_fichier));
    EXPECT_EQ(d.message->GetValue(), "");
    choisit_fichier(d, refuse);
    valide(d);
    ASSERT_TRUE(marque(d.champ_fichier));
    // Naming another file clears the refusal mark even before validation.
    choisit_fichier(d, ECHANTILLONS / "tmy3_703165TY_sandpoint.csv");
    EXPECT_FALSE(marque(d.champ_fichier));
    EXPECT_EQ(d.message->GetValue(), "");
    choisit_fichier(d, refuse);
    valide(d);
    ASSERT_TRUE(marque(d.champ_fichier));
    d.choix_ciel_clair->SetValue(true);
    // SetValue on a radio button emits no event, so the test builds the wxEVT_RADIOBUTTON itself
    // and processes it to run the dialog's handler.
    wxCommandEvent radio(wxEVT_RADIOBUTTON, d.choix_ciel_clair->GetId());
    radio.SetEventObject(d.choix_ciel_clair);
    d.choix_ciel_clair->ProcessWindowEvent(radio);
    EXPECT_FALSE(marque(d.champ_fichier));
    EXPECT_EQ(d.message->GetValue(), "");
}

TEST_F(DialogueMeteo, MontreLesReglagesTenusEtRevientAuCielClair)
{
    Reglages_meteo tenus;
    tenus.fichier = (ECHANTILLONS / "epw_703165_sandpoint_from_tmy3.epw").u8string();
    tenus.transposition = Transposition_meteo::hay_davies;
    tenus.pertes = 10;
    Dialogue_meteo d(fenetre, tenus, prefixe, 0);
    EXPECT_EQ(d.GetTitle(), L"Météo");
    EXPECT_TRUE(d.choix_fichier->GetValue());
    // fichier is optional, so its value is compared through operator*.
    EXPECT_EQ(utf8(d.champ_fichier), *tenus.fichier);
    EXPECT_EQ(d.choix_transposition->GetStringSelection(), "Hay-Davies");
    EXPECT_EQ(d.choix_montage->GetStringSelection(), L"Châssis ouvert, verre/verre");
    EXPECT_TRUE(d.case_iam->GetValue());
    // The chain's defaults: albedo 0.2, inverter 96 %, the DC limit the
    // rated power; in French with its decimal comma.
    EXPECT_EQ(d.champs_reels[0]->GetValue(), "0,2");
    // Losses of 10 are shown without a decimal part.
    EXPECT_EQ(d.champs_reels[1]->GetValue(), "10");
    EXPECT_EQ(d.champs_reels[2]->GetValue(), "96");
    EXPECT_EQ(d.champs_reels[3]->GetValue(), "");

    d.choix_ciel_clair->SetValue(true);
    valide(d);
    ASSERT_EQ(d.GetReturnCode(), wxID_OK);
    Reglages_meteo attendu = tenus;
    // Choosing the clear sky drops only the file; transposition, losses and the other options come
    // back as they were held.
    attendu.fichier.reset();
    EXPECT_EQ(d.reglages(), attendu);
    EXPECT_FALSE(d.modele());

    // Same settings in English: translated labels, and the albedo shown with a decimal point.
    Dialogue_meteo anglais(fenetre, tenus, prefixe, 1);
    EXPECT_EQ(anglais.GetTitle(), "Weather");
    EXPECT_EQ(anglais.choix_ciel_clair->GetLabel(), "Clear sky (the program's model)");
    EXPECT_EQ(anglais.choix_montage->GetStringSelection(), "Open rack, glass/glass");
    EXPECT_EQ(anglais.champs_reels[0]->GetValue(), "0.2");
}

TEST_F(DialogueMeteo, LeChoixDeFichierPrendLeCheminEntier)
{
    const fs::path chemin = ECHANTILLONS / "tmy3_703165TY_sandpoint.csv";
    Dialogue_meteo d(fenetre, {}, prefixe, 0);
    d.choix_fichier->SetValue(true);
    wxCommandEvent radio(wxEVT_RADIOBUTTON, d.choix_fichier->GetId());
    radio.SetEventObject(d.choix_fichier);
    d.choix_fichier->ProcessWindowEvent(radio);
    // The browse button becomes usable only after the file choice's radio event.
    ASSERT_TRUE(d.bouton_parcourir->IsEnabled());
    wxString filtre;
    // clique opens the file dialog; Choix_vu answers it with chemin and records the wildcard it
    // offered.
    wxTEST_DIALOG(clique(d.bouton_parcourir), Choix_vu(chemin, filtre));
    EXPECT_EQ(utf8(d.champ_fichier), chemin.u8string());
    // The French filter is checked as the first entry, listing the three sample extensions.
    EXPECT_TRUE(filtre.StartsWith(L"Fichiers météo (*.epw;*.csv;*.json)|*.epw;*.csv;*.json|")) << filtre;
    valide(d);
    EXPECT_EQ(d.GetReturnCode(), wxID_OK);
    EXPECT_EQ(d.reglages().fichier, chemin.u8string());
}

TEST_F(DialogueMeteo, LaCommandeEstDansLeMenuFichiersDansLesDeuxLangues)
{
    wxMenuBar* menus = fenetre->GetMenuBar();
    wxMenu* fichiers = menus->GetMenu(0);
    // Asserted first, so that a missing entry's -1 cannot make the neighbour checks below pass by
    // chance.
    ASSERT_GE(rang(fichiers, ID_METEO), 0);
    EXPECT_EQ(rang(fichiers, ID_METEO), rang(fichiers, ID_ENREGISTRER_SOUS) + 1);
    EXPECT_EQ(rang(fichiers, ID_METEO) + 1, rang(fichiers, ID_EXPORTER));
    EXPECT_EQ(menus->GetLabel(ID_METEO), L"Météo...");
    // Labels are read after peint(), which is when the relabelled menu is checked in each
    // language.
    commande(ID_ENGLISH);
    peint();
    EXPECT_EQ(menus->GetLabel(ID_METEO), "Weather...");
    commande(ID_FRANCAIS);
    peint();
    EXPECT_EQ(menus->GetLabel(ID_METEO), L"Météo...");
}

TEST_F(DialogueMeteo, LaCommandeGardeLesReglagesEtLeModele)
{
    const fs::path chemin = ECHANTILLONS / "pvgis_tmy_45.000_8.000_2005_2023.csv";
    // Dialogue_scripte runs the lambda on the open dialog, and its return value stands as the
    // dialog's result.
    wxTEST_DIALOG(commande(ID_METEO), Dialogue_scripte([&](Dialogue_meteo& d) {
                      EXPECT_FALSE(d.choix_fichier->GetValue());
                      choisit_fichier(d, chemin);
                      d.champs_reels[0]->SetValue("0.25");
                      valide(d);
                      return d.GetReturnCode();
                  }));
    EXPECT_EQ(document_courant.meteo.fichier, chemin.u8string());
    EXPECT_EQ(document_courant.meteo.albedo, 0.25);
    ASSERT_TRUE(fenetre->meteo());
    // The shared pointer is kept so that later steps can check identity, not just equal contents.
    const std::shared_ptr<const Modele_meteo> choisi = fenetre->meteo();
    EXPECT_EQ(choisi->options().albedo, 0.25);
    peint();
    // The first start's 45° N, 0° took the file's 8° E.
    EXPECT_TRUE(fenetre->zone_resultats->GetValue().StartsWith(L"Météo modifiée ; site du fichier pris dans le document\n"))
        << fenetre->zone_resultats->GetValue();

    // Opened again on what the document holds; a refused file, then Cancel:
    // nothing changes.
    const fs::path refuse = fichier_refuse(ECHANTILLONS, prefixe);
    wxTEST_DIALOG(commande(ID_METEO), Dialogue_scripte([&](Dialogue_meteo& d) {
                      EXPECT_TRUE(d.choix_fichier->GetValue());
                      EXPECT_EQ(utf8(d.champ_fichier), chemin.u8string());
                      // The albedo of 0.25 comes back in French with its decimal comma.
                      EXPECT_EQ(d.champs_reels[0]->GetValue(), L"0,25");
                      choisit_fichier(d, refuse);
                      valide(d);
                      EXPECT_NE(d.GetReturnCode(), wxID_OK);
                      // Cancel after a refused validation must leave both the document and the
                      // model as they were.
                      return int(wxID_CANCEL);
                  }));
    EXPECT_EQ(document_courant.meteo.fichier, chemin.u8string());
    // Same pointer, so a cancelled dialog leaves the model untouched and builds no new one.
    EXPECT_EQ(fenetre->meteo(), choisi);

    // Back to the clear sky: no model, the options kept.
    wxTEST_DIALOG(commande(ID_METEO), Dialogue_scripte([&](Dialogue_meteo& d) {
                      d.choix_ciel_clair->SetValue(true);
                      valide(d);
                      return d.GetReturnCode();
                  }));
    // The file is now empty while the albedo of 0.25 stays, and the window holds no weather model.
    EXPECT_FALSE(document_courant.meteo.fichier);
    EXPECT_EQ(document_courant.meteo.albedo, 0.25);
    EXPECT_FALSE(fenetre->meteo());
}

TEST_F(DialogueMeteo, LesReelsAvecLeSigneDecimalDeLaLangue)
{
    // French shows and reads its comma ("0,2", "14,08 %" in the help), and a
    // point that is surely a decimal sign; a text that could be a thousand
    // grouped by its sign is refused in either language.
    Reglages_meteo tenus;
    // Only the albedo is set; the losses shown, 14,0757 or 14.0757, are the defaults.
    tenus.albedo = 0.35;
    const struct
    {
        std::int32_t langue;
        const char *albedo_montre, *pertes_montrees;
        std::array<const char*, 4> tapes;
        bool accepte;
        std::size_t marque; // the field refused
        std::array<double, 4> lus;
    } cas[] = {
        {0, "0,35", "14,0757", {"0,3", "14,08", "97,5", "2500,5"}, true, 0, {0.3, 14.08, 97.5, 2500.5}},
        {0, "0,35", "14,0757", {"0.3", "14.08", "97.5", "2500.5"}, true, 0, {0.3, 14.08, 97.5, 2500.5}},
        {1, "0.35", "14.0757", {"0.3", "14.08", "97.5", "2500.5"}, true, 0, {0.3, 14.08, 97.5, 2500.5}},
        {0, "0,35", "14,0757", {"0,3", "14,08", "97,5", "2.500"}, false, 3, {}},
        {1, "0.35", "14.0757", {"0.3", "14.08", "97.5", "2,500"}, false, 3, {}},
        {0, "0,35", "14,0757", {"0,3,4", "14,08", "97,5", ""}, false, 0, {}},
        {1, "0.35", "14.0757", {"0.3", "1,000.5", "97.5", ""}, false, 1, {}},
    };
    for (const auto& c : cas) {
        // Each case is labelled by its language and by its first and last typed texts, which are
        // where the cases differ.
        SCOPED_TRACE(testing::Message() << c.langue << ' ' << c.tapes[0] << ' ' << c.tapes[3]);
        Dialogue_meteo d(fenetre, tenus, prefixe, c.langue);
        EXPECT_EQ(utf8(d.champs_reels[0]), c.albedo_montre);
        EXPECT_EQ(utf8(d.champs_reels[1]), c.pertes_montrees);
        for (std::size_t i = 0; i < 4; ++i)
            d.champs_reels[i]->SetValue(c.tapes[i]);
        valide(d);
        // The return code is compared as a flag, and the message is printed on failure.
        EXPECT_EQ(d.GetReturnCode() == wxID_OK, c.accepte) << d.message->GetValue();
        if (!c.accepte) {
            EXPECT_TRUE(marque(d.champs_reels[c.marque]));
            // The message says why a number is refused for its sign.
            EXPECT_TRUE(d.message->GetValue().EndsWith(
                c.langue == 0 ? L" : séparateur décimal ambigu : écrire le nombre sans séparateur de milliers"
                              : L": ambiguous decimal separator: write the number without thousands separators"))
                << d.message->GetValue();
            // A refused case reads no settings.
            continue;
        }
        // A typed value of 2500,5 in French or 2500.5 in either language reads as 2500.5 in the
        // fourth member.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(d.reglages().*DECLARATIONS_REELS_METEO[i].membre, c.lus[i]) << i;
    }
}

TEST_F(DialogueMeteo, LaCaseDuSiteDuFichierDansLesDeuxLangues)
{
    for (const std::int32_t langue : {0, 1}) {
        Dialogue_meteo d(fenetre, {}, prefixe, langue);
        EXPECT_EQ(d.case_site->GetLabel(),
                  langue == 0 ? L"Prendre le site du fichier (latitude, longitude, décalage) s'il diffère du document"
                              : L"Take the file's site (latitude, longitude, offset) where it differs from the "
                                L"document's");
        // Checked, and live with the file's choice only.
        EXPECT_TRUE(d.case_site->GetValue());
        // With empty settings the clear sky is chosen, so the box is checked but disabled.
        EXPECT_FALSE(d.case_site->IsEnabled());
        d.choix_fichier->SetValue(true);
        wxCommandEvent radio(wxEVT_RADIOBUTTON, d.choix_fichier->GetId());
        radio.SetEventObject(d.choix_fichier);
        d.choix_fichier->ProcessWindowEvent(radio);
        // The file choice's radio event enables the box.
        EXPECT_TRUE(d.case_site->IsEnabled());
        // The clear sky takes no site.
        d.choix_ciel_clair->SetValue(true);
        valide(d);
        ASSERT_EQ(d.GetReturnCode(), wxID_OK);
        // The clear sky takes no site even though the box is still checked.
        EXPECT_FALSE(d.prend_site());
    }
}

TEST_F(DialogueMeteo, LeSiteDuFichierPrisDansLeDocument)
{
    // Sand Point's file (55.317 N, 160.517 W, UTC−9, from the samples'
    // README) against a first start's 45° N, 0°, UTC, its start 1 January
    // at 00:00 in legal time.
    const fs::path sand_point = ECHANTILLONS / "tmy3_703165TY_sandpoint.csv";
    // Opens the command, picks Sand Point, sets the site box, validates and then paints, so the
    // fields and the summary are up to date after each call.
    const auto choisit = [&](bool prendre) {
        wxTEST_DIALOG(commande(ID_METEO), Dialogue_scripte([&](Dialogue_meteo& d) {
                          choisit_fichier(d, sand_point);
                          d.case_site->SetValue(prendre);
                          valide(d);
                          return d.GetReturnCode();
                      }));
        peint();
    };
    // Six fields, site and start, read as UTF-8 for comparison with snapshots.
    const auto champs = [&] {
        return std::vector<std::string>{utf8(fenetre->champ_latitude), utf8(fenetre->champ_longitude),
                                        utf8(fenetre->champ_decalage), utf8(fenetre->champ_debut_heure),
                                        utf8(fenetre->champ_debut_jour), utf8(fenetre->champ_debut_mois)};
    };
    peint();
    // The snapshot is taken after a first paint, so the fields hold the document's values.
    const std::vector<std::string> avant = champs();

    // Left unchecked: the document keeps its site, and the summary says the
    // computation takes the file's.
    choisit(false);
    EXPECT_EQ(champs(), avant);
    EXPECT_EQ(document_courant.panneau.latitude, 45);
    EXPECT_NE(fenetre->zone_resultats->GetValue().Find(L"Le site du document diffère de celui du fichier"),
              wxNOT_FOUND);

    // Checked, as by default: the file's site in whole degrees and hours,
    // the longitude positive West; the start the fields show stays.
    choisit(true);
    // 55.317 rounds to 55; 160.517 West becomes 161, with West counted positive; UTC-9 gives -9.
    EXPECT_EQ(document_courant.panneau.latitude, 55);
    EXPECT_EQ(document_courant.longitude, 161);
    EXPECT_EQ(document_courant.decalage, -9);
    std::vector<std::string> attendus = avant;
    // The fields show these values with a leading space; only the three site fields change, and
    // the start stays.
    attendus[0] = " 55";
    attendus[1] = " 161";
    attendus[2] = " -9";
    EXPECT_EQ(champs(), attendus);
    const wxString resume = fenetre->zone_resultats->GetValue();
    EXPECT_TRUE(resume.StartsWith(L"Météo modifiée ; site du fichier pris dans le document\n")) << resume;
    EXPECT_EQ(resume.Find(L"diffère"), wxNOT_FOUND) << resume;
    // Each label and its value are joined by a no-break space, U+00A0.
    for (const wchar_t* article : {L"Latitude\u00a055", L"Longitude\u00a0161", L"Décalage\u00a0-9"})
        EXPECT_NE(resume.Find(article), wxNOT_FOUND) << resume;

    // In English, the same message.
    commande(ID_ENGLISH);
    // The summary is rewritten in the new language on the next paint.
    peint();
    EXPECT_TRUE(fenetre->zone_resultats->GetValue().StartsWith("Weather changed; the file's site taken into the document\n"))
        << fenetre->zone_resultats->GetValue();
}
