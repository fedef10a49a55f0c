/*
 * Checks the 160-byte image that a Document_PV is written to and read from. octets_de writes the
 * image, and lit_image and lit_octets read it back. The expected bytes are built by patching
 * premier_lancement with pose_entier at fixed offsets. The tests pin each member to its offset,
 * and show that a short source replaces only the bytes it covers while bytes past 160 are ignored.
 * They also show that reading ignores tags, padding and non-canonical booleans, and that writing
 * restores them.
 */
#include "support/document_outils.h"

#include <limits>

TEST(ImageDocument, PremierLancementOctetParOctet)
{
    Document_PV d;
    prepare_premier_lancement(d);
    EXPECT_EQ(octets_de(d), premier_lancement());

    // The default record differs only by its year.
    Octets defaut = premier_lancement();
    // Offset 44 holds the start year, and the default document writes 0 there.
    pose_entier(defaut, 44, 0);
    EXPECT_EQ(octets_de(Document_PV()), defaut);
}

TEST(ImageDocument, ChaqueMembreASaPlace)
{
    Octets o = premier_lancement();
    // Each 4-byte integer goes at its own offset. The debut, duree and increment blocks are 40
    // bytes each: an 8-byte tag at 16, 56 and 96, then a flag, six integers and a second flag. The
    // panel block follows at 136.
    pose_entier(o, 0, -5);
    pose_entier(o, 4, 123);
    o[8] = 1;
    // debut
    o[24] = 0;
    pose_entier(o, 28, 7);
    pose_entier(o, 32, 13);
    pose_entier(o, 36, 29);
    pose_entier(o, 40, 2);
    pose_entier(o, 44, 16);
    pose_entier(o, 48, -2);
    o[52] = 0;
    // duree
    o[64] = 0;
    pose_entier(o, 76, 27);
    o[92] = 1;
    // increment
    pose_entier(o, 112, 6);
    pose_entier(o, 128, 9);
    // panneau
    o[136] = 0;
    pose_entier(o, 140, 95);
    pose_entier(o, 144, 75);
    pose_entier(o, 148, -33);
    pose_entier(o, 152, 9999);
    pose_entier(o, 156, 5);

    const Octets image = octets_de(document_singulier());
    EXPECT_EQ(image, o);
    // Little-endian two's complement, spelt out once.
    EXPECT_EQ(Octets(image.begin(), image.begin() + 4), (Octets{0xFB, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Octets(image.begin() + 152, image.begin() + 156), (Octets{0x0F, 0x27, 0x00, 0x00}));

    EXPECT_TRUE(memes_valeurs(lit_octets(o), document_singulier()));
}

TEST(ImageDocument, UnFichierCourtNeRemplaceQueSaLongueur)
{
    const Document_PV singulier = document_singulier();
    const Octets source = octets_de(singulier);

    EXPECT_TRUE(memes_valeurs(lit_image(nullptr, 0), Document_PV()));

    // Bytes 0 to 99: the site, debut and duree; the rest stays default.
    const Document_PV cent = lit_image(source.data(), 100);
    EXPECT_EQ(cent.decalage, -5);
    EXPECT_TRUE(cent.heure_ete);
    EXPECT_EQ(cent.debut.reserve, -2);
    EXPECT_EQ(cent.duree.jour, 27);
    EXPECT_TRUE(cent.duree.affichage_legal);
    EXPECT_EQ(cent.increment.heure, 0);
    EXPECT_EQ(cent.increment.reserve, 0);
    EXPECT_TRUE(cent.increment.saisie_valide);
    EXPECT_EQ(cent.panneau.azimut, 180);
    EXPECT_EQ(cent.panneau.nature, 0);
    EXPECT_TRUE(cent.panneau.saisie_valide);

    // A length that ends inside a number replaces only its first bytes.
    const Octets uns(30, 0xFF);
    // Thirty bytes cover offsets 0 to 29, so decalage becomes -1. debut.minute at 28 gets only two
    // 0xFF bytes and reads 0x0000FFFF, and debut.heure at 32 keeps its default.
    const Document_PV trente = lit_octets(uns);
    EXPECT_EQ(trente.decalage, -1);
    EXPECT_EQ(trente.debut.minute, 0xFFFF);
    EXPECT_EQ(trente.debut.heure, 0);

    // Beyond 160 bytes nothing is read.
    Octets long_ = source;
    long_.resize(400, 0xFF);
    EXPECT_TRUE(memes_valeurs(lit_octets(long_), singulier));
}

TEST(ImageDocument, EtiquettesEtBourrageIgnores)
{
    // Tags 0, padding and booleans anything but 0 or 1.
    Octets o = premier_lancement();
    for (std::size_t bloc : {16, 56, 96})
        std::fill_n(o.begin() + bloc, 8, 0);
    for (std::size_t position : {9, 15, 25, 27, 53, 55, 137, 139})
        o[position] = 0xA5;
    // Any nonzero byte reads as true, as 0x80 at offset 8 and 0x02 at offset 24 show.
    o[8] = 0x80;
    o[24] = 0x02;
    pose_entier(o, 0, std::numeric_limits<std::int32_t>::min());
    pose_entier(o, 4, std::numeric_limits<std::int32_t>::max());

    const Document_PV d = lit_octets(o);
    EXPECT_EQ(d.decalage, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(d.longitude, std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(d.heure_ete);
    EXPECT_TRUE(d.debut.saisie_valide);

    // Written again, the record is clean: tags back, padding 0, booleans 1.
    Octets propre = premier_lancement();
    pose_entier(propre, 0, std::numeric_limits<std::int32_t>::min());
    pose_entier(propre, 4, std::numeric_limits<std::int32_t>::max());
    propre[8] = 1;
    // Only byte 8 is patched, so the rewritten flag at 24 must equal what premier_lancement
    // already holds there.
    EXPECT_EQ(octets_de(d), propre);
}
