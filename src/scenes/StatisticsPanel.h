// The home screen's statistics: one mode at one difficulty, as a table and a bar chart.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/DifficultLevel.h"
#include "engine/core/Component.h"
#include "game/GameMode.h"
#include "game/StatsRecord.h"

class YesNoPopup;

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

/// On the statistics dialog. Every time the dialog shows, and on every choice, it reads the
/// chosen record from the store and fills the table and the chart; each value shown is
/// traced as a "label" named "Statistics." and the row's name.
class StatisticsPanel : public engine::Component {
  public:
    /// A row of the table: its trace name, its caption and how it shows its figure.
    struct Row {
        const char* name;
        const char* caption;
        std::string (*value)(const StatsRecord& record);
    };
    static const std::array<Row, 10> kRows;

    /// The chart's height for the best of the recent scores.
    static constexpr float kChartHeight = 270.0f;

    void Choose(GameMode mode);
    void Choose(DifficultLevel difficulty);
    /// Asks in `confirm` whether to forget every statistic; Yes does.
    void AskReset();
    /// Shows the chosen record as the store holds it now.
    void Refresh();

    GameMode mode = GameMode::Time;
    DifficultLevel difficulty = DifficultLevel::Normal;

    // Set in the scene, borrowed from it.
    std::array<engine::Text*, kRows.size()> values{};
    /// One bar per recent game, oldest on the left; their pivots on their bottom edges.
    std::array<engine::RectTransform*, StatsRecord::kRecentGames> bars{};
    /// The chart's caption, or why it is empty.
    engine::Text* chartCaption = nullptr;
    struct Choice {
        engine::Image* image;
        int value;  // the GameMode or DifficultLevel it chooses
    };
    std::vector<Choice> modeChoices;
    std::vector<Choice> difficultyChoices;
    YesNoPopup* confirm = nullptr;

  protected:
    void OnEnable() override;

  private:
    void ShowChart(const StatsRecord& record);
    void ShowChoices() const;
};
