#pragma once
// Texts between UTF-8 bytes (files, the command line) and the program's
// wide texts, whatever the process's locale.

#include <string>

// Bytes that are no UTF-8 become U+FFFD, which no field rule takes.
std::wstring depuis_utf8(const std::string& octets);
std::string vers_utf8(const std::wstring& texte);
