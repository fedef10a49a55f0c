#pragma once
// A file descriptor owned once and closed once, and open(2) without EINTR:
// the documents' reader and writer and the weather files' reader use them.

#include <sys/types.h>

#include <filesystem>

// An open descriptor, closed when it goes out of scope.
class Descripteur
{
public:
    explicit Descripteur(int fd = -1) noexcept : fd_(fd) {}
    Descripteur(Descripteur&& autre) noexcept : fd_(autre.fd_) { autre.fd_ = -1; }
    Descripteur& operator=(Descripteur&& autre) noexcept;
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    // errno stays what it was: the step that failed before tells why.
    ~Descripteur();

    bool ouvert() const noexcept { return fd_ >= 0; }
    int fd() const noexcept { return fd_; }
    // False when close reports an error: the last writes may be lost.
    bool ferme() noexcept;

private:
    int fd_;
};

// open(2), tried again when a signal interrupts it; errno tells why it failed.
Descripteur ouvre(const std::filesystem::path& chemin, int options, mode_t mode = 0);
