// EnergyPlus weather files: eight header lines, then one line an hour,
// hour 1..24 ending the hour on local standard time (UTC + TZ). PVGIS's
// export keeps that layout with its rows on UTC and its Sun at H + c.

#include "meteo/lecteurs_meteo.h"

#include <limits>
#include <string>

namespace {

constexpr std::string_view MOTS_CLES[8] = {
    "LOCATION",          "DESIGN CONDITIONS", "TYPICAL/EXTREME PERIODS", "GROUND TEMPERATURES",
    "HOLIDAYS/DAYLIGHT", "COMMENTS 1",        "COMMENTS 2",              "DATA PERIODS"};
// HOLIDAYS/DAYLIGHT SAVINGS is also written ...SAVING: its keyword is a prefix.
constexpr std::size_t PREFIXE_VACANCES = 4;

bool est_la_ligne(std::string_view ligne, std::size_t rang)
{
    if (!commence_par_sans_casse(ligne, MOTS_CLES[rang]))
        return false;
    std::string_view reste = ligne.substr(MOTS_CLES[rang].size());
    if (rang == PREFIXE_VACANCES)
        reste = reste.substr(std::min(reste.find(','), reste.size()));
    return !reste.empty() && reste.front() == ',';
}

constexpr std::string_view DECALAGE_PVGIS = "Irradiance Time Offset (h):";

// 1-based fields of a data line, and the missing markers of the used ones.
struct Champ_epw
{
    std::size_t colonne;
    std::string_view nom;
    Manquant manquant;
};
constexpr std::size_t CHAMPS_EPW_MINIMUM = 22;
// A value at or above its field's marker is missing.
constexpr double AUCUN = std::numeric_limits<double>::quiet_NaN();
constexpr Champ_epw MOIS{2, "month", SANS_MARQUEUR}, JOUR{3, "day", SANS_MARQUEUR},
    HEURE{4, "hour", SANS_MARQUEUR};
constexpr Champ_epw TEMPERATURE{7, "dry bulb", {99.9, AUCUN}}, GHI{14, "GHI", {9999, AUCUN}},
    DNI{15, "DNI", {9999, AUCUN}}, DHI{16, "DHI", {9999, AUCUN}}, VENT{22, "wind speed", {999, AUCUN}};

struct Lignes_entete
{
    std::string_view lignes[8];
};

Lignes_entete lit_entete(Lignes_texte& lignes, const Lecteur_meteo& lecteur)
{
    Lignes_entete entete;
    for (std::size_t i = 0; i < 8; ++i) {
        std::string_view ligne;
        lignes.suivante(ligne);
        if (!est_la_ligne(ligne, i))
            lecteur.refuse(Regle_meteo::entete_absent, {std::int64_t(i + 1), 1, MOTS_CLES[i]}, ligne);
        entete.lignes[i] = ligne;
    }
    return entete;
}

Site_meteo lit_location(std::string_view ligne, const Lecteur_meteo& lecteur)
{
    std::vector<std::string_view> champs;
    decoupe_champs(ligne, champs);
    lecteur.verifie_champs(champs.size(), 10, 1);
    Site_meteo site;
    site.latitude = lecteur.latitude(champs[6], {1, 7, "latitude"});
    site.longitude = lecteur.longitude(champs[7], {1, 8, "longitude"});
    site.fuseau = lecteur.fuseau(champs[8], {1, 9, "TZ"});
    site.altitude = lecteur.altitude(champs[9], {1, 10, "elevation"});
    return site;
}

// DATA PERIODS: one period of one record an hour.
void verifie_periodes(std::string_view ligne, const Lecteur_meteo& lecteur)
{
    std::vector<std::string_view> champs;
    decoupe_champs(ligne, champs);
    lecteur.verifie_champs(champs.size(), 3, 8);
    const struct
    {
        Position_meteo ou;
        Regle_meteo regle;
    } nombres[] = {{{8, 2, "periods"}, Regle_meteo::plusieurs_periodes},
                   {{8, 3, "records per hour"}, Regle_meteo::plusieurs_releves_heure}};
    for (std::size_t i = 0; i < 2; ++i) {
        std::int32_t n;
        if (!lit_chiffres(champs[i + 1], n))
            lecteur.refuse(Regle_meteo::valeur_non_numerique, nombres[i].ou, champs[i + 1]);
        if (n != 1)
            lecteur.refuse(nombres[i].regle, nombres[i].ou, champs[i + 1]);
    }
}

// PVGIS's export, by its offset line or its source: its rows are on UTC
// and the Sun of hour H is at H + c hours (c = -1, the bare stamp, when an
// older export has no offset line).
struct Horloge_epw
{
    bool pvgis = false;
    bool suppose = false;
    double c = 0;
};

Horloge_epw horloge(const Lignes_entete& entete, const Lecteur_meteo& lecteur)
{
    Horloge_epw h;
    const std::string_view commentaires = entete.lignes[6];
    if (commentaires.find(DECALAGE_PVGIS) != std::string_view::npos) {
        h.pvgis = true;
        // The number after the label, whatever else the comment holds before it.
        const std::size_t apres = commentaires.find(DECALAGE_PVGIS) + DECALAGE_PVGIS.size();
        h.c = lecteur.decalage(sans_blancs(commentaires.substr(apres)), {7, 2, "Irradiance Time Offset (h)"});
        return h;
    }
    std::vector<std::string_view> champs;
    decoupe_champs(entete.lignes[0], champs);
    if (champs[4] == "ECMWF/ERA") {
        h.pvgis = h.suppose = true;
        h.c = -1;
    }
    return h;
}

} // namespace

Fichier_meteo lit_epw(std::string_view texte, const Lecteur_meteo& lecteur)
{
    Lignes_texte lignes(texte);
    const Lignes_entete entete = lit_entete(lignes, lecteur);
    Fichier_meteo fichier;
    fichier.site = lit_location(entete.lignes[0], lecteur);
    verifie_periodes(entete.lignes[7], lecteur);
    const Horloge_epw h = horloge(entete, lecteur);
    fichier.format = h.pvgis ? Format_meteo::epw_pvgis : Format_meteo::epw;
    fichier.decalage_suppose = h.suppose;
    if (h.pvgis)
        fichier.site.fuseau = 0;
    fichier.heures.reserve(HEURES_PAR_AN);

    std::vector<std::string_view> champs;
    std::string_view ligne;
    while (lignes.suivante(ligne)) {
        if (sans_blancs(ligne).empty())
            continue;
        const std::int64_t n = lignes.numero();
        const std::size_t rang = fichier.heures.size();
        lecteur.verifie_place(rang, {n, 0, {}}, ligne);
        decoupe_champs(ligne, champs);
        lecteur.verifie_champs(champs.size(), CHAMPS_EPW_MINIMUM, n);

        const auto ou = [n](const Champ_epw& c) { return Position_meteo{n, std::int64_t(c.colonne), c.nom}; };
        const auto date = [&](const Champ_epw& c) {
            Lecteur_meteo::Partie_date p{0, ou(c), champs[c.colonne - 1]};
            if (!lit_chiffres(p.texte, p.valeur))
                lecteur.refuse(Regle_meteo::date_impossible, p.ou, p.texte);
            return p;
        };
        const Lecteur_meteo::Partie_date mois = date(MOIS), jour = date(JOUR), heure = date(HEURE);
        lecteur.verifie_date(mois, jour, heure, 1, 24);
        lecteur.verifie_suite(mois, jour, heure, 1, rang);

        using Lecture = double (Lecteur_meteo::*)(std::string_view, const Position_meteo&, Manquant) const;
        const auto valeur = [&](const Champ_epw& c, Lecture lecture) {
            return (lecteur.*lecture)(champs[c.colonne - 1], ou(c), c.manquant);
        };
        const double temperature = valeur(TEMPERATURE, &Lecteur_meteo::temperature);
        const double ghi = valeur(GHI, &Lecteur_meteo::irradiance), dni = valeur(DNI, &Lecteur_meteo::irradiance),
                     dhi = valeur(DHI, &Lecteur_meteo::irradiance);
        const double vent = valeur(VENT, &Lecteur_meteo::vent);
        const double soleil = h.pvgis ? heure.valeur + h.c : heure.valeur - 0.5 - fichier.site.fuseau;
        fichier.heures.push_back(
            heure_meteo(mois.valeur, jour.valeur, heure.valeur, soleil, ghi, dni, dhi, temperature, vent));
    }
    lecteur.verifie_compte(fichier.heures.size(), {lignes.numero() + 1, 0, {}});
    return fichier;
}
