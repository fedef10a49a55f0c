// NREL TMY3 csv: the site on line 1, the column names on line 2, then one
// line an hour, 01:00..24:00 ending the hour on local standard time
// (UTC + TZ). SolarAnywhere's "TMY3 format" writes midnight as 00:00 of
// the next day and names the DNI column "DNI (W/m^2))".

#include "meteo/lecteurs_meteo.h"

#include <algorithm>
#include <limits>

namespace {

// The missing marker: exactly -9900.
constexpr Manquant MANQUANT_TMY3{std::numeric_limits<double>::infinity(), -9900};
// Compared whole with the DNI name as the file writes it: the prefix search of NOMS_TMY3 finds
// this column too, and only this exact text marks a SolarAnywhere header.
constexpr std::string_view DNI_SOLARANYWHERE = "DNI (W/m^2))";

// The used columns, found by the start of their name.
enum Colonne_tmy3 { DATE, TEMPS, GHI, DNI, DHI, TEMPERATURE, VENT, NOMBRE_COLONNES };
// Each name is looked for as the start of a header field, and the first field that starts with it
// wins; so "DNI (W/m^2))" is found under "DNI (W/m^2)".
constexpr std::string_view NOMS_TMY3[NOMBRE_COLONNES] = {
    "Date (MM/DD/YYYY)", "Time (HH:MM)", "GHI (W/m^2)", "DNI (W/m^2)", "DHI (W/m^2)", "Dry-bulb (C)", "Wspd (m/s)"};

// Where lit_noms found each used column; champs is the header's width, which every hour line must
// repeat.
struct Entete_tmy3
{
    std::size_t indices[NOMBRE_COLONNES];
    std::string_view noms[NOMBRE_COLONNES]; // as the file writes them
    std::size_t champs = 0;
    bool solaranywhere = false;
};

Entete_tmy3 lit_noms(std::string_view ligne, const Lecteur_meteo& lecteur)
{
    std::vector<std::string_view> champs;
    decoupe_champs(ligne, champs);
    Entete_tmy3 e;
    for (std::size_t c = 0; c < NOMBRE_COLONNES; ++c) {
        const auto trouve = std::find_if(champs.begin(), champs.end(), [&](std::string_view nom) {
            return nom.substr(0, NOMS_TMY3[c].size()) == NOMS_TMY3[c];
        });
        if (trouve == champs.end())
            lecteur.refuse(Regle_meteo::colonne_absente, {2, 0, {}}, NOMS_TMY3[c]);
        e.indices[c] = std::size_t(trouve - champs.begin());
        e.noms[c] = *trouve;
    }
    e.champs = champs.size();
    e.solaranywhere = e.noms[DNI] == DNI_SOLARANYWHERE;
    return e;
}

// Fields 4 to 7 (1-based, as the positions given) are TZ, latitude, longitude and elevation; a
// line of more than seven fields sets champs_en_plus, which marks the file as SolarAnywhere's.
Site_meteo lit_site(std::string_view ligne, const Lecteur_meteo& lecteur, bool& champs_en_plus)
{
    std::vector<std::string_view> champs;
    decoupe_champs(ligne, champs);
    lecteur.verifie_champs(champs.size(), 7, 1);
    champs_en_plus = champs.size() > 7;
    Site_meteo site;
    site.fuseau = lecteur.fuseau(champs[3], {1, 4, "TZ"});
    site.latitude = lecteur.latitude(champs[4], {1, 5, "latitude"});
    site.longitude = lecteur.longitude(champs[5], {1, 6, "longitude"});
    site.altitude = lecteur.altitude(champs[6], {1, 7, "elevation"});
    return site;
}

// a/b/c or a:b, each part of digits.
bool decoupe_nombres(std::string_view texte, char separateur, std::int32_t* parties, std::size_t nombre)
{
    for (std::size_t i = 0; i < nombre; ++i) {
        const std::size_t fin = i + 1 < nombre ? texte.find(separateur) : texte.size();
        if (fin == std::string_view::npos || !lit_chiffres(texte.substr(0, fin), parties[i]))
            return false;
        // min keeps the removal inside the text when the last part ended at the text's end.
        texte.remove_prefix(std::min(fin + 1, texte.size()));
    }
    return true;
}

} // namespace

Fichier_meteo lit_tmy3(std::string_view texte, const Lecteur_meteo& lecteur)
{
    Lignes_texte lignes(texte);
    std::string_view ligne;
    lignes.suivante(ligne);
    Fichier_meteo fichier;
    bool champs_en_plus = false;
    fichier.site = lit_site(ligne, lecteur, champs_en_plus);
    lignes.suivante(ligne);
    const Entete_tmy3 e = lit_noms(ligne, lecteur);
    fichier.format = e.solaranywhere || champs_en_plus ? Format_meteo::tmy3_solaranywhere : Format_meteo::tmy3;
    fichier.heures.reserve(HEURES_PAR_AN);

    std::vector<std::string_view> champs;
    while (lignes.suivante(ligne)) {
        // Blank lines are skipped without taking an hour's rank.
        if (sans_blancs(ligne).empty())
            continue;
        const std::int64_t n = lignes.numero();
        const std::size_t rang = fichier.heures.size();
        // rang is the index this line's hour would take, checked before the line is split.
        lecteur.verifie_place(rang, {n, 0, {}}, ligne);
        decoupe_champs(ligne, champs);
        // A line of another width has its values under other names.
        if (champs.size() != e.champs)
            lecteur.refuse(Regle_meteo::nombre_de_champs, {n, 0, {}}, std::to_string(champs.size()),
                           std::int64_t(e.champs));
        const auto ou = [&](Colonne_tmy3 c) { return Position_meteo{n, std::int64_t(e.indices[c] + 1), e.noms[c]}; };
        const auto champ = [&](Colonne_tmy3 c) { return champs[e.indices[c]]; };

        std::int32_t date[3], temps[2];
        if (!decoupe_nombres(champ(DATE), '/', date, 3))
            lecteur.refuse(Regle_meteo::date_impossible, ou(DATE), champ(DATE));
        // Only whole hours pass: "13:30" is refused.
        if (!decoupe_nombres(champ(TEMPS), ':', temps, 2) || temps[1] != 0)
            lecteur.refuse(Regle_meteo::date_impossible, ou(TEMPS), champ(TEMPS));
        Lecteur_meteo::Partie_date mois{date[0], ou(DATE), champ(DATE)}, jour{date[1], ou(DATE), champ(DATE)},
            heure{temps[0], ou(TEMPS), champ(TEMPS)};
        // Hours 0 to 24 pass here, so both TMY3's 24:00 and SolarAnywhere's 00:00 are read.
        lecteur.verifie_date(mois, jour, heure, 0, 24);
        if (heure.valeur == 0) { // 00:00 of D is hour 24 of D - 1
            heure.valeur = 24;
            // Example: 03/15 00:00 becomes hour 24 of 03/14, and 01/01 00:00 becomes hour 24 of
            // day jours_du_mois(12) of month 12.
            if (--jour.valeur == 0) {
                mois.valeur = mois.valeur == 1 ? 12 : mois.valeur - 1;
                jour.valeur = jours_du_mois(mois.valeur);
            }
        }
        // The order is checked after the wrap, so a 00:00 line must come right after the 23:00
        // line of the day before.
        lecteur.verifie_suite(mois, jour, heure, 1, rang);

        using Lecture = double (Lecteur_meteo::*)(std::string_view, const Position_meteo&, Manquant) const;
        const auto valeur = [&](Colonne_tmy3 c, Lecture lecture) {
            return (lecteur.*lecture)(champ(c), ou(c), MANQUANT_TMY3);
        };
        const double ghi = valeur(GHI, &Lecteur_meteo::irradiance), dni = valeur(DNI, &Lecteur_meteo::irradiance),
                     dhi = valeur(DHI, &Lecteur_meteo::irradiance);
        const double temperature = valeur(TEMPERATURE, &Lecteur_meteo::temperature);
        const double vent = valeur(VENT, &Lecteur_meteo::vent);
        // The instant is the middle of the hour in UTC hours. The row ending at heure on UTC + TZ
        // spans heure - 1 to heure, so with TZ -5 the 13:00 row gives 12.5 + 5 = 17.5.
        fichier.heures.push_back(heure_meteo(mois.valeur, jour.valeur, heure.valeur,
                                             heure.valeur - 0.5 - fichier.site.fuseau, ghi, dni, dhi, temperature,
                                             vent));
    }
    // A short year is reported at the line after the last one read.
    lecteur.verifie_compte(fichier.heures.size(), {lignes.numero() + 1, 0, {}});
    return fichier;
}
