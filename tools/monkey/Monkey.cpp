/*
 * Plays planned sessions as child processes and judges each by its exit, its log, its data folder
 * and its trace. Run plans rounds of sessions, RunAll keeps up to `jobs` of them going and polls
 * them from one thread, and Start and Finish open and close a session. Finish adds to `played`,
 * which Run reads to size the next round, so a round must be over before another is planned. The
 * first failed round stops the run.
 */
#include "Monkey.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <thread>

#include "ChildRun.h"
#include "MonkeyScript.h"
#include "RunFindings.h"
#include "TraceReport.h"

namespace {

// Far more than a session of a few thousand ticks takes under the sanitizers: a session
// that runs longer hangs.
constexpr std::chrono::seconds kSessionLimit{300};
constexpr std::chrono::milliseconds kPollInterval{2};

}  // namespace

// A session in flight. Its files all sit under `folder`, and `child` stays null until Start has
// written the script.
struct Monkey::Running {
    SessionPlan plan;
    MonkeyScript script;
    std::filesystem::path folder;
    std::unique_ptr<ChildRun> child;
    ChildRun::Clock::time_point deadline;

    std::filesystem::path ScriptFile() const { return folder / "session.script"; }
    std::filesystem::path TraceFile() const { return folder / "trace.jsonl"; }
    std::filesystem::path ErrorFile() const { return folder / "trace.stderr"; }
    std::filesystem::path DataDir() const { return folder / "data"; }
};

bool Monkey::Run() {
    // Sessions the game quits early (the back key on the home screen) are made up for by
    // more, planned from the shortfall alone, so that a seed repeats the same sessions.
    int next = 0;
    // With 2500 events in sessions of 1000, the first round plans 1000, 1000 and 500. If the game
    // plays only 2400 of them, the next round is one session of 100, with index 3.
    while (played < options.events) {
        const int64_t shortfall = options.events - played;
        std::vector<SessionPlan> plans;
        for (int64_t planned = 0; planned < shortfall; planned += options.sessionEvents) {
            const int events =
                static_cast<int>(std::min<int64_t>(options.sessionEvents, shortfall - planned));
            // `next` runs on across rounds, so a make-up session gets a new seed and the next
            // scene, not a repeat.
            plans.push_back(SessionPlan::For(options.seed, next++, events));
        }
        if (!RunAll(plans)) {
            return false;
        }
    }
    return true;
}

bool Monkey::RunAll(const std::vector<SessionPlan>& plans) {
    std::vector<std::unique_ptr<Running>> running;
    std::size_t next = 0;
    bool passed = true;
    while (passed && (next < plans.size() || !running.empty())) {
        // Tops up the free places before each poll, so a finished session is replaced on the next
        // pass.
        while (next < plans.size() && running.size() < static_cast<std::size_t>(options.jobs)) {
            running.push_back(Start(plans[next++]));
        }
        for (auto it = running.begin(); it != running.end();) {
            Running& session = **it;
            // A deadline of now makes this a poll. It comes before the check of the session's own
            // deadline, so a game that ended while another session was being finished still counts
            // as ended.
            const bool ended = session.child->WaitUntil(ChildRun::Clock::now());
            if (!ended && ChildRun::Clock::now() < session.deadline) {
                ++it;
                continue;
            }
            // Finish stands first so that it runs even after another session has failed in this
            // pass; the other order would skip its checks and its report.
            passed = Finish(session) && passed;
            it = running.erase(it);
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return passed;
}

// The folder is named by the session's seed, which differs between the sessions of a run, so those
// side by side do not share files.
std::unique_ptr<Monkey::Running> Monkey::Start(const SessionPlan& plan) const {
    auto session = std::make_unique<Running>(
        Running{plan,
                MonkeyScript(plan.seed, plan.events),
                options.workFolder / ("session-" + std::to_string(plan.seed)),
                nullptr,
                {}});
    std::filesystem::create_directories(session->DataDir());
    {
        // The inner block closes the stream, which flushes the script to disk before the game is
        // started on it.
        std::ofstream script(session->ScriptFile());
        script << "# options:";
        for (const std::string& argument : plan.GameArguments()) {
            script << ' ' << argument;
        }
        script << "\n" << session->script.Text();
        script << "# options: --frames " << session->script.LastFrame() << "\n";
    }
    session->child = StartChild(*session, session->TraceFile());
    session->deadline = ChildRun::Clock::now() + kSessionLimit;
    return session;
}

std::unique_ptr<ChildRun> Monkey::StartChild(const Running& session,
                                             const std::filesystem::path& trace) const {
    // A replay plays in a data folder of its own, as fresh as the first run's was.
    const std::filesystem::path dataDir =
        trace == session.TraceFile() ? session.DataDir() : session.folder / "replay-data";
    // The threshold goes to the game itself, which marks the slow ticks in its trace; here they
    // are only read back.
    const std::vector<std::string> args = {
        "--headless",     "--script",        session.ScriptFile().string(),
        "--trace",        trace.string(),    "--data-dir",
        dataDir.string(), "--slow-frame-ms", std::to_string(options.slowFrameMs)};
    // The log takes its name from the trace: trace.jsonl gives trace.stderr, the path ErrorFile
    // returns, and a replay writes replay.stderr beside it.
    return std::make_unique<ChildRun>(options.pairline, args, "/dev/null",
                                      session.folder / (trace.stem().string() + ".stderr"));
}

bool Monkey::Finish(Running& session) {
    ++sessions;
    std::vector<std::string> findings;
    // Still running here means that the time limit passed. There is no exit to judge then, but the
    // trace written so far is still read below.
    if (!session.child->WaitUntil(ChildRun::Clock::now())) {
        findings.push_back("the game still ran after " + std::to_string(kSessionLimit.count()) +
                           " s");
    } else {
        findings = RunFindings::Of(session.child->End(), session.ErrorFile(), session.DataDir());
    }
    const TraceReport trace = TraceReport::Of(session.TraceFile(), session.script.ClosingFrame(),
                                              session.script.LastFrame());
    findings.insert(findings.end(), trace.Findings().begin(), trace.Findings().end());
    AddConfirmedSlowTicks(session, trace.SlowTicks(), findings);
    const std::vector<uint64_t>& frames = session.script.EventFrames();
    // Counts the events up to and including the tick the game quit at. With events at ticks 2, 2,
    // 3 and 7 and a quit at 3, three were played. The search needs ascending ticks, which the
    // script gives since its frame only grows.
    played += std::upper_bound(frames.begin(), frames.end(), trace.QuitFrame()) - frames.begin();
    if (!findings.empty()) {
        ReportFailure(session, findings);
        return false;
    }
    std::filesystem::remove_all(session.folder);
    return true;
}

void Monkey::AddConfirmedSlowTicks(const Running& session,
                                   const std::map<uint64_t, double>& slowTicks,
                                   std::vector<std::string>& findings) const {
    if (slowTicks.empty()) {
        return;
    }
    // The machine may have been busy: a tick counts as slow when it is slow again in a
    // replay, which plays the same ticks.
    std::unique_ptr<ChildRun> replay = StartChild(session, session.folder / "replay.jsonl");
    // Blocks the polling loop until the replay ends or its limit passes.
    replay->WaitUntil(ChildRun::Clock::now() + kSessionLimit);
    // The zeros only affect the finding about open popups, and the replay's findings are not used,
    // just its slow ticks.
    const TraceReport again = TraceReport::Of(session.folder / "replay.jsonl", 0, 0);
    for (const auto& [tick, ms] : slowTicks) {
        // Slow at 73.4 ms and again at 61.6, a tick is reported as 73 and 62 ms; one missing from
        // the replay's map is dropped.
        const auto repeated = again.SlowTicks().find(tick);
        if (repeated != again.SlowTicks().end()) {
            findings.push_back("tick " + std::to_string(tick) + " took " +
                               std::to_string(std::lround(ms)) + " and " +
                               std::to_string(std::lround(repeated->second)) +
                               " ms of game work in two runs");
        }
    }
}

void Monkey::ReportFailure(const Running& session, const std::vector<std::string>& findings) const {
    const std::filesystem::path kept =
        options.failures / ("monkey-" + std::to_string(session.plan.seed) + ".script");
    // A repeated seed gives the same file name, hence the overwrite. The target folder must exist,
    // or copy_file throws.
    std::filesystem::copy_file(session.ScriptFile(), kept,
                               std::filesystem::copy_options::overwrite_existing);
    std::printf("monkey: FAILED in session %s\n", session.plan.Describe().c_str());
    for (const std::string& finding : findings) {
        std::printf("  %s\n", finding.c_str());
    }
    std::printf(
        "  replay: %s --headless --data-dir FRESH_FOLDER --script %s\n"
        "  (the session's folder is kept in %s)\n",
        options.pairline.c_str(), kept.c_str(), session.folder.c_str());
}
