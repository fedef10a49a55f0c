#pragma once
// The result at one instant, with the extremes of every value set so far,
// so that one record can gather a whole series.
// In analemma mode puissance holds Y and incidence holds X.

class Mesure_PV
{
public:
    double puissance = 0;
    double incidence = 0;
    double puissance_max = -1;
    double puissance_min = -1;
    double incidence_max = -1;
    double incidence_min = -1;
    bool puissance_fixee = false;
    bool incidence_fixee = false;

    void fixe_puissance(double x);
    void fixe_incidence(double x);
    void cumule(const Mesure_PV& autre);

    double donne_puissance() const { return puissance; }
    double donne_incidence() const { return incidence; }
    double donne_puissance_max() const { return puissance_max; }
    double donne_puissance_min() const { return puissance_min; }
    double donne_incidence_max() const { return incidence_max; }
    double donne_incidence_min() const { return incidence_min; }
};
