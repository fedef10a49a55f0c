/*
 * Checks the weather settings form. textes_meteo turns held Reglages_meteo into the texts and
 * choice indexes the window shows, and lit_textes_meteo reads them back against the held settings,
 * the document's folder and a language index. Reading gives either new settings or a refusal
 * naming the field, its message and whether an ambiguous decimal sign caused it. Texts left as
 * shown must give back exactly what was held.
 */
#include "settings/saisie_meteo.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Relative file names are resolved against this folder as text alone; the folder need not exist.
const fs::path DOSSIER = "/dossier/du/document";

// Differs from the defaults in every field it sets. Losses and inverter efficiency stay absent so
// that their defaults show.
Reglages_meteo reglages_tenus()
{
    Reglages_meteo r;
    r.fichier = "/meteo/site.epw";
    r.transposition = Transposition_meteo::hay_davies;
    r.albedo = 0.35;
    r.montage = Montage_meteo::close_roof;
    r.iam = false;
    r.limite_dc_onduleur = 250;
    return r;
}

} // namespace

// At most four decimals, rounded: 14.075660688 gives 14.0757 and 0.00004 gives 0. -0.0 loses its
// sign, and 1e20 is written out without an exponent.
TEST(SaisieMeteo, EcritLesReelsAvecUnPointSansZerosInutiles)
{
    const struct
    {
        double x;
        const char* texte;
    } cas[] = {{0.2, "0.2"}, {96, "96"}, {0, "0"}, {-0.0, "0"}, {1234.5, "1234.5"}, {0.00004, "0"},
               {14.075660688, "14.0757"}, {1e20, "100000000000000000000"}};
    for (const auto& c : cas)
        EXPECT_EQ(texte_reel_meteo(c.x), c.texte) << c.x;
}

TEST(SaisieMeteo, MontreLesDefautsDeLaChaine)
{
    // The defaults simpv-calc's help gives: Perez, albedo 0.2, open rack,
    // IAM on, losses 14.0757 %, inverter 96 %, DC limit the rated power.
    const struct
    {
        Reglages_meteo tenus;
        bool avec_fichier;
        const char* fichier;
        // Indexes into the window's lists: 0 is Perez and open rack, 1 is Hay–Davies and close
        // roof.
        std::uint8_t transposition, montage;
        bool iam;
        // Albedo, losses, inverter efficiency and DC limit, in that order; an empty DC limit
        // stands for the rated power.
        std::array<std::string, 4> reels;
    } cas[] = {
        {{}, false, "", 0, 0, true, {"0.2", "14.0757", "96", ""}},
        {reglages_tenus(), true, "/meteo/site.epw", 1, 1, false, {"0.35", "14.0757", "96", "250"}},
    };
    for (const auto& c : cas) {
        const Textes_meteo t = textes_meteo(c.tenus, 1);
        EXPECT_EQ(t.avec_fichier, c.avec_fichier);
        EXPECT_EQ(t.fichier, c.fichier);
        EXPECT_EQ(t.transposition, c.transposition);
        EXPECT_EQ(t.montage, c.montage);
        EXPECT_EQ(t.iam, c.iam);
        EXPECT_EQ(t.reels, c.reels);
    }
}

TEST(SaisieMeteo, DesTextesInchangesGardentCeQueLeDocumentTient)
{
    // Defaults shown are not written into a document that had none.
    for (const Reglages_meteo& tenus : {Reglages_meteo{}, reglages_tenus()}) {
        const Saisie_meteo s = lit_textes_meteo(textes_meteo(tenus, 1), tenus, DOSSIER, 1);
        ASSERT_TRUE(s.reglages);
        EXPECT_EQ(*s.reglages, tenus);
    }
    // Read back unchanged, a default document stays empty rather than gaining the shown defaults.
    EXPECT_TRUE(lit_textes_meteo(textes_meteo({}, 1), {}, DOSSIER, 1).reglages->vide());
}

TEST(SaisieMeteo, LitLesValeursChangees)
{
    Textes_meteo t = textes_meteo({}, 1);
    t.reels = {"0.5", "10", "100", "4000.25"};
    // Transposition index 2 reads as isotropic and montage index 3 as insulated; with avec_fichier
    // false, no file is kept.
    t.transposition = 2;
    t.montage = 3;
    t.iam = false;
    const Saisie_meteo s = lit_textes_meteo(t, {}, DOSSIER, 1);
    ASSERT_TRUE(s.reglages);
    EXPECT_EQ(s.reglages->albedo, 0.5);
    EXPECT_EQ(s.reglages->pertes, 10.0);
    EXPECT_EQ(s.reglages->rendement_onduleur, 100.0);
    EXPECT_EQ(s.reglages->limite_dc_onduleur, 4000.25);
    EXPECT_EQ(s.reglages->transposition, Transposition_meteo::isotrope);
    EXPECT_EQ(s.reglages->montage, Montage_meteo::insulated);
    EXPECT_EQ(s.reglages->iam, false);
    EXPECT_FALSE(s.reglages->fichier);

    // Back to the first choices and an empty DC limit: the defaults, now
    // said, and the limit gone back to the rated power.
    Textes_meteo retour = textes_meteo(reglages_tenus(), 1);
    // Choosing index 0 again writes Perez and open rack explicitly instead of leaving them absent,
    // while the untouched albedo keeps its held 0.35.
    retour.transposition = 0;
    retour.montage = 0;
    retour.iam = true;
    retour.reels[3] = "";
    const Saisie_meteo r = lit_textes_meteo(retour, reglages_tenus(), DOSSIER, 1);
    ASSERT_TRUE(r.reglages);
    EXPECT_EQ(r.reglages->transposition, Transposition_meteo::perez);
    EXPECT_EQ(r.reglages->montage, Montage_meteo::open_rack);
    EXPECT_EQ(r.reglages->iam, true);
    EXPECT_FALSE(r.reglages->limite_dc_onduleur);
    EXPECT_EQ(r.reglages->albedo, 0.35);
}

TEST(SaisieMeteo, RefuseLesValeursHorsDeLeursRegles)
{
    // The bounds simpv-calc's options have: albedo 0 to 1, losses 0 to
    // 100, efficiency over 0 and at most 100, DC limit over 0; in English,
    // a decimal sign that is surely one.
    const struct
    {
        std::size_t rang;
        const char* texte;
        Champ_meteo champ;
        const wchar_t* message;
        // Only the comma cases set it; a value that is merely out of bounds leaves it false.
        bool signe_ambigu = false;
    } cas[] = {
        {0, "1.5", Champ_meteo::albedo, L"Albédo non valide"},
        {0, "-0.1", Champ_meteo::albedo, L"Albédo non valide"},
        {0, "0,3,4", Champ_meteo::albedo, L"Albédo non valide", true},
        {0, "", Champ_meteo::albedo, L"Albédo non valide"},
        {1, "100.01", Champ_meteo::pertes, L"Pertes non valides"},
        {1, "dix", Champ_meteo::pertes, L"Pertes non valides"},
        {2, "0", Champ_meteo::rendement_onduleur, L"Rendement de l'onduleur non valide"},
        {2, "101", Champ_meteo::rendement_onduleur, L"Rendement de l'onduleur non valide"},
        {3, "0", Champ_meteo::limite_dc_onduleur, L"Limite DC de l'onduleur non valide"},
        {3, "-250", Champ_meteo::limite_dc_onduleur, L"Limite DC de l'onduleur non valide"},
        {3, "250 W", Champ_meteo::limite_dc_onduleur, L"Limite DC de l'onduleur non valide"},
        // A thousand and a half, or one and a half watts?
        {3, "1,500", Champ_meteo::limite_dc_onduleur, L"Limite DC de l'onduleur non valide", true},
        {3, "1,500.5", Champ_meteo::limite_dc_onduleur, L"Limite DC de l'onduleur non valide", true},
    };
    for (const auto& c : cas) {
        Textes_meteo t = textes_meteo({}, 1);
        // Each case changes one text from the defaults, so the refusal can only name that field.
        // An empty albedo is refused, unlike an empty DC limit.
        t.reels[c.rang] = c.texte;
        const Saisie_meteo s = lit_textes_meteo(t, {}, DOSSIER, 1);
        EXPECT_FALSE(s.reglages) << c.texte;
        EXPECT_EQ(s.champ, c.champ) << c.texte;
        EXPECT_STREQ(s.message, c.message) << c.texte;
        // Only a sign that could group thousands, or one of two, says so.
        EXPECT_EQ(s.signe_ambigu, c.signe_ambigu) << c.texte;
    }
}

TEST(SaisieMeteo, LeFichierEstAbsoluOuLeCielClairLeRetire)
{
    const struct
    {
        const char* texte;
        const char* attendu;
    } cas[] = {
        {"/meteo/site.epw", "/meteo/site.epw"},
        {"site.csv", "/dossier/du/document/site.csv"},
        {"../autre/./pvgis.json", "/dossier/du/autre/pvgis.json"},
        {"/meteo/données été.epw", "/meteo/données été.epw"},
    };
    // Relative names are joined to DOSSIER with "." and ".." removed: "../autre/./pvgis.json"
    // becomes "/dossier/du/autre/pvgis.json". Non-ASCII names pass unchanged.
    for (const auto& c : cas) {
        Textes_meteo t = textes_meteo({}, 1);
        t.avec_fichier = true;
        t.fichier = c.texte;
        const Saisie_meteo s = lit_textes_meteo(t, {}, DOSSIER, 1);
        ASSERT_TRUE(s.reglages) << c.texte;
        EXPECT_EQ(s.reglages->fichier, std::string(c.attendu));
    }

    Textes_meteo sans_nom = textes_meteo({}, 1);
    sans_nom.avec_fichier = true;
    // Asking for a file with an empty name is refused on the file field rather than falling back
    // to the clear sky.
    const Saisie_meteo refus = lit_textes_meteo(sans_nom, {}, DOSSIER, 1);
    EXPECT_FALSE(refus.reglages);
    EXPECT_EQ(refus.champ, Champ_meteo::fichier);
    EXPECT_STREQ(refus.message, L"Aucun fichier météo choisi");

    // Back to the clear sky: the file goes, the options stay.
    Textes_meteo ciel_clair = textes_meteo(reglages_tenus(), 1);
    ciel_clair.avec_fichier = false;
    const Saisie_meteo s = lit_textes_meteo(ciel_clair, reglages_tenus(), DOSSIER, 1);
    ASSERT_TRUE(s.reglages);
    Reglages_meteo attendu = reglages_tenus();
    // Only the file is dropped; every other held option must come back as it was.
    attendu.fichier.reset();
    EXPECT_EQ(*s.reglages, attendu);
}

TEST(SaisieMeteo, EnFrancaisLaVirguleDecimale)
{
    // French shows its comma ("0,2" and "14,08 %" in the help) and reads it;
    // a point that surely is a decimal sign too.
    const Textes_meteo montres = textes_meteo(reglages_tenus(), 0);
    // In French, reals are shown with a comma and the same four-decimal rounding as in English.
    EXPECT_EQ(montres.reels, (std::array<std::string, 4>{"0,35", "14,0757", "96", "250"}));
    // Shown and left as they were, the values held.
    const Saisie_meteo inchangee = lit_textes_meteo(montres, reglages_tenus(), DOSSIER, 0);
    ASSERT_TRUE(inchangee.reglages);
    EXPECT_EQ(*inchangee.reglages, reglages_tenus());

    const struct
    {
        std::array<std::string, 4> reels;
        std::optional<Champ_meteo> refus;
        std::array<double, 4> lus;
    } cas[] = {
        {{"0,3", "14,08", "97,5", "2500,25"}, std::nullopt, {0.3, 14.08, 97.5, 2500.25}},
        {{"0.3", "14.08", "97", "2500.25"}, std::nullopt, {0.3, 14.08, 97, 2500.25}},
        {{"0,3", "10", "95", "1,500"}, std::nullopt, {0.3, 10, 95, 1.5}},
        // A point before three digits may group a thousand: refused.
        {{"0,3", "10", "96", "1.500"}, Champ_meteo::limite_dc_onduleur, {}},
        {{"0,3.5", "10", "96", ""}, Champ_meteo::albedo, {}},
        {{"0,2", "1,000.5", "96", ""}, Champ_meteo::pertes, {}},
    };
    // In French, "1,500" reads as one and a half, because the comma is the decimal sign. A refused
    // case must also flag the ambiguous sign: "0,3.5" mixes both signs, and "1,000.5" has a comma
    // that could group thousands.
    for (const auto& c : cas) {
        Textes_meteo t = textes_meteo({}, 0);
        t.reels = c.reels;
        const Saisie_meteo s = lit_textes_meteo(t, {}, DOSSIER, 0);
        if (c.refus) {
            EXPECT_FALSE(s.reglages) << c.reels[0];
            EXPECT_EQ(s.champ, *c.refus) << c.reels[0];
            EXPECT_TRUE(s.signe_ambigu) << c.reels[0];
            continue;
        }
        ASSERT_TRUE(s.reglages) << c.reels[0];
        EXPECT_EQ(s.reglages->albedo, c.lus[0]);
        EXPECT_EQ(s.reglages->pertes, c.lus[1]);
        EXPECT_EQ(s.reglages->rendement_onduleur, c.lus[2]);
        EXPECT_EQ(s.reglages->limite_dc_onduleur, c.lus[3]);
    }
}
