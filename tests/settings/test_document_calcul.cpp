// A record may come from outside: whatever it holds, even values a document
// is no longer accepted with, the period computations end, with finite
// results.

#include "support/document_outils.h"

#include "core/ciel_clair.h"
#include "core/periode.h"
#include "core/soleil.h"

#include <cmath>
#include <limits>

namespace {

constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();

struct CasCalcul
{
    const char* nom;
    Octets octets;
    std::size_t echantillons;
};

// Positions of the five units of the duree and increment blocks.
constexpr std::size_t MINUTE_DUREE = 68, HEURE_DUREE = 72, JOUR_DUREE = 76, ANNEE_DUREE = 84;
constexpr std::size_t HEURE_INCREMENT = 112, JOUR_INCREMENT = 116, MOIS_INCREMENT = 120,
                      ANNEE_INCREMENT = 124;

Octets document(std::initializer_list<std::pair<std::size_t, std::int32_t>> entiers)
{
    Octets o = premier_lancement();
    for (const auto& [position, valeur] : entiers)
        pose_entier(o, position, valeur);
    return o;
}

} // namespace

TEST_F(DocumentPropre, UnEnregistrementSeCalculeJusquAuBout)
{
    const CasCalcul cas[] = {
        // 24:60 on 31 December 99, for ever, monthly: to the end of the calendar.
        {"jusqu'a la fin",
         document({{28, 60}, {32, 24}, {36, 31}, {40, 12}, {44, 99}, {ANNEE_DUREE, MAX}, {MOIS_INCREMENT, 1}}),
         12},
        // An increment in years counts as null: no samples.
        {"increment en annees", document({{JOUR_DUREE, 2}, {ANNEE_INCREMENT, 1}}), 0},
        // A length that goes backwards ends before the start.
        {"en arriere", document({{JOUR_DUREE, -3}, {HEURE_INCREMENT, -1}}), 0},
        {"unites extremes", document({{MINUTE_DUREE, MIN}, {JOUR_INCREMENT, MAX}}), 0},
        {"pas immense", document({{ANNEE_DUREE, 1}, {HEURE_INCREMENT, MAX}}), 1},
        {"site et panneau extremes",
         document({{0, -12}, {4, 180}, {HEURE_DUREE, 24}, {HEURE_INCREMENT, 1}, {140, MIN},
                   {144, MAX}, {148, MIN}, {152, MAX}, {156, MIN}}),
         25},
    };
    for (const CasCalcul& c : cas) {
        SCOPED_TRACE(c.nom);
        const Document_PV d = lit_octets(c.octets);

        const std::vector<Date_PV> echantillons = echantillons_periode(d.debut, d.duree, d.increment);
        EXPECT_EQ(echantillons.size(), c.echantillons);
        if (!echantillons.empty()) {
            EXPECT_LE(echantillons.back(), fin_du_calendrier());
        }
        const double energie = production_periode(d.debut, d.duree, Modele_ciel_clair(), d.site(), d.panneau);
        EXPECT_TRUE(std::isfinite(energie));
        const Panneau_prepare prepare(d.site(), d.panneau);
        for (const Date_PV& instant : echantillons) {
            const Point_analemme point = prepare.analemme(instant);
            const Production_ciel_clair puissance = prepare.production(instant);
            ASSERT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
            ASSERT_TRUE(std::isfinite(puissance.puissance) && std::isfinite(puissance.incidence));
        }
    }
}
