#include "charts/production.h"

#include "app/main_frame.h"
#include "app/textes.h"
#include "charts/graphique.h"
#include "core/periode.h"
#include "core/soleil.h"
#include "settings/dictionnaire.h"
#include "settings/document_pv.h"

#include <wx/textctrl.h>
#include <wx/wupdlock.h>

#include <cmath>
#include <limits>

std::int32_t entier_sature(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double bas = std::numeric_limits<std::int32_t>::min();
    constexpr double haut = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::fmin(std::fmax(x, bas), haut)));
}

namespace {

std::wstring debut_de(const std::wstring& texte, std::size_t n) { return texte.substr(0, n); }

std::wstring entete(const wchar_t* colonne_1, const wchar_t* colonne_2)
{
    return debut_de(traduit(colonne_1), 5) + L"\t" + debut_de(traduit(colonne_2), 5) + L"\t" + traduit(L"heure") +
           L"\t" + traduit(L"jour") + L"\t" + traduit(L"mois") + L"\t" + L"\n";
}

} // namespace

Table_production table_production(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                                  const Panneau_PV& panneau)
{
    Table_production t;
    t.texte = L"\n" + entete(L"Puissance", L"Incidence");
    if (!increment.est_nulle()) {
        const Panneau_prepare prepare(panneau);
        for (const Date_PV& instant : echantillons_periode(debut, duree, increment)) {
            const Mesure_PV m = prepare.calcule(instant, true);
            t.cumul.cumule(m);
            const std::wstring ligne = texte_tronque(m.puissance) + L"\t" + texte_tronque(m.incidence);
            t.texte += ligne_date(ligne, instant.vers_heure_legale());
            t.puissances.push_back(static_cast<float>(m.puissance));
        }
    }
    const double energie = production_periode(debut, duree, panneau);
    t.texte += traduit(L"Production sur la période") + formate_reel(L" = %6.1f", energie / 1000.0) + L" kWh";
    return t;
}

std::wstring table_analemme(const Date_PV& debut, const Date_PV& duree, const Date_PV& increment,
                            const Panneau_PV& panneau)
{
    std::wstring texte = L"\n" + traduit(L"Abaque pour analemme") + L"\n" + entete(L"X", L"Y");
    if (increment.est_nulle())
        return texte;
    const Panneau_prepare prepare(panneau);
    for (const Date_PV& instant : echantillons_periode(debut, duree, increment)) {
        const Mesure_PV m = prepare.calcule(instant, false);
        const std::wstring ligne = formate_reel(L"%3.2f", m.incidence) + L"\t" + formate_reel(L"%3.2f", m.puissance);
        texte += ligne_date(ligne, instant.vers_heure_legale());
    }
    return texte;
}

void MainFrame::calcule_production(wxCommandEvent&)
{
    calcul_en_cours = true;
    graphique->efface_points();
    graphique->garde_fond = true;

    const Table_production t = table_production(document_courant.debut, document_courant.duree,
                                                document_courant.increment, document_courant.panneau);
    {
        // One append: line by line, the text control lays itself out each time.
        wxWindowUpdateLocker gel(zone_resultats);
        zone_resultats->AppendText(wxString(t.texte));
    }
    const std::int32_t n = static_cast<std::int32_t>(t.puissances.size());
    for (std::int32_t i = 0; i < n; ++i)
        graphique->fixe_point(0, i, t.puissances[std::size_t(i)]); // refused from x = 10000 on

    graphique->axe_y.maxi = entier_sature(t.cumul.puissance_max);
    graphique->axe_y.pas = entier_sature(t.cumul.puissance_max / 10.0);
    graphique->axe_x.maxi = n;
    graphique->axe_x.pas = n / 10;

    graphique->garde_fond = false;
    a_mettre_a_jour = true;
    Refresh(true);
    calcul_en_cours = false;
    a_mettre_a_jour = false;
}

void MainFrame::calcule_analemme(wxCommandEvent&)
{
    calcul_en_cours = true;
    graphique->efface_points();
    graphique->garde_fond = true;
    {
        wxWindowUpdateLocker gel(zone_resultats);
        zone_resultats->AppendText(wxString(table_analemme(document_courant.debut, document_courant.duree,
                                                           document_courant.increment, document_courant.panneau)));
    }
    calcul_en_cours = false;
    Refresh(true);
}
