#include "settings/document_pv.h"

Document_PV document_courant;

bool Document_PV::est_valide() const
{
    if (decalage < -12 || decalage > 12)
        return false;
    if (longitude < -180 || longitude > 180)
        return false;
    return debut.est_valide() && duree.duree_valide() && increment.duree_valide();
}

void Document_PV::lit_site_commun()
{
    decalage = base_site_et_date::decalage;
    longitude = base_site_et_date::longitude;
    heure_ete = base_site_et_date::heure_ete;
}

void Document_PV::ecrit_site_commun() const
{
    base_site_et_date::decalage = decalage;
    base_site_et_date::longitude = longitude;
    base_site_et_date::heure_ete = heure_ete;
}

void prepare_premier_lancement(Document_PV& document) { document.debut.saisit_annee(L"14"); }
