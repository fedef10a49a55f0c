// The analemma figure: the Positions table's points, in time order, broken
// where the table shows 0.00, 0.00. Expected runs are built sample by sample
// from the panel's analemma points, a point left out where it gives exactly
// (0, 0).

#include "presentation/figure_analemme.h"

#include "core/periode.h"
#include "core/soleil.h"
#include "presentation/tables_graphiques.h"
#include "presentation/textes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const Date_duree_PV une_heure(0, 1, 0, 0, 0);
const Date_duree_PV un_jour(0, 0, 1, 0, 0);

std::vector<Ttroncon> troncons_a_la_main(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                                        const Panneau_PV& panneau)
{
    std::vector<Ttroncon> troncons;
    Ttroncon courant;
    const Panneau_prepare prepare(Site_PV(), panneau);
    for (const Date_PV& instant : echantillons_periode(debut, duree, increment)) {
        const Point_analemme m = prepare.analemme(instant);
        if (m.x == 0 && m.y == 0) {
            if (!courant.empty())
                troncons.push_back(courant);
            courant.clear();
        } else {
            courant.push_back({m.x, m.y});
        }
    }
    if (!courant.empty())
        troncons.push_back(courant);
    return troncons;
}

void attend_memes(const std::vector<Ttroncon>& obtenus, const std::vector<Ttroncon>& attendus)
{
    ASSERT_EQ(obtenus.size(), attendus.size());
    for (std::size_t t = 0; t < attendus.size(); ++t) {
        ASSERT_EQ(obtenus[t].size(), attendus[t].size()) << "run " << t;
        for (std::size_t k = 0; k < attendus[t].size(); ++k) {
            EXPECT_EQ(obtenus[t][k].x, attendus[t][k].x) << t << " " << k;
            EXPECT_EQ(obtenus[t][k].y, attendus[t][k].y) << t << " " << k;
        }
    }
}

// The figure Positions draws, from the table's walk.
Tfigure figure_analemme(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                        const Panneau_PV& panneau)
{
    return table_analemme(debut, duree, increment, Site_PV(), panneau, 0).figure;
}

Panneau_PV panneau(std::int32_t azimut, std::int32_t pendage)
{
    Panneau_PV p;
    p.azimut = azimut;
    p.pendage = pendage;
    return p;
}

} // namespace

TEST(FigureAnalemme, PointsEtCoupures)
{
    struct Cas
    {
        const char* nom;
        Date_PV debut;
        Date_duree_PV duree, increment;
        Panneau_PV panneau;
        std::size_t troncons;
    };
    const Cas cas[] = {
        // A year at noon, facing south: the Sun always seen, one run.
        {"annee a midi", Date_PV(0, 12, 21, 6, 20), Date_duree_PV(0, 0, 0, 12, 0), un_jour, Panneau_PV(), 1},
        // Three days hourly: three days, the nights between.
        {"trois jours", Date_PV(0, 0, 21, 6, 20), Date_duree_PV(0, 0, 3, 0, 0), une_heure, Panneau_PV(), 3},
        // Facing north, upright, at midsummer: the Sun in front at dawn and
        // at dusk only, behind the panel between.
        {"face au nord", Date_PV(0, 0, 21, 6, 20), Date_duree_PV(0, 23, 0, 0, 0), une_heure, panneau(0, 90), 2},
        // A night: nothing to draw.
        {"nuit", Date_PV(0, 21, 21, 12, 20), Date_duree_PV(0, 8, 0, 0, 0), une_heure, Panneau_PV(), 0},
        // No increment: no sample.
        {"sans pas", Date_PV(0, 12, 21, 6, 20), Date_duree_PV(0, 0, 2, 0, 0), Date_duree_PV(), Panneau_PV(), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Tfigure f = figure_analemme(c.debut, c.duree, c.increment, c.panneau);
        EXPECT_EQ(f.titre_x, L"X");
        EXPECT_EQ(f.titre_y, L"Y");
        EXPECT_EQ(f.unite, L"1/100");
        EXPECT_EQ(f.troncons.size(), c.troncons);
        attend_memes(f.troncons, troncons_a_la_main(c.debut, c.duree, c.increment, c.panneau));
    }
    // Every day of the year at noon is drawn.
    const Tfigure annee = figure_analemme(cas[0].debut, cas[0].duree, un_jour, Panneau_PV());
    ASSERT_EQ(annee.troncons.size(), 1u);
    EXPECT_EQ(annee.troncons[0].size(), echantillons_periode(cas[0].debut, cas[0].duree, un_jour).size());
}

TEST(FigureAnalemme, LesValeursDeLaTable)
{
    // The table's lines, sample by sample: a point of the figure writes as
    // its X and Y, an unseen sample as 0.00, 0.00 and ends a run.
    const Date_PV debut(0, 0, 20, 6, 20);
    const Date_duree_PV duree(0, 0, 2, 0, 0);
    const std::wstring table = table_analemme(debut, duree, une_heure, Site_PV(), panneau(0, 90), 0).texte;
    const Tfigure f = figure_analemme(debut, duree, une_heure, panneau(0, 90));
    ASSERT_GE(f.troncons.size(), 2u);

    std::vector<std::wstring> lignes;
    for (std::size_t debut_ligne = 0, fin; (fin = table.find(L'\n', debut_ligne)) != std::wstring::npos;
         debut_ligne = fin + 1)
        lignes.push_back(table.substr(debut_ligne, fin - debut_ligne));
    ASSERT_EQ(lignes.size(), LIGNES_ENTETE_ANALEMME + 49);

    std::size_t t = 0, k = 0;
    bool dans_un_troncon = false;
    bool coupure_attendue = false; // a run has ended: an unseen sample comes next
    for (std::size_t i = LIGNES_ENTETE_ANALEMME; i < lignes.size(); ++i) {
        const std::wstring xy = lignes[i].substr(0, lignes[i].find(L"\th"));
        if (xy == L"0.00\t0.00") {
            EXPECT_FALSE(dans_un_troncon) << "a run goes on across line " << i;
            coupure_attendue = false;
            continue;
        }
        EXPECT_FALSE(coupure_attendue) << "a run breaks before line " << i;
        ASSERT_LT(t, f.troncons.size()) << i;
        const Tpoint_valeur p = f.troncons[t][k++];
        EXPECT_EQ(formate_reel(L"%3.2f", p.x) + L"\t" + formate_reel(L"%3.2f", p.y), xy) << i;
        dans_un_troncon = k < f.troncons[t].size();
        if (!dans_un_troncon) {
            coupure_attendue = true;
            ++t;
            k = 0;
        }
    }
    EXPECT_EQ(t, f.troncons.size());
}
