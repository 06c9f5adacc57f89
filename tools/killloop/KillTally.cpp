/*
 * Writes the kill loop's counts as a short text report and changes none of them.
 */
#include "KillTally.h"

#include <cinttypes>
#include <cstring>

void KillTally::Print(std::FILE* out, std::uint64_t seed, double seconds) const {
    std::fprintf(out, "kill loop: %d runs in %.1f s\n", runs, seconds);
    // This line is built in pieces and closed by the finishedFirst count. sigabbrev_np returns the
    // name without its prefix, so counts of 70 for signal 9 and 10 for signal 15 print as "
    // SIGKILL 70 SIGTERM 10", in the order of the signal numbers.
    std::fprintf(out, "  kills by signal:%s", killsBySignal.empty() ? " none" : "");
    for (const auto& [signal, count] : killsBySignal) {
        std::fprintf(out, " SIG%s %d", sigabbrev_np(signal), count);
    }
    std::fprintf(out, "; %d runs ended before their kill\n", finishedFirst);
    std::fprintf(out, "  quit by themselves on SIGTERM, SIGINT or SIGHUP: %d\n", quitOnSignal);
    std::fprintf(out, "  continued: %d restored a game, %d found none\n", restored,
                 nothingToContinue);
    std::fprintf(out, "  temp files left by kills (replaced by the next write): %d\n",
                 tempsLeftByKills);
    std::fprintf(out, "  lost saves: %d\n", lostSaves);
    std::fprintf(out, "  corrupt files: %d\n", corruptFiles);
    std::fprintf(out, "  stray temp files: %d\n", strayTemps);
    std::fprintf(out, "  failures: %d\n", failures);
    std::fprintf(out, "  seed: %" PRIu64 "\n", seed);
}
