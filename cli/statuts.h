#pragma once
// simpv-calc's exit statuses.

constexpr int STATUT_SUCCES = 0;
constexpr int STATUT_ECRITURE = 1; // a result or document that could not be written
constexpr int STATUT_USAGE = 2;    // a command line that does not parse, or a value its field refuses
constexpr int STATUT_DOCUMENT = 3; // a document missing, not a regular file, or refused
