/*
 * Turns a seed and a run number into one run's arguments, kill delay and signal. RunPlan::Make
 * draws everything from a single Choices generator, in a fixed order: save mode and whether to
 * continue, the game's seed, the game itself, the delay and last the signal. Adding, removing or
 * moving a draw therefore changes the later choices of that run, and an old seed no longer repeats
 * the same plan. ContinueArgs and Describe draw nothing and only read the finished plan.
 */
#include "RunPlan.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

// It is also the lower end of both delay ranges, and has to stay above zero because LogScale takes
// its logarithm.
constexpr std::chrono::microseconds kShortestDelay{2000};

class Choices {
  public:
    // seed_seq works on 32-bit words, so the seed goes in as two halves to keep all its bits. With
    // the run number as a third word, a run's plan does not depend on draws made for earlier runs.
    Choices(std::uint64_t seed, int run)
        : sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                   static_cast<std::uint32_t>(run)},
          engine(sequence) {}

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(engine); }
    bool OneIn(int n) { return Between(1, n) == 1; }
    template <std::size_t N>
    const char* Of(const char* const (&items)[N]) {
        // Between includes both ends, hence N - 1.
        return items[Between(0, N - 1)];
    }
    // Spreads the draws evenly over the logarithm, which favours short delays: from 2 ms to 125
    // ms, about half fall below 16 ms, where an even spread would put half below 63.5 ms.
    std::chrono::microseconds LogScale(std::chrono::microseconds low,
                                       std::chrono::microseconds high) {
        const double exponent = std::uniform_real_distribution(
            std::log(double(low.count())), std::log(double(high.count())))(engine);
        return std::chrono::microseconds(std::llround(std::exp(exponent)));
    }

    std::chrono::microseconds Evenly(std::chrono::microseconds low,
                                     std::chrono::microseconds high) {
        return std::chrono::microseconds(
            std::uniform_int_distribution(low.count(), high.count())(engine));
    }

  private:
    // Must stay ahead of the engine, which is seeded from it.
    std::seed_seq sequence;
    std::mt19937_64 engine;
};

// Mostly the kill nothing can catch; the others are what closing a terminal or an
// operating system shutting down sends.
int ChooseSignal(Choices& choices) {
    // Seven of the ten entries are SIGKILL; each of the others has one chance in ten.
    const int signals[] = {SIGKILL, SIGKILL, SIGKILL, SIGKILL, SIGKILL,
                           SIGKILL, SIGKILL, SIGTERM, SIGINT,  SIGHUP};
    return signals[choices.Between(0, std::size(signals) - 1)];
}

// A game stops after some pairs or levels, or plays on until it is lost. Most games take a
// few tens of ms; a time game without thinking plays for most of a second, long enough for
// the store's timed writes, so a third of the games are that one. True for that one.
bool AddGame(Choices& choices, std::vector<std::string>& args) {
    const char* const difficulties[] = {"normal", "hard"};
    args.insert(args.end(), {"--difficulty", choices.Of(difficulties)});
    if (choices.OneIn(3)) {
        args.insert(args.end(), {"--mode", "time", "--think", "0"});
        return true;
    }
    // Leisure is listed twice and so gets two chances in five.
    const char* const modes[] = {"leisure", "leisure", "time", "challenge", "survival"};
    const char* const bots[] = {"first", "random"};
    args.insert(args.end(), {"--mode", choices.Of(modes), "--bot", choices.Of(bots)});
    switch (choices.Between(0, 2)) {
        case 0:
            args.insert(args.end(), {"--pairs", std::to_string(choices.Between(1, 300))});
            break;
        case 1:
            args.insert(args.end(), {"--levels", std::to_string(choices.Between(1, 12))});
            break;
        default:
            break;
    }
    if (choices.OneIn(3)) {
        args.insert(args.end(), {"--think", "0"});
    }
    return false;
}

}  // namespace

RunPlan RunPlan::Make(std::uint64_t seed, int run, const std::filesystem::path& dataDir,
                      std::chrono::microseconds maxDelay) {
    Choices choices(seed, run);
    // Braces evaluate their entries from left to right, so the save mode is drawn before the
    // one-in-four choice to continue.
    RunPlan plan{run, choices.Between(0, 1), choices.OneIn(4), {}, {}, 0};
    plan.args = {"simulate",
                 "--data-dir",
                 dataDir.string(),
                 "--save-mode",
                 std::to_string(plan.saveMode),
                 "--seed",
                 std::to_string(choices.Between(1, 1'000'000'000))};
    bool longGame = false;
    if (plan.continues) {
        plan.args.insert(plan.args.end(),
                         {"--continue", "--pairs", std::to_string(choices.Between(1, 300))});
    } else {
        longGame = AddGame(choices, plan.args);
    }
    // With a maximum of 500 ms, long games are killed evenly between 2 and 500 ms and the rest on
    // the log scale between 2 and 125 ms. Raising small limits to the shortest delay keeps the
    // ranges from turning upside down: a quarter of 4 ms is 1 ms and becomes 2.
    maxDelay = std::max(maxDelay, kShortestDelay);
    plan.delay = longGame
                     ? choices.Evenly(kShortestDelay, maxDelay)
                     : choices.LogScale(kShortestDelay, std::max(maxDelay / 4, kShortestDelay));
    plan.signal = ChooseSignal(choices);
    return plan;
}

// The save mode must be the killed run's, since it picks the save to look for. Three pairs keep
// the check short, and the run number as seed makes it repeatable.
std::vector<std::string> RunPlan::ContinueArgs(const std::filesystem::path& dataDir) const {
    return {"simulate",
            "--data-dir",
            dataDir.string(),
            "--save-mode",
            std::to_string(saveMode),
            "--continue",
            "--pairs",
            "3",
            "--seed",
            std::to_string(run)};
}

std::string RunPlan::Describe() const {
    std::string text = "run " + std::to_string(run) + ": pairline";
    for (const std::string& arg : args) {
        text += " " + arg;
    }
    char delayText[32];
    // The delay is held in microseconds, so 2500 prints as 2.5 ms.
    std::snprintf(delayText, sizeof delayText, "%.1f ms", delay.count() / 1000.0);
    return text + ", killed by SIG" + sigabbrev_np(signal) + " after " + delayText;
}
