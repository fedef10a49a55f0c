#pragma once
// Which process is which. A pid alone may name another process once the
// first is gone; with its start time it names one process for as long as
// the system runs.

#include <sys/types.h>

#include <cstdint>

struct Processus
{
    pid_t pid = 0;
    // Clock ticks from boot to its start (/proc/PID/stat); 0 when unknown.
    std::uint64_t debut = 0;
};

// This process.
Processus processus_courant();

// True only when nothing can still be that process: no process has its pid,
// or the one that has it started at another time, or it has ended and
// waits for its parent (a zombie). A process we cannot see into (another
// user's under hidepid, a system without /proc) counts as alive, and so
// does one whose start is unknown while its pid lives.
bool processus_disparu(const Processus& processus);
