/*
 * Derives a session from the run's seed and the session's index alone, so the same pair gives the
 * same game whatever ran before.
 */
#include "SessionPlan.h"

#include <array>
#include <string_view>

namespace {

struct SceneChoice {
    std::string_view scene;
    std::string_view difficulty;
};

// The home screen reaches every other scene itself; opening them directly too gives each
// an even share of the input.
constexpr std::array<SceneChoice, 10> kChoices = {{
    {"Home", "normal"},
    {"LeisureModeScene", "normal"},
    {"TimeModeScene", "normal"},
    {"ChallengeModeScene", "normal"},
    {"SurvivalModeScene", "normal"},
    {"ThemeGallery", "normal"},
    {"LeisureModeScene", "hard"},
    {"TimeModeScene", "hard"},
    {"ChallengeModeScene", "hard"},
    {"SurvivalModeScene", "hard"},
}};

}  // namespace

SessionPlan SessionPlan::For(uint64_t runSeed, int index, int events) {
    // Index 12 wraps to entry 2, TimeModeScene at normal.
    const SceneChoice& choice = kChoices[static_cast<std::size_t>(index) % kChoices.size()];
    // Adding the index keeps seeds distinct within a run: run seed 5 and index 12 give 17, which
    // also names the session's folder and its kept script.
    return {runSeed + static_cast<uint64_t>(index), std::string(choice.scene),
            std::string(choice.difficulty), events};
}

// `events` is left out, since it only sets the length of the script.
std::vector<std::string> SessionPlan::GameArguments() const {
    return {"--seed", std::to_string(seed), "--scene", scene, "--difficulty", difficulty};
}

std::string SessionPlan::Describe() const {
    return scene + " " + difficulty + ", seed " + std::to_string(seed);
}
