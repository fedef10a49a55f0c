/*
 * Reads weather text as raw bytes. Lignes_texte cuts it into lines, decoupe_champs splits a line
 * into fields, and lit_reel and lit_chiffres turn fields into numbers. Lecteur_meteo checks each
 * value against the format's missing marker and its bounds, and each row's date against the
 * calendar and against its place in the year. Each check throws a Refus_meteo naming the file,
 * line, column and text, so the first failure ends the read. heure_meteo then packs a checked row,
 * with its instant counted in seconds from 1 January 00:00.
 */
#include "meteo/texte_meteo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

// The first CR and LF are sought in the text without its BOM: texte_ is declared before cr_ and
// lf_, so it is set first.
Lignes_texte::Lignes_texte(std::string_view texte)
    : texte_(sans_bom(texte)), cr_(texte_.find('\r')), lf_(texte_.find('\n'))
{
}

bool Lignes_texte::suivante(std::string_view& ligne)
{
    // An empty text gives no line, and a final line end gives no empty line after it: for "a\n",
    // debut_ reaches 2, the size, after the first call.
    if (debut_ >= texte_.size())
        return false;
    // npos is above any debut_, so once a character has run out it is never sought again.
    if (cr_ < debut_)
        cr_ = texte_.find('\r', debut_);
    if (lf_ < debut_)
        lf_ = texte_.find('\n', debut_);
    const std::size_t fin = std::min(cr_, lf_);
    ligne = texte_.substr(debut_, fin == std::string_view::npos ? fin : fin - debut_);
    if (fin == std::string_view::npos)
        debut_ = texte_.size();
    else
        debut_ = fin + (fin == cr_ && lf_ == fin + 1 ? 2 : 1);
    ++numero_;
    return true;
}

std::string_view sans_bom(std::string_view texte)
{
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (texte.substr(0, bom.size()) == bom)
        texte.remove_prefix(bom.size());
    return texte;
}

std::string_view sans_blancs(std::string_view texte)
{
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!texte.empty() && blanc(texte.front()))
        texte.remove_prefix(1);
    while (!texte.empty() && blanc(texte.back()))
        texte.remove_suffix(1);
    return texte;
}

bool commence_par_sans_casse(std::string_view texte, std::string_view debut)
{
    if (texte.size() < debut.size())
        return false;
    for (std::size_t i = 0; i < debut.size(); ++i) {
        // Only ASCII letters are folded; every other byte must match exactly.
        const auto minuscule = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (minuscule(texte[i]) != minuscule(debut[i]))
            return false;
    }
    return true;
}

void decoupe_champs(std::string_view ligne, std::vector<std::string_view>& champs)
{
    champs.clear();
    std::size_t i = 0;
    // An empty line gives one empty field, "a,,b" gives three, and a trailing comma gives a last
    // empty one. Quoted text is not trimmed, anything between the closing quote and the next comma
    // is dropped, and an unclosed quote runs to the end of the line.
    while (true) {
        while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t'))
            ++i;
        std::size_t fin;
        if (i < ligne.size() && ligne[i] == '"') {
            const std::size_t fermante = ligne.find('"', i + 1);
            const std::size_t bout = fermante == std::string_view::npos ? ligne.size() : fermante;
            champs.push_back(ligne.substr(i + 1, bout - i - 1));
            fin = ligne.find(',', bout);
        } else {
            fin = ligne.find(',', i);
            champs.push_back(sans_blancs(ligne.substr(i, fin == std::string_view::npos ? fin : fin - i)));
        }
        if (fin == std::string_view::npos)
            return;
        i = fin + 1;
    }
}

bool lit_reel(std::string_view texte, double& valeur)
{
    if (!texte.empty() && texte.front() == '+')
        texte.remove_prefix(1);
    // from_chars takes no '+', hence its removal; a second '+', as in "++1", is refused.
    if (texte.empty() || texte.front() == '+')
        return false;
    // from_chars would also take "inf" and "nan": a value starts with a
    // digit or a point after its sign.
    const std::size_t chiffre = texte.front() == '-' ? 1 : 0;
    if (chiffre >= texte.size() || !(std::isdigit(static_cast<unsigned char>(texte[chiffre])) || texte[chiffre] == '.'))
        return false;
    const char* fin = texte.data() + texte.size();
    const auto [ptr, ec] = std::from_chars(texte.data(), fin, valeur, std::chars_format::general);
    return ec == std::errc() && ptr == fin && std::isfinite(valeur);
}

bool lit_chiffres(std::string_view texte, std::int32_t& valeur)
{
    // Nine digits at most keep the value below 10^9, within int32 range, so the loop cannot
    // overflow.
    if (texte.empty() || texte.size() > 9)
        return false;
    valeur = 0;
    for (char c : texte) {
        if (c < '0' || c > '9')
            return false;
        valeur = valeur * 10 + (c - '0');
    }
    return true;
}

namespace {
constexpr std::int32_t JOURS_DES_MOIS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::int32_t JOURS_AVANT_LE_MOIS[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
}

std::int32_t jours_du_mois(std::int32_t mois)
{
    // A month outside 1..12 has 0 days, so verifie_date refuses any day of it.
    return mois >= 1 && mois <= 12 ? JOURS_DES_MOIS[mois - 1] : 0;
}

std::int32_t jours_avant(std::int32_t mois, std::int32_t jour)
{
    // No check here: mois must be 1..12. Example: jours_avant(3, 1) = 59 + 1 - 1 = 59.
    return JOURS_AVANT_LE_MOIS[mois - 1] + jour - 1;
}

void Lecteur_meteo::refuse(Regle_meteo regle, const Position_meteo& ou, std::string_view valeur,
                           std::int64_t attendu) const
{
    throw Refus_meteo{regle, fichier_, ou.ligne, ou.colonne, montre(ou.nom), montre(valeur), attendu};
}

void Lecteur_meteo::verifie_champs(std::size_t nombre, std::size_t minimum, std::int64_t ligne) const
{
    if (nombre < minimum)
        refuse(Regle_meteo::champs_manquants, {ligne, 0, {}}, std::to_string(nombre), std::int64_t(minimum));
}

double Lecteur_meteo::dans_bornes(std::string_view texte, const Position_meteo& ou, const Bornes_meteo& bornes,
                                  Regle_meteo regle, Manquant manquant) const
{
    double v;
    if (!lit_reel(texte, v))
        refuse(Regle_meteo::valeur_non_numerique, ou, texte);
    // The number is checked before the marker, and the marker before the bounds, so a missing
    // value is reported as missing rather than out of range. With SANS_MARQUEUR neither test can
    // hold for a finite number: nothing finite reaches infinity, and nothing equals NaN.
    if (v >= manquant.des || v == manquant.egal)
        refuse(Regle_meteo::valeur_manquante, ou, texte);
    if (!(v >= bornes.minimum && v <= bornes.maximum))
        refuse(regle, ou, texte);
    return v + 0.0; // -0 + 0 is +0: a file's "-0.0" and another's "0.0" give the same bits
}

double Lecteur_meteo::temperature(std::string_view texte, const Position_meteo& ou, Manquant manquant) const
{
    return dans_bornes(texte, ou, BORNES_TEMPERATURE_AIR, Regle_meteo::temperature_hors_bornes, manquant);
}

double Lecteur_meteo::irradiance(std::string_view texte, const Position_meteo& ou, Manquant manquant) const
{
    return dans_bornes(texte, ou, BORNES_IRRADIANCE, Regle_meteo::irradiance_hors_bornes, manquant);
}

double Lecteur_meteo::vent(std::string_view texte, const Position_meteo& ou, Manquant manquant) const
{
    return dans_bornes(texte, ou, BORNES_VENT, Regle_meteo::vent_hors_bornes, manquant);
}

double Lecteur_meteo::decalage(std::string_view texte, const Position_meteo& ou) const
{
    return dans_bornes(texte, ou, BORNES_DECALAGE_IRRADIANCE, Regle_meteo::decalage_hors_bornes);
}

double Lecteur_meteo::latitude(std::string_view texte, const Position_meteo& ou) const
{
    return dans_bornes(texte, ou, BORNES_LATITUDE, Regle_meteo::latitude_hors_bornes);
}

double Lecteur_meteo::longitude(std::string_view texte, const Position_meteo& ou) const
{
    return dans_bornes(texte, ou, BORNES_LONGITUDE, Regle_meteo::longitude_hors_bornes);
}

double Lecteur_meteo::fuseau(std::string_view texte, const Position_meteo& ou) const
{
    return dans_bornes(texte, ou, BORNES_FUSEAU, Regle_meteo::fuseau_hors_bornes);
}

double Lecteur_meteo::altitude(std::string_view texte, const Position_meteo& ou) const
{
    return dans_bornes(texte, ou, BORNES_ALTITUDE, Regle_meteo::altitude_hors_bornes);
}

void Lecteur_meteo::verifie_date(const Partie_date& mois, const Partie_date& jour, const Partie_date& heure,
                                 std::int32_t heure_min, std::int32_t heure_max) const
{
    // The month is checked first so that jours_du_mois gets a valid one; a 29 February gets its
    // own rule before the general day check.
    if (mois.valeur < 1 || mois.valeur > 12)
        refuse(Regle_meteo::date_impossible, mois.ou, mois.texte);
    if (mois.valeur == 2 && jour.valeur == 29)
        refuse(Regle_meteo::vingt_neuf_fevrier, jour.ou, jour.texte);
    if (jour.valeur < 1 || jour.valeur > jours_du_mois(mois.valeur))
        refuse(Regle_meteo::date_impossible, jour.ou, jour.texte);
    if (heure.valeur < heure_min || heure.valeur > heure_max)
        refuse(Regle_meteo::date_impossible, heure.ou, heure.texte);
}

void Lecteur_meteo::verifie_suite(const Partie_date& mois, const Partie_date& jour, const Partie_date& heure,
                                  std::int32_t premiere_heure, std::size_t rang) const
{
    // Example: rang 1440 is day 60 of the year. The loop stops at m = 3, since jours_avant(4, 1) =
    // 90 > 60, so the row must be 2 March (60 - 59 + 1), hour 0 + premiere_heure.
    const std::int32_t jour_de_l_an = std::int32_t(rang / 24);
    std::int32_t m = 1;
    while (m < 12 && jours_avant(m + 1, 1) <= jour_de_l_an)
        ++m;
    if (mois.valeur != m)
        refuse(Regle_meteo::heure_hors_suite, mois.ou, mois.texte);
    if (jour.valeur != jour_de_l_an - jours_avant(m, 1) + 1)
        refuse(Regle_meteo::heure_hors_suite, jour.ou, jour.texte);
    if (heure.valeur != std::int32_t(rang % 24) + premiere_heure)
        refuse(Regle_meteo::heure_hors_suite, heure.ou, heure.texte);
}

void Lecteur_meteo::verifie_place(std::size_t rang, const Position_meteo& ou, std::string_view ligne) const
{
    // rang is 0-based, so rang 8760 is the first row too many.
    if (rang >= HEURES_PAR_AN)
        refuse(Regle_meteo::trop_de_lignes, ou, ligne);
}

void Lecteur_meteo::verifie_compte(std::size_t compte, const Position_meteo& ou) const
{
    if (compte < HEURES_PAR_AN)
        refuse(Regle_meteo::trop_peu_de_lignes, ou, std::to_string(compte));
}

Heure_meteo heure_meteo(std::int32_t mois, std::int32_t jour, std::int32_t heure, double heures_soleil,
                        double ghi, double dni, double dhi, double temperature, double vent)
{
    Heure_meteo h;
    h.mois = std::int8_t(mois);
    h.jour = std::int8_t(jour);
    h.heure = std::int8_t(heure);
    // Only mois, jour and heures_soleil set the instant; heure does not enter it. Example: 2
    // January with heures_soleil 10.5 gives 86400 + 37800 = 124200 s.
    h.secondes_utc = jours_avant(mois, jour) * SECONDES_PAR_JOUR + heures_soleil * 3600.0;
    h.ghi = ghi;
    h.dni = dni;
    h.dhi = dhi;
    h.temperature = temperature;
    h.vent = vent;
    return h;
}
