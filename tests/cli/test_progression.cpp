// The progress bar in-process, with no delay before it shows: what it draws
// and how it goes, whatever the machine's speed.

#include "cli/progression.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr std::chrono::milliseconds SANS_DELAI{0};

// A bar erased: the last thing written is a carriage return over blanks
// that cover it, the "%" of the last drawing being the last character left.
void attend_effacee(const std::string& ecrit)
{
    ASSERT_FALSE(ecrit.empty());
    EXPECT_EQ(ecrit.back(), '\r');
    EXPECT_EQ(ecrit.find_last_not_of(" \r"), ecrit.rfind('%'));
}

} // namespace

TEST(BarreDeProgression, SurUnTerminalSeulement)
{
    std::ostringstream terminal;
    {
        Barre_progression barre(terminal, true, SANS_DELAI);
        const Avancement avance = barre.avancement();
        ASSERT_TRUE(avance);
        avance(0.25);
        // A quarter done: 10 of the 40 marks.
        EXPECT_EQ(terminal.str(), "\rsimpv-calc: optimum [" + std::string(10, '#') + std::string(30, '.') + "] 25 %");
        avance(1);
        EXPECT_NE(terminal.str().rfind("[" + std::string(40, '#') + "] 100 %"), std::string::npos);
    }
    attend_effacee(terminal.str());

    // Not on a terminal, no report is even asked for.
    std::ostringstream tube;
    {
        Barre_progression barre(tube, false, SANS_DELAI);
        EXPECT_FALSE(barre.avancement());
    }
    EXPECT_EQ(tube.str(), "");

    // Within the usual delay, nothing: a quick search leaves no trace.
    std::ostringstream rapide;
    {
        Barre_progression barre(rapide, true);
        barre.avancement()(0.5);
    }
    EXPECT_EQ(rapide.str(), "");
}

TEST(BarreDeProgression, EffaceeParCtrlC)
{
    // A bar shown on standard error (a pipe here) and Ctrl-C: the program
    // ends by the signal, as without the bar, with the bar erased.
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(tube[1], STDERR_FILENO);
        ::close(tube[0]);
        ::close(tube[1]);
        // As in a terminal: a shell's background job inherits Ctrl-C ignored.
        ::signal(SIGINT, SIG_DFL);
        ::alarm(10);
        Barre_progression barre(std::cerr, true, SANS_DELAI);
        barre.avancement()(0.5);
        for (;;)
            ::pause();
    }
    ::close(tube[1]);
    std::string ecrit;
    char morceau[256];
    ssize_t n = 0;
    while (ecrit.find(" %") == std::string::npos && (n = ::read(tube[0], morceau, sizeof morceau)) > 0)
        ecrit.append(morceau, std::size_t(n));
    ::kill(pid, SIGINT);
    while ((n = ::read(tube[0], morceau, sizeof morceau)) > 0)
        ecrit.append(morceau, std::size_t(n));
    ::close(tube[0]);
    int statut = 0;
    ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(statut)) << statut;
    EXPECT_EQ(WTERMSIG(statut), SIGINT);
    EXPECT_NE(ecrit.find("simpv-calc: optimum ["), std::string::npos) << ecrit;
    attend_effacee(ecrit);
}
