/*
 * Tests of the main window, run through the FenetreDeTest fixture: its placement at start and
 * after a resize, fields filled from the current document, the language switch that rewrites every
 * visible text, the About window that is kept and reused, the guards of the update pass, quitting,
 * repaints while idle, GTK staying silent on stderr, and keyboard order. Most tests set a flag on
 * the frame or send a command, then call peint() and read the widgets back. textes_visibles takes
 * a snapshot of every readable text, so a round trip through English can be compared with the
 * French start. Two helper classes count paint events and capture standard error.
 */
#include "support/fenetre_de_test.h"

#include "app/etat_fenetre.h"
#include "app/apropos.h"
#include "app/disposition.h"
#include "settings/document_pv.h"
#include "app/identifiants.h"
#include "charts/graphique.h"
#include "settings/dictionnaire.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/eventfilter.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/tooltip.h>

#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <functional>
#include <tuple>
#include <optional>
#include <map>
#include <vector>

namespace {

// Every text the user can read on the window, keyed by where it shows.
std::map<std::string, wxString> textes_visibles(MainFrame* f)
{
    std::map<std::string, wxString> textes;
    // n counts windows in depth-first order, so each key begins with the window's rank in the walk
    // and its class name; two walks over the same tree give the same keys, and the two maps can be
    // compared as a whole.
    int n = 0;
    std::function<void(wxWindow*)> parcourt = [&](wxWindow* w) {
        const std::string cle = std::to_string(n++) + ":" + wxString(w->GetClassInfo()->GetClassName()).ToStdString();
        // A top-level window gives its title and any other window its label, except text controls;
        // a text control still adds its tooltip below.
        if (auto* cadre = dynamic_cast<wxTopLevelWindow*>(w))
            textes[cle + ":titre"] = cadre->GetTitle();
        else if (!dynamic_cast<wxTextCtrl*>(w))
            textes[cle + ":libelle"] = w->GetLabel();
        if (w->GetToolTip())
            textes[cle + ":bulle"] = w->GetToolTip()->GetTip();
        // The recursion reaches children at every depth.
        for (wxWindow* enfant : w->GetChildren())
            parcourt(enfant);
    };
    parcourt(f);
    wxMenuBar* menus = f->GetMenuBar();
    // Menus are keyed by position and items by id; "[x]" marks a checked item, so moving the
    // language tick changes the snapshot.
    for (std::size_t i = 0; i < menus->GetMenuCount(); ++i) {
        textes["menu" + std::to_string(i)] = menus->GetMenuLabel(i);
        for (wxMenuItem* article : menus->GetMenu(i)->GetMenuItems())
            if (!article->IsSeparator())
                textes["article" + std::to_string(article->GetId())] =
                    article->GetItemLabel() + (article->IsCheckable() && article->IsChecked() ? "[x]" : "");
    }
    wxToolBar* outils = f->GetToolBar();
    // Tools are keyed by position, with "[x]" added when toggled.
    for (std::size_t i = 0; i < outils->GetToolsCount(); ++i) {
        const wxToolBarToolBase* outil = outils->GetToolByPos(int(i));
        textes["outil" + std::to_string(i)] = outil->GetShortHelp() + (outil->IsToggled() ? "[x]" : "");
    }
    return textes;
}

using Fenetre = FenetreDeTest;

} // namespace

TEST_F(Fenetre, PlaceEtTailleAuDemarrage)
{
    // Right after set-up the window is ready and no update or placement is pending.
    EXPECT_EQ(fenetre->GetPosition(), wxPoint(250, 50));
    EXPECT_EQ(fenetre->GetSize(), wxSize(600, 600));
    EXPECT_EQ(fenetre->GetMinSize(), wxSize(300, 300));
    EXPECT_TRUE(fenetre->fenetre_prete);
    EXPECT_FALSE(fenetre->a_mettre_a_jour);
    EXPECT_FALSE(fenetre->placement_a_refaire);
}

TEST_F(Fenetre, PlacementEnMilliemes)
{
    // Placement follows the client size, whatever the screen allows the frame.
    fenetre->SetClientSize(1000, 1000);
    // Yield handles pending events so that the new size is in effect before the client size is
    // read.
    wxTheApp->Yield(true);
    const wxSize client = fenetre->GetClientSize();
    // Raising the flag and painting runs the placement, and the pass lowers the flag again.
    fenetre->placement_a_refaire = true;
    peint();
    EXPECT_FALSE(fenetre->placement_a_refaire);
    // These checks are made against whatever client size the screen granted, so they hold even
    // when the ASSERT below fails on a screen that cannot grant 1000×1000.
    EXPECT_EQ(fenetre->zone_resultats->GetPosition(), position_relative(places::zone_resultats.position, client));
    EXPECT_EQ(fenetre->zone_resultats->GetSize(), taille_relative(places::zone_resultats.taille, client));
    EXPECT_EQ(fenetre->champ_annee->GetPosition(), position_relative(places::champ_annee.position, client));
    EXPECT_EQ(fenetre->graphique->GetPosition(), position_relative(places::graphique.position, client));
    ASSERT_EQ(client, wxSize(1000, 1000));
    EXPECT_EQ(fenetre->zone_resultats->GetPosition(), wxPoint(420, 50));
    EXPECT_EQ(fenetre->zone_resultats->GetSize(), wxSize(560, 450));
    EXPECT_EQ(fenetre->champ_annee->GetPosition(), wxPoint(120, 610));
    EXPECT_EQ(fenetre->champ_annee->GetSize(), wxSize(60, 40));
    fenetre->SetClientSize(600, 500);
    wxTheApp->Yield(true);
    ASSERT_EQ(fenetre->GetClientSize(), wxSize(600, 500));
    fenetre->placement_a_refaire = true;
    peint();
    EXPECT_EQ(fenetre->champ_azimut->GetPosition(), wxPoint(132, 25));
    EXPECT_EQ(fenetre->champ_azimut->GetSize(), wxSize(60, 20));
    // A size event only asks for a new placement.
    wxSizeEvent taille(wxSize(700, 700));
    fenetre->ProcessWindowEvent(taille);
    EXPECT_TRUE(fenetre->placement_a_refaire);
}

TEST_F(Fenetre, LesChampsMontrentLesReglages)
{
    // The expected strings carry leading spaces: " 180" and "  1" are padded values.
    EXPECT_EQ(fenetre->champ_azimut->GetValue(), " 180");
    EXPECT_EQ(fenetre->champ_pendage->GetValue(), " 30");
    EXPECT_EQ(fenetre->champ_latitude->GetValue(), " 45");
    EXPECT_EQ(fenetre->champ_debut_jour->GetValue(), "  1");
    EXPECT_EQ(fenetre->choix_nature->GetSelection(), 0);
    EXPECT_FALSE(fenetre->case_heure_ete->GetValue());
    // A field whose group's last entry was not a number keeps its text.
    document_courant.panneau.saisie_valide = false;
    document_courant.panneau.azimut = 90;
    fenetre->champ_azimut->ChangeValue("12a");
    fenetre->a_mettre_a_jour = true;
    peint();
    EXPECT_EQ(fenetre->champ_azimut->GetValue(), "12a");
    EXPECT_EQ(fenetre->champ_azimut->GetInsertionPoint(), 3);
    // A kind of cells outside the list selects none.
    document_courant.panneau.nature = 7;
    fenetre->a_mettre_a_jour = true;
    peint();
    EXPECT_EQ(fenetre->choix_nature->GetSelection(), wxNOT_FOUND);
}

TEST_F(Fenetre, LaLangueVaEtRevient)
{
    // Switching to French first gives the reference snapshot for the round trip.
    commande(ID_FRANCAIS);
    peint();
    const auto francais = textes_visibles(fenetre);
    EXPECT_EQ(fenetre->GetTitle(), L"Simulation panneaux photovoltaïques");

    commande(ID_ENGLISH);
    // The command sets langue_courante and raises a_mettre_a_jour; the texts are checked only
    // after peint().
    EXPECT_EQ(langue_courante, 1);
    EXPECT_TRUE(fenetre->a_mettre_a_jour);
    peint();
    EXPECT_EQ(fenetre->GetTitle(), "Photovoltaic panels simulation");
    EXPECT_EQ(fenetre->GetMenuBar()->GetMenuLabel(0), "Files");
    EXPECT_EQ(fenetre->GetMenuBar()->GetMenuLabel(3), "Help");
    EXPECT_EQ(fenetre->GetMenuBar()->GetLabel(ID_ENREGISTRER_SOUS), "Save as ...");
    EXPECT_EQ(fenetre->GetMenuBar()->GetLabel(ID_POSITIONS), "Positions");
    EXPECT_TRUE(fenetre->GetMenuBar()->IsChecked(ID_ENGLISH));
    EXPECT_FALSE(fenetre->GetMenuBar()->IsChecked(ID_FRANCAIS));
    EXPECT_TRUE(fenetre->GetToolBar()->GetToolState(ID_ENGLISH));
    EXPECT_EQ(fenetre->GetToolBar()->GetToolShortHelp(ID_RAPPORT), "Show result");
    EXPECT_EQ(fenetre->etiquette_pendage->GetLabel(), "Dip");
    EXPECT_EQ(fenetre->etiquette_azimut->GetLabel(), "Azimut");
    EXPECT_EQ(fenetre->etiquette_j->GetLabel(), "d");
    EXPECT_EQ(fenetre->case_heure_ete->GetLabel(), "Daylight saving time");
    EXPECT_EQ(fenetre->champ_decalage->GetToolTip()->GetTip(), "Time difference between GMT and local time (in hours)");
    EXPECT_EQ(fenetre->graphique->GetToolTip()->GetTip(), "Production graph");
    EXPECT_TRUE(fenetre->zone_resultats->GetValue().StartsWith("defaut.hdyn\nStarting hour\t"));
    EXPECT_EQ(fenetre->choix_nature->GetString(0), "Polycristallin");

    // Choosing the language in use still rewrites everything.
    fenetre->zone_resultats->ChangeValue("");
    commande(ID_ENGLISH);
    peint();
    EXPECT_TRUE(fenetre->zone_resultats->GetValue().StartsWith("defaut.hdyn\nStarting hour\t"));

    commande(ID_FRANCAIS);
    peint();
    // Coming back to French must restore every title, label, tooltip, menu entry, check mark and
    // tool help exactly.
    EXPECT_EQ(textes_visibles(fenetre), francais);
}

TEST_F(Fenetre, FenetreAProposEnAnglaisEtReutilisee)
{
    // The About window is created together with the frame, stays hidden, and still follows the
    // language.
    APropos* apropos = fenetre->apropos;
    ASSERT_NE(apropos, nullptr);
    EXPECT_FALSE(apropos->IsShown());
    commande(ID_ENGLISH);
    peint();
    EXPECT_EQ(apropos->GetTitle(), "About");
    std::vector<wxString> libelles;
    for (wxWindow* enfant : apropos->GetChildren())
        if (dynamic_cast<wxStaticText*>(enfant) || dynamic_cast<wxButton*>(enfant))
            libelles.push_back(enfant->GetLabel());
    // Static texts and the button, in child order.
    EXPECT_EQ(libelles, (std::vector<wxString>{"Photovoltaic panels simulation", "1.1.0.7 W 64",
                                               "10 Oct 2013 / 31 Jan. 2021", "Close"}));

    commande(ID_APROPOS);
    EXPECT_TRUE(apropos->IsShown());
    EXPECT_EQ(apropos->GetPosition(), wxPoint(550, 350));
    // Closing only hides it; the next command shows the same window.
    apropos->Close();
    EXPECT_FALSE(apropos->IsShown());
    commande(ID_APROPOS);
    EXPECT_EQ(fenetre->apropos, apropos);
    EXPECT_TRUE(apropos->IsShown());
    // The ID_FERMER button event hides the window too.
    wxCommandEvent fermer(wxEVT_BUTTON, ID_FERMER);
    apropos->ProcessWindowEvent(fermer);
    EXPECT_FALSE(apropos->IsShown());
}

TEST_F(Fenetre, LaPasseDeMiseAJourNeSeRelancePas)
{
    // A repaint during the pass does nothing.
    fenetre->mise_a_jour_en_cours = true;
    fenetre->a_mettre_a_jour = true;
    fenetre->zone_resultats->ChangeValue(L"inchangé");
    peint();
    EXPECT_TRUE(fenetre->a_mettre_a_jour);
    EXPECT_EQ(fenetre->zone_resultats->GetValue(), L"inchangé");
    fenetre->mise_a_jour_en_cours = false;

    // While a chart command writes, the summary is left alone.
    fenetre->calcul_en_cours = true;
    peint();
    EXPECT_FALSE(fenetre->a_mettre_a_jour);
    EXPECT_EQ(fenetre->zone_resultats->GetValue(), L"inchangé");
    fenetre->calcul_en_cours = false;

    // Before the window is ready, nothing at all.
    fenetre->fenetre_prete = false;
    fenetre->a_mettre_a_jour = true;
    peint();
    EXPECT_TRUE(fenetre->a_mettre_a_jour);
    EXPECT_FALSE(fenetre->mise_a_jour_en_cours);
}

TEST_F(Fenetre, QuitterDetruitSansQuestion)
{
    // Top-level windows are destroyed during idle processing, so ProcessIdle is what removes the
    // frame from wxTopLevelWindows; fenetre is then cleared because the frame is gone.
    commande(ID_QUITTER);
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(wxTopLevelWindows.Find(fenetre));
    fenetre = nullptr;
}

namespace {

// Counts the paints of one window, whoever asks for them, but for those of
// the blinking caret of the focused field alone.
class Compteur_de_peintures : public wxEventFilter
{
public:
    // The filter is added as a global event filter on construction and removed on destruction, so
    // its scope limits the counting. It always returns Event_Skip, so every event goes on as
    // usual.
    explicit Compteur_de_peintures(wxWindow* fenetre) : fenetre_(fenetre) { wxEvtHandler::AddFilter(this); }
    ~Compteur_de_peintures() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& evenement) override
    {
        if (evenement.GetEventType() != wxEVT_PAINT || evenement.GetEventObject() != fenetre_)
            return Event_Skip;
        const wxWindow* focus = wxWindow::FindFocus();
        // A paint whose update box fits inside the focused window's rectangle is taken as the
        // caret blinking and is not counted. With no focus, every paint counts.
        if (!focus || !focus->GetRect().Contains(fenetre_->GetUpdateRegion().GetBox()))
            ++peintures;
        return Event_Skip;
    }
    int peintures = 0;

private:
    wxWindow* fenetre_;
};

// What the program writes on standard error while it lives (GTK's warnings
// go there).
class Capture_erreurs
{
public:
    // dup(2) keeps the real stderr; flushing before dup2 sends text already buffered to the old
    // target.
    Capture_erreurs() : fichier_(std::tmpfile()), ancien_(::dup(2))
    {
        std::fflush(stderr);
        ::dup2(::fileno(fichier_), 2);
    }
    // Restores in this order: flush into the temporary file, put fd 2 back, close the saved copy,
    // then close the file, which tmpfile removes.
    ~Capture_erreurs()
    {
        std::fflush(stderr);
        ::dup2(ancien_, 2);
        ::close(ancien_);
        std::fclose(fichier_);
    }
    std::string texte() const
    {
        // Flushing first makes sure buffered writes are included before the whole file is read
        // from the start.
        std::fflush(stderr);
        std::string lu;
        std::rewind(fichier_);
        for (int c; (c = std::fgetc(fichier_)) != EOF;)
            lu += char(c);
        return lu;
    }

private:
    std::FILE* fichier_;
    int ancien_;
};

struct FenetreMuette : FenetreDeTest
{
    void SetUp() override
    {
        // Capture starts before the base SetUp so that startup output is caught, and it ends only
        // after TearDown.
        capture.emplace();
        FenetreDeTest::SetUp();
    }
    void TearDown() override
    {
        FenetreDeTest::TearDown();
        capture.reset();
    }
    std::optional<Capture_erreurs> capture;
};

} // namespace

TEST_F(Fenetre, AuReposRienNeSeRepeint)
{
    // The first 800 ms lets startup painting finish before counting begins; 1.5 s of idle time
    // must then bring no paint.
    laisse_vivre(std::chrono::milliseconds(800));
    Compteur_de_peintures compteur(fenetre);
    laisse_vivre(std::chrono::milliseconds(1500));
    EXPECT_EQ(compteur.peintures, 0);

    // A change still repaints, once, and the window rests again.
    fenetre->champ_latitude->SetValue("12");
    // A changed field must cause at least one paint within 500 ms, and the following second must
    // add none.
    laisse_vivre(std::chrono::milliseconds(500));
    EXPECT_GE(compteur.peintures, 1);
    const int apres_changement = compteur.peintures;
    laisse_vivre(std::chrono::milliseconds(1000));
    EXPECT_EQ(compteur.peintures, apres_changement);
}

TEST_F(FenetreMuette, NiLeDemarrageNiUnRedimensionnementNeFontParlerGtk)
{
    // The sizes include the 300×300 minimum as well as wide and tall shapes, each given 150 ms to
    // lay out.
    for (const wxSize taille : {wxSize(300, 300), wxSize(420, 330), wxSize(320, 700), wxSize(900, 300),
                                wxSize(1000, 700)}) {
        fenetre->SetSize(taille);
        laisse_vivre(std::chrono::milliseconds(150));
    }
    for (const wchar_t* langue : {L"en", L"fr"}) {
        // Each language change is followed by a shrink to the minimum size, where the texts are
        // longest relative to the space.
        commande(langue == std::wstring(L"en") ? ID_ENGLISH : ID_FRANCAIS);
        fenetre->SetSize(wxSize(300, 300));
        laisse_vivre(std::chrono::milliseconds(150));
    }
    const std::string ecrit = capture->texte();
    // The captured text is printed when the check fails.
    EXPECT_EQ(ecrit.find("Gtk-"), std::string::npos) << ecrit;
}

namespace {

struct FenetreEnAnglais : FenetreDeTest
{
    // The window starts under an English locale.
    const char* locale_au_demarrage() const override { return "en_US.UTF-8"; }
};

// Every text of the About window is shown whole inside its client area.
void textes_apropos_entiers(APropos* apropos, const char* etape)
{
    const wxSize client = apropos->GetClientSize();
    for (wxWindow* enfant : apropos->GetChildren()) {
        if (!dynamic_cast<wxStaticText*>(enfant) && !dynamic_cast<wxButton*>(enfant))
            continue;
        const wxRect place = enfant->GetRect();
        // Each text or button needs at least its best width and must lie inside the client area;
        // etape names the language in failure messages.
        EXPECT_GE(place.width, enfant->GetBestSize().x) << etape << ": " << enfant->GetLabel();
        EXPECT_LE(place.GetRight(), client.x) << etape << ": " << enfant->GetLabel();
        EXPECT_LE(place.GetBottom(), client.y) << etape << ": " << enfant->GetLabel();
    }
}

void apropos_dans_les_deux_langues(MainFrame* fenetre, const std::vector<wxWindowID>& ordre)
{
    for (wxWindowID langue : ordre) {
        wxCommandEvent evenement(wxEVT_MENU, langue);
        fenetre->ProcessWindowEvent(evenement);
        // met_a_jour is called directly rather than waiting for a paint, then the window gets 100
        // ms to lay out before its texts are checked.
        fenetre->met_a_jour();
        fenetre->apropos->Show();
        laisse_vivre(std::chrono::milliseconds(100));
        textes_apropos_entiers(fenetre->apropos, langue == ID_ENGLISH ? "anglais" : "français");
        fenetre->apropos->Hide();
    }
}

} // namespace

TEST_F(Fenetre, AProposEntierDansLesDeuxLangues)
{
    // Going to English and back checks the French layout both before and after an English one.
    apropos_dans_les_deux_langues(fenetre, {ID_FRANCAIS, ID_ENGLISH, ID_FRANCAIS});
}

TEST_F(FenetreEnAnglais, AProposEntierDansLesDeuxLangues)
{
    apropos_dans_les_deux_langues(fenetre, {ID_ENGLISH, ID_FRANCAIS, ID_ENGLISH});
}

TEST_F(Fenetre, LeClavierSuitLOrdreVisuel)
{
    // The controls a user types in or ticks, in the order Tab visits them.
    std::vector<wxWindow*> tabulation;
    // Only the frame's direct children are taken; their order in the child list is the order Tab
    // follows.
    for (wxWindow* enfant : fenetre->GetChildren())
        if (dynamic_cast<wxTextCtrl*>(enfant) || dynamic_cast<wxComboBox*>(enfant) || dynamic_cast<wxCheckBox*>(enfant))
            tabulation.push_back(enfant);

    // The same, as the eye reads them once placed: the left column top to
    // bottom (left to right on a row), then the right column.
    std::vector<wxWindow*> visuel = tabulation;
    // The left edge of the results zone separates the two columns.
    const int colonne_droite = fenetre->zone_resultats->GetPosition().x;
    // Sorts on (in the right column, y, x): a field at (120, 610) in the left column comes before
    // every right-column field, whatever their y. The sort is stable, so equal keys keep their Tab
    // order.
    std::stable_sort(visuel.begin(), visuel.end(), [&](wxWindow* a, wxWindow* b) {
        const wxPoint pa = a->GetPosition(), pb = b->GetPosition();
        const bool da = pa.x >= colonne_droite, db = pb.x >= colonne_droite;
        return std::tie(da, pa.y, pa.x) < std::tie(db, pb.y, pb.x);
    });
    ASSERT_EQ(tabulation.size(), 19u);
    EXPECT_EQ(tabulation, visuel);
    EXPECT_EQ(tabulation.front(), fenetre->champ_azimut);

    // After 200 ms the focus must be on the first Tab stop, the azimuth field.
    laisse_vivre(std::chrono::milliseconds(200));
    EXPECT_EQ(wxWindow::FindFocus(), fenetre->champ_azimut);
}
