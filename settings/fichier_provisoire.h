#pragma once
// The temporary file a save writes beside its target before renaming it
// over, and the clean-up of those a killed save left behind.
//
// A temporary is named after its target, ".~", then its writer's pid, its
// start time (processus.h) and 8 hexadecimal digits, "-" between them:
// "doc.hdyn.~4321-987654-0a1b2c3d". A save removes the temporaries of its
// target whose writer is gone; those of a writer still running are its own
// business, whatever they look like. Saves before this naming wrote ".~"
// and 2 to 16 hexadecimal digits: these are removed when no save holds
// them locked.

#include "settings/fichier_systeme.h"
#include "settings/processus.h"

#include <filesystem>
#include <optional>
#include <string_view>

// The writer a name of a temporary of cible (a bare file name) tells;
// pid 0 for the older naming; nothing when nom is no temporary of cible.
std::optional<Processus> ecrivain_provisoire(std::string_view nom, std::string_view cible);

// Removes the temporaries a killed save left beside cible: regular files
// only, never a link that has a temporary's name.
void retire_provisoires_abandonnes(const std::filesystem::path& cible);

// The temporary file of one save: created beside cible, removed on every
// path but the rename, and locked while it lives so that a save of an
// older program passes it by too.
class Provisoire
{
public:
    explicit Provisoire(const std::filesystem::path& cible);
    Provisoire(const Provisoire&) = delete;
    Provisoire& operator=(const Provisoire&) = delete;
    // errno stays the failed step's.
    ~Provisoire();

    bool cree() const { return cree_; }
    int fd() const { return fichier_.fd(); }
    bool ferme() { return fichier_.ferme(); }
    // errno tells why when false.
    bool renomme_en(const std::filesystem::path& cible);

private:
    std::filesystem::path chemin_;
    Descripteur fichier_;
    bool cree_;
    bool renomme_ = false;
};
