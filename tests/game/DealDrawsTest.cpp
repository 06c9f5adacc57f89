// A game's boards come from its deal: the same deal deals the same boards and reshuffles
// whatever else the process draws, and a saved game keeps its deal.
#include "game/DealDraws.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "GameFixture.h"
#include "board/Random.h"
#include "engine/random/Random.h"
#include "game/DealCode.h"

namespace game_test {
namespace {

/// What a game of one deal showed: its first board, that board reshuffled, and the
/// board of level 2.
struct DealtBoards {
    Matrix first, reshuffled, second;
};

/// The game's boards drawn from its deal, as the program installs them.
class DealDrawsTest : public GameFixture {
  protected:
    DealDrawsTest() { DealDraws::Install(); }
    ~DealDrawsTest() override { Random::SetBoardDraw(nullptr); }

    /// A new Time game of `deal` with the process-wide sequence at `seed`.
    void StartDeal(uint64_t deal, uint64_t seed) {
        engine::Random::Seed(seed);
        GeneralOptions options = Options(GameMode::Time, DifficultLevel::Normal, false);
        options["deal"] = deal;
        CreateScreen(GameMode::Time).Initialize(options, nullptr);
    }

    /// The boards of that game, the screen closed afterwards.
    DealtBoards Play(uint64_t deal, uint64_t seed) {
        StartDeal(deal, seed);
        EXPECT_EQ(manager->Deal(), deal);
        const Matrix first = *manager->matrix;
        engine::Random::Range(0, 1000);  // as an ad or an id would, between two boards
        manager->ResetMap();
        const Matrix reshuffled = *manager->matrix;
        ClearLevel();
        const Matrix second = *manager->matrix;
        Restart();
        return {first, reshuffled, second};
    }
};

TEST_F(DealDrawsTest, OneDealDealsTheSameBoardsWhateverTheSeedAndAnotherDealOthers) {
    const DealtBoards once = Play(123'456, 1);
    const DealtBoards again = Play(123'456, 2);
    EXPECT_EQ(again.first, once.first);
    EXPECT_EQ(again.reshuffled, once.reshuffled);
    EXPECT_EQ(again.second, once.second);
    EXPECT_NE(once.reshuffled, once.first);
    EXPECT_NE(once.second, once.first);
    EXPECT_NE(Play(123'457, 1).first, once.first);
}

TEST_F(DealDrawsTest, ANewGameWithoutADealTakesOneTheSeedRepeats) {
    const auto dealOf = [this](uint64_t seed) {
        engine::Random::Seed(seed);
        Start(GameMode::Leisure, DifficultLevel::Normal);
        const uint64_t deal = manager->Deal();
        Restart();
        return deal;
    };
    EXPECT_EQ(dealOf(7), dealOf(7));
    EXPECT_NE(dealOf(7), dealOf(8));
    EXPECT_LT(dealOf(9), DealCode::kDeals);
}

TEST_F(DealDrawsTest, AContinuedGameKeepsItsDealAndDealsTheNextLevelAsTheGameItContinues) {
    const uint64_t deal = 987'654;
    const DealtBoards original = Play(deal, 1);
    StartDeal(deal, 1);
    ASSERT_NO_FATAL_FAILURE(PlayPair());
    Restart();  // the screen saves as it goes
    EXPECT_EQ(store->GetString("DEAL0"), DealCode::Encode(deal));

    engine::Random::Seed(3);
    Start(GameMode::Time, DifficultLevel::Normal, true);
    EXPECT_EQ(manager->Deal(), deal);
    ClearLevel();
    EXPECT_EQ(*manager->matrix, original.second);
}

}  // namespace
}  // namespace game_test
