/*
 * Shows one stored record, picked by mode and difficulty, as a table of figures, a bar chart and
 * tinted choice buttons. Enabling the dialog, making a choice and confirming a reset all end in
 * Refresh, which reads the store again, so no figures are kept between calls. The scene sets the
 * widgets; null labels and bars are skipped, and the figures are traced even then.
 */
#include "scenes/StatisticsPanel.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/trace/Trace.h"
#include "game/StatsStore.h"
#include "popups/YesNoPopup.h"
#include "scenes/ScenePalette.h"

namespace {

std::string Count(int value) {
    return std::to_string(value);
}

/// Hours, minutes and seconds: "0:04:05".
std::string Duration(int seconds) {
    char text[32];
    // Minutes wrap at 60 but hours do not: 3725 seconds give "1:02:05", and 360000 give
    // "100:00:00".
    std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

// Repaints all the choices, so the earlier one loses its mark without having to be remembered.
void Tint(const std::vector<StatisticsPanel::Choice>& choices, int chosen) {
    for (const StatisticsPanel::Choice& choice : choices) {
        choice.image->SetColor(choice.value == chosen ? ScenePalette::kChosen
                                                      : ScenePalette::kButtonQuiet);
    }
}

}  // namespace

// The order here is the order on the screen, and the index ties a row to its label in `values`.
// The names become part of the trace, as in "Statistics.bestScore", so renaming a row changes what
// is traced. The lambdas must not capture, as Row holds a plain function pointer.
const std::array<StatisticsPanel::Row, 10> StatisticsPanel::kRows{{
    {"gamesPlayed", "Games played", [](const StatsRecord& r) { return Count(r.gamesPlayed); }},
    {"gamesLost", "Games lost", [](const StatsRecord& r) { return Count(r.gamesLost); }},
    {"levelsCleared", "Levels cleared",
     [](const StatsRecord& r) { return Count(r.totals.levelsCleared); }},
    {"bestScore", "Best score", [](const StatsRecord& r) { return Count(r.bestScore); }},
    {"bestLevel", "Best level", [](const StatsRecord& r) { return Count(r.bestLevel); }},
    {"pairsRemoved", "Pairs removed",
     [](const StatsRecord& r) { return Count(r.totals.pairsRemoved); }},
    {"hintsUsed", "Hints used", [](const StatsRecord& r) { return Count(r.totals.hintsUsed); }},
    {"shufflesUsed", "Shuffles used",
     [](const StatsRecord& r) { return Count(r.totals.shufflesUsed); }},
    {"extraTimesUsed", "Extra times used",
     [](const StatsRecord& r) { return Count(r.totals.extraTimesUsed); }},
    {"timePlayed", "Time played",
     [](const StatsRecord& r) { return Duration(r.totals.secondsPlayed); }},
}};

void StatisticsPanel::Choose(GameMode chosen) {
    mode = chosen;
    Refresh();
}

void StatisticsPanel::Choose(DifficultLevel chosen) {
    difficulty = chosen;
    Refresh();
}

void StatisticsPanel::AskReset() {
    if (confirm == nullptr) {
        return;
    }
    confirm->Show({}, false);
    confirm->SetContent(
        "Reset", "Forget the statistics of every mode?\nThis cannot be undone.",
        [this] {
            StatsStore::ResetAll();
            // The dialog is still open under the question, so without this the old figures would
            // stay on it.
            Refresh();
        },
        nullptr);
}

void StatisticsPanel::OnEnable() {
    Refresh();
}

void StatisticsPanel::Refresh() {
    const StatsRecord record = StatsStore::Read(mode, difficulty);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const std::string text = kRows[i].value(record);
        if (values[i] != nullptr) {
            values[i]->SetText(text);
        }
        engine::Trace::Emit("label",
                            {{"name", std::string("Statistics.") + kRows[i].name}, {"text", text}});
    }
    ShowChart(record);
    ShowChoices();
}

void StatisticsPanel::ShowChart(const StatsRecord& record) {
    // The scale comes from the recent games, not from the record's bestScore, so the best game in
    // the chart reaches its full height.
    int best = 0;
    for (const RecentGame& game : record.recent) {
        best = std::max(best, game.score);
    }
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (bars[i] == nullptr) {
            continue;
        }
        const int score = i < record.recent.size() ? record.recent[i].score : 0;
        // A game with no score still shows as a sliver, so the games can be counted.
        const float height =
            i < record.recent.size()
                ? std::max(3.0f, best > 0 ? kChartHeight * static_cast<float>(score) / best : 0.0f)
                : 0.0f;
        bars[i]->SetSizeDelta({bars[i]->SizeDelta().x, height});
    }
    if (chartCaption != nullptr) {
        chartCaption->SetText(record.recent.empty()
                                  ? "No games yet"
                                  : "Last 20 games' scores, best " + std::to_string(best));
    }
}

void StatisticsPanel::ShowChoices() const {
    Tint(modeChoices, static_cast<int>(mode));
    Tint(difficultyChoices, static_cast<int>(difficulty));
}
