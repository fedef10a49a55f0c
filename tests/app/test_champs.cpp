// Typing in the fields: each text event changes one setting, or is refused
// with its message as the summary's first line.

#include "support/fenetre_de_test.h"

#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace {

using Saisie = FenetreDeTest;

// The summary's first line is where a field's change message or refusal message appears.
// BeforeFirst gives the whole text when it has no line break.
wxString premiere_ligne(MainFrame* f)
{
    const wxString resume = f->zone_resultats->GetValue();
    return resume.BeforeFirst('\n');
}

// One row of the table test: the field to type in, the text typed, how to read the setting back,
// and what the setting, the summary's first line and the field must show afterwards.
struct CasChamp
{
    const char* nom;
    // A pointer to a MainFrame member, used with ->* so that one loop can reach any of the fields.
    wxTextCtrl* MainFrame::*champ;
    const wchar_t* texte;
    // Reads the setting from document_courant, which is reset before each row.
    std::function<std::int32_t()> valeur;
    // For a refused text, this is the fresh document's value, such as 45 for latitude or 30 for
    // pendage.
    std::int32_t attendu;
    const wchar_t* message;
    const wchar_t* texte_affiche; // what the field shows after the update pass: as typed
                                // while that reads as the value, or is refused
};

// Readers shared by several rows; the other rows read their setting through lambdas.
std::int32_t azimut() { return document_courant.panneau.azimut; }
std::int32_t latitude() { return document_courant.panneau.latitude; }

} // namespace

TEST_F(Saisie, ChaqueChampChangeSaValeurOuLaRefuse)
{
    const CasChamp cas[] = {
        {"latitude", &MainFrame::champ_latitude, L"50", latitude, 50, L"Latitude modifiée", L"50"},
        {"latitude hors bornes", &MainFrame::champ_latitude, L"95", latitude, 45, L"Latitude non valide", L"95"},
        {"latitude pas un nombre", &MainFrame::champ_latitude, L"12a", latitude, 45, L"Latitude non valide", L"12a"},
        {"azimut", &MainFrame::champ_azimut, L"+90", azimut, 90, L"Azimut modifié", L"+90"},
        {"pendage", &MainFrame::champ_pendage, L"91", [] { return document_courant.panneau.pendage; }, 30,
         L"Pendage non valide", L"91"},
        {"surface", &MainFrame::champ_surface, L"10000", [] { return document_courant.panneau.surface; }, 10000,
         L"Surface modifiée", L"10000"},
        {"longitude", &MainFrame::champ_longitude, L"-180", [] { return document_courant.longitude; }, -180,
         L"Longitude modifiée", L"-180"},
        {"annee", &MainFrame::champ_annee, L"20", [] { return document_courant.debut.annee; }, 20, L"Année modifiée",
         L"20"},
        {"heure de debut 24", &MainFrame::champ_debut_heure, L"24", [] { return document_courant.debut.heure; }, 0,
         L"Heure non valide", L"24"},
        {"jour de debut", &MainFrame::champ_debut_jour, L"31", [] { return document_courant.debut.jour; }, 31,
         L"Jour modifié", L"31"},
        {"duree en heures 24", &MainFrame::champ_duree_heure, L"24", [] { return document_courant.duree.heure; }, 24,
         L"Heure modifiée", L"24"},
        {"increment en mois", &MainFrame::champ_increment_mois, L"13",
         [] { return document_courant.increment.mois; }, 0, L"Mois non valide", L"13"},
    };
    // Each row starts from a fresh Document_PV with longitude set to 0, so that its expected
    // values depend only on that row's text.
    for (const CasChamp& c : cas) {
        SCOPED_TRACE(c.nom);
        document_courant = Document_PV();
        document_courant.longitude = 0;
        (fenetre->*c.champ)->SetValue(c.texte);
        // SetValue sends a text event, so the setting is already changed or refused here, before
        // any paint. The update pass only rewrites the summary and the fields.
        EXPECT_EQ(c.valeur(), c.attendu);
        EXPECT_TRUE(fenetre->a_mettre_a_jour);
        peint();
        // The ranges show in the table: a start hour of 24 is refused and leaves 0, while a
        // duration of 24 hours is taken; a month increment of 13 is refused.
        EXPECT_EQ(premiere_ligne(fenetre), c.message);
        EXPECT_EQ((fenetre->*c.champ)->GetValue(), c.texte_affiche);
        // Back to numbers everywhere for the next case.
        for (wxTextCtrl* champ : {fenetre->champ_latitude, fenetre->champ_azimut})
            champ->SetValue("1");
    }
}

TEST_F(Saisie, UnTexteQuiNEstPasUnNombreGardeSonGroupe)
{
    fenetre->champ_latitude->SetValue("12a");
    fenetre->champ_azimut->ChangeValue("77"); // typed but not read yet
    peint();
    EXPECT_EQ(fenetre->champ_latitude->GetValue(), "12a");
    EXPECT_EQ(fenetre->champ_azimut->GetValue(), "77");
    // ChangeValue sends no text event, so 77 never reached the setting, which keeps 180.
    EXPECT_EQ(document_courant.panneau.azimut, 180);
    // A number in a site field brings the group back.
    fenetre->champ_latitude->SetValue("40");
    peint();
    // Once latitude holds a number, the pass rewrites azimut from the setting in the program's own
    // format, not as the typed 77.
    EXPECT_EQ(fenetre->champ_azimut->GetValue(), " 180");
    EXPECT_EQ(fenetre->champ_latitude->GetValue(), "40");
}

TEST_F(Saisie, MessagesEnAnglais)
{
    // Setting langue_courante to 1 makes every later message come out in English.
    langue_courante = 1;
    fenetre->champ_latitude->SetValue("95");
    peint();
    EXPECT_EQ(premiere_ligne(fenetre), "Invalid latitude");
    // 200 is past the longitude range, while -180 was accepted in the table test.
    fenetre->champ_longitude->SetValue("200");
    peint();
    EXPECT_EQ(premiere_ligne(fenetre), L"Invalid longitude");
    fenetre->champ_pendage->SetValue("10");
    peint();
    EXPECT_EQ(premiere_ligne(fenetre), "Dip changed");
}

TEST_F(Saisie, LeMoisRameneLeJourEtLaDureeNGardeQuUneUnite)
{
    fenetre->champ_annee->SetValue("20");
    fenetre->champ_debut_jour->SetValue("31");
    // February of year 20 has 29 days, so choosing month 2 pulls day 31 down to 29.
    fenetre->champ_debut_mois->SetValue("2");
    EXPECT_EQ(document_courant.debut.jour, 29);
    fenetre->champ_debut_mois->SetValue("4");
    // Day 31 does not exist in April, so it is refused, the day stays 29, and the refusal becomes
    // the summary's first line after the paint.
    fenetre->champ_debut_jour->SetValue("31");
    EXPECT_EQ(document_courant.debut.jour, 29);
    peint();
    EXPECT_EQ(premiere_ligne(fenetre), "Jour non valide");

    fenetre->champ_duree_heure->SetValue("5");
    // Typing a number of days zeroes the hours: the duration keeps a single unit, here 3 days and
    // 0 hours.
    fenetre->champ_duree_jour->SetValue("3");
    EXPECT_EQ(document_courant.duree.jour, 3);
    EXPECT_EQ(document_courant.duree.heure, 0);
    peint();
    // The pass rewrites the hour field from the setting, so the typed 5 now shows as 0.
    EXPECT_EQ(fenetre->champ_duree_heure->GetValue(), "  0");
}

TEST_F(Saisie, LeDebutAfficheResteEnHeureLegale)
{
    // Offset 1 -> 2 at 10:00 legal time, no daylight saving: 09:00 GMT becomes 08:00.
    fenetre->champ_decalage->SetValue("1");
    fenetre->champ_debut_heure->SetValue("10");
    // The field holds legal time and the document holds the GMT start: 10 typed with an offset of
    // 1 is stored as 9.
    EXPECT_EQ(document_courant.debut.heure, 9);
    fenetre->champ_decalage->SetValue("2");
    EXPECT_EQ(document_courant.debut.heure, 8);
    peint();
    EXPECT_EQ(fenetre->champ_debut_heure->GetValue(), " 10");
    // A refused offset shifts nothing.
    fenetre->champ_decalage->SetValue("13");
    EXPECT_EQ(document_courant.debut.heure, 8);
    // 13 is an offset the field refuses, so decalage stays at 2.
    EXPECT_EQ(document_courant.decalage, 2);

    // The daylight-saving box: on 15 June the stored start moves, on 15 January not.
    const struct
    {
        int mois;
        int heure_gmt_apres;
    } cas[] = {{6, 7}, {1, 8}};
    for (const auto& c : cas) {
        // The start is reset to 08:00 GMT on the 15th of c.mois, year 20, with heure_ete off, so
        // that each case begins from the same state.
        document_courant.debut = Date_PV(0, 8, 15, c.mois, 20);
        document_courant.heure_ete = false;
        fenetre->case_heure_ete->SetValue(true);
        // A checkbox's SetValue sends no event, so the click is built and processed by hand, with
        // SetInt(1) giving the checked state.
        wxCommandEvent clic(wxEVT_CHECKBOX, fenetre->case_heure_ete->GetId());
        clic.SetInt(1);
        fenetre->ProcessWindowEvent(clic);
        EXPECT_TRUE(document_courant.heure_ete);
        EXPECT_EQ(document_courant.debut.heure, c.heure_gmt_apres) << c.mois;
        peint();
        EXPECT_EQ(premiere_ligne(fenetre), L"Heure d'été modifiée");
        // In either month the field still shows the legal time, 10.
        EXPECT_EQ(fenetre->champ_debut_heure->GetValue(), " 10");
    }
}

TEST_F(Saisie, NatureDesCellules)
{
    // SetSelection sends no event either, so the combobox event is built by hand, carrying index
    // 2.
    fenetre->choix_nature->SetSelection(2);
    wxCommandEvent choix(wxEVT_COMBOBOX, fenetre->choix_nature->GetId());
    choix.SetInt(2);
    fenetre->ProcessWindowEvent(choix);
    EXPECT_EQ(document_courant.panneau.nature, 2);
    peint();
    EXPECT_EQ(premiere_ligne(fenetre), L"Nature de panneau modifiée");
    // Index 2 appears in the summary as the panel type Film mince.
    EXPECT_NE(fenetre->zone_resultats->GetValue().Find(L"Type de panneaux : Film mince"), wxNOT_FOUND);
}

TEST_F(Saisie, LesEvenementsDeLaPasseSontIgnores)
{
    // While mise_a_jour_en_cours is set, a text event leaves latitude at 45. The same holds while
    // fenetre_prete is false.
    fenetre->mise_a_jour_en_cours = true;
    fenetre->champ_latitude->SetValue("10");
    EXPECT_EQ(document_courant.panneau.latitude, 45);
    fenetre->mise_a_jour_en_cours = false;
    fenetre->fenetre_prete = false;
    fenetre->champ_latitude->SetValue("10");
    EXPECT_EQ(document_courant.panneau.latitude, 45);
    fenetre->fenetre_prete = true;
}

TEST_F(Saisie, LeChampEnSaisieGardeSonTexteEtSonCurseur)
{
    // " 180": the 8 deleted, then a 9 typed where it was.
    wxTextCtrl* azimut = fenetre->champ_azimut;
    ASSERT_EQ(azimut->GetValue(), " 180");
    azimut->SetInsertionPoint(3);
    azimut->Remove(2, 3);
    // The pass leaves " 10" and its caret alone, because the text reads as the setting 10 that was
    // just taken.
    peint();
    EXPECT_EQ(azimut->GetValue(), " 10");
    EXPECT_EQ(azimut->GetInsertionPoint(), 2);
    azimut->WriteText("9");
    peint();
    // Typing 9 at the caret gives " 190", which is taken as 190.
    EXPECT_EQ(azimut->GetValue(), " 190");
    EXPECT_EQ(document_courant.panneau.azimut, 190);

    // A text that is no number yet is left as typed, caret included.
    azimut->SetValue("1-");
    azimut->SetInsertionPoint(1);
    peint();
    EXPECT_EQ(azimut->GetValue(), "1-");
    EXPECT_EQ(azimut->GetInsertionPoint(), 1);

    // A value that comes from elsewhere is written out in full.
    const struct
    {
        const char* ecrit;
        std::function<void()> ailleurs;
        const char* montre;
    } cas[] = {
        {"0045", [&] { commande(ID_ENGLISH); }, " 45"},
        {"045", [&] { commande(ID_FRANCAIS); }, " 45"},
        {"+3", [&] { fenetre->case_heure_ete->SetValue(true);
                     wxCommandEvent clic(wxEVT_CHECKBOX, fenetre->case_heure_ete->GetId());
                     fenetre->ProcessWindowEvent(clic); }, "  3"},
    };
    for (const auto& c : cas) {
        fenetre->champ_latitude->SetValue(c.ecrit);
        peint();
        // Right after typing, the pass keeps the text exactly as the user wrote it.
        EXPECT_EQ(fenetre->champ_latitude->GetValue(), c.ecrit);
        c.ailleurs();
        peint();
        EXPECT_EQ(fenetre->champ_latitude->GetValue(), c.montre) << c.ecrit;
    }

    // The time offset being typed stays as typed; the start it shifts is
    // rewritten, though the user typed in it before.
    fenetre->champ_debut_heure->SetValue("00");
    peint();
    EXPECT_EQ(fenetre->champ_debut_heure->GetValue(), "00");
    fenetre->champ_decalage->SetValue("02");
    peint();
    EXPECT_EQ(fenetre->champ_decalage->GetValue(), "02");
    EXPECT_EQ(fenetre->champ_debut_heure->GetValue(), "  0");
}

namespace {

// Reads the whole file as bytes, to show that a command did not write over it; a file that cannot
// be opened gives an empty vector.
std::vector<unsigned char> octets(const std::filesystem::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), {});
}

// Simulates leaving a field: a kill-focus event with the field as its object, processed by the
// field itself.
void quitte(wxTextCtrl* champ)
{
    wxFocusEvent sortie(wxEVT_KILL_FOCUS, champ->GetId());
    sortie.SetEventObject(champ);
    champ->ProcessWindowEvent(sortie);
}

} // namespace

TEST_F(Saisie, UnTexteRefuseEstMarqueEtArreteLesCommandes)
{
    const wxColour normale = fenetre->champ_azimut->GetBackgroundColour();
    const std::filesystem::path defaut = documents / "defaut.hdyn";
    const struct
    {
        std::int32_t langue;
        const wchar_t* message;
    } cas[] = {{0, L"Latitude non valide"}, {1, L"Invalid latitude"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.message);
        langue_courante = c.langue;
        // A table of these settings, which Exporter could write.
        commande(ID_RAPPORT);
        // A snapshot of the saved document, compared after each command to show that nothing was
        // saved.
        const std::vector<unsigned char> document_avant = octets(defaut);
        // 450 pasted over 45: refused, the setting still 45.
        fenetre->champ_latitude->SetValue("450");
        peint();
        EXPECT_EQ(document_courant.panneau.latitude, 45);
        EXPECT_EQ(fenetre->champ_latitude->GetValue(), "450");
        // A refused text marks the field with a background that differs from the normal one.
        EXPECT_NE(fenetre->champ_latitude->GetBackgroundColour(), normale);
        EXPECT_EQ(premiere_ligne(fenetre), c.message);
        const wxString resume = fenetre->zone_resultats->GetValue();

        // None computes, opens a dialog or a preview, or saves: each says the
        // field's message (an unexpected dialog fails the test).
        const std::size_t fenetres = wxTopLevelWindows.GetCount();
        for (wxWindowID id : {ID_RAPPORT, ID_POSITIONS, ID_EXPORTER, ID_IMPRESSION, ID_ENREGISTRER,
                              ID_ENREGISTRER_SOUS}) {
            commande(id);
            peint();
            EXPECT_EQ(premiere_ligne(fenetre), c.message) << id;
            EXPECT_EQ(fenetre->zone_resultats->GetValue(), resume) << id;
            EXPECT_EQ(wxTopLevelWindows.GetCount(), fenetres) << id;
            EXPECT_EQ(octets(defaut), document_avant) << id;
            EXPECT_EQ(fenetre->champ_latitude->GetValue(), "450") << id;
        }
        // Another rewrite leaves the refused text as typed.
        commande(c.langue == 0 ? ID_FRANCAIS : ID_ENGLISH);
        peint();
        EXPECT_EQ(fenetre->champ_latitude->GetValue(), "450");

        // Leaving the field puts back what the settings hold; the commands work again.
        quitte(fenetre->champ_latitude);
        peint();
        EXPECT_EQ(fenetre->champ_latitude->GetValue(), " 45");
        EXPECT_EQ(fenetre->champ_latitude->GetBackgroundColour(), normale);
        const std::size_t longueur = fenetre->zone_resultats->GetValue().length();
        commande(ID_RAPPORT);
        // Rapport runs again, so the results area grows by its table.
        EXPECT_GT(fenetre->zone_resultats->GetValue().length(), longueur);
    }
}

TEST_F(Saisie, LesFrappesAccepteesRestentEtSeVoientEnQuittantLeChamp)
{
    // 100 typed over 45, one key at a time: 1 and 10 are taken as typed, 100
    // is refused; leaving shows the 10 the settings hold.
    const wxColour normale = fenetre->champ_azimut->GetBackgroundColour();
    for (const char* frappe : {"1", "10", "100"})
        fenetre->champ_latitude->SetValue(frappe);
    // 1 and 10 are valid latitudes and 100 is not, so the setting keeps 10 while the field still
    // shows 100.
    EXPECT_EQ(document_courant.panneau.latitude, 10);
    peint();
    EXPECT_EQ(fenetre->champ_latitude->GetValue(), "100");
    quitte(fenetre->champ_latitude);
    peint();
    EXPECT_EQ(fenetre->champ_latitude->GetValue(), " 10");

    // A day that February has not: 30 leaves 3, shown when leaving.
    fenetre->champ_annee->SetValue("21");
    fenetre->champ_debut_mois->SetValue("2");
    // In February of year 21, day 3 is taken and 30 is refused.
    for (const char* frappe : {"3", "30"})
        fenetre->champ_debut_jour->SetValue(frappe);
    peint();
    EXPECT_EQ(premiere_ligne(fenetre), "Jour non valide");
    EXPECT_EQ(fenetre->champ_debut_jour->GetValue(), "30");
    EXPECT_NE(fenetre->champ_debut_jour->GetBackgroundColour(), normale);
    quitte(fenetre->champ_debut_jour);
    peint();
    EXPECT_EQ(fenetre->champ_debut_jour->GetValue(), "  3");
    EXPECT_EQ(fenetre->champ_debut_jour->GetBackgroundColour(), normale);

    // An accepted text unmarks the field at once; leaving a field that holds
    // one changes nothing.
    fenetre->champ_pendage->SetValue("91");
    EXPECT_NE(fenetre->champ_pendage->GetBackgroundColour(), normale);
    // 9 is a valid pendage, so the mark goes away at once, without leaving the field.
    fenetre->champ_pendage->SetValue("9");
    EXPECT_EQ(fenetre->champ_pendage->GetBackgroundColour(), normale);
    quitte(fenetre->champ_pendage);
    // The field holds no refused text, so leaving it does not rewrite "9" in the program's format.
    EXPECT_EQ(fenetre->champ_pendage->GetValue(), "9");
    EXPECT_EQ(document_courant.panneau.pendage, 9);
}
