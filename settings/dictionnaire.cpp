#include "settings/dictionnaire.h"

namespace {

struct Paire
{
    const wchar_t* francais;
    const wchar_t* anglais;
};

const Paire paires[] = {
    {L" active", L" enabled"},
    {L" Inactive", L" disabled"},
    {L"&Rubriques d'aide", L"&Help topics"},
    {L"10 octobre 2013 / 31 janvier 2021", L"10 Oct 2013 / 31 Jan. 2021"},
    {L"a", L"y"},
    {L"Abaque pour analemme", L"table for analemma"},
    {L"Affiche le rapport", L"Show result"},
    {L"Aide", L"Help"},
    {L"Année", L"Year"},
    {L"Année modifiée", L"Year changed"},
    {L"Année non valide", L"Invalid year"},
    {L"Annule", L"Cancel"},
    {L"Avertissement", L"Disclaimer"},
    {L"Azimut modifié", L"Azimut changed"},
    {L"Azimut non valide", L"Invalid azimut"},
    {L"Début de mesure", L"Starting hour"},
    {L"Début rapport", L"Beginning"},
    {L"Décalage horaire modifié", L"Hour gap changed"},
    {L"Décalage non valide", L"Invalid hour gap"},
    {L"Décalage", L"Hour gap"},
    {L"DisclaimimageFra.png", L"DisclaimimageEng.png"},
    {L"Mauvais format de fichier ou données corrompues", L"Bad format or corrupted file"},
    {L"Durée de mesure", L"Measurement length"},
    {L"Durée rapport", L"Length"},
    {L"Décalage horaire entre l'heure GMT et l'heure légale (en heures)",
     L"Time difference between GMT and local time (in hours)"},
    {L"Ce fichier n'est pas un document lisible. Le remplacer par les réglages ?",
     L"This file is not a readable document. Replace it with the settings?"},
    {L"Document refusé gardé sous ", L"Refused document kept as "},
    {L"Enregistrer", L"Save"},
    {L"Enregistrer sous...", L"Save as ..."},
    {L"Fermer", L"Close"},
    {L"Fichier d'aide non trouvé\n", L"Help file not found\n"},
    {L"Fichiers", L"Files"},
    {L"Fichier absent", L"Missing File"},
    {L"Graphique des productions", L"Production graph"},
    {L"Heure d'été modifiée", L"Daylight saving time changed"},
    {L"Heure d'été", L"Daylight saving time"},
    {L"Heure modifiée", L"Hour changed"},
    {L"Heure non valide", L"Invalid hour"},
    {L"heure", L"hour"},
    {L"Impression", L"Print"},
    {L"Incidence", L"Incidence"},
    {L"Incrément", L"Increment"},
    {L"j", L"d"},
    {L"Jour modifié", L"Day changed"},
    {L"Jour non valide", L"Invalid day"},
    {L"jour", L"day"},
    {L"Langage", L"Language"},
    {L"Latitude modifiée", L"Latitude changed"},
    {L"Longitude modifiée", L"Longitude changed"},
    {L"Latitude non valide", L"Invalid latitude"},
    {L"Mois modifié", L"Month changed"},
    {L"Mois non valide", L"Invalid month"},
    {L"mois", L"month"},
    {L"Nature de panneau modifiée", L"Type of panel has changed"},
    {L"Outils", L"Tools"},
    {L"Ouvrir", L"Open"},
    {L"Paramètres", L"Parameters"},
    {L"par graduation", L"per graduation"},
    {L"Pas d'erreur", L"It's Ok"},
    {L"Pendage modifié", L"Dip changed"},
    {L"Pendage non valide", L"Invalid dip"},
    {L"Pendage", L"Dip"},
    {L"Prévisualisation", L"Preview"},
    {L"Puissance", L"Power"},
    {L"Production sur la période", L"Yield over this period"},
    {L"heliodynfrahlp", L"heliodynenghlp"},
    {L"Quitter", L"Exit"},
    {L"Rapport", L"Report"},
    {L"Renomme", L"Rename"},
    {L"Sans titre", L"untitled"},
    {L"Sauve le fichier en cours", L"Save the current file"},
    {L"Simulation panneaux photovoltaïques", L"Photovoltaic panels simulation"},
    {L"Supprime", L"Delete"},
    {L"Surface modifiée", L"Surface changed"},
    {L"Surface non valide", L"Invalid surface"},
    {L"Tous fichiers", L"All files"},
    {L"u.a", L"a.u"},
    {L"Type de panneaux : ", L"Type of panel : "},
    {L"Valeur modifiée", L"Altered value"},
    // A save that fails says so.
    {L"Impossible d'enregistrer le fichier", L"Cannot save the file"},
    // A table longer than the results area shows says how much it leaves out.
    {L"lignes non affichées", L"lines not shown"},
    // The energies by day or by month after the energy of the period.
    {L"Production par jour", L"Daily production"},
    {L"Production par mois", L"Monthly production"},
    // The export of the last table and its CSV headers.
    {L"Exporter...", L"Export..."},
    {L"Impossible d'exporter le fichier", L"Cannot export the file"},
    {L"année", L"year"},
    {L"puissance (W)", L"power (W)"},
    {L"énergie (kWh)", L"energy (kWh)"},
    // The hour's title names the clock: legal time may add summer's hour.
    {L"heure d'été", L"daylight saving time"},
    // A save says where it wrote.
    {L"Document enregistré", L"Document saved"},
    // The chart of a long period: the energy of each day, or the power curve.
    {L"Énergie par jour", L"Daily energy"},
    {L"Courbe de puissance", L"Power curve"},
    {L"Sur une longue période, la puissance de chaque heure plutôt que l'énergie de chaque jour",
     L"Over a long period, the power of every hour rather than the energy of every day"},
    // The columns of a table under a weather file, and the energies of a
    // period under it, AC last.
    {L"GHI (W/m²)", L"GHI (W/m²)"},
    {L"DNI (W/m²)", L"DNI (W/m²)"},
    {L"DHI (W/m²)", L"DHI (W/m²)"},
    {L"température de l'air (°C)", L"air temperature (°C)"},
    {L"vent (m/s)", L"wind (m/s)"},
    {L"zénith (°)", L"zenith (°)"},
    {L"azimut du soleil (°)", L"sun azimuth (°)"},
    {L"éclairement du plan (W/m²)", L"plane irradiance (W/m²)"},
    {L"température des cellules (°C)", L"cell temperature (°C)"},
    {L"puissance DC (W)", L"DC power (W)"},
    {L"puissance AC (W)", L"AC power (W)"},
    {L"irradiation du plan (kWh/m²)", L"plane irradiation (kWh/m²)"},
    {L"énergie DC (kWh)", L"DC energy (kWh)"},
    {L"productible (kWh/kWc)", L"specific yield (kWh/kWp)"},
    {L"ratio de performance", L"performance ratio"},
    {L"énergie AC (kWh)", L"AC energy (kWh)"},
    // simpv-calc's weather settings refused.
    {L"Albédo non valide", L"Invalid albedo"},
    {L"Pertes non valides", L"Invalid losses"},
    {L"Rendement de l'onduleur non valide", L"Invalid inverter efficiency"},
    {L"Limite DC de l'onduleur non valide", L"Invalid inverter DC limit"},
    {L"Transposition non valide", L"Invalid transposition"},
    {L"Montage non valide", L"Invalid mounting"},
    {L"IAM non valide", L"Invalid IAM"},
    // The command line's headers and its start minute.
    {L"azimut", L"azimuth"},
    {L"pendage", L"tilt"},
    {L"Minute non valide", L"Invalid minute"},
    // Texts the window shows that had no English, and the About command.
    {L"À propos", L"About"},
    {L"Longitude non valide", L"Invalid longitude"},
    {L"L'équipe simpv Grenoble", L"The simpv team, Grenoble"},
    // The help books' pages, each beside its counterpart, so that the open
    // help window shows the same page after a change of language.
    {L"heliodynfrahlp.zip", L"heliodynenghlp.zip"},
    {L"analemme.html", L"analemma.html"},
    {L"commandes.html", L"commands.html"},
    {L"exemple.html", L"example.html"},
    {L"fenetre.html", L"window.html"},
    {L"fichiers.html", L"files.html"},
    {L"modele.html", L"model.html"},
    {L"rapport.html", L"report.html"},
    {L"meteo.html", L"weather.html"},
    // Between a message and what it is about: French sets a space before the colon.
    {L" : ", L": "},
    // A document extension refused, and the setting it is about.
    {L"Extension du document illisible", L"Unreadable document extension"},
    {L"Extension du document tronquée", L"Truncated document extension"},
    {L"Extension du document d'une version plus récente que ce programme",
     L"Document extension of a newer version than this program"},
    {L"Longueur fausse dans l'extension du document", L"Wrong length in the document extension"},
    {L"Octets après la fin de l'extension du document", L"Bytes after the end of the document extension"},
    {L"Somme de contrôle fausse dans l'extension du document", L"Wrong checksum in the document extension"},
    {L"Réglage inconnu dans l'extension du document", L"Unknown setting in the document extension"},
    {L"Réglage en double dans l'extension du document", L"Setting repeated in the document extension"},
    {L"Type faux dans l'extension du document", L"Wrong type in the document extension"},
    {L"Valeur hors bornes dans l'extension du document", L"Value out of bounds in the document extension"},
    {L"fichier météo", L"weather file"},
    {L"albédo", L"albedo"},
    {L"montage", L"mounting"},
    {L"pertes", L"losses"},
    {L"rendement de l'onduleur", L"inverter efficiency"},
    {L"limite DC de l'onduleur", L"inverter DC limit"},
    // The months beside the chart's monthly bars, short.
    {L"janv.", L"Jan"},
    {L"févr.", L"Feb"},
    {L"mars", L"Mar"},
    {L"avr.", L"Apr"},
    {L"mai", L"May"},
    {L"juin", L"Jun"},
    {L"juil.", L"Jul"},
    {L"août", L"Aug"},
    {L"sept.", L"Sep"},
    {L"oct.", L"Oct"},
    {L"nov.", L"Nov"},
    {L"déc.", L"Dec"},
    // A table's step under a weather file.
    {L"Sous un fichier météo, l'incrément est un nombre entier d'heures (une valeur par heure)",
     L"Under a weather file, the increment is a whole number of hours (one value an hour)"},
    // The best orientation: its command in the Tools menu, its dialog and its map.
    {L"Orientation optimale...", L"Best orientation..."},
    {L"Orientation optimale", L"Best orientation"},
    {L"Orientation optimale appliquée", L"Best orientation applied"},
    {L"Aucune énergie sur la période : pas d'orientation optimale", L"No energy over the period: no best orientation"},
    {L"Calcul de chaque orientation...", L"Computing every orientation..."},
    {L"Azimut (°)", L"Azimuth (°)"},
    {L"Pendage (°)", L"Tilt (°)"},
    {L"Énergie (kWh)", L"Energy (kWh)"},
    {L"Énergie AC (kWh)", L"AC energy (kWh)"},
    {L"Part de l'optimum", L"Share of the optimum"},
    {L"Appliquer", L"Apply"},
    // The summary's weather lines, and the file a document names but that is not there.
    {L"Fichier météo absent", L"Weather file missing"},
    {L"Fichier météo", L"Weather file"},
    {L"Site du fichier", L"File's site"},
    {L"Nord", L"North"},
    {L"Sud", L"South"},
    {L"Est", L"East"},
    {L"Ouest", L"West"},
    {L"altitude", L"elevation"},
    {L"horloge", L"clock"},
    {L"décalage horaire", L"time offset"},
    {L"Le site du document diffère de celui du fichier", L"The document's site differs from the file's"},
    {L"le calcul prend celui du fichier", L"the computation uses the file's"},
    {L"Calcul en ciel clair (modèle du programme) ; le document garde le fichier et ses options",
     L"Computed under the clear sky (the program's model); the document keeps the file and its options"},
    // The energy line of the production table under a weather file.
    {L"Production AC sur la période", L"AC yield over this period"},
    {L"kWh/kWc", L"kWh/kWp"},
    // The weather dialog and its command in the Files menu.
    {L"Météo", L"Weather"},
    {L"Météo...", L"Weather..."},
    {L"Ciel clair ou fichier météo, et la chaîne de calcul", L"Clear sky or weather file, and the computation chain"},
    {L"Ciel clair (modèle du programme)", L"Clear sky (the program's model)"},
    {L"Fichiers météo", L"Weather files"},
    {L"Choisir un fichier météo", L"Choose a weather file"},
    {L"Aucun fichier météo choisi", L"No weather file chosen"},
    {L"Options de la chaîne de calcul", L"Options of the computation chain"},
    {L"Albédo", L"Albedo"},
    {L"Montage", L"Mounting"},
    {L"Pertes (%)", L"Losses (%)"},
    {L"Rendement de l'onduleur (%)", L"Inverter efficiency (%)"},
    {L"Limite DC de l'onduleur (W)", L"Inverter DC limit (W)"},
    {L"puissance DC nominale", L"rated DC power"},
    {L"IAM : reflet du verre sur le rayonnement direct", L"IAM: the glass's reflection of the beam"},
    {L"isotrope", L"isotropic"},
    {L"Châssis ouvert, verre/verre", L"Open rack, glass/glass"},
    {L"Près du toit, verre/verre", L"Close mount, glass/glass"},
    {L"Châssis ouvert, verre/polymère", L"Open rack, glass/polymer"},
    {L"Dos isolé, verre/polymère", L"Insulated back, glass/polymer"},
    {L"Annuler", L"Cancel"},
    {L"Météo modifiée", L"Weather changed"},
    {L"Prendre le site du fichier (latitude, longitude, décalage) s'il diffère du document",
     L"Take the file's site (latitude, longitude, offset) where it differs from the document's"},
    {L"Météo modifiée ; site du fichier pris dans le document", L"Weather changed; the file's site taken into the document"},
    {L"séparateur décimal ambigu : écrire le nombre sans séparateur de milliers",
     L"ambiguous decimal separator: write the number without thousands separators"},
    // The chain's options on one line of the summary and in the report's caption.
    {L"Chaîne de calcul", L"Computation chain"},
    {L" ; ", L"; "},
    {L"IAM actif", L"IAM on"},
    {L"IAM inactif", L"IAM off"},
    // The panel's rated power, beside its kind of cells.
    {L"kWc", L"kWp"},
    // The report's caption under a weather file: what its columns hold.
    {L"heure, jour et mois sur l'horloge du fichier", L"hour, day and month on the file's clock"},
};

const Dictionnaire_PV& dictionnaire()
{
    static const Dictionnaire_PV d;
    return d;
}

} // namespace

Dictionnaire_PV::Dictionnaire_PV()
{
    for (const Paire& p : paires)
        entrees_.emplace(p.francais, std::map<std::int32_t, std::wstring>{{1, p.anglais}});
}

std::wstring Dictionnaire_PV::traduit(const std::wstring& texte, std::int32_t langue) const
{
    const auto entree = entrees_.find(texte);
    if (entree == entrees_.end() || langue == 0)
        return texte;
    const auto traduction = entree->second.find(langue);
    return traduction == entree->second.end() ? texte : traduction->second;
}

std::wstring Dictionnaire_PV::retraduit(const std::wstring& texte, std::int32_t langue) const
{
    std::wstring resultat = texte;
    for (const auto& [francais, traductions] : entrees_) {
        if (francais == texte)
            resultat = traduit(texte, langue);
        for (const auto& entree : traductions)
            if (entree.second == texte)
                resultat = traduit(francais, langue);
    }
    return resultat;
}

std::wstring traduit(const std::wstring& texte, std::int32_t langue) { return dictionnaire().traduit(texte, langue); }

std::wstring retraduit(const std::wstring& texte, std::int32_t langue) { return dictionnaire().retraduit(texte, langue); }
