#include "settings/meteo_document.h"

#include "meteo/lecture_meteo.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <cmath>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The kept path as a wide text for the messages. The standard library's
// UTF-8 to UTF-32 conversion does not depend on the locale; bytes that are
// no UTF-8 (a document holds none) show as U+FFFD.
std::wstring nom_large(const std::string& garde)
{
    std::wstring nom;
    try {
        for (const char32_t c : fs::u8path(garde).u32string())
            nom += wchar_t(c);
    } catch (const fs::filesystem_error&) {
        nom.clear();
        for (const char c : garde)
            nom += static_cast<unsigned char>(c) < 0x80 ? wchar_t(c) : L'\uFFFD';
    }
    return nom;
}

// A path absolute and without "." or ".."; empty when it is relative and
// the working folder is gone.
fs::path absolu_normal(const fs::path& chemin)
{
    std::error_code erreur;
    const fs::path absolu = fs::absolute(chemin, erreur);
    return erreur ? fs::path() : absolu.lexically_normal();
}

// The document's folder, absolute and without "." or ".."; empty when it
// cannot be known.
fs::path dossier_du_document(const fs::path& document) { return absolu_normal(document).parent_path(); }

// Degrees apart; the shorter way round for a longitude.
double ecart_longitude(double a, double b)
{
    const double e = std::fmod(std::fabs(a - b), 360);
    return e > 180 ? 360 - e : e;
}

} // namespace

Options_meteo options_meteo(const Reglages_meteo& r)
{
    Options_meteo o;
    if (r.transposition)
        o.transposition = *r.transposition == Transposition_meteo::perez        ? Transposition::perez
                          : *r.transposition == Transposition_meteo::hay_davies ? Transposition::hay_davies
                                                                                : Transposition::isotrope;
    if (r.montage) {
        constexpr Montage montages[] = {Montage::ouvert_verre_verre, Montage::toit_verre_verre,
                                        Montage::ouvert_verre_polymere, Montage::isole_verre_polymere};
        o.montage = montages[std::size_t(*r.montage)];
    }
    o.albedo = r.albedo.value_or(o.albedo);
    o.iam = r.iam.value_or(o.iam);
    o.pertes_pct = r.pertes.value_or(o.pertes_pct);
    o.rendement_onduleur_pct = r.rendement_onduleur.value_or(o.rendement_onduleur_pct);
    if (r.limite_dc_onduleur)
        o.limite_dc_onduleur_w = r.limite_dc_onduleur;
    return o;
}

std::string chemin_meteo_garde(const fs::path& fichier, const fs::path& document)
{
    fs::path absolu = absolu_normal(fichier);
    if (absolu.empty())
        absolu = fichier.lexically_normal();
    const fs::path dossier = document.empty() ? fs::path() : dossier_du_document(document);
    if (dossier.empty())
        return absolu.generic_u8string();
    const fs::path relatif = absolu.lexically_relative(dossier);
    // Empty: another root; "." the folder itself; ".." first: outside it.
    if (relatif.empty() || relatif == "." || *relatif.begin() == "..")
        return absolu.generic_u8string();
    return relatif.generic_u8string();
}

fs::path chemin_meteo_lu(const std::string& garde, const fs::path& document)
{
    const fs::path chemin = fs::u8path(garde);
    const fs::path dossier = chemin.is_absolute() || document.empty() ? fs::path() : dossier_du_document(document);
    if (dossier.empty())
        return chemin;
    return (dossier / chemin).lexically_normal();
}

Meteo_document lit_meteo_document(const Reglages_meteo& reglages, const fs::path& document, std::int32_t langue)
{
    Meteo_document m;
    if (!reglages.fichier)
        return m;
    m.nom = nom_large(*reglages.fichier);
    const fs::path chemin = chemin_meteo_lu(*reglages.fichier, document);
    // Only a file that is surely not there is missing; one behind a folder
    // the user may not enter is the reader's to refuse as unreadable.
    std::error_code erreur;
    if (fs::status(chemin, erreur).type() == fs::file_type::not_found) {
        for (std::int32_t l : {0, 1})
            m.refus_par_langue[std::size_t(l)] = traduit(L"Fichier météo absent", l) + traduit(L" : ", l) + m.nom;
    } else {
        try {
            m.modele =
                std::make_shared<const Modele_meteo>(lit_fichier_meteo(chemin, m.nom), options_meteo(reglages));
        } catch (const Refus_meteo& refus) {
            for (std::int32_t l : {0, 1})
                m.refus_par_langue[std::size_t(l)] = message_refus(refus, l);
        }
    }
    if (!m.modele)
        m.refus = m.refus_par_langue[langue == 0 ? 0 : 1];
    return m;
}

Ecarts_site ecarts_site(const Document_PV& d, const Site_PV& f)
{
    const double decalage_fichier = f.decalage + f.decalage_minutes / 60.0;
    Ecarts_site e;
    e.latitude = std::fabs(d.panneau.latitude - f.latitude) > 1;
    e.longitude = ecart_longitude(d.longitude, f.longitude) > 1;
    e.decalage = std::fabs(d.decalage - decalage_fichier) > 1;
    return e;
}

bool site_de_premier_lancement(const Document_PV& d)
{
    Document_PV premier;
    prepare_premier_lancement(premier);
    return d.panneau.latitude == premier.panneau.latitude && d.longitude == premier.longitude &&
           d.decalage == premier.decalage;
}

const wchar_t* const INCREMENT_METEO_REFUSE =
    L"Sous un fichier météo, l'incrément est un nombre entier d'heures (une valeur par heure)";

std::optional<Date_duree_PV> increment_meteo(const Date_duree_PV& increment)
{
    if (increment.minute % 60 != 0)
        return std::nullopt;
    Date_duree_PV pas = increment;
    // A duration holds one unit (duree_valide): the hours are 0 when minutes are given.
    pas.heure += pas.minute / 60;
    pas.minute = 0;
    if (pas.est_nulle() && pas.annee == 0)
        pas.heure = 1;
    return pas;
}

Date_duree_PV increment_fenetre_meteo(const Date_duree_PV& increment)
{
    return increment_meteo(increment).value_or(Date_duree_PV(0, 1, 0, 0, 0));
}

Date_PV debut_sur_horloge_du_fichier(const Document_PV& d, const Modele_meteo& modele)
{
    return d.debut.vers_heure_legale(d.site()).vers_heure_gmt(modele.site());
}
