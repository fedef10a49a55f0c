// The document's extension beyond its 160 bytes: its layout, what opens and
// what is refused, and documents saved back as they were read.

#include "support/document_outils.h"

#include "settings/dictionnaire.h"
#include "settings/document_extension.h"
#include "settings/document_fichier.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace {

// Copies the text's bytes without the terminating zero, so "SPVX" gives 4 bytes and a UTF-8 path
// gives its encoded bytes as they are.
Octets octets_texte(const char* texte) { return Octets(texte, texte + std::strlen(texte)); }

// Appends the low `taille` bytes of `valeur`, lowest first; a value of 19 on 4 bytes gives 19, 0,
// 0, 0. Bits above 8 × `taille` are dropped.
void ajoute(Octets& octets, std::uint64_t valeur, std::size_t taille)
{
    for (std::size_t i = 0; i < taille; ++i)
        octets.push_back(static_cast<unsigned char>(valeur >> (8 * i)));
}

// The double's bit pattern goes through memcpy and is appended as 8 little-endian bytes. Any value
// can be written this way, NaN and infinities included.
void ajoute_reel(Octets& octets, double valeur)
{
    std::uint64_t bits;
    std::memcpy(&bits, &valeur, sizeof bits);
    ajoute(octets, bits, 8);
}

// An entry as the layout says: key, type, length, value.
Octets entree(std::uint16_t cle, std::uint8_t type, const Octets& valeur)
{
    // The header is 5 bytes: key on 2, type on 1, length on 2. The length is the value's size cut
    // to 16 bits, so a test can also state a length that does not match the value's type.
    Octets e;
    ajoute(e, cle, 2);
    e.push_back(type);
    ajoute(e, valeur.size(), 2);
    e.insert(e.end(), valeur.begin(), valeur.end());
    return e;
}

// An 8-byte value, the length a real entry carries in these tests.
Octets reel(double x)
{
    Octets o;
    ajoute_reel(o, x);
    return o;
}

// Mark, version, length, entries and their checksum.
Octets extension(std::uint16_t version, const std::vector<Octets>& entrees)
{
    // The 10-byte header is the mark, the version on 2 bytes and N, the body length, on 4. The
    // checksum covers every byte before it, mark and header included. A single real entry gives 10
    // + 13 + 4 = 27 bytes.
    Octets corps;
    for (const Octets& e : entrees)
        corps.insert(corps.end(), e.begin(), e.end());
    Octets x = octets_texte("SPVX");
    ajoute(x, version, 2);
    ajoute(x, corps.size(), 4);
    x.insert(x.end(), corps.begin(), corps.end());
    ajoute(x, crc32(x.data(), x.size()), 4);
    return x;
}

// `a` is taken by value, so the caller's vector is left unchanged and calls can be nested.
Octets joint(Octets a, const Octets& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Extension : DocumentPropre
{
    // The document the tests open and save, and the language of their messages.
    Document_PV ouvert;
    // Stays 0 in the tests that use it, so their loads report in French.
    std::int32_t langue = 0;

    // A random suffix gives each fixture its own folder under the temporary directory.
    fs::path dossier = fs::temp_directory_path() / ("simpv-extension-" + std::to_string(std::random_device()()));

    // SetUp creates the folder. TearDown removes it with everything `ecrit` put there.
    void SetUp() override { fs::create_directories(dossier); }
    void TearDown() override { fs::remove_all(dossier); }

    // The record and its site values, as the fields leave them.
    void prend(const Document_PV& document)
    {
        // A plain copy; the tests then change `ouvert` in place before saving it.
        ouvert = document;
    }

    fs::path ecrit(const Octets& octets) const
    {
        // Always the same name, opened with trunc, so each case replaces the previous file.
        const fs::path chemin = dossier / "doc.hdyn";
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(octets.data()), std::streamsize(octets.size()));
        return chemin;
    }
    Octets lit(const fs::path& chemin) const
    {
        std::ifstream f(chemin, std::ios::binary);
        // istreambuf_iterator reads every byte, whitespace included, up to the end of the file.
        return Octets(std::istreambuf_iterator<char>(f), {});
    }
};

} // namespace

TEST(Crc32, ValeurDeControlePubliee)
{
    // The check value of CRC-32/ISO-HDLC (zlib's crc32) for "123456789".
    const Octets neuf = octets_texte("123456789");
    EXPECT_EQ(crc32(neuf.data(), neuf.size()), 0xCBF43926u);
    // Empty input gives 0, so a null pointer with a zero length is accepted.
    EXPECT_EQ(crc32(nullptr, 0), 0u);
}

TEST(ImageExtension, OctetsDeLaDisposition)
{
    // Settings left at their defaults produce no extension bytes at all.
    EXPECT_TRUE(image_extension(Reglages_meteo()).empty());
    Reglages_meteo r;
    r.albedo = 0.25;
    r.iam = false;
    // Built by hand from the layout; the checksum by Python's zlib.crc32.
    const Octets attendu = {'S', 'P', 'V', 'X', 1, 0, 19, 0, 0, 0,                    // mark, version 1, N = 19
                            3, 0, 2, 8, 0, 0, 0, 0, 0, 0, 0, 0xD0, 0x3F,              // albedo, real, 0.25
                            5, 0, 3, 1, 0, 0,                                         // IAM, boolean, off
                            0xFB, 0x96, 0xC3, 0x9E};                                  // CRC-32 0x9EC396FB
    // Only the two changed settings appear, in increasing key order: albedo (3) before IAM (5).
    EXPECT_EQ(image_extension(r), attendu);
}

TEST_F(Extension, TableDeDocuments)
{
    // The plain 160-byte image; each case appends its own tail to it.
    const Octets base = octets_de(document_singulier());
    const Octets fichier = entree(1, 1, octets_texte("météo/turin.csv"));
    // All eight keys, once each and in increasing order, so a save rebuilds the very same bytes.
    const Octets complete = extension(1, {fichier, entree(2, 4, {1}), entree(3, 2, reel(0.2)), entree(4, 4, {3}),
                                          entree(5, 3, {1}), entree(6, 2, reel(14.0757)), entree(7, 2, reel(96)),
                                          entree(8, 2, reel(4000))});
    Reglages_meteo attendu;
    attendu.fichier = "météo/turin.csv";
    attendu.transposition = Transposition_meteo::hay_davies;
    attendu.albedo = 0.2;
    attendu.montage = Montage_meteo::insulated;
    attendu.iam = true;
    attendu.pertes = 14.0757;
    attendu.rendement_onduleur = 96;
    attendu.limite_dc_onduleur = 4000;

    Octets abime = complete;
    // Index 12 is the type byte of the first entry, after the 10-byte header and the 2-byte key.
    // The checksum is left as it was, so the refusal expected is the checksum one, not a type one.
    abime[12] ^= 0x01; // a type changed, the checksum kept
    Octets crc_faux = complete;
    // Flips the top bit of the last checksum byte.
    crc_faux.back() ^= 0x80;
    Octets longueur_courte = extension(1, {fichier});
    // Index 6 is N's low byte. With N one short, the last byte of the body is read as part of the
    // checksum, and one byte is left over at the end.
    longueur_courte[6] -= 1; // N one short: a byte after the checksum
    Octets entree_coupee = extension(1, {entree(3, 2, reel(0.2))});
    // `end() - 5` is the real value's last byte, just before the 4 checksum bytes. Removing it and
    // lowering N leaves the entry declaring 8 bytes while only 7 remain.
    entree_coupee.erase(entree_coupee.end() - 5); // the value ends early, N and the checksum made to fit
    entree_coupee[6] -= 1;
    // The old checksum is dropped and a new one is computed over the shortened bytes. The checksum
    // then passes, and the refusal must come from the entry's length.
    entree_coupee.resize(entree_coupee.size() - 4);
    ajoute(entree_coupee, crc32(entree_coupee.data(), entree_coupee.size()), 4);

    const struct
    {
        const char* nom;
        Octets extension;
        const wchar_t* francais; // nullptr: accepted
        const wchar_t* anglais;
        Reglages_meteo lu;
    } cas[] = {
        {"ancien document", {}, nullptr, nullptr, {}},
        {"complet", complete, nullptr, nullptr, attendu},
        {"rendement 100, limite absente", extension(1, {entree(7, 2, reel(100))}), nullptr, nullptr,
         [] { Reglages_meteo r; r.rendement_onduleur = 100; return r; }()},
        {"ancien suivi d'octets 0xFF", Octets(40, 0xFF), L"Extension du document illisible",
         L"Unreadable document extension", {}},
        {"tronque dans l'en-tete", Octets(complete.begin(), complete.begin() + 8), L"Extension du document tronquée",
         L"Truncated document extension", {}},
        {"tronque dans les entrees", Octets(complete.begin(), complete.end() - 7), L"Extension du document tronquée",
         L"Truncated document extension", {}},
        {"octets en trop", joint(complete, {0}), L"Octets après la fin de l'extension du document",
         L"Bytes after the end of the document extension", {}},
        {"longueur courte", longueur_courte, L"Octets après la fin de l'extension du document",
         L"Bytes after the end of the document extension", {}},
        {"octet abime", abime, L"Somme de contrôle fausse dans l'extension du document",
         L"Wrong checksum in the document extension", {}},
        {"somme fausse", crc_faux, L"Somme de contrôle fausse dans l'extension du document",
         L"Wrong checksum in the document extension", {}},
        {"version plus recente", extension(2, {fichier}),
         L"Extension du document d'une version plus récente que ce programme",
         L"Document extension of a newer version than this program", {}},
        {"version 0", extension(0, {}), L"Extension du document illisible", L"Unreadable document extension", {}},
        {"cle inconnue", extension(1, {fichier, entree(9, 2, reel(1))}),
         L"Réglage inconnu dans l'extension du document", L"Unknown setting in the document extension", {}},
        {"type faux", extension(1, {entree(3, 3, {1})}), L"Type faux dans l'extension du document : albédo",
         L"Wrong type in the document extension: albedo", {}},
        {"longueur d'entree fausse", extension(1, {entree(6, 2, {0, 0, 0, 0})}),
         L"Longueur fausse dans l'extension du document : pertes", L"Wrong length in the document extension: losses",
         {}},
        {"entree coupee", entree_coupee, L"Longueur fausse dans l'extension du document : albédo",
         L"Wrong length in the document extension: albedo", {}},
        {"en double", extension(1, {entree(5, 3, {1}), entree(5, 3, {0})}),
         L"Réglage en double dans l'extension du document : IAM", L"Setting repeated in the document extension: IAM",
         {}},
        {"albedo 1.5", extension(1, {entree(3, 2, reel(1.5))}),
         L"Valeur hors bornes dans l'extension du document : albédo",
         L"Value out of bounds in the document extension: albedo", {}},
        {"pertes NaN", extension(1, {entree(6, 2, reel(std::nan("")))}),
         L"Valeur hors bornes dans l'extension du document : pertes",
         L"Value out of bounds in the document extension: losses", {}},
        {"rendement 0", extension(1, {entree(7, 2, reel(0))}),
         L"Valeur hors bornes dans l'extension du document : rendement de l'onduleur",
         L"Value out of bounds in the document extension: inverter efficiency", {}},
        {"limite DC infinie", extension(1, {entree(8, 2, reel(HUGE_VAL))}),
         L"Valeur hors bornes dans l'extension du document : limite DC de l'onduleur",
         L"Value out of bounds in the document extension: inverter DC limit", {}},
        {"montage 4", extension(1, {entree(4, 4, {4})}), L"Valeur hors bornes dans l'extension du document : montage",
         L"Value out of bounds in the document extension: mounting", {}},
        {"IAM 2", extension(1, {entree(5, 3, {2})}), L"Valeur hors bornes dans l'extension du document : IAM",
         L"Value out of bounds in the document extension: IAM", {}},
        {"chemin non UTF-8", extension(1, {entree(1, 1, {'a', 0xC3})}),
         L"Valeur hors bornes dans l'extension du document : fichier météo",
         L"Value out of bounds in the document extension: weather file", {}},
        {"chemin vide", extension(1, {entree(1, 1, {})}),
         L"Longueur fausse dans l'extension du document : fichier météo",
         L"Wrong length in the document extension: weather file", {}},
    };
    Document_PV avant = document_singulier();
    avant.panneau.latitude = -12;
    // `avant` differs from `document_singulier` in latitude and albedo. This shows whether a
    // refused load left the document alone or overwrote it with the file.
    avant.meteo.albedo = 0.5;
    // Each case runs in both languages, so both message tables are checked.
    for (const std::int32_t langue : {0, 1})
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + (langue == 0 ? " (fr)" : " (en)"));
            // Reset before each case, so one case's result cannot leak into the next.
            ouvert = avant;
            const fs::path chemin = ecrit(joint(base, c.extension));
            const Resultat_chargement r = charge_document(chemin, L"doc.hdyn", ouvert, langue);
            if (c.francais == nullptr) {
                EXPECT_TRUE(r.accepte) << r.message;
                // Whatever the extension holds, an accepted file's first 160 bytes come back as
                // `document_singulier`.
                EXPECT_TRUE(memes_valeurs(ouvert, document_singulier()));
                EXPECT_EQ(ouvert.meteo, c.lu);
                // Saved again: the very bytes.
                ASSERT_TRUE(enregistre_document(chemin, ouvert));
                // Saving what was read must give the same bytes, so the writer's key order and
                // encodings match these hand-built extensions.
                EXPECT_EQ(lit(chemin), joint(base, c.extension));
                continue;
            }
            EXPECT_FALSE(r.accepte);
            // The refusal is the language's generic prefix followed by the specific reason.
            EXPECT_EQ(r.message, (langue == 0 ? L"Mauvais format de fichier ou données corrompues: "
                                              : L"Bad format or corrupted file: ")
                                     + std::wstring(langue == 0 ? c.francais : c.anglais));
            // Nothing changed.
            EXPECT_TRUE(memes_valeurs(ouvert, avant));
            // On refusal the weather settings also keep their values from before the load.
            EXPECT_EQ(ouvert.meteo, avant.meteo);
        }
}

TEST_F(Extension, EcriteSeulementQuandUnReglageEstUtilise)
{
    prend(document_singulier());
    const fs::path chemin = dossier / "doc.hdyn";
    ASSERT_TRUE(enregistre_document(chemin, ouvert));
    // With no setting changed, the file is exactly the 160-byte image, with no extension.
    EXPECT_EQ(lit(chemin), octets_de(document_singulier()));

    // Each setting alone, the longest path, then all: written, read back the same.
    std::vector<Reglages_meteo> seuls(9);
    // A 4096-byte path, one slash and 4095 letters, well within the 16-bit length field.
    seuls[0].fichier = "/" + std::string(4095, 'x');
    seuls[1].transposition = Transposition_meteo::isotrope;
    seuls[2].albedo = 0;
    seuls[3].montage = Montage_meteo::close_roof;
    seuls[4].iam = false;
    seuls[5].pertes = 100;
    // Values at the edge of what is accepted; 0.5 is taken, while a case in the previous test
    // shows that 0 is refused.
    seuls[6].rendement_onduleur = 0.5;
    seuls[7].limite_dc_onduleur = 1e-3;
    seuls[8] = seuls[0];
    seuls[8].iam = true;
    seuls[8].pertes = 0;
    for (const Reglages_meteo& r : seuls) {
        prend(document_singulier());
        ouvert.meteo = r;
        ASSERT_TRUE(enregistre_document(chemin, ouvert));
        EXPECT_EQ(lit(chemin), joint(octets_de(document_singulier()), image_extension(r)));
        // Cleared to a default document, so the weather settings compared next can only come from
        // the file.
        ouvert = Document_PV();
        // `langue` is 0 here.
        ASSERT_TRUE(charge_document(chemin, L"doc.hdyn", ouvert, langue).accepte);
        EXPECT_EQ(ouvert.meteo, r);
        EXPECT_TRUE(memes_valeurs(ouvert, document_singulier()));
    }
}

namespace {

// A padding block as its layout says: mark "SPVB", P on 4 bytes, P bytes 0.
Octets bourrage(std::uint32_t p)
{
    // An 8-byte header, mark and P, then P zero bytes; `bourrage(16)` is 24 bytes long.
    Octets b = octets_texte("SPVB");
    ajoute(b, p, 4);
    b.resize(b.size() + p, 0);
    return b;
}

} // namespace

TEST_F(Extension, LeBourrageEstSauteEtRienDAutre)
{
    const Octets base = octets_de(document_singulier());
    const Octets complete = extension(1, {entree(3, 2, reel(0.2)), entree(5, 3, {1})});
    Reglages_meteo attendu;
    attendu.albedo = 0.2;
    attendu.iam = true;

    Octets non_nul = bourrage(16);
    // Sets one of the padding's zero bytes, here its eighth, to 1.
    non_nul[15] = 1;
    Octets p_trop_grand = bourrage(16);
    // Index 4 is P's low byte. P then says 17 or 15 while 16 zero bytes follow, so P no longer
    // matches what remains of the file.
    p_trop_grand[4] = 17;
    Octets p_trop_petit = bourrage(16);
    p_trop_petit[4] = 15;
    Octets marque_abimee = bourrage(4);
    // Only the case of the mark's last letter changes.
    marque_abimee[3] = 'b';
    Octets crc_faux = complete;
    crc_faux.back() ^= 0x80;

    // These messages are in French because `langue` stays 0.
    const std::wstring illisible = L"Extension du document illisible";
    const std::wstring apres = L"Octets après la fin de l'extension du document";
    const struct
    {
        const char* nom;
        Octets apres_l_image;
        const wchar_t* refus; // nullptr: accepted
        Reglages_meteo lu;
        Octets reecrit; // saved again, after the image
    } cas[] = {
        {"image, bourrage vide", bourrage(0), nullptr, {}, {}},
        {"image, bourrage", bourrage(24), nullptr, {}, {}},
        {"extension, bourrage", joint(complete, bourrage(32)), nullptr, attendu, complete},
        {"extension, bourrage vide", joint(complete, bourrage(0)), nullptr, attendu, complete},
        {"bourrage puis extension", joint(bourrage(0), complete), illisible.c_str(), {}, {}},
        {"deux bourrages", joint(joint(complete, bourrage(0)), bourrage(0)), apres.c_str(), {}, {}},
        {"octet non nul", joint(complete, non_nul), apres.c_str(), {}, {}},
        {"P trop grand", joint(complete, p_trop_grand), apres.c_str(), {}, {}},
        {"P trop petit", joint(complete, p_trop_petit), apres.c_str(), {}, {}},
        {"marque abimee", joint(complete, marque_abimee), apres.c_str(), {}, {}},
        {"bourrage sans P", octets_texte("SPVB"), illisible.c_str(), {}, {}},
        {"zeros sans marque", Octets(24, 0), illisible.c_str(), {}, {}},
        // The padding hides nothing of the extension before it.
        {"somme fausse puis bourrage", joint(crc_faux, bourrage(8)),
         L"Somme de contrôle fausse dans l'extension du document", {}, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh default document, against which a refused load is compared.
        ouvert = Document_PV();
        const fs::path chemin = ecrit(joint(base, c.apres_l_image));
        const Resultat_chargement r = charge_document(chemin, L"doc.hdyn", ouvert, langue);
        if (c.refus != nullptr) {
            EXPECT_FALSE(r.accepte);
            EXPECT_EQ(r.message, L"Mauvais format de fichier ou données corrompues: " + std::wstring(c.refus));
            EXPECT_TRUE(memes_valeurs(ouvert, Document_PV()));
            continue;
        }
        EXPECT_TRUE(r.accepte) << r.message;
        EXPECT_TRUE(memes_valeurs(ouvert, document_singulier()));
        EXPECT_EQ(ouvert.meteo, c.lu);
        // Saved again, the padding is gone: a file saved over and over does not grow.
        ASSERT_TRUE(enregistre_document(chemin, ouvert));
        // Saving writes the extension alone, or nothing when the settings are at their defaults;
        // the padding is not kept.
        EXPECT_EQ(lit(chemin), joint(base, c.reecrit));
    }
}
