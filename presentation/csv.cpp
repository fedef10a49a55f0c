#include "presentation/csv.h"

#include "presentation/utf8.h"
#include "settings/dictionnaire.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace {

const char* const FIN_DE_LIGNE = "\r\n";

void ajoute_entier(std::string& sortie, std::int32_t valeur)
{
    char tampon[16];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur).ptr;
    sortie.append(tampon, fin);
}

void ajoute_reel(std::string& sortie, double valeur)
{
    // The shortest text that reads back to the same double; without an
    // exponent over the range of the tables' values, where "7e+05" would
    // puzzle a reader of 700000 Wh. Fixed notation there takes at most
    // 15 digits before the point and 20 after it.
    const double grandeur = std::fabs(valeur);
    const bool fixe = grandeur == 0 || (grandeur >= 1e-4 && grandeur < 1e15);
    char tampon[64];
    const auto fin = fixe ? std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed).ptr
                          : std::to_chars(tampon, tampon + sizeof tampon, valeur).ptr;
    sortie.append(tampon, fin);
}

void ajoute_entete(std::string& sortie, std::initializer_list<const wchar_t*> noms)
{
    const char* separateur = "";
    for (const wchar_t* nom : noms) {
        sortie += separateur;
        sortie += champ_csv(traduit(nom));
        separateur = ",";
    }
    sortie += FIN_DE_LIGNE;
}

} // namespace

std::string champ_csv(const std::wstring& texte)
{
    std::wstring double_guillemets;
    bool entre_guillemets = false;
    for (const wchar_t c : texte) {
        if (c == L',' || c == L'"' || c == L'\r' || c == L'\n')
            entre_guillemets = true;
        if (c == L'"')
            double_guillemets += L'"';
        double_guillemets += c;
    }
    const std::string utf8 = vers_utf8(double_guillemets);
    return entre_guillemets ? '"' + utf8 + '"' : utf8;
}

std::string nombre_csv(double valeur)
{
    std::string texte;
    ajoute_reel(texte, valeur);
    return texte;
}

std::string entete_csv(Nature_releve nature)
{
    std::string texte;
    if (nature == Nature_releve::production)
        ajoute_entete(texte, {L"année", L"mois", L"jour", L"heure", L"minute", L"puissance (W)", L"incidence (°)"});
    else
        ajoute_entete(texte, {L"année", L"mois", L"jour", L"heure", L"minute", L"X", L"Y"});
    return texte;
}

void ajoute_mesure_csv(std::string& texte, const Mesure_datee& m)
{
    for (const std::int32_t n : {m.annee, m.mois, m.jour, m.heure, m.minute}) {
        ajoute_entier(texte, n);
        texte += ',';
    }
    ajoute_reel(texte, m.premiere);
    texte += ',';
    ajoute_reel(texte, m.seconde);
    texte += FIN_DE_LIGNE;
}

std::string texte_csv(Nature_releve nature, const std::vector<Mesure_datee>& mesures,
                      const std::vector<Energie_datee>& energies)
{
    std::string texte;
    // Some 60 bytes a row: one allocation for the usual tables.
    texte.reserve(64 * (mesures.size() + energies.size()) + 256);
    texte += entete_csv(nature);
    for (const Mesure_datee& m : mesures)
        ajoute_mesure_csv(texte, m);
    if (energies.empty())
        return texte;

    // By day as soon as one entry has a day.
    bool par_jour = false;
    for (const Energie_datee& e : energies)
        par_jour = par_jour || e.jour != 0;
    texte += FIN_DE_LIGNE;
    if (par_jour)
        ajoute_entete(texte, {L"année", L"mois", L"jour", L"énergie (kWh)"});
    else
        ajoute_entete(texte, {L"année", L"mois", L"énergie (kWh)"});
    for (const Energie_datee& e : energies) {
        ajoute_entier(texte, e.annee);
        texte += ',';
        ajoute_entier(texte, e.mois);
        texte += ',';
        if (par_jour) {
            ajoute_entier(texte, e.jour);
            texte += ',';
        }
        // In kWh, as the window shows them and simpv-calc writes them.
        ajoute_reel(texte, e.energie / 1000);
        texte += FIN_DE_LIGNE;
    }
    return texte;
}
