// Deals through the built binary: --deal, "Replay this deal" in the pause and lose popups,
// and the deal of a continued game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameScreenRun.h"

namespace {

using nlohmann::json;

constexpr const char* kDealCode = "03NQ-K8N7";

/// A deal as the trace tells it: its code, and the first board laid out after it.
struct TracedDeal {
    std::string code;
    json board;
};

std::vector<TracedDeal> TracedDeals(const GameScreenRun& run) {
    std::vector<TracedDeal> deals;
    for (const json& line : run.events) {
        if (line.at("event") == "deal") {
            deals.push_back({line.at("code"), nullptr});
        } else if (line.at("event") == "board" && !deals.empty() && deals.back().board.is_null()) {
            deals.back().board = line.at("board");
        }
    }
    return deals;
}

std::vector<std::string> SceneNames(const GameScreenRun& run) {
    std::vector<std::string> names;
    for (const json& scene : run.Named("scene")) {
        names.push_back(scene.at("name"));
    }
    return names;
}

/// A launch with `code` and `seed` that reshuffles once: the first board and the reshuffle.
struct DealRun {
    TracedDeal deal;
    json reshuffled;
};

DealRun PlayDeal(const std::string& code, int seed) {
    TempFolder folder;
    const GameScreenRun run = PlayLaunch(folder, "frame 10 press MapUI.Shuffe\n", 20,
                                         {"--deal", code, "--seed", std::to_string(seed)});
    EXPECT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_EQ(SceneNames(run), (std::vector<std::string>{"Empty", "TimeModeScene"}));
    const std::vector<TracedDeal> deals = TracedDeals(run);
    const std::vector<json> reshuffles = run.Named("reshuffle");
    if (deals.size() != 1 || reshuffles.size() != 1) {
        ADD_FAILURE() << deals.size() << " deals and " << reshuffles.size() << " reshuffles";
        return {};
    }
    return {deals.front(), reshuffles.front().at("board")};
}

TEST(PairlineDeal, OneDealPlaysTheSameBoardAndReshuffleWhateverTheSeed) {
    const DealRun first = PlayDeal(kDealCode, 5);
    const DealRun second = PlayDeal("03nqk8n7", 9);  // as typed, in lower case without the dash
    EXPECT_EQ(first.deal.code, kDealCode);
    EXPECT_EQ(second.deal.code, kDealCode);
    EXPECT_FALSE(first.deal.board.is_null());
    EXPECT_EQ(second.deal.board, first.deal.board);
    EXPECT_EQ(second.reshuffled, first.reshuffled);
    EXPECT_NE(first.reshuffled, first.deal.board);

    // Without a deal the seed deals the boards, and these two seeds deal different ones.
    TempFolder folder, other;
    const auto boardOfSeed = [](const TempFolder& data, const char* seed) {
        const std::vector<json> boards = PlayScreen(data, "", 10, {"--seed", seed}).Named("board");
        return boards.empty() ? json() : boards.front().at("board");
    };
    EXPECT_NE(boardOfSeed(folder, "5"), boardOfSeed(other, "9"));
}

TEST(PairlineDeal, ReplayThisDealInThePausePopupStartsTheSameGameAgain) {
    TempFolder folder;
    const GameScreenRun run = PlayScreen(
        folder, "frame 10 press GameScene.OnPauseClick\nframe 30 press PausePopup.ReplayDeal\n", 80,
        {"--scene", "LeisureModeScene", "--difficulty", "hard"});
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_EQ(SceneNames(run),
              (std::vector<std::string>{"Empty", "LeisureModeScene", "LeisureModeScene"}));
    const std::vector<TracedDeal> deals = TracedDeals(run);
    ASSERT_EQ(deals.size(), 2u);
    EXPECT_EQ(deals[1].code, deals[0].code);
    EXPECT_EQ(deals[1].board, deals[0].board);
    const std::vector<json> boards = run.Named("board");
    ASSERT_FALSE(boards.empty());
    EXPECT_EQ(boards.back().at("level"), 1);
    EXPECT_EQ(deals[1].board.size(), 10u) << "not a Hard board";
}

// A Time game continued two seconds before its clock runs out (paused for a moment to see
// its deal), with no ads to cover the lose popup.
TEST(PairlineDeal, AContinuedGameKeepsItsDealAndTheLosePopupReplaysIt) {
    TempFolder folder;
    json stored = StoredGameOf("TimeModeScene");
    stored["ints"]["REMAIN_TIME0"] = 2;
    stored["strings"]["DEAL0"] = kDealCode;
    WriteStoredPrefs(folder, stored);
    const GameScreenRun run = PlayScreen(folder,
                                         "frame 20 press GameScene.OnPauseClick\n"
                                         "frame 40 press PausePopup.Continue\n"
                                         "frame 200 press LosePopup.ReplayDeal\n",
                                         240, {"--continue", "--ads", "off"});
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    ASSERT_TRUE(run.Has("state", {{"state", "EndGame"}})) << "the game was not lost";
    const std::vector<TracedDeal> deals = TracedDeals(run);
    ASSERT_EQ(deals.size(), 2u);
    EXPECT_EQ(deals[0].code, kDealCode) << "the continued game";
    EXPECT_TRUE(run.Has("label", {{"name", "Deal"}, {"text", std::string("Deal ") + kDealCode}}))
        << "the pause popup did not show the continued game's deal";
    EXPECT_EQ(deals[1].code, kDealCode) << "the replay";
    EXPECT_EQ(deals[1].board, PlayDeal(kDealCode, 5).deal.board) << "not the deal's first board";
}

}  // namespace
