#include "settings/document_pv.h"

#include "settings/dictionnaire.h"
#include "settings/erreur_pv.h"
#include "settings/reglages.h"
#include "settings/saisies.h"

#include <initializer_list>

namespace {

template <class Objet>
struct Champ
{
    void (*saisie)(Objet&, const std::wstring&);
    std::int32_t valeur;
};

// The field setters are the rules: a value passes when its field would take
// it typed. The scratch object receives what they assign.
template <class Objet>
std::optional<std::wstring> refus_des_champs(Objet& brouillon, std::initializer_list<Champ<Objet>> champs)
{
    try {
        for (const Champ<Objet>& c : champs)
            c.saisie(brouillon, std::to_wstring(c.valeur));
    } catch (const Erreur_PV& e) {
        return e.message;
    }
    return std::nullopt;
}

// The four start fields, in the window's order, on the date they show.
std::optional<std::wstring> refus_date(Date_PV brouillon)
{
    const Date_PV date = brouillon;
    return refus_des_champs<Date_PV>(brouillon, {{&saisit_heure, date.heure},
                                                 {&saisit_jour, date.jour},
                                                 {&saisit_mois, date.mois},
                                                 {&saisit_annee, date.annee}});
}

// The start is typed and shown in legal time: its fields' rules apply
// there. A GMT value outside the calendar is named by its own fields when
// one of them refuses it, and by no field otherwise (its minutes).
std::optional<std::wstring> refus_debut(const Date_PV& debut, const Site_PV& site)
{
    if (!debut.est_valide())
        return refus_date(debut).value_or(std::wstring());
    return refus_date(debut.vers_heure_legale(site));
}

// The three fields of a duration (the overriding setters apply the duration
// rules), then its one unit.
std::optional<std::wstring> refus_duree(const Date_duree_PV& duree)
{
    Date_duree_PV brouillon = duree;
    auto refus = refus_des_champs<Date_PV>(brouillon, {{&saisit_heure, duree.heure},
                                                       {&saisit_jour, duree.jour},
                                                       {&saisit_mois, duree.mois}});
    if (!refus && !duree.duree_valide())
        refus = std::wstring();
    return refus;
}

// The declared setters are the rules: a value passes when its field would
// take it typed. A scratch document receives what they assign.
std::optional<std::wstring> refus_reglages(Document_PV document, std::initializer_list<Reglage> reglages)
{
    Document_PV brouillon;
    for (Reglage r : reglages) {
        const Declaration_reglage& d = declaration(r);
        const Resultat_saisie resultat = d.applique(brouillon, std::to_wstring(d.valeur(document)));
        if (!resultat.accepte)
            return resultat.message;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::wstring> Document_PV::premier_refus(std::int32_t langue) const
{
    auto refus = refus_reglages(*this, {Reglage::decalage, Reglage::longitude});
    if (!refus)
        refus = refus_debut(debut, site());
    if (!refus)
        refus = refus_duree(duree);
    if (!refus)
        refus = refus_duree(increment);
    if (!refus)
        refus = refus_reglages(*this, {Reglage::azimut, Reglage::pendage, Reglage::latitude, Reglage::surface});
    if (refus)
        refus = traduit(*refus, langue);
    return refus;
}

Site_PV Document_PV::site() const
{
    Site_PV s;
    s.latitude = panneau.latitude;
    s.longitude = longitude;
    s.decalage = decalage;
    s.heure_ete = heure_ete;
    return s;
}

void prepare_premier_lancement(Document_PV& document) { saisit_annee(document.debut, L"14"); }
