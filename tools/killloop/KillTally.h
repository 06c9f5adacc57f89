// The kill loop's figures, added up run by run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>

struct KillTally {
    int runs = 0;
    std::map<int, int> killsBySignal;  // signals that reached a running game
    int finishedFirst = 0;             // runs that ended before their kill
    int quitOnSignal = 0;       // runs that exited by themselves on SIGTERM, SIGINT or SIGHUP
    int restored = 0;           // checks that continued a game
    int nothingToContinue = 0;  // checks told there was none
    int tempsLeftByKills = 0;  // prefs.json.tmp after a kill: by design, the next write replaces it
    int lostSaves = 0;         // the file said a game was saved, and it could not be continued
    int corruptFiles = 0;      // prefs.json unreadable, or a file set aside
    int strayTemps = 0;        // prefs.json.tmp after a run that ended by itself
    int failures = 0;          // runs with any fault

    /// The figures, one per line, ending with the seed that repeats them.
    void Print(std::FILE* out, std::uint64_t seed, double seconds) const;
};
