#pragma once
// A document's path as the window keeps it: a folder and a file name,
// joined by "/". No window here.

#include <string>

struct Chemin_document
{
    std::wstring dossier;
    std::wstring nom;
};

// Splits a chosen path at its last "/", so that joining gives it back.
Chemin_document decoupe_chemin(const std::wstring& chemin);

std::wstring joint_chemin(const Chemin_document& chemin);
