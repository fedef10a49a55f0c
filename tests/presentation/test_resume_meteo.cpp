// The summary's weather lines: the file, its source, site and clock, what
// differs from the document, and the clear sky a missing file falls back to.

#include "presentation/resume_meteo.h"
#include "settings/document_pv.h"
#include "settings/meteo_document.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace {

Fichier_meteo fichier(Format_meteo format, double latitude, double longitude, double altitude, double fuseau)
{
    Fichier_meteo f;
    f.format = format;
    f.site = {latitude, longitude, altitude, fuseau};
    return f;
}

// PVGIS's sample site and Sand Point's, as their files write them
// (tests/meteo/echantillons/README.md).
const Fichier_meteo PVGIS = fichier(Format_meteo::pvgis_csv, 45, 8, 250, 0);
const Fichier_meteo SAND_POINT = fichier(Format_meteo::tmy3, 55.317, -160.517, 7, -9);

Meteo_document meteo(const Fichier_meteo& f, const std::wstring& nom)
{
    Meteo_document m;
    m.modele = std::make_shared<const Modele_meteo>(f);
    m.nom = nom;
    return m;
}

// A text with "_" for each no-break space.
std::wstring insecables(std::wstring texte)
{
    for (wchar_t& c : texte)
        if (c == L'_')
            c = L'\u00a0';
    return texte;
}

// A document at 45° N, 8° E (the program counts West positive), UTC+0.
Document_PV document_a_45_nord_8_est()
{
    Document_PV d;
    d.panneau.latitude = 45;
    d.longitude = -8;
    d.decalage = 0;
    return d;
}

} // namespace

TEST(ResumeMeteo, HorlogeDuFichier)
{
    const struct
    {
        double fuseau;
        const wchar_t* texte;
    } cas[] = {
        {0, L"UTC"},           {-9, L"UTC\u22129"},     {1, L"UTC+1"},      {14, L"UTC+14"},
        {-12, L"UTC\u221212"}, {5.5, L"UTC+5:30"},      {5.75, L"UTC+5:45"}, {-3.5, L"UTC\u22123:30"},
        {-0.5, L"UTC\u22120:30"}, {0.004, L"UTC"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(texte_horloge(c.fuseau), c.texte) << c.fuseau;
}

TEST(ResumeMeteo, SourceCommeSesUtilisateursLaNomment)
{
    const struct
    {
        Format_meteo format;
        const wchar_t* nom;
    } cas[] = {
        {Format_meteo::epw, L"EnergyPlus EPW"},
        {Format_meteo::epw_pvgis, L"PVGIS TMY (EPW)"},
        {Format_meteo::tmy3, L"NREL TMY3"},
        {Format_meteo::tmy3_solaranywhere, L"SolarAnywhere (TMY3)"},
        {Format_meteo::pvgis_csv, L"PVGIS TMY (csv)"},
        {Format_meteo::pvgis_json, L"PVGIS TMY (json)"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(nom_format_meteo(c.format), c.nom);
}

TEST(ResumeMeteo, SiteDuFichierDansLesDeuxLangues)
{
    const struct
    {
        Site_meteo site;
        std::int32_t langue;
        const wchar_t* texte;
    } cas[] = {
        // French writes its decimal comma.
        {PVGIS.site, 0, L"45,000° Nord, 8,000° Est, altitude 250 m, horloge UTC"},
        {PVGIS.site, 1, L"45.000° North, 8.000° East, elevation 250 m, clock UTC"},
        {SAND_POINT.site, 0, L"55,317° Nord, 160,517° Ouest, altitude 7 m, horloge UTC\u22129"},
        {SAND_POINT.site, 1, L"55.317° North, 160.517° West, elevation 7 m, clock UTC\u22129"},
        {{-33.9465, 151.1731, 6.4, 10}, 1, L"33.947° South, 151.173° East, elevation 6 m, clock UTC+10"},
        {{28.6, 77.2, 216, 5.5}, 0, L"28,600° Nord, 77,200° Est, altitude 216 m, horloge UTC+5:30"},
        // A value that rounds to 0 takes the positive side, never "-0".
        {{-0.0004, -0.0004, -0.4, 0}, 1, L"0.000° North, 0.000° East, elevation 0 m, clock UTC"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(texte_site_meteo(c.site, c.langue), c.texte);
}

TEST(ResumeMeteo, LignesDuResume)
{
    // The chain's defaults, as simpv-calc's help gives them (Perez, albedo
    // 0.2, open rack, IAM on, PVWatts' 14.0757 % of losses, inverter 96 %),
    // the DC limit the rated power of 20 m² at 15 %: 3000 W.
    // No-break spaces (here "_") but after each separator, where a narrow
    // area may wrap the line.
    const std::wstring CHAINE_FR = insecables(
        L"Chaîne de calcul : transposition_Perez_; albédo_0,2_; montage_châssis_ouvert,_verre/verre_; IAM_actif_; "
        L"pertes_14,0757_%_; rendement_de_l'onduleur_96_%_; limite_DC_de_l'onduleur_3000_W\n");
    const std::wstring CHAINE_EN = insecables(
        L"Computation chain: transposition_Perez; albedo_0.2; mounting_open_rack,_glass/glass; IAM_on; "
        L"losses_14.0757_%; inverter_efficiency_96_%; inverter_DC_limit_3000_W\n");
    Fichier_meteo sans_decalage = PVGIS;
    sans_decalage.format = Format_meteo::pvgis_json;
    sans_decalage.decalage_suppose = true;
    const struct
    {
        Meteo_document meteo;
        std::int32_t langue;
        std::wstring texte;
    } cas[] = {
        // The document's site is the file's: three lines.
        {meteo(PVGIS, L"meteo/pvgis.csv"), 0,
         L"Fichier météo : pvgis.csv\nSource : PVGIS TMY (csv)\n"
         L"Site du fichier : 45,000° Nord, 8,000° Est, altitude 250 m, horloge UTC\n" + CHAINE_FR},
        {meteo(PVGIS, L"/home/u/pvgis.csv"), 1,
         L"Weather file: pvgis.csv\nSource: PVGIS TMY (csv)\n"
         L"File's site: 45.000° North, 8.000° East, elevation 250 m, clock UTC\n" + CHAINE_EN},
        // Every item of the site more than a degree or an hour away.
        {meteo(SAND_POINT, L"sand.csv"), 0,
         L"Fichier météo : sand.csv\nSource : NREL TMY3\n"
         L"Site du fichier : 55,317° Nord, 160,517° Ouest, altitude 7 m, horloge UTC\u22129\n"
         L"Le site du document diffère de celui du fichier (latitude, longitude, décalage horaire) : "
         L"le calcul prend celui du fichier.\n" + CHAINE_FR},
        {meteo(SAND_POINT, L"sand.csv"), 1,
         L"Weather file: sand.csv\nSource: NREL TMY3\n"
         L"File's site: 55.317° North, 160.517° West, elevation 7 m, clock UTC\u22129\n"
         L"The document's site differs from the file's (latitude, longitude, time offset): "
         L"the computation uses the file's.\n" + CHAINE_EN},
        // A PVGIS file without its time offset: the reader's warning.
        {meteo(sans_decalage, L"pvgis.json"), 1,
         L"Weather file: pvgis.json\nSource: PVGIS TMY (json)\n"
         L"File's site: 45.000° North, 8.000° East, elevation 250 m, clock UTC\n"
         L"Weather file pvgis.json: no irradiance time offset, the Sun is taken at the row's stamp\n" + CHAINE_EN},
        {Meteo_document{nullptr, L"Fichier météo absent : x.csv", L"x.csv"}, 0,
         L"Fichier météo absent : x.csv\n"
         L"Calcul en ciel clair (modèle du programme) ; le document garde le fichier et ses options\n"},
        {Meteo_document{nullptr, L"Weather file missing: x.csv", L"x.csv"}, 1,
         L"Weather file missing: x.csv\n"
         L"Computed under the clear sky (the program's model); the document keeps the file and its options\n"},
        // No file: the summary is today's.
        {Meteo_document{}, 1, L""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(texte_resume_meteo(document_a_45_nord_8_est(), c.meteo, c.langue), c.texte);
}

TEST(ResumeMeteo, UnSeulEcartNommeSeul)
{
    // The document one and a half hours off the file's clock, its site the same.
    Document_PV d = document_a_45_nord_8_est();
    Fichier_meteo f = PVGIS;
    f.site.fuseau = 1.5;
    const std::wstring texte = texte_resume_meteo(d, meteo(f, L"f.csv"), 0);
    EXPECT_NE(texte.find(L"Le site du document diffère de celui du fichier (décalage horaire) : le calcul prend celui "
                         L"du fichier.\n"),
              std::wstring::npos)
        << texte;
}

TEST(ResumeMeteo, LesOptionsDeLaChaineSurUneLigne)
{
    // Every option set otherwise than its default, in both languages.
    Document_PV d = document_a_45_nord_8_est();
    d.meteo.fichier = "f.csv";
    d.meteo.transposition = Transposition_meteo::isotrope;
    d.meteo.albedo = 0.35;
    d.meteo.montage = Montage_meteo::insulated;
    d.meteo.iam = false;
    d.meteo.pertes = 10.5;
    d.meteo.rendement_onduleur = 97.5;
    d.meteo.limite_dc_onduleur = 2500.25;
    const struct
    {
        std::int32_t langue;
        const wchar_t* ligne;
    } cas[] = {
        {0, L"Chaîne de calcul : transposition_isotrope_; albédo_0,35_; montage_dos_isolé,_verre/polymère_; "
            L"IAM_inactif_; pertes_10,5_%_; rendement_de_l'onduleur_97,5_%_; limite_DC_de_l'onduleur_2500,25_W\n"},
        {1, L"Computation chain: transposition_isotropic; albedo_0.35; mounting_insulated_back,_glass/polymer; "
            L"IAM_off; losses_10.5_%; inverter_efficiency_97.5_%; inverter_DC_limit_2500.25_W\n"},
    };
    for (const auto& c : cas) {
        const std::wstring texte = texte_resume_meteo(d, meteo(PVGIS, L"f.csv"), c.langue);
        // The last line, whole.
        const std::wstring ligne = insecables(c.ligne);
        ASSERT_GE(texte.size(), ligne.size());
        EXPECT_EQ(texte.substr(texte.size() - ligne.size()), ligne);
    }
    // Under the clear sky a missing file falls back to, no options.
    Meteo_document absent{nullptr, L"Fichier météo absent : f.csv", L"f.csv"};
    EXPECT_EQ(texte_resume_meteo(d, absent, 0).find(L"Chaîne de calcul"), std::wstring::npos);
}
