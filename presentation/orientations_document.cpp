/*
 * Computes the document's orientation map from energies_orientations over the default grid. With a
 * weather file, it uses the file's model and site and moves the document's start onto the file's
 * clock; otherwise it uses the clear-sky model at the document's site. carte_orientations then
 * builds the map from those energies and the panel's azimuth and tilt.
 */
#include "presentation/orientations_document.h"

#include "core/ciel_clair.h"
#include "meteo/modele_meteo.h"
#include "settings/document_pv.h"
#include "settings/meteo_document.h"

std::optional<Carte_orientations> carte_du_document(const Document_PV& d, const Modele_meteo* meteo,
                                                    const Avancement& avancement)
{
    const Grille_orientations grille;
    const std::vector<double> energies =
        meteo ? energies_orientations(debut_sur_horloge_du_fichier(d, *meteo), d.duree, *meteo, meteo->site(), d.panneau,
                                      grille, avancement)
              : energies_orientations(d.debut, d.duree, Modele_ciel_clair(), d.site(), d.panneau, grille, avancement);
    return carte_orientations(energies, d.panneau.azimut, d.panneau.pendage);
}
