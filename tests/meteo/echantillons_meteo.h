#pragma once
// The sample weather files as bytes, and the edits the tests make to them
// in memory.

#include <fstream>
#include <iterator>
#include <string>

namespace echantillons {

inline const std::string PVGIS_CSV = "pvgis_tmy_45.000_8.000_2005_2023.csv";
inline const std::string PVGIS_JSON = "pvgis_tmy_45.000_8.000_2005_2023.json";
inline const std::string TMY3 = "tmy3_703165TY_sandpoint.csv";
inline const std::string EPW = "epw_703165_sandpoint_from_tmy3.epw";

// Read once a run: the files are large and several tests edit them.
inline const std::string& texte(const std::string& nom)
{
    static std::string pvgis_csv, pvgis_json, tmy3, epw;
    std::string& t = nom == PVGIS_CSV ? pvgis_csv : nom == PVGIS_JSON ? pvgis_json : nom == TMY3 ? tmy3 : epw;
    if (t.empty()) {
        std::ifstream f(std::string(SIMPV_ECHANTILLONS) + "/" + nom, std::ios::binary);
        t.assign(std::istreambuf_iterator<char>(f), {});
    }
    return t;
}

// Offset of the start of line n (1-based), and its text without its end.
inline std::size_t debut_ligne(const std::string& t, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t k = 1; k < n; ++k)
        i = t.find('\n', i) + 1;
    return i;
}

inline std::string ligne(const std::string& t, std::size_t n)
{
    const std::size_t i = debut_ligne(t, n);
    std::string l = t.substr(i, t.find('\n', i) - i);
    if (!l.empty() && l.back() == '\r')
        l.pop_back();
    return l;
}

// Line n replaced by nouvelle (its end kept).
inline std::string remplace_ligne(std::string t, std::size_t n, const std::string& nouvelle)
{
    const std::size_t i = debut_ligne(t, n);
    t.replace(i, ligne(t, n).size(), nouvelle);
    return t;
}

inline std::string supprime_ligne(std::string t, std::size_t n)
{
    const std::size_t i = debut_ligne(t, n);
    t.erase(i, debut_ligne(t, n + 1) - i);
    return t;
}

// The first avant at or after line n replaced by apres.
inline std::string remplace_premier(std::string t, const std::string& avant, const std::string& apres,
                                    std::size_t n = 1)
{
    t.replace(t.find(avant, debut_ligne(t, n)), avant.size(), apres);
    return t;
}

// Field k (1-based) of line n replaced by nouveau; the line's fields hold
// no quoted comma.
inline std::string remplace_champ(const std::string& t, std::size_t n, std::size_t k, const std::string& nouveau)
{
    std::string l = ligne(t, n);
    std::size_t debut = 0;
    for (std::size_t i = 1; i < k; ++i)
        debut = l.find(',', debut) + 1;
    l.replace(debut, std::min(l.find(',', debut), l.size()) - debut, nouveau);
    return remplace_ligne(t, n, l);
}

// Line n cut after its first k fields.
inline std::string garde_champs(const std::string& t, std::size_t n, std::size_t k)
{
    std::string l = ligne(t, n);
    std::size_t fin = 0;
    for (std::size_t i = 0; i < k; ++i)
        fin = l.find(',', fin) + 1;
    return remplace_ligne(t, n, l.substr(0, fin - 1));
}

// Every avant replaced by apres.
inline std::string remplace_tous(const std::string& t, const std::string& avant, const std::string& apres)
{
    std::string r;
    std::size_t debut = 0;
    for (std::size_t i = t.find(avant); i != std::string::npos; i = t.find(avant, debut)) {
        r.append(t, debut, i - debut).append(apres);
        debut = i + avant.size();
    }
    return r.append(t, debut, std::string::npos);
}

// Each line ended by a lone CR, as an old Mac wrote them.
inline std::string fins_cr(const std::string& t)
{
    std::string cr;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] == '\n')
            cr += '\r';
        else if (!(t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n'))
            cr += t[i];
    return cr;
}

} // namespace echantillons
