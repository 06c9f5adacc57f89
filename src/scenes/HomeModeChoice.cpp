/*
 * Builds the right half of the home screen: a header, one row for each entry of kModeLines and the
 * two difficulty buttons. A click on a row only stores its mode in the HomeScene; the game starts
 * from a difficulty button, which calls the screen's own operation. The rows keep no state of
 * their own: each has a ChosenModeTint that is given the screen and the row's mode, so the
 * screen's gameMode is the single record of the choice.
 */
#include "scenes/HomeModeChoice.h"

#include <string>

#include "board/DifficultLevel.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "framework/RippleButton.h"
#include "game/DifficultLevelNames.h"
#include "scenes/ChosenModeTint.h"
#include "scenes/ScenePalette.h"
#include "scenes/UiParts.h"
#include "screens/HomeScene.h"
#include "settings/Settings.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// The centre of rows 600 wide, which therefore cover x 0 to 600 on a screen whose right edge is at
// 640.
constexpr float kChoiceX = 300.0f;
constexpr Vec2 kRowSize{600.0f, 86.0f};
constexpr float kHeaderY = 235.0f;
constexpr float kFirstRowY = 150.0f;
// The rows are 86 high, so 10 is left between them. Their centres are 150, 54, -42 and -138; the
// last ends at -181, and the difficulty buttons begin at -195, so a fifth row has no space.
constexpr float kRowStep = 96.0f;
constexpr float kDifficultyY = -235.0f;

struct ModeLine {
    GameMode mode;
    /// As GameMode names it: the best-score keys are made of it.
    const char* name;
    const char* howItPlays;
};

// The rows appear in this order from top to bottom. The name is both shown and used in the score
// key, so rewording it for display would make the row look up another key.
constexpr ModeLine kModeLines[] = {
    {GameMode::Leisure, "Leisure", "No clock. Every 8000 points earn a free shuffle."},
    {GameMode::Time, "Time", "A clock for each level; a stuck board reshuffles for free."},
    {GameMode::Challenge, "Challenge", "A clock for each level; a stuck board needs a shuffle."},
    {GameMode::Survival, "Survival", "One clock for the whole game; spend score on help."},
};

/// "Best  Normal 1200 · Hard 0" from the stored best scores of the mode.
std::string BestScores(std::string_view modeName) {
    const engine::PrefsStore* store = engine::Application::Preferences();
    std::string line = "Best ";
    for (const auto& [level, levelName] : EnumNames<DifficultLevel>::entries) {
        // Without a store, and for a score never saved, the line shows 0.
        const int best =
            store != nullptr ? store->GetInt(Settings::BestScoreKey(modeName, levelName), 0) : 0;
        // The separator depends on the level and not on the position, so the line reads well as
        // long as Normal is the first entry. The escaped bytes are the middle dot in UTF-8.
        line += (level == DifficultLevel::Normal ? "  " : "  \xC2\xB7  ") + std::string(levelName) +
                " " + std::to_string(best);
    }
    return line;
}

engine::Text& AddRowText(GameObject& row, const char* name, Vec2 offset, Vec2 size,
                         std::string text, int fontSize) {
    engine::Text& label =
        UiParts::AddLabel(row, name, offset, size, std::move(text), fontSize, ScenePalette::kText);
    // Left is the default for a row's texts; the label is returned so that a caller can still
    // change it, as the scores do.
    label.SetAlignment(engine::TextAlignment::Left);
    return label;
}

void AddModeRow(GameObject& parent, engine::TextureStore* textures, HomeScene& screen,
                const ModeLine& line, float y) {
    const std::string modeName = line.name;
    engine::Image& image =
        UiParts::AddImage(parent, "Mode" + modeName, {kChoiceX, y}, kRowSize,
                          UiParts::Sprite(textures, "button"), ScenePalette::kButtonQuiet);
    GameObject& row = image.Object();
    // The name's box ends at x 0 and the scores' box begins at -60. They overlap by 60, and it is
    // the opposite alignment that keeps the texts apart.
    AddRowText(row, "Name", {-140.0f, 20.0f}, {280.0f, 40.0f}, modeName, 32).SetBold(true);
    // Right-aligned, so that long scores grow towards the name, which has room to spare.
    AddRowText(row, "Best", {110.0f, 20.0f}, {340.0f, 40.0f}, BestScores(modeName), 20)
        .SetAlignment(engine::TextAlignment::Right);
    AddRowText(row, "HowItPlays", {0.0f, -20.0f}, {560.0f, 36.0f}, line.howItPlays, 20);
    auto& button = row.AddComponent<RippleButton>();
    button.SetTraceName("HomeScene.gameMode:" + modeName);
    // Takes the mode by value and changes nothing but the screen's field. The tint below gets the
    // same screen and mode to tell whether its row is the chosen one.
    button.onClick.AddListener([&screen, mode = line.mode] { screen.gameMode = mode; });
    auto& tint = row.AddComponent<ChosenModeTint>();
    tint.screen = &screen;
    tint.image = &image;
    tint.mode = line.mode;
    tint.chosen = ScenePalette::kButton;
    tint.other = ScenePalette::kButtonQuiet;
}

/// The operations click for themselves, so the buttons stay silent.
void AddDifficultyButtons(GameObject& parent, engine::TextureStore* textures, HomeScene& screen) {
    // Two buttons 280 wide, centred 150 to either side of the column's middle, cover 10 to 290 and
    // 310 to 590, within the width of the rows above.
    UiParts::AddButton(parent, textures, "HomeScene.OnClickNormalDifficulLevel",
                       {{kChoiceX - 150.0f, kDifficultyY}, {280.0f, 80.0f}, ScenePalette::kClock},
                       "Normal", [&screen] { screen.OnClickNormalDifficulLevel(); })
        .playSoundClick = false;
    UiParts::AddButton(parent, textures, "HomeScene.OnClickHardDifficulLevel",
                       {{kChoiceX + 150.0f, kDifficultyY}, {280.0f, 80.0f}, ScenePalette::kBadge},
                       "Hard", [&screen] { screen.OnClickHardDifficulLevel(); })
        .playSoundClick = false;
}

}  // namespace

void HomeModeChoice::Build(GameObject& parent, engine::TextureStore* textures, HomeScene& screen) {
    UiParts::AddLabel(parent, "ChooseMode", {kChoiceX, kHeaderY}, {600.0f, 40.0f},
                      "Any mode, new game", 28, ScenePalette::kText)
        .SetBold(true);
    // Starts at the top row and moves down by one step after each, so the table's order alone
    // decides the places.
    float y = kFirstRowY;
    for (const ModeLine& line : kModeLines) {
        AddModeRow(parent, textures, screen, line, y);
        y -= kRowStep;
    }
    AddDifficultyButtons(parent, textures, screen);
}
