#include "support/document_outils.h"

#include "settings/document_pv.h"

#include <functional>
#include <typeinfo>

namespace {

struct CasValidite
{
    const char* nom;
    std::function<void(Document_PV&)> change;
    bool valide;
};

} // namespace

TEST(DocumentPV, EstValide)
{
    const CasValidite cas[] = {
        {"defaut", [](Document_PV&) {}, true},
        {"premier lancement", [](Document_PV& d) { d.debut.saisit_annee(L"14"); }, true},
        {"decalage 12", [](Document_PV& d) { d.decalage = 12; }, true},
        {"decalage -12", [](Document_PV& d) { d.decalage = -12; }, true},
        {"decalage 13", [](Document_PV& d) { d.decalage = 13; }, false},
        {"decalage -13", [](Document_PV& d) { d.decalage = -13; }, false},
        {"longitude 180", [](Document_PV& d) { d.longitude = 180; }, true},
        {"longitude -180", [](Document_PV& d) { d.longitude = -180; }, true},
        {"longitude -181", [](Document_PV& d) { d.longitude = -181; }, false},
        {"longitude 181", [](Document_PV& d) { d.longitude = 181; }, false},
        {"debut 24:60", [](Document_PV& d) { d.debut = Date_PV(60, 24, 31, 12, 99); }, true},
        {"debut minute -1", [](Document_PV& d) { d.debut.minute = -1; }, false},
        {"debut 30 fevrier", [](Document_PV& d) { d.debut = Date_PV(0, 0, 30, 2, 4); }, false},
        {"debut mois 13", [](Document_PV& d) { d.debut.mois = 13; }, false},
        {"debut annee 100", [](Document_PV& d) { d.debut.annee = 100; }, false},
        {"duree 2 heures et 1 jour", [](Document_PV& d) { d.duree = Date_duree_PV(0, 2, 1, 0, 0); }, false},
        {"duree -3 jours", [](Document_PV& d) { d.duree = Date_duree_PV(0, 0, -3, 0, 0); }, true},
        {"duree minute et annee", [](Document_PV& d) { d.duree = Date_duree_PV(1, 0, 0, 0, 1); }, false},
        {"increment 1 annee", [](Document_PV& d) { d.increment = Date_duree_PV(0, 0, 0, 0, 1); }, true},
        {"increment 2 unites", [](Document_PV& d) { d.increment = Date_duree_PV(0, 1, 0, 1, 0); }, false},
        // Neither the panel, nor the flags, nor reserve are looked at.
        {"azimut 500", [](Document_PV& d) { d.panneau.azimut = 500; }, true},
        {"nature 7", [](Document_PV& d) { d.panneau.nature = 7; }, true},
        {"drapeaux et reserve",
         [](Document_PV& d) {
             d.debut.saisie_valide = d.debut.affichage_legal = false;
             d.panneau.saisie_valide = false;
             d.debut.reserve = -8;
         },
         true},
    };
    for (const CasValidite& c : cas) {
        Document_PV d;
        c.change(d);
        EXPECT_EQ(d.est_valide(), c.valide) << c.nom;
    }
}

TEST(DocumentPV, CopieEtAffectationGardentValeursEtDrapeaux)
{
    const Document_PV source = document_singulier();

    const Document_PV copie(source);
    EXPECT_TRUE(memes_valeurs(copie, source));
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
    EXPECT_EQ(typeid(duree), typeid(Date_duree_PV));
    EXPECT_EQ(duree.nb_heures(), 48.0);

    const Document_PV avant = cible;
    Document_PV& meme = cible;
    cible = meme;
    EXPECT_TRUE(memes_valeurs(cible, avant));
}

TEST_F(DocumentPropre, SiteCommunNeSuitQuAuxEchanges)
{
    Document_PV d;
    base_site_et_date::decalage = 2;
    base_site_et_date::longitude = -45;
    base_site_et_date::heure_ete = true;
    // Editing the site leaves the record's copies as they were...
    EXPECT_EQ(d.decalage, 0);
    EXPECT_EQ(d.longitude, 0);
    EXPECT_FALSE(d.heure_ete);
    // ...until they are taken just before a save.
    d.lit_site_commun();
    EXPECT_EQ(d.decalage, 2);
    EXPECT_EQ(d.longitude, -45);
    EXPECT_TRUE(d.heure_ete);

    const Document_PV lu = document_singulier();
    lu.ecrit_site_commun();
    EXPECT_EQ(base_site_et_date::decalage, -5);
    EXPECT_EQ(base_site_et_date::longitude, 123);
    EXPECT_TRUE(base_site_et_date::heure_ete);
    Document_PV().ecrit_site_commun();
    EXPECT_FALSE(base_site_et_date::heure_ete);
}
