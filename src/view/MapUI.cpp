#include "view/MapUI.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "ads/Media.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "game/GameManager.h"
#include "settings/Settings.h"

namespace {

/// At least two digits after the sign: -3 gives "-03".
std::string TwoDigits(int value) {
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < 2) {
        digits.insert(0, 1, '0');
    }
    return value < 0 ? "-" + digits : digits;
}

/// "MM:SS" of a time in seconds, each part truncated towards zero and keeping the sign.
std::string MinutesAndSeconds(float seconds) {
    const int minutes = static_cast<int>(seconds / 60.0f);
    const int rest = static_cast<int>(std::fmod(seconds, 60.0f));
    return TwoDigits(minutes) + ":" + TwoDigits(rest);
}

}  // namespace

void MapUI::Initialize(std::shared_ptr<Matrix> board, GameManager& manager, GameStrategy strategy) {
    matrix = std::move(board);
    gameManager = &manager;
    gameStrategy = strategy;
    rowNum = matrix->Rows();
    colNum = matrix->Cols();
    if (LevelText != nullptr) {
        LevelText->SetText("Lv." + std::to_string(manager.level));
    }
    UpdateScoreTxt();
    if (onInitialized) {
        onInitialized();
    }
}

void MapUI::SwapCard(const Cell& /*cell1*/, const Cell& /*cell2*/) {}

void MapUI::UpdateCountDownBar(float fillAmount) {
    if (countdownText != nullptr && gameManager != nullptr) {
        countdownText->SetText(MinutesAndSeconds(gameManager->remainTime));
    }
    if (countDownBar != nullptr) {
        countDownBar->SetFillAmount(fillAmount);
    }
}

void MapUI::UpdateGuideText(const std::string& /*text*/) {}

void MapUI::ShowLoseDialog() {
    Media::Show(Media::Type::Interstitial);
    Settings::SetHasSave(0);
    if (engine::PrefsStore* store = engine::Application::Preferences()) {
        store->Flush();
    }
}

void MapUI::UpdateScoreTxt() {
    if (ScoreText != nullptr && gameManager != nullptr) {
        ScoreText->SetText("Score: " + std::to_string(gameManager->score));
    }
}

void MapUI::Awake() {
    if (countdownText == nullptr && countDownBar != nullptr) {
        countdownText = countDownBar->Object().GetComponentInChildren<engine::Text>();
    }
}
