// The monkey: seeded sessions of random input against `pairline --headless`, a few side by
// side, each checked for crashes, sanitizer reports, errors, slow ticks, popups left open
// and a damaged preference file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SessionPlan.h"

class ChildRun;

struct MonkeyOptions {
    std::string pairline;
    uint64_t seed = 1;
    int events = 20'000;
    int sessionEvents = 1000;
    int jobs = 2;
    /// The longest tick's game work allowed, in ms of the binary's own build.
    int slowFrameMs = 50;
    /// Where the sessions' folders go; a failing one is kept.
    std::filesystem::path workFolder;
    /// Where a failing session's script is written.
    std::filesystem::path failures = ".";
};

class Monkey {
  public:
    explicit Monkey(MonkeyOptions options) : options(std::move(options)) {}

    /// Runs sessions until `events` inputs were played (a session the game quits early
    /// plays fewer than it scripted); true when every session passed.
    bool Run();
    int Sessions() const { return sessions; }
    int64_t EventsPlayed() const { return played; }

  private:
    struct Running;
    /// Runs the sessions of `plans`, `jobs` at a time; false when one failed.
    bool RunAll(const std::vector<SessionPlan>& plans);
    std::unique_ptr<Running> Start(const SessionPlan& plan) const;
    /// The game playing `session`'s script, tracing to `trace`.
    std::unique_ptr<ChildRun> StartChild(const Running& session,
                                         const std::filesystem::path& trace) const;
    /// Checks a finished session, reports a failure; true when it passed.
    bool Finish(Running& session);
    /// The findings of the ticks that were slow in the session and again in a replay.
    void AddConfirmedSlowTicks(const Running& session, const std::map<uint64_t, double>& slowTicks,
                               std::vector<std::string>& findings) const;
    void ReportFailure(const Running& session, const std::vector<std::string>& findings) const;

    MonkeyOptions options;
    int sessions = 0;
    int64_t played = 0;
};
