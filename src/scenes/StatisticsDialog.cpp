/*
 * Puts together the home screen's statistics dialog and hands StatisticsPanel the pointers through
 * which it later fills it. The component sits on the dialog object, while the labels, bars and
 * buttons sit on the inner panel. All of them have to be in place before the dialog shows, since
 * showing it is what fills it. The button callbacks hold references to the component, the screen
 * and the dialog, so these must live as long as the buttons can be pressed.
 */
#include "scenes/StatisticsDialog.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "framework/RippleButton.h"
#include "game/DifficultLevelNames.h"
#include "scenes/HomeDialogs.h"
#include "scenes/HomeYesNoPopup.h"
#include "scenes/ScenePalette.h"
#include "scenes/StatisticsPanel.h"
#include "scenes/UiParts.h"
#include "screens/HomeScene.h"

namespace {

using engine::GameObject;
using engine::TextureStore;
using engine::Vec2;

// Clear of the banner along the bottom of the screen.
constexpr Vec2 kPanelSize{1160.0f, 600.0f};
// Heights are counted from the middle of the panel, up being positive. Ten rows, 37 apart from 125
// down, put the last one at -208, so another row or a larger step runs into the buttons below.
constexpr float kChoiceY = 185.0f;
constexpr Vec2 kChoiceButton{150.0f, 54.0f};
constexpr float kFirstRowY = 125.0f;
constexpr float kRowStep = 37.0f;
constexpr float kTableX = -270.0f;
constexpr float kTableWidth = 520.0f;
constexpr float kChartLeft = 40.0f;
constexpr float kChartBase = -210.0f;
constexpr float kBarStep = 25.0f;
constexpr float kButtonsY = -257.0f;
constexpr engine::Color kStripe{0.87f, 0.9f, 0.95f, 1.0f};

// Returns the button's picture and not the button, because StatisticsPanel marks a choice by
// recolouring that picture. The caption is looked up by the name UiParts::AddButton gives it, so
// the two must keep the same "Caption".
engine::Image& ChoiceButton(GameObject& panel, TextureStore* textures, std::string_view name,
                            float x, std::function<void()> onClick) {
    RippleButton& button =
        UiParts::AddButton(panel, textures, "StatisticsPanel.Choose:" + std::string(name),
                           {{x, kChoiceY}, kChoiceButton, ScenePalette::kButtonQuiet},
                           std::string(name), std::move(onClick));
    button.Object()
        .GetTransform()
        .Find("Caption")
        ->Object()
        .GetComponent<engine::Text>()
        ->SetFontSize(24);
    return *button.Object().GetComponent<engine::Image>();
}

// One row of buttons: the modes, a wider gap, then the difficulties. Centres lie 160 apart, 150
// for the button and 10 between. Each value is stored as an int beside its picture, to be compared
// with the chosen one when the buttons are tinted. The callbacks copy the value, since the loop is
// long over when a tap comes.
void AddChoices(GameObject& panel, TextureStore* textures, StatisticsPanel& statistics) {
    float x = -480.0f;
    for (const EnumEntry<GameMode>& mode : EnumNames<GameMode>::entries) {
        statistics.modeChoices.push_back(
            {&ChoiceButton(panel, textures, mode.name, x,
                           [&statistics, mode = mode.value] { statistics.Choose(mode); }),
             static_cast<int>(mode.value)});
        x += kChoiceButton.x + 10.0f;
    }
    x += 80.0f;
    for (const EnumEntry<DifficultLevel>& difficulty : EnumNames<DifficultLevel>::entries) {
        statistics.difficultyChoices.push_back(
            {&ChoiceButton(
                 panel, textures, difficulty.name, x,
                 [&statistics, difficulty = difficulty.value] { statistics.Choose(difficulty); }),
             static_cast<int>(difficulty.value)});
        x += kChoiceButton.x + 10.0f;
    }
}

/// A row of the table on a stripe of every other row: the caption left, the value right.
void AddTable(GameObject& panel, StatisticsPanel& statistics) {
    for (std::size_t i = 0; i < StatisticsPanel::kRows.size(); ++i) {
        const StatisticsPanel::Row& row = StatisticsPanel::kRows[i];
        // Rows go down from the first: row 0 is at 125, row 1 at 88.
        const float y = kFirstRowY - kRowStep * static_cast<float>(i);
        if (i % 2 == 0) {
            UiParts::AddImage(panel, std::string(row.name) + "Stripe", {kTableX, y},
                              {kTableWidth, kRowStep}, {}, kStripe);
        }
        // The caption's box runs from -510 to -150 and the value's from -180 to -20, within the
        // stripe's -530 to -10. The boxes share 30 units, so it is their opposite alignment that
        // keeps the texts apart.
        UiParts::AddLabel(panel, std::string(row.name) + "Caption", {kTableX - 60.0f, y},
                          {kTableWidth - 160.0f, kRowStep}, row.caption, 24,
                          ScenePalette::kPanelText)
            .SetAlignment(engine::TextAlignment::Left);
        engine::Text& value =
            UiParts::AddLabel(panel, row.name, {kTableX + 170.0f, y}, {160.0f, kRowStep}, "", 24,
                              ScenePalette::kPanelText);
        value.SetAlignment(engine::TextAlignment::Right);
        value.SetBold(true);
        // The same index as in kRows: Refresh pairs each label with its row by it.
        statistics.values[i] = &value;
    }
}

/// The recent games' bars on a dark track, growing up from their base line.
void AddChart(GameObject& panel, StatisticsPanel& statistics) {
    // The track reaches 10 past the bars on the left, on the right and below, and 20 above the
    // tallest. For 20 bars it would be 520 wide, round bars that take up 500.
    const float width = kBarStep * static_cast<float>(statistics.bars.size()) + 20.0f;
    const float height = StatisticsPanel::kChartHeight + 30.0f;
    UiParts::AddImage(panel, "ChartTrack",
                      {kChartLeft + width / 2.0f - 10.0f, kChartBase + height / 2.0f - 10.0f},
                      {width, height}, {}, ScenePalette::kBarTrack);
    for (std::size_t i = 0; i < statistics.bars.size(); ++i) {
        // The half step puts each bar in the middle of its slot: bar 0 at 52.5, 19 wide, with 6
        // between neighbours.
        const float x = kChartLeft + kBarStep * (static_cast<float>(i) + 0.5f);
        engine::RectTransform& bar = UiParts::Place(panel, "Bar" + std::to_string(i),
                                                    {x, kChartBase}, {kBarStep - 6.0f, 0.0f});
        // With the pivot on the bottom edge, a new height moves only the top. The bars start at
        // height 0 and get their size in StatisticsPanel::ShowChart.
        bar.SetPivot({0.5f, 0.0f});
        bar.Object().AddComponent<engine::Image>().SetColor(ScenePalette::kClock);
        statistics.bars[i] = &bar;
    }
    statistics.chartCaption = &UiParts::AddLabel(
        panel, "ChartCaption", {kChartLeft + width / 2.0f - 10.0f, kChartBase + height + 10.0f},
        {width, kRowStep}, "", 24, ScenePalette::kPanelText);
}

/// The question before the reset, over the dialog.
HomeYesNoPopup& AddConfirmation(GameObject& canvas, TextureStore* textures) {
    constexpr Vec2 size{760.0f, 340.0f};
    GameObject& object =
        HomeDialogs::AddDimmedPanel(canvas, textures, "ResetStatistics", size, "Reset statistics");
    GameObject& panel = HomeDialogs::PanelOf(object);
    auto& popup = object.AddComponent<HomeYesNoPopup>();
    popup.solidZone = panel.GetComponent<engine::RectTransform>();
    // Starts empty; StatisticsPanel::AskReset supplies the words each time it asks.
    popup.title = &UiParts::AddLabel(panel, "Question", {0.0f, 40.0f}, {size.x - 60.0f, 90.0f}, "",
                                     28, ScenePalette::kPanelText);
    RippleButton& yes =
        UiParts::AddButton(panel, textures, "YesNoPopup.Yes",
                           {{-150.0f, -95.0f}, {260.0f, 76.0f}, ScenePalette::kBadge}, "Yes",
                           [&popup] { popup.Yes(); });
    popup.yesText =
        yes.Object().GetTransform().Find("Caption")->Object().GetComponent<engine::Text>();
    UiParts::AddButton(panel, textures, "YesNoPopup.No",
                       {{150.0f, -95.0f}, {260.0f, 76.0f}, ScenePalette::kButtonQuiet}, "Cancel",
                       [&popup] { popup.No(); });
    return popup;
}

}  // namespace

GameObject& StatisticsDialog::Build(GameObject& canvas, TextureStore* textures, HomeScene& screen) {
    // Inactive before the panel is added: it fills itself each time the dialog shows.
    GameObject& dialog =
        HomeDialogs::AddDimmedPanel(canvas, textures, "Statistics", kPanelSize, "Statistics");
    GameObject& panel = HomeDialogs::PanelOf(dialog);
    auto& statistics = dialog.AddComponent<StatisticsPanel>();
    // Copied once, so that the first showing matches the screen. Nothing here carries a later
    // choice on the home screen over to the panel.
    statistics.mode = screen.gameMode;
    statistics.difficulty = screen.difficultLevel;
    AddChoices(panel, textures, statistics);
    AddTable(panel, statistics);
    AddChart(panel, statistics);
    UiParts::AddButton(panel, textures, "StatisticsPanel.AskReset",
                       {{-200.0f, kButtonsY}, {320.0f, 64.0f}, ScenePalette::kBadge},
                       "Reset statistics", [&statistics] { statistics.AskReset(); });
    // The operation clicks for itself.
    UiParts::AddButton(panel, textures, "HomeScene.OnCloseDialogClick",
                       {{200.0f, kButtonsY}, {240.0f, 64.0f}, ScenePalette::kButtonQuiet}, "Close",
                       [&screen, &dialog] { screen.OnCloseDialogClick(dialog); })
        .playSoundClick = false;
    // Made on the canvas after the dialog, not inside the panel, as it has to cover the whole
    // dialog with its own dimming.
    statistics.confirm = &AddConfirmation(canvas, textures);
    return dialog;
}
