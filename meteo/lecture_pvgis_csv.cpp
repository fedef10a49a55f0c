// PVGIS TMY csv: "key: value" lines for the site and the irradiance time
// offset, the months chosen, the column names, one line an hour stamped
// YYYYMMDD:HHMM on UTC, then after a blank line a legend and the licence.

#include "meteo/lecteurs_meteo.h"

#include <algorithm>

namespace {

constexpr std::string_view LATITUDE = "Latitude (decimal degrees):";
constexpr std::string_view LONGITUDE = "Longitude (decimal degrees):";
constexpr std::string_view ALTITUDE = "Elevation (m):";
constexpr std::string_view DECALAGE = "Irradiance Time Offset (h):";
constexpr std::size_t LIGNES_DES_MOIS = 13; // "month,year" and one line a month

// The text after the label of a key line that must be there: its own
// number, whatever other colons the line holds.
std::string_view valeur_de_cle(Lignes_texte& lignes, std::string_view cle, const Lecteur_meteo& lecteur,
                               Position_meteo& ou)
{
    std::string_view ligne;
    lignes.suivante(ligne);
    ou = {lignes.numero(), 0, cle.substr(0, cle.size() - 1)};
    if (ligne.substr(0, cle.size()) != cle)
        lecteur.refuse(Regle_meteo::entete_absent, ou, ligne);
    return sans_blancs(ligne.substr(cle.size()));
}

} // namespace

Fichier_meteo lit_pvgis_csv(std::string_view texte, const Lecteur_meteo& lecteur)
{
    Lignes_texte lignes(texte);
    Fichier_meteo fichier;
    fichier.format = Format_meteo::pvgis_csv;
    Position_meteo ou;
    fichier.site.latitude = lecteur.latitude(valeur_de_cle(lignes, LATITUDE, lecteur, ou), ou);
    fichier.site.longitude = lecteur.longitude(valeur_de_cle(lignes, LONGITUDE, lecteur, ou), ou);
    fichier.site.altitude = lecteur.altitude(valeur_de_cle(lignes, ALTITUDE, lecteur, ou), ou);

    // The offset line is absent from older files: the Sun is then taken at the stamp.
    std::string_view ligne;
    lignes.suivante(ligne);
    double decalage = 0;
    if (ligne.substr(0, DECALAGE.size()) == DECALAGE) {
        const Position_meteo o{lignes.numero(), 0, DECALAGE.substr(0, DECALAGE.size() - 1)};
        decalage = lecteur.decalage(sans_blancs(ligne.substr(DECALAGE.size())), o);
        lignes.suivante(ligne);
    } else {
        fichier.decalage_suppose = true;
    }
    if (ligne.substr(0, 5) == "month")
        for (std::size_t i = 0; i < LIGNES_DES_MOIS; ++i)
            lignes.suivante(ligne); // the 12 months, then the column names

    std::vector<std::string_view> noms;
    decoupe_champs(ligne, noms);
    const std::int64_t ligne_des_noms = lignes.numero();
    std::size_t indices[6];
    for (std::size_t c = 0; c < 6; ++c) {
        const auto trouve = std::find(noms.begin(), noms.end(), COLONNES_PVGIS[c]);
        if (trouve == noms.end())
            lecteur.refuse(Regle_meteo::colonne_absente, {ligne_des_noms, 0, {}}, COLONNES_PVGIS[c]);
        indices[c] = std::size_t(trouve - noms.begin());
    }

    fichier.heures.reserve(HEURES_PAR_AN);
    std::vector<std::string_view> champs;
    std::int64_t suivante = lignes.numero() + 1;
    while (lignes.suivante(ligne)) {
        const std::int64_t n = lignes.numero();
        suivante = n;
        if (sans_blancs(ligne).empty())
            break; // the data end at the first blank line
        suivante = n + 1;
        lecteur.verifie_place(fichier.heures.size(), {n, 0, {}}, ligne);
        decoupe_champs(ligne, champs);
        if (champs.size() != noms.size())
            lecteur.refuse(Regle_meteo::nombre_de_champs, {n, 0, {}}, std::to_string(champs.size()),
                           std::int64_t(noms.size()));
        Champ_lu lus[6];
        for (std::size_t c = 0; c < 6; ++c)
            lus[c] = {champs[indices[c]], {n, std::int64_t(indices[c] + 1), COLONNES_PVGIS[c]}};
        fichier.heures.push_back(heure_pvgis(lecteur, lus, fichier.heures.size(), decalage));
    }
    lecteur.verifie_compte(fichier.heures.size(), {suivante, 0, {}});
    return fichier;
}

Heure_meteo heure_pvgis(const Lecteur_meteo& lecteur, const Champ_lu (&champs)[6], std::size_t rang,
                        double decalage)
{
    // YYYYMMDD:HHMM, on the hour.
    const Champ_lu& t = champs[0];
    std::int32_t annee, m, j, h, minutes;
    if (t.texte.size() != 13 || t.texte[8] != ':' || !lit_chiffres(t.texte.substr(0, 4), annee) ||
        !lit_chiffres(t.texte.substr(4, 2), m) || !lit_chiffres(t.texte.substr(6, 2), j) ||
        !lit_chiffres(t.texte.substr(9, 2), h) || !lit_chiffres(t.texte.substr(11, 2), minutes) || minutes != 0)
        lecteur.refuse(Regle_meteo::date_impossible, t.ou, t.texte);
    const Lecteur_meteo::Partie_date mois{m, t.ou, t.texte}, jour{j, t.ou, t.texte}, heure{h, t.ou, t.texte};
    lecteur.verifie_date(mois, jour, heure, 0, 23);
    lecteur.verifie_suite(mois, jour, heure, 0, rang);

    // No missing marker: every number is a value.
    const double temperature = lecteur.temperature(champs[1].texte, champs[1].ou);
    const double ghi = lecteur.irradiance(champs[2].texte, champs[2].ou),
                 dni = lecteur.irradiance(champs[3].texte, champs[3].ou),
                 dhi = lecteur.irradiance(champs[4].texte, champs[4].ou);
    const double vent = lecteur.vent(champs[5].texte, champs[5].ou);
    return heure_meteo(m, j, h, h + decalage, ghi, dni, dhi, temperature, vent);
}
