#pragma once
// The map of every orientation for a document, from the same energies as
// simpv-calc optimum searches: under a weather file's hours at the file's
// site, the document's start read on the file's clock, else under the
// program's clear sky at the document's site; over the document's period,
// the rest of its panel kept.

#include "core/grille_orientations.h"
#include "presentation/carte_orientations.h"

#include <optional>

class Document_PV;
class Modele_meteo;

// meteo: the document's weather file read, or nullptr for the clear sky.
// None when no orientation gets any energy over the period.
std::optional<Carte_orientations> carte_du_document(const Document_PV& document, const Modele_meteo* meteo,
                                                    const Avancement& avancement = {});
