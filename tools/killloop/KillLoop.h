// Runs `pairline simulate` again and again in one data folder, kills each run at a seeded
// moment, and checks after each that the preferences file and the saved game survived.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildRun.h"
#include "FolderState.h"
#include "KillTally.h"
#include "RunPlan.h"

struct KillLoopOptions {
    std::string pairline;  // the game's binary
    int runs = 100;
    std::uint64_t seed = 0;
    std::chrono::microseconds maxDelay{500'000};
    std::filesystem::path workFolder;  // gets data/ (the game's folder) and the runs' output
};

class KillLoop {
  public:
    explicit KillLoop(KillLoopOptions options);

    /// Does every run, printing each failing one on stderr as it happens. True when none
    /// failed.
    bool Run();
    const KillTally& Tally() const { return tally; }

  private:
    using Faults = std::vector<std::string>;

    Faults CheckRun(const RunPlan& plan);
    ChildEnd KillRunAt(const RunPlan& plan, Faults& faults);
    void ContinueAfter(const RunPlan& plan, const FolderState& afterKill, Faults& faults);
    /// Compares the folder with what it was before a step: new files set aside, damage.
    void CheckFolder(const FolderState& before, const FolderState& now, const char* when,
                     Faults& faults);
    /// Counts a temporary file that a step wrote and left: by design after a kill, a fault
    /// after a run that ended by itself.
    void CheckTemp(const FolderState& before, const FolderState& now, const ChildEnd& end,
                   const char* what, Faults& faults);
    void Report(const RunPlan& plan, const Faults& faults) const;

    KillLoopOptions options;
    std::filesystem::path dataFolder;
    KillTally tally;
};
