// Any bytes, as a document file may hold them: the reader must turn them
// into a record or a refusal, and an accepted record must go through the
// computations of a period in bounded time, without undefined behaviour.

#include "core/periode.h"
#include "settings/document_image.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The sample walk runs over the whole period, up to the end of the
// calendar. The energy and the analemma, a full Sun computation per point,
// stop after a week and a few hundred points: enough to meet every hour of
// the day and every kind of sample, few enough to keep the fuzzer quick
// (a century of hourly energy takes seconds under the sanitizers).
constexpr std::size_t POINTS_ANALEMME = 300;
const Date_duree_PV UNE_SEMAINE(0, 0, 7, 0, 0);

const Date_PV& duree_de_l_energie(const Document_PV& document)
{
    if (document.debut + document.duree > document.debut + UNE_SEMAINE)
        return UNE_SEMAINE;
    return document.duree;
}

// Read back from its own image, a record must come out the same.
void verifie_relecture(const Document_PV& document)
{
    const auto image = image_document(document);
    if (image_document(lit_image(image.data(), image.size())) != image)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    const Document_PV document = lit_image(octets, taille);
    verifie_relecture(document);
    if (!document.est_valide())
        return 0;

    document.ecrit_site_commun();
    const std::vector<Date_PV> echantillons =
        echantillons_periode(document.debut, document.duree, document.increment);
    production_periode(document.debut, duree_de_l_energie(document), document.panneau);
    for (std::size_t i = 0; i < echantillons.size() && i < POINTS_ANALEMME; ++i)
        analemme_instant(echantillons[i], document.panneau);
    return 0;
}
