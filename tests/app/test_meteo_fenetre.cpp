// A weather file in the window: the summary's lines about it in both
// languages, and the documents that keep it, opened, saved and moved.

#include "support/dialogue_meteo_scripte.h"
#include "support/document_outils.h"
#include "support/fenetre_de_test.h"

#include "app/etat_fenetre.h"
#include "app/identifiants.h"
#include "meteo/modele_meteo.h"
#include "settings/document_extension.h"
#include "settings/document_pv.h"

#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

const fs::path ECHANTILLONS = SIMPV_ECHANTILLONS;
const char* const PVGIS_CSV = "pvgis_tmy_45.000_8.000_2005_2023.csv";

Octets octets(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return Octets(std::istreambuf_iterator<char>(f), {});
}

// The weather settings a document file holds, read back by the document's
// own reader of extensions.
Reglages_meteo extension_de(const Octets& fichier)
{
    EXPECT_GT(fichier.size(), 160u);
    const Extension_lue lue = lit_extension(fichier.data() + 160, fichier.size() - 160, 0);
    EXPECT_EQ(lue.refus, L"");
    return lue.reglages;
}

// The first-start record with the given weather settings after it, written
// at chemin; gives its bytes.
Octets ecrit_document(const fs::path& chemin, const Reglages_meteo& reglages)
{
    Octets fichier = premier_lancement();
    const std::vector<unsigned char> extension = image_extension(reglages);
    fichier.insert(fichier.end(), extension.begin(), extension.end());
    std::ofstream(chemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(fichier.data()), std::streamsize(fichier.size()));
    return fichier;
}

// No-break spaces, which keep the chain's options whole, read as spaces.
bool finit_par(wxString texte, const std::wstring& fin)
{
    texte.Replace(L"\u00a0", L" ");
    return texte.EndsWith(wxString(fin));
}

// The summary's line of the chain: its defaults but for the losses the
// tests type (pertes: "7" or the default "14,0757"), the DC limit the rated
// power of a first start's 20 m² at 15 %.
std::wstring chaine_fr(const std::wstring& pertes)
{
    return L"Chaîne de calcul : transposition Perez ; albédo 0,2 ; montage châssis ouvert, verre/verre ; IAM actif ; "
           L"pertes " + pertes + L" % ; rendement de l'onduleur 96 % ; limite DC de l'onduleur 3000 W\n";
}
std::wstring chaine_en(const std::wstring& pertes)
{
    return L"Computation chain: transposition Perez; albedo 0.2; mounting open rack, glass/glass; IAM on; losses " +
           pertes + L" %; inverter efficiency 96 %; inverter DC limit 3000 W\n";
}

struct MeteoFenetre : FenetreDeTest
{
    // Météo...: the file named in the dialog, and OK.
    void choisit_meteo(const fs::path& chemin)
    {
        wxTEST_DIALOG(commande(ID_METEO), Dialogue_scripte([&](Dialogue_meteo& d) {
                          choisit_fichier(d, chemin);
                          d.champs_reels[1]->SetValue("7");
                          valide(d);
                          return d.GetReturnCode();
                      }));
    }

    // The site fields, as the user types them (longitude counted positive
    // toward the West).
    void site(const char* latitude, const char* longitude, const char* decalage)
    {
        fenetre->champ_latitude->SetValue(latitude);
        fenetre->champ_longitude->SetValue(longitude);
        fenetre->champ_decalage->SetValue(decalage);
    }

    wxString resume()
    {
        peint();
        return fenetre->zone_resultats->GetValue();
    }

    void ouvre(const fs::path& chemin) { wxTEST_DIALOG(commande(ID_OUVRIR), Choix_de_fichier(chemin)); }
    void enregistre_sous(const fs::path& chemin)
    {
        wxTEST_DIALOG(commande(ID_ENREGISTRER_SOUS), Choix_de_fichier(chemin));
    }
};

} // namespace

TEST_F(MeteoFenetre, LeResumeNommeFichierSourceSiteEtHorlogeDansLesDeuxLangues)
{
    // The sites of the samples' README: PVGIS 45 N 8 E 250 m on UTC, Sand
    // Point 55.317 N 160.517 W 7 m on UTC-9; the document's site set to the
    // file's, so that no difference is said and none is taken. French
    // writes its decimal comma.
    const struct
    {
        const char* nom;
        const char *latitude, *longitude, *decalage;
        const wchar_t *source, *francais, *anglais;
    } cas[] = {
        {PVGIS_CSV, "45", "-8", "0", L"PVGIS TMY (csv)",
         L"45,000° Nord, 8,000° Est, altitude 250 m, horloge UTC",
         L"45.000° North, 8.000° East, elevation 250 m, clock UTC"},
        {"pvgis_tmy_45.000_8.000_2005_2023.json", "45", "-8", "0", L"PVGIS TMY (json)",
         L"45,000° Nord, 8,000° Est, altitude 250 m, horloge UTC",
         L"45.000° North, 8.000° East, elevation 250 m, clock UTC"},
        {"tmy3_703165TY_sandpoint.csv", "55", "161", "-9", L"NREL TMY3",
         L"55,317° Nord, 160,517° Ouest, altitude 7 m, horloge UTC\u22129",
         L"55.317° North, 160.517° West, elevation 7 m, clock UTC\u22129"},
        {"epw_703165_sandpoint_from_tmy3.epw", "55", "161", "-9", L"EnergyPlus EPW",
         L"55,317° Nord, 160,517° Ouest, altitude 7 m, horloge UTC\u22129",
         L"55.317° North, 160.517° West, elevation 7 m, clock UTC\u22129"},
    };
    for (const auto& c : cas) {
        commande(ID_FRANCAIS);
        site(c.latitude, c.longitude, c.decalage);
        choisit_meteo(ECHANTILLONS / c.nom);
        const std::wstring nom = fs::path(c.nom).wstring();
        wxString texte = resume();
        EXPECT_TRUE(texte.StartsWith(L"Météo modifiée\n")) << texte;
        EXPECT_TRUE(finit_par(texte, L"Heure d'été Inactive\nFichier météo : " + nom + L"\nSource : " + c.source +
                                         L"\nSite du fichier : " + c.francais + L"\n" + chaine_fr(L"7")))
            << texte;
        commande(ID_ENGLISH);
        texte = resume();
        EXPECT_TRUE(finit_par(texte, L"Weather file: " + nom + L"\nSource: " + c.source + L"\nFile's site: " +
                                         c.anglais + L"\n" + chaine_en(L"7")))
            << texte;
    }

    // Back to the clear sky: the summary ends with the daylight-saving line, as before.
    wxTEST_DIALOG(commande(ID_METEO), Dialogue_scripte([&](Dialogue_meteo& d) {
                      d.choix_ciel_clair->SetValue(true);
                      valide(d);
                      return d.GetReturnCode();
                  }));
    EXPECT_TRUE(finit_par(resume(), L"Daylight saving time disabled\n")) << resume();
}

TEST_F(MeteoFenetre, LeResumeDitCeQuiDiffereDuSiteDuFichier)
{
    // Against the PVGIS sample's 45 N, 8 E (-8 here), UTC; a degree or an
    // hour away is still the same site.
    const struct
    {
        const char *latitude, *longitude, *decalage;
        const wchar_t *francais, *anglais;
    } cas[] = {
        {"46", "-7", "1", L"", L""},
        {"47", "-8", "0", L"latitude", L"latitude"},
        {"45", "0", "0", L"longitude", L"longitude"},
        {"45", "-8", "2", L"décalage horaire", L"time offset"},
        {"-45", "172", "-3", L"latitude, longitude, décalage horaire", L"latitude, longitude, time offset"},
    };
    choisit_meteo(ECHANTILLONS / PVGIS_CSV);
    for (const auto& c : cas) {
        site(c.latitude, c.longitude, c.decalage);
        commande(ID_FRANCAIS);
        const std::wstring francais =
            *c.francais ? L"Le site du document diffère de celui du fichier (" + std::wstring(c.francais) +
                              L") : le calcul prend celui du fichier.\n"
                        : L"";
        EXPECT_TRUE(finit_par(resume(), L"horloge UTC\n" + francais + chaine_fr(L"7"))) << resume();
        commande(ID_ENGLISH);
        const std::wstring anglais = *c.anglais ? L"The document's site differs from the file's (" +
                                                      std::wstring(c.anglais) + L"): the computation uses the file's.\n"
                                                : L"";
        EXPECT_TRUE(finit_par(resume(), L"clock UTC\n" + anglais + chaine_en(L"7"))) << resume();
    }
}

TEST_F(MeteoFenetre, UnDocumentGardeSonFichierMeteoEtSesOptions)
{
    // Without weather: the 160 bytes of the record alone.
    enregistre_sous(prefixe / "ciel.hdyn");
    EXPECT_EQ(octets(prefixe / "ciel.hdyn"), octets_de(document_courant));

    // A file outside the document's folder is kept by its absolute path;
    // the document takes its site (8° E).
    const fs::path fichier = ECHANTILLONS / PVGIS_CSV;
    choisit_meteo(fichier);
    EXPECT_EQ(document_courant.longitude, -8);
    enregistre_sous(prefixe / "meteo.hdyn");
    const Octets ecrit = octets(prefixe / "meteo.hdyn");
    ASSERT_GT(ecrit.size(), 160u);
    EXPECT_EQ(Octets(ecrit.begin(), ecrit.begin() + 160), octets_de(document_courant));
    Reglages_meteo attendu;
    attendu.fichier = fichier.u8string();
    attendu.pertes = 7;
    EXPECT_EQ(extension_de(ecrit), attendu);

    ouvre(prefixe / "ciel.hdyn");
    EXPECT_FALSE(fenetre->meteo());
    EXPECT_TRUE(document_courant.meteo.vide());
    EXPECT_TRUE(finit_par(resume(), L"Heure d'été Inactive\n")) << resume();

    ouvre(prefixe / "meteo.hdyn");
    ASSERT_TRUE(fenetre->meteo());
    EXPECT_EQ(fenetre->meteo()->options().pertes_pct, 7);
    EXPECT_EQ(document_courant.meteo, attendu);
    EXPECT_TRUE(finit_par(resume(), L"Source : PVGIS TMY (csv)\nSite du fichier : 45,000° Nord, 8,000° Est, altitude "
                                    L"250 m, horloge UTC\n" + chaine_fr(L"7")))
        << resume();
}

TEST_F(MeteoFenetre, UnFichierDansLeDossierDuDocumentVoyageAvecLui)
{
    // In the folder itself or below: kept relative, so that the folder can be moved.
    for (const char* garde : {"turin.csv", "meteo/turin.csv"}) {
        const fs::path projet = prefixe / "projet";
        fs::create_directories((projet / garde).parent_path());
        fs::copy_file(ECHANTILLONS / PVGIS_CSV, projet / garde);
        choisit_meteo(projet / garde);
        enregistre_sous(projet / "doc.hdyn");
        const Octets ecrit = octets(projet / "doc.hdyn");
        EXPECT_EQ(extension_de(ecrit).fichier, std::string(garde));

        const fs::path ailleurs = prefixe / "ailleurs";
        fs::rename(projet, ailleurs);
        ouvre(ailleurs / "doc.hdyn");
        EXPECT_TRUE(fenetre->meteo()) << garde;
        // Held absolute in memory, where the file now is.
        EXPECT_EQ(document_courant.meteo.fichier, (ailleurs / garde).u8string());
        EXPECT_TRUE(finit_par(resume(), L"horloge UTC\n" + chaine_fr(L"7"))) << resume();
        commande(ID_ENREGISTRER);
        EXPECT_EQ(octets(ailleurs / "doc.hdyn"), ecrit) << garde;
        fs::remove_all(ailleurs);
    }
}

TEST_F(MeteoFenetre, EnregistrerSousRebaseLeCheminGarde)
{
    const fs::path fichier = prefixe / "projet" / "meteo" / "turin.csv";
    fs::create_directories(fichier.parent_path());
    fs::copy_file(ECHANTILLONS / PVGIS_CSV, fichier);
    fs::create_directories(prefixe / "autre");
    choisit_meteo(fichier);
    const struct
    {
        fs::path document;
        std::string garde;
    } cas[] = {
        {prefixe / "projet" / "doc.hdyn", "meteo/turin.csv"},
        {prefixe / "autre" / "doc.hdyn", fichier.u8string()},
        {prefixe / "doc.hdyn", "projet/meteo/turin.csv"},
        {prefixe / "projet" / "meteo" / "doc.hdyn", "turin.csv"},
    };
    for (const auto& c : cas) {
        enregistre_sous(c.document);
        EXPECT_EQ(extension_de(octets(c.document)).fichier, c.garde) << c.document;
        EXPECT_EQ(document_courant.meteo.fichier, fichier.u8string());
    }
}

TEST_F(MeteoFenetre, UnFichierAbsentOuRefuseLaisseLeCielClairEtGardeLeChemin)
{
    fichier_refuse(ECHANTILLONS, prefixe);
    const struct
    {
        const char* garde;
        std::wstring francais, anglais;
    } cas[] = {
        {"absent/turin.csv", L"Fichier météo absent : absent/turin.csv", L"Weather file missing: absent/turin.csv"},
        {"refuse.csv", L"Fichier météo refusé : refuse.csv, ligne 20, colonne 4 (G(h)) : valeur « abc » non valide",
         L"Weather file refused: refuse.csv, line 20, column 4 (G(h)): invalid value \"abc\""},
    };
    for (const auto& c : cas) {
        Reglages_meteo reglages;
        reglages.fichier = c.garde;
        reglages.albedo = 0.3;
        reglages.montage = Montage_meteo::insulated;
        const fs::path document = prefixe / "doc.hdyn";
        const Octets fichier = ecrit_document(document, reglages);

        commande(ID_FRANCAIS);
        ouvre(document);
        EXPECT_FALSE(fenetre->meteo()) << c.garde;
        wxString texte = resume();
        EXPECT_TRUE(texte.StartsWith(L"doc.hdyn\n")) << texte;
        EXPECT_TRUE(finit_par(texte, L"Heure d'été Inactive\n" + c.francais +
                                         L"\nCalcul en ciel clair (modèle du programme) ; le document garde le "
                                         L"fichier et ses options\n"))
            << texte;
        commande(ID_ENGLISH);
        texte = resume();
        EXPECT_TRUE(finit_par(texte, c.anglais + L"\nComputed under the clear sky (the program's model); the "
                                                 L"document keeps the file and its options\n"))
            << texte;

        // The path and options kept: saved again, the same bytes.
        Reglages_meteo tenus = reglages;
        tenus.fichier = (prefixe / c.garde).u8string();
        EXPECT_EQ(document_courant.meteo, tenus);
        fs::remove(document);
        commande(ID_ENREGISTRER);
        EXPECT_EQ(octets(document), fichier) << c.garde;
    }
}

namespace {

// A default document naming a weather file beside it.
struct DefautAvecMeteo : MeteoFenetre
{
    void prepare_donnees() override
    {
        fs::create_directories(documents);
        fs::copy_file(ECHANTILLONS / "tmy3_703165TY_sandpoint.csv", documents / "sandpoint.csv");
        Reglages_meteo reglages;
        reglages.fichier = "sandpoint.csv";
        ecrit_document(documents / "defaut.hdyn", reglages);
    }
};

} // namespace

TEST_F(DefautAvecMeteo, LeDocumentParDefautLitSonFichierMeteo)
{
    ASSERT_TRUE(fenetre->meteo());
    EXPECT_EQ(document_courant.meteo.fichier, (documents / "sandpoint.csv").u8string());
    // Opened, not chosen: the document keeps its site, and the summary says
    // it differs.
    EXPECT_TRUE(finit_par(resume(), L"Fichier météo : sandpoint.csv\nSource : NREL TMY3\nSite du fichier : 55,317° "
                                    L"Nord, 160,517° Ouest, altitude 7 m, horloge UTC\u22129\nLe site du document "
                                    L"diffère de celui du fichier (latitude, longitude, décalage horaire) : le calcul "
                                    L"prend celui du fichier.\n" + chaine_fr(L"14,0757")))
        << resume();
}
