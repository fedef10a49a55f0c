#include "core/date_pv.h"
#include "core/panneau_pv.h"
#include "settings/dictionnaire.h"
#include "settings/erreur_pv.h"
#include "settings/modifications.h"
#include "settings/reglages.h"
#include "settings/saisies.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

struct Saisies : ::testing::Test
{
    // The site the starts are typed at.
    Document_PV reglages;
};

// Runs a setter; gives the refusal message, if any, as shown in langue.
std::optional<std::wstring> essaie(const std::function<void()>& saisie, std::int32_t langue = 0)
{
    try {
        saisie();
        return std::nullopt;
    } catch (const Erreur_PV& e) {
        return traduit(e.message, langue);
    }
}

// A change's result with its refusal as the window and simpv-calc show it, in langue.
Resultat_saisie montre(Resultat_saisie r, std::int32_t langue)
{
    if (!r.accepte)
        r.message = traduit(r.message, langue);
    return r;
}

struct CasBorne
{
    const char* nom;
    std::function<void(Panneau_PV&, const std::wstring&)> saisit;
    std::function<std::int32_t(const Panneau_PV&)> valeur;
    std::int32_t mini;
    std::int32_t maxi;
    const wchar_t* message;
};

} // namespace

TEST_F(Saisies, BornesDuPanneauEtDuSite)
{
    const CasBorne cas[] = {
        {"azimut", &saisit_azimut, [](const Panneau_PV& p) { return p.azimut; }, 0, 360,
         L"Azimut non valide"},
        {"pendage", &saisit_pendage, [](const Panneau_PV& p) { return p.pendage; }, 0, 90,
         L"Pendage non valide"},
        {"latitude", &saisit_latitude, [](const Panneau_PV& p) { return p.latitude; }, -90, 90,
         L"Latitude non valide"},
        {"surface", &saisit_surface, [](const Panneau_PV& p) { return p.surface; }, 0, 10000,
         L"Surface non valide"},
    };
    for (const CasBorne& c : cas) {
        SCOPED_TRACE(c.nom);
        Panneau_PV p;
        for (std::int32_t v : {c.mini, c.maxi}) {
            EXPECT_FALSE(essaie([&] { c.saisit(p, std::to_wstring(v)); }));
            EXPECT_EQ(c.valeur(p), v);
            EXPECT_TRUE(p.saisie_valide);
        }
        for (std::int32_t v : {c.mini - 1, c.maxi + 1}) {
            EXPECT_EQ(essaie([&] { c.saisit(p, std::to_wstring(v)); }), c.message);
            EXPECT_EQ(c.valeur(p), c.maxi); // unchanged
            EXPECT_TRUE(p.saisie_valide);   // a number, out of range
        }
        EXPECT_EQ(essaie([&] { c.saisit(p, L"12a"); }), c.message);
        EXPECT_FALSE(p.saisie_valide);
        EXPECT_EQ(c.valeur(p), c.maxi);
    }
}

TEST_F(Saisies, MessagesEnAnglais)
{
    Panneau_PV p;
    EXPECT_EQ(essaie([&] { saisit_latitude(p, L"95"); }, 1), L"Invalid latitude");
    bool nombre = true;
    EXPECT_EQ(essaie([&] { lit_reglage(nombre, Reglage::longitude, L"200"); }, 1), L"Invalid longitude");
    EXPECT_EQ(essaie([&] { lit_reglage(nombre, Reglage::decalage, L"13"); }, 1), L"Invalid hour gap");
    Date_PV d;
    EXPECT_EQ(essaie([&] { saisit_annee(d, L"100"); }, 1), L"Invalid year");
}

TEST_F(Saisies, DateDeDebut)
{
    Date_PV d(0, 10, 31, 4 - 3, 20); // 31 January
    EXPECT_EQ(essaie([&] { saisit_heure(d, L"24"); }), L"Heure non valide");
    EXPECT_FALSE(essaie([&] { saisit_heure(d, L"23"); }));
    EXPECT_EQ(d.heure, 23);
    // Leaving January for February lowers the day to the month's end.
    EXPECT_FALSE(essaie([&] { saisit_mois(d, L"2"); }));
    EXPECT_EQ(d.jour, 29); // year 20 is a leap year
    EXPECT_FALSE(essaie([&] { saisit_annee(d, L"21"); }));
    saisit_mois(d, L"4");
    EXPECT_EQ(essaie([&] { saisit_jour(d, L"31"); }), L"Jour non valide");
    EXPECT_FALSE(essaie([&] { saisit_jour(d, L"30"); }));
    EXPECT_EQ(essaie([&] { saisit_jour(d, L"0"); }), L"Jour non valide");
    EXPECT_EQ(essaie([&] { saisit_mois(d, L"13"); }), L"Mois non valide");
    EXPECT_EQ(essaie([&] { saisit_annee(d, L"-1"); }), L"Année non valide");
    EXPECT_FALSE(essaie([&] { saisit_annee(d, L"99"); }));
    EXPECT_EQ(essaie([&] { saisit_annee(d, L""); }), L"Année non valide");
    EXPECT_FALSE(d.saisie_valide);
    EXPECT_EQ(d.annee, 99);
}

TEST_F(Saisies, UneDureeNeGardeQuUneUnite)
{
    Date_duree_PV d(7, 5, 0, 0, 0);
    // Through the base class: the duration's rules apply.
    Date_PV& vue = d;
    saisit_jour(vue, L"3");
    EXPECT_EQ(d.jour, 3);
    EXPECT_EQ(d.heure, 0);
    EXPECT_EQ(d.minute, 0);
    saisit_heure(vue, L"24"); // 24 hours is a length
    EXPECT_EQ(d.heure, 24);
    EXPECT_EQ(d.jour, 0);
    saisit_mois(vue, L"12");
    EXPECT_EQ(d.mois, 12);
    EXPECT_EQ(d.heure, 0);
    EXPECT_EQ(essaie([&] { saisit_jour(vue, L"29"); }), L"Jour non valide");
    EXPECT_EQ(essaie([&] { saisit_heure(vue, L"25"); }), L"Heure non valide");
    EXPECT_EQ(essaie([&] { saisit_mois(vue, L"-1"); }), L"Mois non valide");
    EXPECT_EQ(d.mois, 12); // refusals change nothing
    EXPECT_TRUE(d.duree_valide());
    saisit_jour(vue, L"0");
    EXPECT_TRUE(d.est_nulle());
}

namespace {

void attend_gmt(const Date_PV& d, int heure, int jour, int mois, int annee)
{
    EXPECT_EQ(d.minute, 0);
    EXPECT_EQ(d.heure, heure);
    EXPECT_EQ(d.jour, jour);
    EXPECT_EQ(d.mois, mois);
    EXPECT_EQ(d.annee, annee);
}

const wchar_t* const heure_modifiee = L"Heure modifiée";

Resultat_saisie accepte(const wchar_t* message) { return {true, message}; }
Resultat_saisie refuse(const wchar_t* message) { return {false, message}; }

} // namespace

bool operator==(const Resultat_saisie& a, const Resultat_saisie& b)
{
    return a.accepte == b.accepte && a.message == b.message;
}

void PrintTo(const Resultat_saisie& r, std::ostream* os)
{
    *os << (r.accepte ? "accepted: " : "refused: ") << ::testing::PrintToString(r.message);
}

// The start's fields, typed one by one as in the window, give the start
// typed. With summer time the change happens at 00:00 GMT on 27 March and
// 27 October, so legal time is GMT + offset + 1 h strictly between them.
TEST_F(Saisies, DebutTapeChampParChampPresDesChangements)
{
    reglages.heure_ete = true;
    reglages.decalage = -5;
    Date_PV debut(0, 16, 15, 6, 23); // 12:00 legal on 15 June
    EXPECT_EQ(change_date(debut, reglages.site(), &saisit_annee, L"24", L"Année modifiée"), accepte(L"Année modifiée"));
    EXPECT_EQ(change_date(debut, reglages.site(), &saisit_mois, L"10", L"Mois modifié"), accepte(L"Mois modifié"));
    EXPECT_EQ(change_date(debut, reglages.site(), &saisit_jour, L"26", L"Jour modifié"), accepte(L"Jour modifié"));
    EXPECT_EQ(change_date(debut, reglages.site(), &saisit_heure, L"20", heure_modifiee), accepte(heure_modifiee));
    attend_gmt(debut, 1, 27, 10, 24); // winter already at 01:00 GMT: 01:00 - 5 h

    reglages.decalage = 12;
    debut = Date_PV(0, 21, 26, 10, 24); // 10:00 legal on 27 October
    EXPECT_EQ(change_date(debut, reglages.site(), &saisit_heure, L"3", heure_modifiee), accepte(heure_modifiee));
    attend_gmt(debut, 14, 26, 10, 24); // still summer: 03:00 - 13 h

    // The hour repeated in autumn, 01:00 legal at offset 1, is its first instant.
    reglages.decalage = 1;
    debut = Date_PV(0, 4, 27, 10, 24); // 05:00 legal
    EXPECT_EQ(change_date(debut, reglages.site(), &saisit_heure, L"1", heure_modifiee), accepte(heure_modifiee));
    attend_gmt(debut, 23, 26, 10, 24);
}

TEST_F(Saisies, HeureSauteeAuPrintempsRefusee)
{
    reglages.heure_ete = true;
    reglages.decalage = 1; // 02:00 legal on 27 March does not exist
    Date_PV debut(0, 3, 27, 3, 24);  // 05:00 legal
    EXPECT_EQ(change_date(debut, reglages.site(), &saisit_heure, L"2", heure_modifiee), refuse(L"Heure non valide"));
    attend_gmt(debut, 3, 27, 3, 24);
    EXPECT_TRUE(debut.saisie_valide); // a number: the field shows the start again

    // Reached through another field, the refusal is still the hour's.
    debut = Date_PV(0, 0, 27, 4, 24); // 02:00 legal on 27 April
    EXPECT_EQ(montre(change_date(debut, reglages.site(), &saisit_mois, L"3", L"Mois modifié"), 1), refuse(L"Invalid hour"));
    attend_gmt(debut, 0, 27, 4, 24);

    // The hours on either side are taken.
    debut = Date_PV(0, 3, 27, 3, 24);
    EXPECT_EQ(change_date(debut, reglages.site(), &saisit_heure, L"1", heure_modifiee), accepte(heure_modifiee));
    attend_gmt(debut, 0, 27, 3, 24);
    EXPECT_EQ(change_date(debut, reglages.site(), &saisit_heure, L"3", heure_modifiee), accepte(heure_modifiee));
    attend_gmt(debut, 1, 27, 3, 24);

    // A refused text leaves the second instant of the repeated hour where it is.
    debut = Date_PV(0, 0, 27, 10, 24); // 01:00 legal, the second time
    EXPECT_EQ(montre(change_date(debut, reglages.site(), &saisit_heure, L"24", heure_modifiee), 1),
              refuse(L"Invalid hour"));
    attend_gmt(debut, 0, 27, 10, 24);
}

// A change of each declared setting gives a typed result: the success text
// in French (the summary translates it), or the field's message, in French
// too and shown in the language of the moment; a refusal changes nothing.
TEST_F(Saisies, ResultatTypeDeChaqueReglage)
{
    const struct
    {
        Reglage reglage;
        const wchar_t* texte;
        std::int32_t langue;
        Resultat_saisie attendu;
        std::int32_t valeur; // held afterwards; the first start's when refused
    } cas[] = {
        {Reglage::latitude, L"-90", 0, accepte(L"Latitude modifiée"), -90},
        {Reglage::latitude, L"91", 0, refuse(L"Latitude non valide"), 45},
        {Reglage::latitude, L"91", 1, refuse(L"Invalid latitude"), 45},
        {Reglage::longitude, L"180", 1, accepte(L"Longitude modifiée"), 180},
        {Reglage::longitude, L"-181", 1, refuse(L"Invalid longitude"), 0},
        {Reglage::decalage, L"-12", 0, accepte(L"Décalage horaire modifié"), -12},
        {Reglage::decalage, L"13", 0, refuse(L"Décalage non valide"), 0},
        {Reglage::decalage, L"1h", 1, refuse(L"Invalid hour gap"), 0},
        {Reglage::azimut, L"360", 0, accepte(L"Azimut modifié"), 360},
        {Reglage::azimut, L"-1", 1, refuse(L"Invalid azimut"), 180},
        {Reglage::pendage, L"0", 1, accepte(L"Pendage modifié"), 0},
        {Reglage::pendage, L"91", 0, refuse(L"Pendage non valide"), 30},
        {Reglage::pendage, L"", 1, refuse(L"Invalid dip"), 30},
        {Reglage::surface, L"10000", 0, accepte(L"Surface modifiée"), 10000},
        {Reglage::surface, L"10001", 1, refuse(L"Invalid surface"), 20},
    };
    for (const auto& c : cas) {
        const Declaration_reglage& d = declaration(c.reglage);
        SCOPED_TRACE(std::string(d.option) + " " + ::testing::PrintToString(std::wstring(c.texte)));
        Document_PV document;
        EXPECT_EQ(montre(d.applique(document, c.texte), c.langue), c.attendu);
        // The offset and the longitude are the class-wide ones, which the
        // document follows when it is written.
        EXPECT_EQ(d.valeur(document), c.valeur);
    }
}

// The table is indexed by its identifiers, and the document's check tries
// every declared setting by its setter: a value past either bound is
// refused with the setting's own message, and the bounds themselves pass.
TEST_F(Saisies, LeDocumentVerifieChaqueReglageDeclare)
{
    for (std::size_t i = 0; i < DECLARATIONS_REGLAGES.size(); ++i)
        EXPECT_EQ(std::size_t(DECLARATIONS_REGLAGES[i].identifiant), i);
    for (const Declaration_reglage& d : DECLARATIONS_REGLAGES) {
        SCOPED_TRACE(d.option);
        Document_PV document;
        prepare_premier_lancement(document);
        for (std::int32_t v : {d.minimum, d.maximum}) {
            d.valeur(document) = v;
            EXPECT_EQ(document.premier_refus(1), std::nullopt) << v;
        }
        for (std::int32_t v : {d.minimum - 1, d.maximum + 1}) {
            d.valeur(document) = v;
            EXPECT_EQ(document.premier_refus(1), std::optional<std::wstring>(traduit(d.message, 1))) << v;
        }
    }
}

// The help line of an option states its declared bounds.
TEST(AideDesReglages, BornesInsereesDansLaLigne)
{
    EXPECT_EQ(aide_option(declaration(Reglage::latitude)), "Latitude of the site, positive North (-90 to 90)");
    EXPECT_EQ(aide_option(declaration(Reglage::decalage)),
              "Legal time minus GMT, daylight saving aside (-12 to 12); the start keeps its legal time");
    EXPECT_EQ(aide_option(declaration(Reglage::surface)), "Area of the cells (0 to 10000)");
}
