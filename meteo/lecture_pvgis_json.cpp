// PVGIS TMY json: one object whose inputs.location holds the site and the
// irradiance time offset and whose outputs.tmy_hourly holds the 8760 hours,
// each an object of the csv's columns. Read into a small tree of views on
// the text, nested no deeper than any PVGIS file.

#include "meteo/lecteurs_meteo.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t PROFONDEUR_MAXIMALE = 32;
// A PVGIS year is 8760 hours of ten members, about 100 000 values: a text
// of many more is no such file, refused before its tree takes gigabytes.
constexpr std::size_t VALEURS_MAXIMUM = std::size_t(1) << 19;

struct Valeur_json
{
    enum Type : std::uint8_t { objet, tableau, chaine, autre } type = autre;
    std::string_view brut;                // the text of a string (inside its quotes) or of a number or literal
    std::size_t position = 0;             // where the value starts in the text
    std::vector<std::string_view> cles;   // an object's keys, beside its values in elements
    std::vector<Valeur_json> elements;

    const Valeur_json* membre(std::string_view cle) const
    {
        if (type != objet)
            return nullptr;
        const auto trouve = std::find(cles.begin(), cles.end(), cle);
        return trouve == cles.end() ? nullptr : &elements[std::size_t(trouve - cles.begin())];
    }
};

struct Json_invalide
{
    std::size_t position;
};
struct Json_trop_grand
{
};

class Analyse_json
{
public:
    explicit Analyse_json(std::string_view texte) : t_(texte) {}

    Valeur_json document()
    {
        Valeur_json v = valeur(0);
        blancs();
        if (i_ != t_.size())
            throw Json_invalide{i_};
        return v;
    }

private:
    void blancs()
    {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r'))
            ++i_;
    }
    void attend(char c)
    {
        blancs();
        if (i_ >= t_.size() || t_[i_] != c)
            throw Json_invalide{i_};
        ++i_;
    }
    bool voit(char c)
    {
        blancs();
        return i_ < t_.size() && t_[i_] == c;
    }

    std::string_view chaine()
    {
        attend('"');
        const std::size_t debut = i_;
        while (i_ < t_.size() && t_[i_] != '"')
            i_ += t_[i_] == '\\' ? 2 : 1;
        if (i_ >= t_.size())
            throw Json_invalide{debut - 1};
        return t_.substr(debut, i_++ - debut);
    }

    Valeur_json valeur(std::size_t profondeur)
    {
        blancs();
        if (profondeur > PROFONDEUR_MAXIMALE || i_ >= t_.size())
            throw Json_invalide{i_};
        if (++valeurs_ > VALEURS_MAXIMUM)
            throw Json_trop_grand{};
        Valeur_json v;
        v.position = i_;
        if (t_[i_] == '{') {
            v.type = Valeur_json::objet;
            ++i_;
            if (!voit('}'))
                do {
                    v.cles.push_back(chaine());
                    attend(':');
                    v.elements.push_back(valeur(profondeur + 1));
                } while (voit(',') && ++i_);
            attend('}');
        } else if (t_[i_] == '[') {
            v.type = Valeur_json::tableau;
            ++i_;
            if (!voit(']'))
                do
                    v.elements.push_back(valeur(profondeur + 1));
                while (voit(',') && ++i_);
            attend(']');
        } else if (t_[i_] == '"') {
            v.type = Valeur_json::chaine;
            v.brut = chaine();
        } else {
            // A number or a literal: read as a number where one is used.
            while (i_ < t_.size() && std::string_view(",}] \t\r\n").find(t_[i_]) == std::string_view::npos)
                ++i_;
            if (i_ == v.position)
                throw Json_invalide{i_};
            v.brut = t_.substr(v.position, i_ - v.position);
        }
        return v;
    }

    std::string_view t_;
    std::size_t i_ = 0;
    std::size_t valeurs_ = 0;
};

// Line and byte column (both 1-based) of a place in the text, from the
// starts of its lines.
class Lignes_json
{
public:
    // The lines end as Lignes_texte's do: LF, CRLF or a lone CR.
    explicit Lignes_json(std::string_view texte) : taille_(texte.size())
    {
        debuts_.push_back(0);
        for (std::size_t i = 0; i < texte.size(); ++i)
            if (texte[i] == '\n' || (texte[i] == '\r' && (i + 1 == texte.size() || texte[i + 1] != '\n')))
                debuts_.push_back(i + 1);
    }
    Position_meteo operator()(std::size_t i, std::string_view nom) const
    {
        i = std::min(i, taille_);
        const auto apres = std::upper_bound(debuts_.begin(), debuts_.end(), i);
        return {std::int64_t(apres - debuts_.begin()), std::int64_t(i - *(apres - 1) + 1), nom};
    }

private:
    std::vector<std::size_t> debuts_;
    std::size_t taille_;
};

class Lecture_json
{
public:
    Lecture_json(std::string_view texte, const Lecteur_meteo& lecteur)
        : texte_(texte), position_(texte), lecteur_(lecteur)
    {
    }

    // The tree of a PVGIS json. Until it shows the members of one, the
    // text may be any file: it is named, never quoted.
    Valeur_json analyse() const
    {
        Valeur_json racine;
        try {
            racine = Analyse_json(texte_).document();
        } catch (const Json_invalide& e) {
            lecteur_.refuse(Regle_meteo::json_invalide, position_(e.position, {}), {});
        } catch (const Json_trop_grand&) {
            lecteur_.refuse(Regle_meteo::format_inconnu, {}, {});
        }
        const Valeur_json* entrees = racine.membre("inputs");
        const Valeur_json* sorties = racine.membre("outputs");
        if (!entrees || !entrees->membre("location") || !sorties || !sorties->membre("tmy_hourly"))
            lecteur_.refuse(Regle_meteo::format_inconnu, {}, {});
        verifie_cles(racine);
        return racine;
    }

    // The text a used member holds; a string keeps its quotes so that it
    // is not taken for a number.
    Champ_lu champ(const Valeur_json& objet, std::string_view cle) const
    {
        const Valeur_json* v = objet.membre(cle);
        if (!v)
            lecteur_.refuse(Regle_meteo::colonne_absente, position_(objet.position, {}), cle);
        const std::string_view brut = v->type == Valeur_json::chaine
                                          ? texte_.substr(v->position, v->brut.size() + 2)
                                          : v->type == Valeur_json::autre ? v->brut : texte_.substr(v->position, 1);
        return {brut, position_(v->position, cle)};
    }

    Fichier_meteo fichier(const Valeur_json& racine) const
    {
        Fichier_meteo f;
        f.format = Format_meteo::pvgis_json;
        const Valeur_json& lieu = *racine.membre("inputs")->membre("location");
        using Lecture_site = double (Lecteur_meteo::*)(std::string_view, const Position_meteo&) const;
        const auto lit = [&](std::string_view cle, Lecture_site lecture) {
            const Champ_lu c = champ(lieu, cle);
            return (lecteur_.*lecture)(c.texte, c.ou);
        };
        f.site.latitude = lit("latitude", &Lecteur_meteo::latitude);
        f.site.longitude = lit("longitude", &Lecteur_meteo::longitude);
        f.site.altitude = lit("elevation", &Lecteur_meteo::altitude);
        double decalage = 0;
        if (lieu.membre("irradiance_time_offset")) {
            const Champ_lu c = champ(lieu, "irradiance_time_offset");
            decalage = lecteur_.decalage(c.texte, c.ou);
        } else {
            f.decalage_suppose = true;
        }
        heures(*racine.membre("outputs")->membre("tmy_hourly"), decalage, f);
        return f;
    }

private:
    // A key given twice would let the reader take one value and hide the
    // other: refused, at the first key in the text that repeats an earlier one.
    void verifie_cles(const Valeur_json& v) const
    {
        if (v.type == Valeur_json::objet && v.cles.size() > 1) {
            std::vector<std::size_t> ordre(v.cles.size());
            for (std::size_t i = 0; i < ordre.size(); ++i)
                ordre[i] = i;
            std::sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) {
                return v.cles[a] != v.cles[b] ? v.cles[a] < v.cles[b] : a < b;
            });
            std::size_t double_ = ordre.size();
            for (std::size_t k = 1; k < ordre.size(); ++k)
                if (v.cles[ordre[k]] == v.cles[ordre[k - 1]])
                    double_ = std::min(double_, ordre[k]);
            if (double_ < ordre.size()) {
                const std::string_view cle = v.cles[double_];
                const std::size_t guillemet = std::size_t(cle.data() - texte_.data()) - 1;
                lecteur_.refuse(Regle_meteo::cle_en_double, position_(guillemet, {}), cle);
            }
        }
        for (const Valeur_json& e : v.elements)
            verifie_cles(e);
    }

    void heures(const Valeur_json& tableau, double decalage, Fichier_meteo& f) const
    {
        if (tableau.type != Valeur_json::tableau)
            lecteur_.refuse(Regle_meteo::colonne_absente, position_(tableau.position, {}), "tmy_hourly");
        f.heures.reserve(HEURES_PAR_AN);
        for (const Valeur_json& element : tableau.elements) {
            lecteur_.verifie_place(f.heures.size(), position_(element.position, {}),
                                   texte_.substr(element.position, 40));
            Champ_lu lus[6];
            for (std::size_t c = 0; c < 6; ++c)
                lus[c] = champ(element, COLONNES_PVGIS[c]);
            // The stamp is a string: its text without the quotes.
            if (lus[0].texte.size() >= 2 && lus[0].texte.front() == '"') {
                lus[0].texte.remove_prefix(1);
                lus[0].texte.remove_suffix(1);
            }
            f.heures.push_back(heure_pvgis(lecteur_, lus, f.heures.size(), decalage));
        }
        // Short of hours: where the array ends.
        std::size_t fin = tableau.elements.empty() ? tableau.position : tableau.elements.back().position;
        lecteur_.verifie_compte(f.heures.size(), position_(fin, {}));
    }

    std::string_view texte_;
    Lignes_json position_;
    const Lecteur_meteo& lecteur_;
};

} // namespace

Fichier_meteo lit_pvgis_json(std::string_view texte, const Lecteur_meteo& lecteur)
{
    const Lecture_json lecture(sans_bom(texte), lecteur);
    return lecture.fichier(lecture.analyse());
}
