// A document's weather: where its file is kept, reading it without
// throwing, the chain's options and the site check.

#include "meteo/echantillons_meteo.h"
#include "settings/document_pv.h"
#include "settings/meteo_document.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <random>

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed after it.
class DossierMeteo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dossier = fs::temp_directory_path() / ("simpv-meteo-document-" + std::to_string(std::random_device()()));
        fs::create_directories(dossier);
    }
    void TearDown() override { fs::remove_all(dossier); }

    void ecrit(const fs::path& chemin, const std::string& octets) const
    {
        fs::create_directories(chemin.parent_path());
        std::ofstream(chemin, std::ios::binary) << octets;
    }

    fs::path dossier;
};

Reglages_meteo avec_fichier(const std::string& garde)
{
    Reglages_meteo r;
    r.fichier = garde;
    return r;
}

} // namespace

TEST(CheminMeteo, GardeRelatifDansLeDossierDuDocumentAbsoluAilleurs)
{
    const struct
    {
        const char* fichier;
        const char* document;
        const char* garde;
    } cas[] = {
        {"/a/b/x.csv", "/a/b/doc.hdyn", "x.csv"},
        {"/a/b/meteo/2023/x.csv", "/a/b/doc.hdyn", "meteo/2023/x.csv"},
        // A folder whose name begins with the document's is not below it.
        {"/a/bc/x.csv", "/a/b/doc.hdyn", "/a/bc/x.csv"},
        {"/a/x.csv", "/a/b/doc.hdyn", "/a/x.csv"},
        {"/a/c/x.csv", "/a/b/doc.hdyn", "/a/c/x.csv"},
        // "." and ".." resolved in either path before comparing.
        {"/a/b/../c/x.csv", "/a/b/doc.hdyn", "/a/c/x.csv"},
        {"/a/b/./m/../x.csv", "/a/b/doc.hdyn", "x.csv"},
        {"/a/b/x.csv", "/a/c/../b/doc.hdyn", "x.csv"},
        {"/x.csv", "/doc.hdyn", "x.csv"},
        // Never saved: nothing to be relative to.
        {"/a/b/x.csv", "", "/a/b/x.csv"},
        // Names are UTF-8 bytes, compared whole.
        {"/donn\xc3\xa9\x65s/\xc3\xa9t\xc3\xa9/m\xc3\xa9t\xc3\xa9o.epw", "/donn\xc3\xa9\x65s/\xc3\xa9t\xc3\xa9/d.hdyn",
         "m\xc3\xa9t\xc3\xa9o.epw"},
        {"/donn\xc3\xa9\x65s/\xc3\xa9t\xc3\xa9/m.epw", "/donn\xc3\xa9\x65s/\xc3\xa9t\xc3\xa9s/d.hdyn",
         "/donn\xc3\xa9\x65s/\xc3\xa9t\xc3\xa9/m.epw"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.fichier) + " / " + c.document);
        const std::string garde = chemin_meteo_garde(fs::u8path(c.fichier), fs::u8path(c.document));
        EXPECT_EQ(garde, c.garde);
        // Read back from the same document, the kept path names the file.
        EXPECT_EQ(chemin_meteo_lu(garde, fs::u8path(c.document)), fs::u8path(c.fichier).lexically_normal());
    }
}

TEST(CheminMeteo, LuDepuisLeDossierDuDocument)
{
    const struct
    {
        const char* garde;
        const char* document;
        const char* fichier;
    } cas[] = {
        {"x.csv", "/a/b/doc.hdyn", "/a/b/x.csv"},
        {"meteo/x.csv", "/a/b/doc.hdyn", "/a/b/meteo/x.csv"},
        {"/z/x.csv", "/a/b/doc.hdyn", "/z/x.csv"},
        // Written by another hand: still from the document's folder.
        {"../x.csv", "/a/b/doc.hdyn", "/a/x.csv"},
        {"/z/x.csv", "", "/z/x.csv"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(chemin_meteo_lu(c.garde, c.document), fs::path(c.fichier)) << c.garde;
}

TEST(CheminMeteo, EnregistrerSousAilleursGardeLeMemeFichier)
{
    // A document saved under another name keeps its file: the kept path read
    // from the old place, then kept for the new one.
    const struct
    {
        const char* nouveau;
        const char* garde;
    } cas[] = {
        {"/a/b/autre.hdyn", "meteo/x.csv"},
        {"/a/doc.hdyn", "b/meteo/x.csv"},
        {"/a/b/meteo/doc.hdyn", "x.csv"},
        {"/c/doc.hdyn", "/a/b/meteo/x.csv"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(chemin_meteo_garde(chemin_meteo_lu("meteo/x.csv", "/a/b/doc.hdyn"), c.nouveau), c.garde)
            << c.nouveau;
}

TEST(CheminMeteo, UnDocumentNommeDepuisLeDossierCourant)
{
    // A document path given relative is taken from the working folder.
    const fs::path courant = fs::current_path();
    EXPECT_EQ(chemin_meteo_garde(courant / "x.csv", "doc.hdyn"), "x.csv");
    EXPECT_EQ(chemin_meteo_lu("x.csv", "doc.hdyn"), courant / "x.csv");
}

TEST_F(DossierMeteo, DossierCourantDisparuSansException)
{
    // A working folder removed under the program: relative paths have no
    // folder to be read from, and nothing throws.
    const fs::path retour = fs::current_path();
    fs::create_directory(dossier / "parti");
    fs::current_path(dossier / "parti");
    fs::remove(dossier / "parti");
    std::string garde_relatif, garde_absolu;
    fs::path lu;
    bool leve = false;
    try {
        garde_absolu = chemin_meteo_garde("/a/b/x.csv", "doc.hdyn");
        garde_relatif = chemin_meteo_garde("x.csv", "/a/doc.hdyn");
        lu = chemin_meteo_lu("x.csv", "doc.hdyn");
    } catch (const std::exception&) {
        leve = true;
    }
    fs::current_path(retour);
    EXPECT_FALSE(leve);
    EXPECT_EQ(garde_absolu, "/a/b/x.csv");
    EXPECT_EQ(garde_relatif, "x.csv");
    EXPECT_EQ(lu, "x.csv");
}

TEST_F(DossierMeteo, ChaqueEchantillonLuAvecSonSiteEtSesOptions)
{
    // Sites as the files' headers write them (tests/meteo/echantillons/README.md).
    const struct
    {
        std::string echantillon;
        Format_meteo format;
        double latitude, longitude, altitude, fuseau;
    } cas[] = {
        {echantillons::PVGIS_CSV, Format_meteo::pvgis_csv, 45, 8, 250, 0},
        {echantillons::PVGIS_JSON, Format_meteo::pvgis_json, 45, 8, 250, 0},
        {echantillons::TMY3, Format_meteo::tmy3, 55.317, -160.517, 7, -9},
        {echantillons::EPW, Format_meteo::epw, 55.317, -160.517, 7, -9},
    };
    // The document and its file in a folder of a non-ASCII name, the file
    // kept relative.
    const fs::path document = dossier / fs::u8path("\xc3\xa9t\xc3\xa9") / "doc.hdyn";
    Reglages_meteo r;
    r.albedo = 0.35;
    r.transposition = Transposition_meteo::isotrope;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.echantillon);
        ecrit(document.parent_path() / "meteo" / c.echantillon, echantillons::texte(c.echantillon));
        r.fichier = "meteo/" + c.echantillon;
        const Meteo_document m = lit_meteo_document(r, document, 0);
        ASSERT_TRUE(m.modele);
        EXPECT_FALSE(m.refus);
        const Fichier_meteo& f = m.modele->fichier();
        EXPECT_EQ(f.format, c.format);
        EXPECT_NEAR(f.site.latitude, c.latitude, 1e-9);
        EXPECT_NEAR(f.site.longitude, c.longitude, 1e-9);
        EXPECT_NEAR(f.site.altitude, c.altitude, 1e-9);
        EXPECT_NEAR(f.site.fuseau, c.fuseau, 1e-9);
        EXPECT_FALSE(f.decalage_suppose);
        EXPECT_EQ(f.heures.size(), 8760u);
        EXPECT_EQ(m.modele->options().albedo, 0.35);
        EXPECT_EQ(m.modele->options().transposition, Transposition::isotrope);
        EXPECT_EQ(m.nom, L"meteo/" + std::wstring(c.echantillon.begin(), c.echantillon.end()));
    }
}

TEST_F(DossierMeteo, UnFichierAbsentOuRefuseDitPourquoiSansLever)
{
    const fs::path document = dossier / "doc.hdyn";
    // The sample with an invalid air temperature on its first hour (line 19, T2m).
    ecrit(dossier / "mauvais.csv",
          echantillons::remplace_champ(echantillons::texte(echantillons::PVGIS_CSV), 19, 2, "abc"));
    fs::create_directories(dossier / "dossier.csv");
    const struct
    {
        std::string garde;
        std::int32_t langue;
        std::wstring refus;
    } cas[] = {
        {"absent.csv", 0, L"Fichier météo absent : absent.csv"},
        {"absent.csv", 1, L"Weather file missing: absent.csv"},
        {"sous/\xc3\xa9t\xc3\xa9.epw", 1, L"Weather file missing: sous/\u00e9t\u00e9.epw"},
        // Bytes that are no UTF-8 (a path written by another hand) do not throw.
        {"x\xff.csv", 1, L"Weather file missing: x\ufffd.csv"},
        {"mauvais.csv", 0, L"Fichier météo refusé : mauvais.csv, ligne 19, colonne 2 (T2m) : valeur « abc » non valide"},
        {"mauvais.csv", 1, L"Weather file refused: mauvais.csv, line 19, column 2 (T2m): invalid value \"abc\""},
        {"dossier.csv", 1, L"Weather file refused: dossier.csv: a folder, not a weather file"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.garde);
        const Meteo_document m = lit_meteo_document(avec_fichier(c.garde), document, c.langue);
        EXPECT_FALSE(m.modele);
        ASSERT_TRUE(m.refus);
        EXPECT_EQ(*m.refus, c.refus);
    }
}

TEST_F(DossierMeteo, UnFichierQueLUtilisateurNePeutAtteindreNEstPasDitAbsent)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as another user";
    // The file in a folder only root may enter, read as nobody.
    fs::permissions(dossier, fs::perms(0755));
    ecrit(dossier / "prive" / "m.csv", echantillons::texte(echantillons::PVGIS_CSV));
    fs::permissions(dossier / "prive", fs::perms(0700));
    EXPECT_EXIT(
        {
            constexpr uid_t PERSONNE = 65534;
            const bool personne = setgroups(0, nullptr) == 0 && setresgid(PERSONNE, PERSONNE, PERSONNE) == 0 &&
                                  setresuid(PERSONNE, PERSONNE, PERSONNE) == 0;
            const Meteo_document m = lit_meteo_document(avec_fichier("prive/m.csv"), dossier / "doc.hdyn", 1);
            _exit(personne && m.refus == L"Weather file refused: prive/m.csv: cannot be read: Permission denied" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(MeteoDocument, SansFichierNiModeleNiRefus)
{
    // Options alone do not make a weather document: the clear sky.
    Reglages_meteo r;
    r.pertes = 10;
    const Meteo_document m = lit_meteo_document(r, "/a/doc.hdyn", 1);
    EXPECT_FALSE(m.modele);
    EXPECT_FALSE(m.refus);
}

TEST(MeteoDocument, OptionsDeLaChaine)
{
    // Absent settings: the chain's defaults.
    const Options_meteo defaut = options_meteo(Reglages_meteo());
    const Options_meteo chaine;
    EXPECT_EQ(defaut.transposition, chaine.transposition);
    EXPECT_EQ(defaut.albedo, chaine.albedo);
    EXPECT_EQ(defaut.montage, chaine.montage);
    EXPECT_EQ(defaut.iam, chaine.iam);
    EXPECT_EQ(defaut.pertes_pct, chaine.pertes_pct);
    EXPECT_EQ(defaut.rendement_onduleur_pct, chaine.rendement_onduleur_pct);
    EXPECT_FALSE(defaut.limite_dc_onduleur_w);

    const struct
    {
        Transposition_meteo transposition;
        Transposition attendue;
        Montage_meteo montage;
        Montage montage_attendu;
    } cas[] = {
        {Transposition_meteo::perez, Transposition::perez, Montage_meteo::open_rack, Montage::ouvert_verre_verre},
        {Transposition_meteo::hay_davies, Transposition::hay_davies, Montage_meteo::close_roof,
         Montage::toit_verre_verre},
        {Transposition_meteo::isotrope, Transposition::isotrope, Montage_meteo::open_rack_polymer,
         Montage::ouvert_verre_polymere},
        {Transposition_meteo::perez, Transposition::perez, Montage_meteo::insulated, Montage::isole_verre_polymere},
    };
    for (const auto& c : cas) {
        Reglages_meteo r;
        r.transposition = c.transposition;
        r.montage = c.montage;
        r.albedo = 0.6;
        r.iam = false;
        r.pertes = 7.5;
        r.rendement_onduleur = 98;
        r.limite_dc_onduleur = 850;
        const Options_meteo o = options_meteo(r);
        EXPECT_EQ(o.transposition, c.attendue);
        EXPECT_EQ(o.montage, c.montage_attendu);
        EXPECT_EQ(o.albedo, 0.6);
        EXPECT_FALSE(o.iam);
        EXPECT_EQ(o.pertes_pct, 7.5);
        EXPECT_EQ(o.rendement_onduleur_pct, 98);
        EXPECT_EQ(o.limite_dc_onduleur_w, 850);
    }
}

TEST(MeteoDocument, EcartsDuSiteAuDelaDUnDegreOuDUneHeure)
{
    const struct
    {
        double latitude_document;
        std::int32_t longitude_document, decalage_document;
        double latitude, longitude;
        std::int32_t decalage, minutes;
        bool ecart_latitude, ecart_longitude, ecart_decalage;
    } cas[] = {
        {45, 0, 0, 45, 0, 0, 0, false, false, false},
        // One degree or one hour apart is not beyond.
        {45, 8, 1, 44, 7, 0, 0, false, false, false},
        {45, -8, 0, 46.5, -8, 0, 0, true, false, false},
        {-33, 0, 0, 33, 0, 0, 0, true, false, false},
        {45, 8, 0, 45, 9.5, 0, 0, false, true, false},
        // The longitude the shorter way round across 180°.
        {0, 180, 0, 0, -179.5, 0, 0, false, false, false},
        {0, 179, 0, 0, -179.5, 0, 0, false, true, false},
        {0, -180, 0, 0, 180, 0, 0, false, false, false},
        // Half-hour clocks.
        {0, 0, 5, 0, 0, 5, 30, false, false, false},
        {0, 0, 5, 0, 0, 6, 30, false, false, true},
        {0, 0, -3, 0, 0, -4, -30, false, false, true},
        // Sand Point's file against the default document: all three.
        {45, 0, 0, 55.317, 160.517, -9, 0, true, true, true},
    };
    for (const auto& c : cas) {
        Document_PV d;
        d.panneau.latitude = c.latitude_document;
        d.longitude = c.longitude_document;
        d.decalage = c.decalage_document;
        Site_PV f;
        f.latitude = c.latitude;
        f.longitude = c.longitude;
        f.decalage = c.decalage;
        f.decalage_minutes = c.minutes;
        const Ecarts_site e = ecarts_site(d, f);
        SCOPED_TRACE(::testing::Message() << c.latitude << " " << c.longitude << " " << c.decalage);
        EXPECT_EQ(e.latitude, c.ecart_latitude);
        EXPECT_EQ(e.longitude, c.ecart_longitude);
        EXPECT_EQ(e.decalage, c.ecart_decalage);
        EXPECT_EQ(e.aucun(), !c.ecart_latitude && !c.ecart_longitude && !c.ecart_decalage);
    }
}

TEST(MeteoDocument, DebutLuSurLHorlogeDuFichier)
{
    // The start the user reads in the fields (legal time of the document's
    // site, summer time included) is read again on the file's clock, which
    // never has summer time. Worked by hand.
    const struct
    {
        Date_PV debut; // GMT
        std::int32_t decalage;
        bool heure_ete;
        double fuseau_fichier;
        Date_PV attendu; // GMT
    } cas[] = {
        // 11:00 GMT shows 13:00 at UTC+1 in summer; 13:00 at UTC−9 is 22:00 GMT.
        {Date_PV(0, 11, 21, 6, 23), 1, true, -9, Date_PV(0, 22, 21, 6, 23)},
        // 20:00 GMT on 31 December shows 01:00 on 1 January at UTC+5; on a
        // UTC file that is 01:00 GMT of the new year.
        {Date_PV(0, 20, 31, 12, 23), 5, false, 0, Date_PV(0, 1, 1, 1, 24)},
        // Half an hour of the file's clock: 12:30 at UTC+5:30 is 07:00 GMT.
        {Date_PV(30, 12, 1, 3, 23), 0, false, 5.5, Date_PV(0, 7, 1, 3, 23)},
    };
    for (const auto& c : cas) {
        Document_PV d;
        d.debut = c.debut;
        d.decalage = c.decalage;
        d.heure_ete = c.heure_ete;
        Fichier_meteo f;
        f.site.fuseau = c.fuseau_fichier;
        const Date_PV debut = debut_sur_horloge_du_fichier(d, Modele_meteo(f));
        EXPECT_EQ(debut.minute, c.attendu.minute);
        EXPECT_EQ(debut.heure, c.attendu.heure);
        EXPECT_EQ(debut.jour, c.attendu.jour);
        EXPECT_EQ(debut.mois, c.attendu.mois);
        EXPECT_EQ(debut.annee, c.attendu.annee);
    }
}

TEST(MeteoDocument, SiteDePremierLancement)
{
    // A first start's site is 45° N, 0°, offset 0 (the README's first start);
    // any of the three set otherwise is a site someone chose.
    const struct
    {
        std::int32_t latitude, longitude, decalage;
        bool premier;
    } cas[] = {
        {45, 0, 0, true},
        {46, 0, 0, false},
        {45, -1, 0, false},
        {45, 0, 1, false},
        {55, 161, -9, false},
    };
    for (const auto& c : cas) {
        Document_PV d;
        prepare_premier_lancement(d);
        d.panneau.latitude = c.latitude;
        d.longitude = c.longitude;
        d.decalage = c.decalage;
        EXPECT_EQ(site_de_premier_lancement(d), c.premier) << c.latitude << ' ' << c.longitude << ' ' << c.decalage;
    }
    // The rest of the settings and daylight saving are not the site.
    Document_PV d;
    prepare_premier_lancement(d);
    d.heure_ete = true;
    d.panneau.azimut = 200;
    d.increment = Date_duree_PV(0, 3, 0, 0, 0);
    EXPECT_TRUE(site_de_premier_lancement(d));
}

TEST(MeteoDocument, IncrementSousUnFichierMeteo)
{
    // A weather file holds one value an hour: 0 takes that hour, whole hours
    // (however written) are kept, anything else is refused.
    const struct
    {
        Date_duree_PV increment;
        std::optional<Date_duree_PV> pas; // (minute, hour, day, month, year)
    } cas[] = {
        {Date_duree_PV(), Date_duree_PV(0, 1, 0, 0, 0)},
        {Date_duree_PV(0, 3, 0, 0, 0), Date_duree_PV(0, 3, 0, 0, 0)},
        {Date_duree_PV(0, 0, 2, 0, 0), Date_duree_PV(0, 0, 2, 0, 0)},
        {Date_duree_PV(0, 0, 0, 1, 0), Date_duree_PV(0, 0, 0, 1, 0)},
        {Date_duree_PV(120, 0, 0, 0, 0), Date_duree_PV(0, 2, 0, 0, 0)},
        {Date_duree_PV(60, 0, 0, 0, 0), Date_duree_PV(0, 1, 0, 0, 0)},
        {Date_duree_PV(30, 0, 0, 0, 0), std::nullopt},
        {Date_duree_PV(90, 0, 0, 0, 0), std::nullopt},
        {Date_duree_PV(1, 0, 0, 0, 0), std::nullopt},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(::testing::Message() << c.increment.minute << " min " << c.increment.heure << " h "
                                          << c.increment.jour << " d " << c.increment.mois << " m");
        const std::optional<Date_duree_PV> pas = increment_meteo(c.increment);
        ASSERT_EQ(pas.has_value(), c.pas.has_value());
        // The window has no minute field: what simpv-calc refuses, it reads hourly.
        const Date_duree_PV fenetre = increment_fenetre_meteo(c.increment);
        const Date_duree_PV attendu_fenetre = c.pas.value_or(Date_duree_PV(0, 1, 0, 0, 0));
        EXPECT_EQ(fenetre.minute, attendu_fenetre.minute);
        EXPECT_EQ(fenetre.heure, attendu_fenetre.heure);
        EXPECT_EQ(fenetre.jour, attendu_fenetre.jour);
        EXPECT_EQ(fenetre.mois, attendu_fenetre.mois);
        if (!pas)
            continue;
        EXPECT_EQ(pas->minute, c.pas->minute);
        EXPECT_EQ(pas->heure, c.pas->heure);
        EXPECT_EQ(pas->jour, c.pas->jour);
        EXPECT_EQ(pas->mois, c.pas->mois);
        EXPECT_EQ(pas->annee, c.pas->annee);
    }
}
