/*
 * Tests how the program picks and switches its language. It checks the mapping of locale names to
 * identifiers, and the choice of langue_courante from environment variables. It checks that this
 * choice agrees with langue_de_l_environnement, which reads the same environment without the
 * toolkit. With the main-window fixture, it checks that ID_FRANCAIS and ID_ENGLISH change the C
 * library's message locale, GTK's translated texts, the current message and every text shown,
 * while numbers stay in the C numeric locale. The environment variables and langue_courante are
 * process-wide, so the tests that change them restore them afterwards.
 */
#include "support/etat_commun.h"
#include "support/fenetre_de_test.h"

#include "app/etat_fenetre.h"
#include "app/apropos.h"
#include "app/identifiants.h"
#include "app/langue_systeme.h"
#include "settings/dictionnaire.h"
#include "settings/langue_environnement.h"

#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>
#include <wx/toolbar.h>
#include <wx/tooltip.h>

#include <libintl.h>
#include <locale.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// As the table sets out, encoding and modifier suffixes do not change the result, a bare "fr"
// matches fr_FR, and C, POSIX, the empty name and an unknown locale all give the en_US value.
TEST(LangueSysteme, IdentifiantsDesLocales)
{
    const struct
    {
        const char* locale;
        std::uint16_t identifiant;
    } cas[] = {
        {"fr_FR", 0x040C}, {"fr_FR.UTF-8", 0x040C}, {"fr_FR@euro", 0x040C}, {"fr", 0x040C},
        {"fr_CA", 0x0C0C}, {"fr_BE", 0x080C},       {"fr_CH", 0x100C},      {"en_US", 0x0409},
        {"en_GB", 0x0809}, {"de_DE", 0x0407},       {"C", 0x0409},          {"POSIX", 0x0409},
        {"", 0x0409},      {"xx_YY", 0x0409},
    };
    for (const auto& c : cas)
        EXPECT_EQ(identifiant_langue(c.locale), c.identifiant) << c.locale;
}

// Only fr_FR gives French (0). Canadian French, English and C all give English (1).
TEST(LangueSysteme, SeulLeFrancaisDeFranceDonneLeFrancais)
{
    const struct
    {
        const char* lc_all;
        std::int32_t langue;
    } cas[] = {{"fr_FR.UTF-8", 0}, {"fr_CA.UTF-8", 1}, {"en_US.UTF-8", 1}, {"C", 1}};
    // getenv's pointer may not survive a later setenv, so the old value is copied into a string
    // first.
    const char* avant = std::getenv("LC_ALL");
    const std::string ancien = avant ? avant : "";
    for (const auto& c : cas) {
        setenv("LC_ALL", c.lc_all, 1);
        choisit_langue();
        EXPECT_EQ(langue_courante, c.langue) << c.lc_all;
    }
    if (avant)
        setenv("LC_ALL", ancien.c_str(), 1);
    else
        unsetenv("LC_ALL");
    // choisit_langue changed the global, so it is set back to French for later tests.
    langue_courante = 0;
}

// The cases set the variables against each other: an empty or C LC_ALL over a French LANG,
// LC_MESSAGES against LANG, LANGUAGE against LANG, and none set at all. Only agreement between the
// two choosers is required, not which language wins.
TEST(LangueSysteme, LaLigneDeCommandeChoisitCommeLaFenetre)
{
    // simpv-calc reads the environment without the toolkit: both must pick
    // the same language for the same environment.
    const char* const variables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    // Each variable is kept as an optional, so a variable that was unset is unset again rather
    // than set to an empty string.
    std::vector<std::pair<std::string, std::optional<std::string>>> avant;
    for (const char* v : variables) {
        const char* valeur = std::getenv(v);
        avant.emplace_back(v, valeur ? std::optional<std::string>(valeur) : std::nullopt);
    }
    const struct
    {
        const char *lc_all, *lc_messages, *lang, *language;
    } cas[] = {
        {"fr_FR.UTF-8", nullptr, nullptr, nullptr}, {nullptr, nullptr, "fr_FR.UTF-8", nullptr},
        {nullptr, "fr_FR.UTF-8", "en_US.UTF-8", nullptr}, {"", nullptr, "fr_FR.UTF-8", nullptr},
        {"C", nullptr, "fr_FR.UTF-8", nullptr}, {nullptr, nullptr, "fr_CA.UTF-8", nullptr},
        {nullptr, nullptr, "fr", nullptr}, {nullptr, nullptr, "en_GB.UTF-8", "fr_FR"},
        {nullptr, nullptr, nullptr, nullptr}, {"de_DE.UTF-8", nullptr, "fr_FR.UTF-8", nullptr},
    };
    for (const auto& c : cas) {
        const char* valeurs[] = {c.lc_all, c.lc_messages, c.lang, c.language};
        for (std::size_t i = 0; i < std::size(variables); ++i)
            valeurs[i] ? setenv(variables[i], valeurs[i], 1) : unsetenv(variables[i]);
        choisit_langue();
        EXPECT_EQ(langue_de_l_environnement(), langue_courante)
            << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " "
            << (c.lang ? c.lang : "-") << " " << (c.language ? c.language : "-");
    }
    for (const auto& [nom, valeur] : avant)
        valeur ? setenv(nom.c_str(), valeur->c_str(), 1) : unsetenv(nom.c_str());
}

namespace {

using FenetreLangue = FenetreDeTest;

// With a null locale, setlocale only queries the category without changing it. A null result
// becomes an empty string.
std::string categorie(int c)
{
    const char* nom = std::setlocale(c, nullptr);
    return nom ? nom : "";
}

// Only the messages category is asked for, to learn whether the locale is installed. The locale
// object is freed at once.
bool locale_existe(const char* nom)
{
    const locale_t l = newlocale(LC_MESSAGES_MASK, nom, locale_t(0));
    if (l)
        freelocale(l);
    return l != locale_t(0);
}

// A button's text without its mnemonic's mark ("A_nnuler").
std::string sans_soulignes(std::string texte)
{
    // Every underscore is removed, e.g. "A_nnuler" becomes "Annuler".
    texte.erase(std::remove(texte.begin(), texte.end(), '_'), texte.end());
    return texte;
}

// snprintf follows LC_NUMERIC, so 0.5 comes out as "0.5" under the C numeric locale and as "0,5"
// under a French one.
std::string nombre_ecrit(double x)
{
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%.1f", x);
    return tampon;
}

} // namespace

// The cases go English, French, then English again, so a switch back must undo the French.
TEST_F(FenetreLangue, LesTextesDeGtkDansLaLangueDuProgramme)
{
    // The test run makes the French locale; without it the process keeps its
    // messages' locale, which the program cannot help.
    if (!locale_existe("fr_FR.UTF-8"))
        GTEST_SKIP() << "no fr_FR.UTF-8 locale";
    // GTK's own French catalog, when installed, gives its button texts
    // (the one of Debian's GTK 3 writes "A_nnuler").
    const bool catalogue_gtk = std::filesystem::exists("/usr/share/locale/fr/LC_MESSAGES/gtk30.mo");
    const struct
    {
        wxWindowID commande;
        bool francais;
        const char* annuler;
    } cas[] = {{ID_ENGLISH, false, "Cancel"}, {ID_FRANCAIS, true, "Annuler"}, {ID_ENGLISH, false, "Cancel"}};
    // A user's LANGUAGE, which gettext reads first, follows too.
    const char* avant = std::getenv("LANGUAGE");
    const std::optional<std::string> language = avant ? std::optional<std::string>(avant) : std::nullopt;
    // Each case also runs with a French LANGUAGE. In English the cancel text must still read
    // "Cancel", so the program's choice has to win over LANGUAGE.
    for (const auto& c : cas)
        for (const char* liste : {static_cast<const char*>(nullptr), "fr_FR:fr"}) {
            SCOPED_TRACE(testing::Message() << c.annuler << " LANGUAGE=" << (liste ? liste : "-"));
            liste ? setenv("LANGUAGE", liste, 1) : unsetenv("LANGUAGE");
            commande(c.commande);
            const std::string messages = categorie(LC_MESSAGES);
            if (c.francais) {
                // rfind with position 0 is a prefix test.
                EXPECT_EQ(messages.rfind("fr_FR", 0), 0u) << messages;
            } else {
                EXPECT_TRUE(messages.rfind("en_US", 0) == 0 || messages.rfind("C", 0) == 0) << messages;
            }
            if (catalogue_gtk) {
                EXPECT_EQ(sans_soulignes(dgettext("gtk30", "_Cancel")), c.annuler);
            }
            // Numbers are read and written the same in either language.
            EXPECT_EQ(categorie(LC_NUMERIC), "C");
            EXPECT_EQ(nombre_ecrit(0.5), "0.5");
            EXPECT_EQ(std::strtod("2.5", nullptr), 2.5);
        }
    language ? setenv("LANGUAGE", language->c_str(), 1) : unsetenv("LANGUAGE");
}

// A message entered under one language must be rewritten after each later switch (French, English,
// French), whichever language it was produced in. An accepted entry ("10") gives a "changed"
// message and the others give "invalid".
TEST_F(FenetreLangue, LeMessageCourantSuitLaLangue)
{
    // A message written in one language is shown in the other after a
    // change, whichever language it was produced in.
    const struct
    {
        wxTextCtrl* MainFrame::*champ;
        const char* texte;
        wxWindowID langue_saisie;
        const wchar_t *francais, *anglais;
    } cas[] = {
        {&MainFrame::champ_longitude, "999", ID_ENGLISH, L"Longitude non valide", L"Invalid longitude"},
        {&MainFrame::champ_longitude, "999", ID_FRANCAIS, L"Longitude non valide", L"Invalid longitude"},
        {&MainFrame::champ_latitude, "100", ID_ENGLISH, L"Latitude non valide", L"Invalid latitude"},
        {&MainFrame::champ_latitude, "10", ID_ENGLISH, L"Latitude modifiée", L"Latitude changed"},
        {&MainFrame::champ_azimut, "400", ID_FRANCAIS, L"Azimut non valide", L"Invalid azimut"},
    };
    // The current message is the first line of the results area.
    const auto premiere_ligne = [this] { return fenetre->zone_resultats->GetValue().BeforeFirst('\n'); };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.anglais);
        commande(c.langue_saisie);
        // The window is painted before and after the entry, so the message comes from the entry
        // and not from the language change.
        peint();
        (fenetre->*c.champ)->SetValue(c.texte);
        peint();
        EXPECT_EQ(premiere_ligne(), c.langue_saisie == ID_ENGLISH ? c.anglais : c.francais);
        for (wxWindowID langue : {ID_FRANCAIS, ID_ENGLISH, ID_FRANCAIS}) {
            commande(langue);
            peint();
            EXPECT_EQ(premiere_ligne(), langue == ID_ENGLISH ? c.anglais : c.francais);
        }
    }
}

namespace {

// Every text the window shows, by where it shows: the titles, labels and
// tips of its windows (the About window's among them), its menus and tools,
// and the summary; then the message of each field for a refused and an
// accepted entry.
std::map<std::string, wxString> textes_montres(MainFrame* f, const std::function<void()>& peint)
{
    // Keys come from where a text shows, so the same key names the same place in the two language
    // runs.
    std::map<std::string, wxString> textes;
    int n = 0;
    // The counter grows in depth-first order of visits, so the keys of the two runs match only if
    // the window tree has the same shape and order in both languages.
    std::function<void(wxWindow*)> parcourt = [&](wxWindow* w) {
        const std::string cle = std::to_string(n++);
        // Text and combo boxes are skipped because their label is the user's content, not a
        // translated text.
        if (auto* cadre = dynamic_cast<wxTopLevelWindow*>(w))
            textes[cle + " titre"] = cadre->GetTitle();
        else if (!dynamic_cast<wxTextCtrl*>(w) && !dynamic_cast<wxComboBox*>(w))
            textes[cle + " libellé"] = w->GetLabel();
        if (w->GetToolTip())
            textes[cle + " bulle"] = w->GetToolTip()->GetTip();
        for (wxWindow* enfant : w->GetChildren())
            parcourt(enfant);
    };
    parcourt(f);
    wxMenuBar* menus = f->GetMenuBar();
    for (std::size_t i = 0; i < menus->GetMenuCount(); ++i) {
        textes["menu " + std::to_string(i)] = menus->GetMenuLabel(i);
        for (wxMenuItem* article : menus->GetMenu(i)->GetMenuItems())
            if (!article->IsSeparator())
                textes["article " + std::to_string(article->GetId())] = article->GetItemLabelText();
    }
    wxToolBar* outils = f->GetToolBar();
    for (std::size_t i = 0; i < outils->GetToolsCount(); ++i)
        textes["outil " + std::to_string(i)] = outils->GetToolByPos(int(i))->GetShortHelp();
    // The summary, item by item: its lines, their tabbed columns and the
    // panel's items (three spaces apart), each name without its value.
    wxString resume = f->zone_resultats->GetValue();
    // Items of the panel's line, three spaces apart, are turned into tab-separated columns so that
    // the tokenizer splits them like the other columns.
    resume.Replace("   ", "\t");
    wxStringTokenizer articles(resume, "\n\t");
    for (int k = 0; articles.HasMoreTokens(); ++k) {
        // "Latitude 45" and "h 14" without their values.
        wxString article = articles.GetNextToken().BeforeFirst(L'\u00a0');
        // Trailing spaces, minus signs and digits are removed one at a time, so a token that is
        // only a number ends up empty.
        while (!article.empty() && wxString(" -0123456789").Contains(article.Last()))
            article.RemoveLast();
        textes["résumé " + std::to_string(k)] = article;
    }
    wxTextCtrl* MainFrame::*const champs[] = {
        &MainFrame::champ_azimut,      &MainFrame::champ_latitude,   &MainFrame::champ_longitude,
        &MainFrame::champ_decalage,    &MainFrame::champ_surface,    &MainFrame::champ_pendage,
        &MainFrame::champ_annee,       &MainFrame::champ_debut_heure, &MainFrame::champ_debut_jour,
        &MainFrame::champ_debut_mois,  &MainFrame::champ_duree_heure, &MainFrame::champ_duree_jour,
        &MainFrame::champ_duree_mois,  &MainFrame::champ_increment_heure, &MainFrame::champ_increment_jour,
        &MainFrame::champ_increment_mois,
    };
    // Every field is given "99999" and then "1", and the first line after each entry is kept. The
    // fields keep "1" afterwards, so the window is left changed for whoever reads it next.
    for (std::size_t k = 0; k < std::size(champs); ++k)
        for (const char* saisie : {"99999", "1"}) {
            (f->*champs[k])->SetValue(saisie);
            peint();
            textes["message " + std::to_string(k) + " " + saisie] = f->zone_resultats->GetValue().BeforeFirst('\n');
        }
    return textes;
}

} // namespace

TEST_F(FenetreLangue, ToutTexteMontreADeuxLangues)
{
    // A text without a dictionary entry shows the same in both languages:
    // only those that are the same words in both (names, symbols, numbers)
    // may.
    const std::set<wxString> memes = {
        "",          "Latitude", "Longitude", "Surface", "Azimut",  "Incidence",      "Positions",
        L"Français", "English",  "h",         "m",       "W",       VERSION_PROGRAMME, "defaut.hdyn",
        "Polycristallin", "Monocristallin", "Amorphe", "Film mince", "Productions", ":", "Index",
    };
    const auto est_nombre = [](const wxString& t) {
        double x = 0;
        return t.ToCDouble(&x);
    };
    std::map<std::string, wxString> textes[2];
    for (std::int32_t langue : {0, 1}) {
        // The common state is reset before each run, because the previous run's field entries
        // would change the summary and the messages.
        remet_etat_commun();
        commande(langue == 0 ? ID_FRANCAIS : ID_ENGLISH);
        peint();
        textes[langue] = textes_montres(fenetre, [this] { peint(); });
    }
    // Equal sizes mean both languages show the same windows, menus, tools, summary items and
    // messages.
    ASSERT_EQ(textes[0].size(), textes[1].size());
    for (const auto& [ou, francais] : textes[0]) {
        const auto anglais = textes[1].find(ou);
        ASSERT_NE(anglais, textes[1].end()) << ou;
        // A French text must differ from its English counterpart unless it is in the list of
        // shared words or reads as a number in C notation.
        if (memes.count(francais) == 0 && !est_nombre(francais)) {
            EXPECT_NE(francais, anglais->second) << ou;
        }
    }
}

TEST_F(FenetreLangue, LeResumeNeCoupeJamaisUnArticle)
{
    // At every size, each item of the panel's line ("Longitude 0") is on one
    // visual line, and two items on one line are apart.
    const std::vector<wxString> noms = {"Azimut", "Dip", "Latitude", "Longitude", "Surface", "Hour gap"};
    commande(ID_ENGLISH);
    // The sizes grow and shrink in turn. When rewritten, the window first goes to a large size,
    // then to the target size, and the text is then rewritten by the language command. Otherwise
    // the control only rewraps the existing text.
    for (const wxSize taille : {wxSize(600, 600), wxSize(1280, 1000), wxSize(800, 600), wxSize(420, 500),
                                wxSize(300, 300)}) {
        for (bool reecrit : {true, false}) {
            SCOPED_TRACE(testing::Message() << taille.x << (reecrit ? " rewritten" : " resized"));
            if (reecrit)
                fenetre->SetSize(wxSize(1000, 700));
            laisse_vivre(std::chrono::milliseconds(100));
            fenetre->SetSize(taille);
            if (reecrit)
                commande(ID_ENGLISH);
            peint();
            laisse_vivre(std::chrono::milliseconds(250));
            wxTextCtrl* zone = fenetre->zone_resultats;
            const wxString texte = zone->GetValue();
            std::optional<wxPoint> fin_precedente;
            for (const wxString& nom : noms) {
                const long debut = long(texte.find(nom + wxString(L'\u00a0')));
                ASSERT_NE(debut, long(wxString::npos)) << nom << " in " << texte;
                long fin = debut + long(nom.size()) + 1;
                while (fin < long(texte.size()) && wxIsdigit(texte[std::size_t(fin)]))
                    ++fin;
                const wxPoint a = zone->PositionToCoords(debut), b = zone->PositionToCoords(fin - 1);
                // The first and last character on the same line means the item was not wrapped.
                EXPECT_EQ(a.y, b.y) << nom;
                if (fin_precedente && fin_precedente->y == a.y) {
                    // An item on the same line as the previous one must start more than one
                    // character width past that item's last character.
                    EXPECT_GT(a.x, fin_precedente->x + zone->GetCharWidth()) << nom;
                }
                fin_precedente = b;
            }
        }
    }
}
