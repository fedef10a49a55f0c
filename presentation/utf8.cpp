/*
 * Converts between UTF-8 bytes and wide text. depuis_utf8 reads one sequence at a time; its lead
 * byte fixes the length and the payload bits. A byte that cannot start a sequence, a truncated or
 * broken sequence, or a value that is overlong, a surrogate or past U+10FFFF gives one U+FFFD and
 * moves on by a single byte, so decoding resumes at the next byte. vers_utf8 first turns
 * surrogates and values past U+10FFFF into U+FFFD, then writes each character in its shortest
 * form.
 */
#include "presentation/utf8.h"

namespace {

constexpr char32_t REMPLACEMENT = 0xFFFD;

bool suite(unsigned char c) { return (c & 0xC0) == 0x80; }

} // namespace

std::wstring depuis_utf8(const std::string& octets)
{
    std::wstring texte;
    std::size_t i = 0;
    while (i < octets.size()) {
        const unsigned char c = static_cast<unsigned char>(octets[i]);
        std::size_t n = 0;
        char32_t valeur = 0;
        char32_t minimum = 0;
        if (c < 0x80) {
            n = 1;
            valeur = c;
        } else if ((c & 0xE0) == 0xC0) {
            n = 2;
            valeur = c & 0x1F;
            minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            n = 3;
            valeur = c & 0x0F;
            minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            n = 4;
            valeur = c & 0x07;
            minimum = 0x10000;
        }
        // For "é", bytes C3 A9: the lead gives n 2 and payload 0x03, then (0x03 << 6) | 0x29 makes
        // 0xE9. C0 80 decodes to 0, below minimum 0x80, so it gives U+FFFD, and the lone 80 after
        // it gives another.
        bool bon = n > 0 && i + n <= octets.size();
        for (std::size_t k = 1; bon && k < n; ++k) {
            const unsigned char d = static_cast<unsigned char>(octets[i + k]);
            bon = suite(d);
            valeur = (valeur << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are no characters.
        bon = bon && valeur >= minimum && valeur <= 0x10FFFF && !(valeur >= 0xD800 && valeur <= 0xDFFF);
        texte += wchar_t(bon ? valeur : REMPLACEMENT);
        i += bon ? n : 1;
    }
    return texte;
}

std::string vers_utf8(const std::wstring& texte)
{
    std::string octets;
    for (const wchar_t w : texte) {
        char32_t c = char32_t(w);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = REMPLACEMENT;
        if (c < 0x80) {
            octets += char(c);
        } else if (c < 0x800) {
            octets += char(0xC0 | (c >> 6));
            octets += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            octets += char(0xE0 | (c >> 12));
            octets += char(0x80 | ((c >> 6) & 0x3F));
            octets += char(0x80 | (c & 0x3F));
        } else {
            octets += char(0xF0 | (c >> 18));
            octets += char(0x80 | ((c >> 12) & 0x3F));
            octets += char(0x80 | ((c >> 6) & 0x3F));
            octets += char(0x80 | (c & 0x3F));
        }
    }
    return octets;
}
