/*
 * Checks Document_PV::premier_refus and est_valide against the field rules, and checks that
 * copying and assignment keep values and flags. Each CasValidite changes a default document
 * through its lambda. The loop then expects premier_refus(0) to give that case's refusal, and
 * est_valide to be true exactly when there is none. A second test shows the language argument
 * choosing the message, and the last test checks that a duration assigned into the document keeps
 * its dynamic type.
 */
#include "support/document_outils.h"

#include "settings/document_pv.h"
#include "settings/saisies.h"

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

namespace {

// What premier_refus gives: nothing (accepted), L"" (refused, no field
// named) or a field's message. The ranges and messages are those of the
// window's fields: hour 0-23, day 1 to the month's length, month 1-12,
// year 0-99 for the start (in legal time); hour 0-24, day 0-28, month 0-12
// for a duration; azimuth 0-360, dip 0-90, latitude -90 to 90, surface
// 0-10000, longitude -180 to 180, time offset -12 to 12.
struct CasValidite
{
    // SCOPED_TRACE shows this name, so a failing expectation says which case it came from.
    const char* nom;
    // Applied to a freshly built default document, so every case starts from the same state.
    std::function<void(Document_PV&)> change;
    std::optional<std::wstring> refus;
};

// An empty optional, meaning the case expects acceptance.
const std::optional<std::wstring> ACCEPTE;
// Converts to an engaged optional, so est_valide must be false even though premier_refus names no
// field.
const std::wstring SANS_CHAMP;

} // namespace

TEST_F(DocumentPropre, ChaqueValeurPasseLaRegleDeSonChamp)
{
    const CasValidite cas[] = {
        {"defaut", [](Document_PV&) {}, ACCEPTE},
        {"premier lancement", [](Document_PV& d) { saisit_annee(d.debut, L"14"); }, ACCEPTE},
        {"decalage 12", [](Document_PV& d) { d.decalage = 12; }, ACCEPTE},
        // Away from the calendar's start, which 12 hours behind would be year -1.
        {"decalage -12",
         [](Document_PV& d) {
             d.decalage = -12;
             d.debut.annee = 14;
         },
         ACCEPTE},
        {"decalage 13", [](Document_PV& d) { d.decalage = 13; }, L"Décalage non valide"},
        {"decalage -13", [](Document_PV& d) { d.decalage = -13; }, L"Décalage non valide"},
        {"longitude 180", [](Document_PV& d) { d.longitude = 180; }, ACCEPTE},
        {"longitude -180", [](Document_PV& d) { d.longitude = -180; }, ACCEPTE},
        {"longitude -181", [](Document_PV& d) { d.longitude = -181; }, L"Longitude non valide"},
        {"longitude 181", [](Document_PV& d) { d.longitude = 181; }, L"Longitude non valide"},
        // 24:60 GMT is 01:00 the next day, as the fields show it.
        {"debut 24:60 le 30 decembre 98", [](Document_PV& d) { d.debut = Date_PV(60, 24, 30, 12, 98); }, ACCEPTE},
        {"debut 24:60 le 31 decembre 99", [](Document_PV& d) { d.debut = Date_PV(60, 24, 31, 12, 99); },
         L"Année non valide"},
        {"debut minute -1", [](Document_PV& d) { d.debut.minute = -1; }, SANS_CHAMP},
        {"debut 30 fevrier", [](Document_PV& d) { d.debut = Date_PV(0, 0, 30, 2, 4); }, L"Jour non valide"},
        {"debut mois 13", [](Document_PV& d) { d.debut.mois = 13; }, L"Mois non valide"},
        {"debut annee 100", [](Document_PV& d) { d.debut.annee = 100; }, L"Année non valide"},
        // Valid in GMT, but shown in legal time as a year no field takes.
        {"debut legal en annee -1",
         [](Document_PV& d) {
             // Legal time is GMT plus decalage: 00:00 on 1 January 0, moved one hour back, is
             // 23:00 on 31 December of year -1.
             d.decalage = -1;
             d.debut = Date_PV(0, 0, 1, 1, 0);
         },
         L"Année non valide"},
        {"debut legal en annee 100",
         [](Document_PV& d) {
             // 23:00 plus 2 hours passes midnight on 31 December 99 and lands in year 100.
             d.decalage = 2;
             d.debut = Date_PV(0, 23, 31, 12, 99);
         },
         L"Année non valide"},
        {"debut legal le 1er janvier 0",
         [](Document_PV& d) {
             // 01:00 minus one hour is 00:00 on 1 January, so the legal start is still in year 0.
             d.decalage = -1;
             d.debut = Date_PV(0, 1, 1, 1, 0);
         },
         ACCEPTE},
        {"duree 24 heures", [](Document_PV& d) { d.duree = Date_duree_PV(0, 24, 0, 0, 0); }, ACCEPTE},
        {"duree 25 heures", [](Document_PV& d) { d.duree = Date_duree_PV(0, 25, 0, 0, 0); }, L"Heure non valide"},
        {"duree 2 heures et 1 jour", [](Document_PV& d) { d.duree = Date_duree_PV(0, 2, 1, 0, 0); }, SANS_CHAMP},
        {"duree -3 jours", [](Document_PV& d) { d.duree = Date_duree_PV(0, 0, -3, 0, 0); }, L"Jour non valide"},
        {"duree 29 jours", [](Document_PV& d) { d.duree = Date_duree_PV(0, 0, 29, 0, 0); }, L"Jour non valide"},
        {"duree minute et annee", [](Document_PV& d) { d.duree = Date_duree_PV(1, 0, 0, 0, 1); }, SANS_CHAMP},
        {"increment 1 annee", [](Document_PV& d) { d.increment = Date_duree_PV(0, 0, 0, 0, 1); }, ACCEPTE},
        {"increment 12 mois", [](Document_PV& d) { d.increment = Date_duree_PV(0, 0, 0, 12, 0); }, ACCEPTE},
        {"increment 13 mois", [](Document_PV& d) { d.increment = Date_duree_PV(0, 0, 0, 13, 0); }, L"Mois non valide"},
        {"increment 2 unites", [](Document_PV& d) { d.increment = Date_duree_PV(0, 1, 0, 1, 0); }, SANS_CHAMP},
        {"azimut 360, pendage 0, latitude -90, surface 10000",
         [](Document_PV& d) {
             d.panneau.azimut = 360;
             d.panneau.pendage = 0;
             d.panneau.latitude = -90;
             d.panneau.surface = 10000;
         },
         ACCEPTE},
        {"azimut 999", [](Document_PV& d) { d.panneau.azimut = 999; }, L"Azimut non valide"},
        {"latitude -91", [](Document_PV& d) { d.panneau.latitude = -91; }, L"Latitude non valide"},
        {"pendage 5000", [](Document_PV& d) { d.panneau.pendage = 5000; }, L"Pendage non valide"},
        {"surface -20", [](Document_PV& d) { d.panneau.surface = -20; }, L"Surface non valide"},
        // The first refused, in the order of the image, is the one named.
        {"latitude et surface",
         [](Document_PV& d) {
             // The assignments run against the image order, so the field named depends on the
             // checking order and not on which value was changed first.
             d.panneau.surface = -20;
             d.panneau.latitude = -91;
         },
         L"Latitude non valide"},
        {"decalage et azimut",
         [](Document_PV& d) {
             d.panneau.azimut = 999;
             d.decalage = 13;
         },
         L"Décalage non valide"},
        {"duree et increment",
         [](Document_PV& d) {
             d.increment.mois = 13;
             d.duree.heure = 25;
         },
         L"Heure non valide"},
        // The window shows an unknown kind of cells as none; neither the
        // flags nor reserve are values of a field.
        {"nature 7", [](Document_PV& d) { d.panneau.nature = 7; }, ACCEPTE},
        {"drapeaux et reserve",
         [](Document_PV& d) {
             d.debut.saisie_valide = d.debut.affichage_legal = false;
             d.panneau.saisie_valide = false;
             d.debut.reserve = -8;
         },
         ACCEPTE},
        {"document singulier", [](Document_PV& d) { d = document_singulier(); }, ACCEPTE},
    };
    for (const CasValidite& c : cas) {
        SCOPED_TRACE(c.nom);
        Document_PV d;
        c.change(d);
        EXPECT_EQ(d.premier_refus(0), c.refus);
        // !c.refus is true only for ACCEPTE; SANS_CHAMP and a message both mean the document is
        // invalid.
        EXPECT_EQ(d.est_valide(), !c.refus);
    }
}

TEST_F(DocumentPropre, LeRefusDansLaLangueDonnee)
{
    Document_PV d;
    d.panneau.latitude = -91;
    // Argument 1 selects the English messages and 0 the French ones.
    EXPECT_EQ(d.premier_refus(1), std::optional<std::wstring>(L"Invalid latitude"));
    EXPECT_EQ(d.premier_refus(0), std::optional<std::wstring>(L"Latitude non valide"));
    // Reset so that only the hour refusal remains.
    d = Document_PV();
    d.duree.heure = 25;
    EXPECT_EQ(d.premier_refus(1), std::optional<std::wstring>(L"Invalid hour"));
}

TEST(DocumentPV, CopieEtAffectationGardentValeursEtDrapeaux)
{
    const Document_PV source = document_singulier();

    const Document_PV copie(source);
    EXPECT_TRUE(memes_valeurs(copie, source));
    // The flags of the singular document differ from block to block, so each one is checked after
    // the copy.
    EXPECT_FALSE(copie.debut.affichage_legal);
    EXPECT_TRUE(copie.duree.affichage_legal);
    EXPECT_FALSE(copie.panneau.saisie_valide);

    Document_PV cible;
    cible = source;
    EXPECT_TRUE(memes_valeurs(cible, source));
    EXPECT_FALSE(cible.debut.affichage_legal);

    // The durations stay durations: a length of 2 days counts 48 hours.
    cible.duree = Date_duree_PV(0, 0, 2, 0, 0);
    const Date_PV& duree = cible.duree;
    // Through a Date_PV reference, typeid must report Date_duree_PV, the dynamic type of the
    // stored duration.
    EXPECT_EQ(typeid(duree), typeid(Date_duree_PV));
    // For a 2-day duration: 2 × 24 = 48 hours.
    EXPECT_EQ(duree.nb_heures(), 48.0);

    const Document_PV avant = cible;
    Document_PV& meme = cible;
    // Self-assignment through an alias must leave every value as it was.
    cible = meme;
    EXPECT_TRUE(memes_valeurs(cible, avant));
}

