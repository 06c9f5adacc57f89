/*
 * Plays seeded runs of the game in one data folder, kills them part way and checks what is left.
 * For each run, CheckRun takes a snapshot, lets KillRunAt start and signal the game, takes a
 * second snapshot and has ContinueAfter start the game again with --continue. The steps append to
 * one list of faults and count into the shared tally; a run with an empty list has passed. The
 * folder is kept from run to run, so each starts from what the earlier ones left.
 */
#include "KillLoop.h"

#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

#include "SimulateOutput.h"

namespace {

// Far beyond any run's time: a run still going then has hung.
constexpr std::chrono::seconds kHangLimit{30};
// Both texts are searched for in the game's stderr and must match its wording. If the first
// drifted, a normal "nothing saved" exit would become a fault; if the second did, the warning
// would go unnoticed.
constexpr const char* kNothingSaved = "no saved game to continue";
constexpr const char* kNewGameWarning = "starting a new game";

bool HasText(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// A file that cannot be opened gives an empty string, in which neither message is found.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The end of what a run wrote on stderr, on one line, to say what it reported.
std::string Shortened(std::string text) {
    // A text of 1000 characters becomes "..." and its last 400.
    constexpr std::size_t kKept = 400;
    if (text.size() > kKept) {
        text = "..." + text.substr(text.size() - kKept);
    }
    for (char& c : text) {
        if (c == '\n') {
            c = ' ';
        }
    }
    return text;
}

// Waits for a run to end within its limit; one that has not is killed and reported.
ChildEnd Finish(ChildRun& child, const char* what, std::vector<std::string>& faults) {
    if (!child.WaitUntil(ChildRun::Clock::now() + kHangLimit)) {
        faults.push_back(std::string(what) + " did not end within " +
                         std::to_string(kHangLimit.count()) + " s");
        // SIGKILL cannot be caught, so the second wait has no limit. It is needed because End() is
        // valid only after WaitUntil has returned true.
        child.Signal(SIGKILL);
        child.WaitUntil(ChildRun::Clock::time_point::max());
    }
    return child.End();
}

}  // namespace

// The parameter has been moved from by the time dataFolder is built, hence `this->options`. This
// also needs options to be declared before dataFolder in the class.
KillLoop::KillLoop(KillLoopOptions options)
    : options(std::move(options)), dataFolder(this->options.workFolder / "data") {}

bool KillLoop::Run() {
    std::filesystem::create_directories(dataFolder);
    for (int run = 1; run <= options.runs; ++run) {
        const RunPlan plan = RunPlan::Make(options.seed, run, dataFolder, options.maxDelay);
        const Faults faults = CheckRun(plan);
        ++tally.runs;
        if (!faults.empty()) {
            ++tally.failures;
            Report(plan, faults);
        }
    }
    return tally.failures == 0;
}

// The middle snapshot closes the first step and opens the second, so a fault is charged to the
// step that caused it.
KillLoop::Faults KillLoop::CheckRun(const RunPlan& plan) {
    Faults faults;
    const FolderState before = FolderState::Of(dataFolder, plan.saveMode);
    const ChildEnd end = KillRunAt(plan, faults);
    const FolderState afterKill = FolderState::Of(dataFolder, plan.saveMode);
    CheckFolder(before, afterKill, "after the kill", faults);
    CheckTemp(before, afterKill, end, "the run", faults);
    ContinueAfter(plan, afterKill, faults);
    return faults;
}

ChildEnd KillLoop::KillRunAt(const RunPlan& plan, Faults& faults) {
    const std::filesystem::path errors = options.workFolder / "run.err";
    ChildRun child(options.pairline, plan.args, "/dev/null", errors);
    // The delay counts from the return of the constructor, after the fork, and so includes the
    // game's start-up.
    const bool endedFirst = child.WaitUntil(ChildRun::Clock::now() + plan.delay);
    if (endedFirst) {
        ++tally.finishedFirst;
    } else {
        ++tally.killsBySignal[plan.signal];
        child.Signal(plan.signal);
    }
    const ChildEnd end = Finish(child, "the killed run", faults);
    const std::string errorText = ReadAll(errors);
    // Three ends are accepted: death by the planned signal, a clean exit with 0, and exit 1 from a
    // planned --continue that found no game. A crash with another signal, or any death by signal
    // before the kill was sent, is a fault.
    const bool byTheKill = end.signalled && end.code == plan.signal && !endedFirst;
    const bool nothingToContinue =
        plan.continues && !end.signalled && end.code == 1 && HasText(errorText, kNothingSaved);
    const bool quit = !end.signalled && end.code == 0;
    if (quit && !endedFirst) {
        ++tally.quitOnSignal;
    }
    if (!byTheKill && !nothingToContinue && !quit) {
        faults.push_back("the run ended with " + end.Describe() + ": " + Shortened(errorText));
    }
    if (plan.continues && HasText(errorText, kNewGameWarning)) {
        faults.push_back("the run warned: " + Shortened(errorText));
    }
    return end;
}

void KillLoop::ContinueAfter(const RunPlan& plan, const FolderState& afterKill, Faults& faults) {
    const std::filesystem::path output = options.workFolder / "continue.out";
    const std::filesystem::path errors = options.workFolder / "continue.err";
    ChildRun child(options.pairline, plan.ContinueArgs(dataFolder), output, errors);
    const ChildEnd end = Finish(child, "--continue", faults);
    const std::string errorText = ReadAll(errors);
    const SimulateOutput events = SimulateOutput::Read(output);
    if (!end.signalled && end.code == 0) {
        ++tally.restored;
        // Exit code 0 alone does not prove the save survived: the output must also show a restored
        // board, and one that was not lost at once.
        if (!events.restored) {
            faults.push_back("--continue played without restoring a board: " +
                             Shortened(errorText));
        } else if (events.LostAtOnce()) {
            faults.push_back("--continue restored a finished game (level " +
                             std::to_string(events.restoredLevel) + ", no time left)");
        }
    } else if (!end.signalled && end.code == 1 && HasText(errorText, kNothingSaved)) {
        ++tally.nothingToContinue;
        // The flag comes from the snapshot taken before --continue ran. At 1 the file promised a
        // game that was not found; at 0 finding none is a correct answer.
        if (afterKill.hasSave == 1) {
            ++tally.lostSaves;
            faults.push_back("lost save: the file says save mode " + std::to_string(plan.saveMode) +
                             " holds a game, --continue found none");
        }
    } else {
        faults.push_back("--continue ended with " + end.Describe() + ": " + Shortened(errorText));
    }
    if (HasText(errorText, kNewGameWarning)) {
        faults.push_back("--continue warned: " + Shortened(errorText));
    }
    // Measured against afterKill, so a temporary file the kill left, if its write time is
    // unchanged, is not blamed on --continue.
    const FolderState now = FolderState::Of(dataFolder, plan.saveMode);
    CheckFolder(afterKill, now, "after --continue", faults);
    CheckTemp(afterKill, now, end, "--continue", faults);
}

void KillLoop::CheckFolder(const FolderState& before, const FolderState& now, const char* when,
                           Faults& faults) {
    // Damage the earlier step already counted is not counted again.
    if (!now.damage.empty() && now.damage != before.damage) {
        ++tally.corruptFiles;
        faults.push_back(std::string("prefs.json cannot be read ") + when + ": " + now.damage);
    }
    // Files set aside stay in the folder for later runs, so only names that were not there before
    // the step count.
    for (const std::string& name : now.asideFiles) {
        if (!before.asideFiles.contains(name)) {
            ++tally.corruptFiles;
            faults.push_back(std::string("the game set a file aside ") + when + ": " + name);
        }
    }
}

void KillLoop::CheckTemp(const FolderState& before, const FolderState& now, const ChildEnd& end,
                         const char* what, Faults& faults) {
    if (!now.LeftNewTemp(before)) {
        return;
    }
    // A kill between writing the temporary file and renaming it leaves it, by design.
    if (end.signalled) {
        ++tally.tempsLeftByKills;
    } else {
        ++tally.strayTemps;
        faults.push_back(std::string("prefs.json.tmp stayed after ") + what + " ended with " +
                         end.Describe());
    }
}

void KillLoop::Report(const RunPlan& plan, const Faults& faults) const {
    std::fprintf(stderr, "kill loop: FAILED %s\n", plan.Describe().c_str());
    for (const std::string& fault : faults) {
        std::fprintf(stderr, "  %s\n", fault.c_str());
    }
    // The command replays all runs from 1 up to the failing one, because that one depends on the
    // folder the earlier ones left. A failure in run 37 prints --runs 37.
    std::fprintf(stderr, "  repeat with: kill_loop --pairline %s --seed %" PRIu64 " --runs %d\n",
                 options.pairline.c_str(), options.seed, plan.run);
}
