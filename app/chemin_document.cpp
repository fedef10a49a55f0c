/*
 * Splits a path at its last slash into folder and name, with "." as folder when there is none.
 */
#include "app/chemin_document.h"

Chemin_document decoupe_chemin(const std::wstring& chemin)
{
    const std::size_t barre = chemin.rfind(L'/');
    if (barre == std::wstring::npos)
        return {L".", chemin};
    return {chemin.substr(0, barre), chemin.substr(barre + 1)};
}

std::wstring joint_chemin(const Chemin_document& chemin) { return chemin.dossier + L"/" + chemin.nom; }
