// The hint, shuffle and extra-time buttons of the board view, and the video offers they open
// when nothing is left.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "AdsReset.h"
#include "BoardViewRig.h"
#include "ads/AdNetwork.h"
#include "ads/MainThreadDispatcher.h"
#include "ads/Media.h"
#include "ads/RewardedVideoAd.h"
#include "board/BaseUtil.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "popups/HUD1.h"
#include "popups/YesNoPopup.h"
#include "view/RewardedOffer.h"

namespace view_test {
namespace {

// Shared by all tests of this file, so the fixture empties it in its constructor; otherwise a test
// would also see the reports of the one before.
std::vector<std::string> aidsReports;

// Copies the name, since a string_view does not keep its text alive. As the function is noexcept,
// a failed allocation here would end the program instead of failing one test.
void RecordAidReport(std::string_view name) noexcept {
    aidsReports.emplace_back(name);
}

// Row first, then column, the order in which the trace writes the two cells of a hint.
nlohmann::json AidsCellJson(const Cell& cell) {
    return nlohmann::json::array({cell.row, cell.col});
}

/// Two joinable pairs: 3s along row 1, and 5s down column 2.
Matrix AidsTwoPairs() {
    // The 3s are the pair the fixture records as joinable; the 5s are there to be joined while a
    // hint marks the 3s, leaving a pair for the next hint.
    return BoardViewRig::Board({{{1, 1}, 3}, {{1, 4}, 3}, {{2, 2}, 5}, {{3, 2}, 5}});
}

/// The "reshuffle" line shows `board` cell for cell.
void ExpectTracedBoard(const nlohmann::json& line, const Matrix& board) {
    // Covers the whole matrix, border included. The line is const, so indexing cannot create
    // missing entries: it must hold a "board" with at least this many rows and columns.
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Cols(); ++c) {
            EXPECT_EQ(line["board"][r][c], board(r, c));
        }
    }
}

/// The board view with the screen's yes/no popup and ads from the simulated network.
class MapUIAidsTest : public ::testing::Test {
  protected:
    // The mode is a constructor argument because ads are initialised in this body: the network
    // needs its mode and latency before that, and a derived class could only change them
    // afterwards.
    explicit MapUIAidsTest(AdNetworkMode mode = AdNetworkMode::Sim) {
        network.SetMode(mode);
        network.SetLatency(AdNetwork::Milliseconds(0));
        RewardedOffer::report = RecordAidReport;
        aidsReports.clear();
        engine::World& world = rig.loop.GetWorld();
        world.CreateObject("MainThreadDispatcher").AddComponent<MainThreadDispatcher>();
        engine::GameObject& host = world.CreateObject("HUD1");
        hud = &host.AddComponent<HUD1>();
        engine::GameObject& popupObject = host.CreateChild("YesNoPopup");
        // The popup starts hidden because Offered() reads this flag; an active popup would look
        // like an open offer before any button is pressed.
        popupObject.SetActive(false);
        popup = &popupObject.AddComponent<YesNoPopup>();
        popup->title = &popupObject.CreateChild("Title").AddComponent<engine::Text>();
        popup->yesText = &popupObject.CreateChild("YesText").AddComponent<engine::Text>();
        popup->imgHint = &popupObject.CreateChild("imgHint");
        popup->imgRefresh = &popupObject.CreateChild("imgRefresh");
        popup->imgItem = &popupObject.CreateChild("imgItem");
        hud->yesNoPopup = popup;
        rig.view->countShuffeTxt = &world.CreateObject("ShuffeCount").AddComponent<engine::Text>();
        // Ads start only once the network, the dispatcher object and the popup are in place, and
        // Settle waits for the network to go idle before the board is set up.
        Media::Initialize();
        Settle();
        rig.StartWith(AidsTwoPairs());
        // Cell ids depend on the view's row and column numbers, so the pair is recorded after the
        // board has been started.
        PairAt(Cell(1, 1), Cell(1, 4));
    }
    ~MapUIAidsTest() override {
        // The network, the report hook and the HUD1 instance pointer are global and outlive the
        // fixture. They are reset here, while the members still exist, so that the next test does
        // not reach objects of this one.
        ForgetAds(network);
        RewardedOffer::report = nullptr;
        HUD1::_instance = nullptr;
    }

    // A function of its own because ASSERT macros return from the function they stand in, which a
    // constructor does not allow. A failure ends only Settle, not its caller, and ten seconds
    // bound the wait.
    void Settle() { ASSERT_TRUE(network.WaitIdle(std::chrono::seconds(10))); }

    /// The manager's record of the board's joinable pair.
    void PairAt(const Cell& a, const Cell& b) {
        // The ids are computed for the current board size; after a start with another size the
        // record would have to be made again.
        rig.manager->currentPairCellIds =
            PairRecord(BaseUtil::GetCellId(a, rig.view->rowNum, rig.view->colNum),
                       BaseUtil::GetCellId(b, rig.view->rowNum, rig.view->colNum));
    }

    /// Answers yes, watches the video for `seconds`, closes it and runs the tick that pays.
    void WatchFor(double seconds) {
        // Needs an open offer with a loaded video, since Yes must leave the video showing. If it
        // does not, the assertion returns from here and the test goes on without a pay-out.
        popup->Yes();
        RewardedVideoAd& video = *network.SharedRewardedVideo();
        ASSERT_TRUE(video.IsShowing());
        video.Play(seconds);
        video.Close();
        // Waits for the network before the frame runs, so that the outcome of closing the video
        // has arrived when that frame acts on it.
        Settle();
        rig.driver.RunFrames(1);
    }

    // Reads the popup's own active flag, which tells an open offer from a closed one.
    bool Offered() const { return popup->Object().ActiveSelf(); }
    // Reads the first marker only and needs a SpriteRenderer on it, as the pointer is used
    // unchecked.
    float MarkerAlpha() const {
        return rig.view->firstTarget->GetComponent<engine::SpriteRenderer>()->Alpha();
    }

    BoardViewRig rig;
    // A reference to the shared network, not a copy: the mode and latency set by one test would
    // carry over if the constructor did not set them each time.
    AdNetwork& network = AdNetwork::Instance();
    HUD1* hud = nullptr;
    YesNoPopup* popup = nullptr;
};

TEST_F(MapUIAidsTest, AHintMarksThePairAndBlinksUntilThePairIsJoined) {
    // Gives the marker a depth that is not the card's, so the later check can tell that the hint
    // moves only x and y.
    rig.view->firstTarget->GetTransform().SetPosition({0.0f, 0.0f, -4.0f});
    rig.manager->SetSearchNum(2);
    rig.view->SearchPair();

    const auto hints = rig.Events("hint");
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0]["a"], AidsCellJson(Cell(1, 1)));
    EXPECT_EQ(hints[0]["b"], AidsCellJson(Cell(1, 4)));
    const engine::Vector3 first = rig.view->firstTarget->GetTransform().Position();
    EXPECT_FLOAT_EQ(first.x, rig.view->cellsPos[1][1].x);
    EXPECT_FLOAT_EQ(first.y, rig.view->cellsPos[1][1].y);
    EXPECT_FLOAT_EQ(first.z, -4.0f);  // the marker's own depth
    EXPECT_FLOAT_EQ(rig.view->secondTarget->GetTransform().Position().x,
                    rig.view->cellsPos[1][4].x);
    EXPECT_TRUE(rig.view->firstTarget->ActiveSelf() && rig.view->secondTarget->ActiveSelf());
    // The hint costs one: 2 becomes 1, and the traced counts show the new number too.
    EXPECT_EQ(rig.manager->SearchNum(), 1);
    EXPECT_EQ(rig.Events("counts").back()["search"], 1);

    // 1 down to 0.5 over 0.2 s, then back up: a yoyo, not a jump back to 1.
    EXPECT_FLOAT_EQ(MarkerAlpha(), 1.0f);
    // Halfway through the fade the test asks only for a value strictly between 1 and 0.5.
    rig.driver.RunFor(0.1);
    const float fading = MarkerAlpha();
    EXPECT_LT(fading, 1.0f);
    EXPECT_GT(fading, 0.5f);
    // Now 0.2 s in all, the end of the fade. The tolerance of 0.05 allows for time passing in
    // whole frames.
    rig.driver.RunFor(0.1);
    const float faded = MarkerAlpha();
    EXPECT_NEAR(faded, 0.5f, 0.05f);
    // One frame past the turning point tells the two kinds of loop apart: a yoyo is just above its
    // lowest value, while a restart would be near 1.
    rig.driver.RunFrames(1);
    EXPECT_LT(MarkerAlpha(), 0.6f);  // no jump back to 1
    EXPECT_GT(MarkerAlpha(), faded);
    rig.driver.RunFor(0.2);
    EXPECT_GT(MarkerAlpha(), 0.85f);  // up again towards 1

    // Pressing again while the markers blink traces no second hint and takes nothing from the
    // count, which stays at 1.
    rig.view->SearchPair();  // a hint already shows
    EXPECT_EQ(rig.Events("hint").size(), 1u);
    EXPECT_EQ(rig.manager->SearchNum(), 1);

    // Any pair found ends the hint; the next press shows the board's next pair.
    rig.Tap(Cell(2, 2));
    rig.Tap(Cell(3, 2));
    rig.driver.RunFor(0.3);
    // A few frames beyond the removal's time let it finish before the markers are checked.
    rig.driver.RunFrames(3);
    EXPECT_FALSE(rig.view->hasHint);
    EXPECT_FALSE(rig.view->firstTarget->ActiveSelf());
    EXPECT_FALSE(rig.view->secondTarget->ActiveSelf());
    // Takes the count from 1 to 0. Unlike the last shuffle, the last hint does not open the offer
    // in the same press.
    rig.view->SearchPair();
    EXPECT_EQ(rig.Events("hint").size(), 2u);
    EXPECT_EQ(rig.manager->SearchNum(), 0);
    EXPECT_FALSE(Offered());  // the last hint is used without an offer
}

// An empty record means no pair to show, so the press must stop before it takes a hint: the count
// stays at 2.
TEST_F(MapUIAidsTest, NoKnownPairUsesNoHint) {
    rig.manager->SetSearchNum(2);
    rig.manager->currentPairCellIds = PairRecord();
    rig.view->SearchPair();
    EXPECT_TRUE(rig.Events("hint").empty());
    EXPECT_FALSE(rig.view->hasHint);
    EXPECT_EQ(rig.manager->SearchNum(), 2);
}

// Goes through three presses: 2 to 1 reshuffles only, 1 to 0 reshuffles and opens the offer, and
// at 0 the offer opens without a reshuffle.
TEST_F(MapUIAidsTest, AShuffleReshufflesAndTheLastOneOpensTheOfferAtOnce) {
    rig.manager->SetShuffeNum(2);
    rig.view->Shuffe();
    ASSERT_EQ(rig.Events("reshuffle").size(), 1u);
    EXPECT_EQ(rig.manager->ShuffeNum(), 1);
    EXPECT_EQ(rig.Events("counts").back()["shuffe"], 1);
    EXPECT_FALSE(Offered());

    rig.view->Shuffe();
    const auto shuffles = rig.Events("reshuffle");
    ASSERT_EQ(shuffles.size(), 2u);
    ExpectTracedBoard(shuffles[1], *rig.manager->matrix);
    EXPECT_EQ(rig.manager->ShuffeNum(), 0);
    // The label shows "+" in place of a count of zero.
    EXPECT_EQ(rig.view->countShuffeTxt->GetText(), "+");
    EXPECT_TRUE(Offered());
    EXPECT_TRUE(popup->imgRefresh->ActiveSelf());
    EXPECT_FALSE(popup->imgHint->ActiveSelf() || popup->imgItem->ActiveSelf());

    // Closes the offer first, so that finding it open afterwards proves the third press opened it.
    popup->No();
    rig.view->Shuffe();  // none left: the offer only
    EXPECT_EQ(rig.Events("reshuffle").size(), 2u);
    EXPECT_TRUE(Offered());
}

// A stuck board is reshuffled by the manager on its own; the trace shows that one too.
TEST_F(MapUIAidsTest, AReshuffleTheManagerMakesByItselfIsTracedWithItsBoard) {
    // Called directly, with no button press. The board is compared after the call, so the line
    // must carry the cells as they are once the reshuffle is done.
    rig.manager->ResetMap();
    const auto shuffles = rig.Events("reshuffle");
    ASSERT_EQ(shuffles.size(), 1u);
    ExpectTracedBoard(shuffles[0], *rig.manager->matrix);
}

// A clock reading and a stock of extra times before the press, and both after it. With a match
// time of 60, 50 + 30 is cut to 60, 10 + 30 gives 40, and with no stock the 10 stays.
struct ExtraTimeCase {
    float remain;
    int timeNum;
    float expectedRemain;
    int expectedTimeNum;
};

// Adds only the parameter interface, because the fixture already derives from ::testing::Test and
// TestWithParam would bring in a second copy of that base.
class MapUIExtraTimeTest : public MapUIAidsTest,
                           public ::testing::WithParamInterface<ExtraTimeCase> {};

TEST_P(MapUIExtraTimeTest, AddsThirtySecondsUpToTheMatchTime) {
    const ExtraTimeCase& test = GetParam();
    engine::GameObject& bar = rig.loop.GetWorld().CreateObject("CountDownBar");
    rig.view->countDownBar = &bar.AddComponent<engine::Image>();
    // A fill that matches none of the clock readings (10 / 60 is about 0.17, 50 / 60 about 0.83),
    // so an untouched bar can be told from a redrawn one.
    rig.view->countDownBar->SetFillAmount(0.25f);
    rig.manager->matchTime = 60.0f;
    rig.manager->remainTime = test.remain;
    rig.manager->SetTimeNum(test.timeNum);

    rig.view->addTime();
    EXPECT_FLOAT_EQ(rig.manager->remainTime, test.expectedRemain);
    EXPECT_EQ(rig.manager->TimeNum(), test.expectedTimeNum);
    // A granted press sets the bar to the new share, such as 40 / 60, about 0.67; a press with no
    // stock leaves it at 0.25.
    const float fill = test.timeNum > 0 ? test.expectedRemain / 60.0f : 0.25f;
    EXPECT_FLOAT_EQ(rig.view->countDownBar->FillAmount(), fill);
    // Running out of extra time opens no video offer, unlike hints and shuffles.
    EXPECT_FALSE(Offered());
}

INSTANTIATE_TEST_SUITE_P(Clock, MapUIExtraTimeTest,
                         ::testing::Values(ExtraTimeCase{50.0f, 1, 60.0f, 0},
                                           ExtraTimeCase{10.0f, 2, 40.0f, 1},
                                           ExtraTimeCase{10.0f, 0, 10.0f, 0}));

enum class Aid { Hint, Shuffle };

// One button, how long its video is watched, and whether that earns the aid.
struct OfferCase {
    Aid aid;
    double watched;  // seconds of the video seen before closing it
    bool paid;
    // Used only when paid is true; for the other rows the test expects an empty list of reports.
    const char* report;
};

class MapUIOfferTest : public MapUIAidsTest, public ::testing::WithParamInterface<OfferCase> {
  protected:
    void Press() { GetParam().aid == Aid::Hint ? rig.view->SearchPair() : rig.view->Shuffe(); }
    // Counts the traced uses of the aid under test. The stock counts cannot show a grant, as a
    // paid aid does not touch them.
    std::size_t Paid() const {
        return rig.Events(GetParam().aid == Aid::Hint ? "hint" : "reshuffle").size();
    }
};

// Both stocks start at 0, so the press can only open the offer, and any hint or reshuffle traced
// later comes from the video.
TEST_P(MapUIOfferTest, OnlyAWholeVideoPaysWithoutUsingACount) {
    const OfferCase& test = GetParam();
    rig.manager->SetSearchNum(0);
    rig.manager->SetShuffeNum(0);
    Press();
    ASSERT_TRUE(Offered());
    // The open offer pauses the game; it must run again once the video is closed, whether or not
    // it paid.
    EXPECT_TRUE(rig.manager->isPause);
    EXPECT_EQ(popup->yesText->GetText(), "Watch now");
    EXPECT_EQ(popup->title->GetText(), "Watch a short video and get new item skin!");
    EXPECT_EQ(popup->imgHint->ActiveSelf(), test.aid == Aid::Hint);
    EXPECT_EQ(popup->imgRefresh->ActiveSelf(), test.aid == Aid::Shuffle);

    WatchFor(test.watched);
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(rig.manager->isPause);
    EXPECT_EQ(Paid(), test.paid ? 1u : 0u);
    // Both stocks are still 0: the paid aid is neither added to a count nor taken from one.
    EXPECT_EQ(rig.manager->SearchNum() + rig.manager->ShuffeNum(), 0);
    const std::vector<std::string> expected =
        test.paid ? std::vector<std::string>{test.report} : std::vector<std::string>{};
    EXPECT_EQ(aidsReports, expected);
}

// Each aid is tried with the full length and with a video closed early, after 1 second or at once.
INSTANTIATE_TEST_SUITE_P(Videos, MapUIOfferTest,
                         ::testing::Values(OfferCase{Aid::Hint, RewardedVideoAd::kLength, true,
                                                     "Player watch ads to search"},
                                           OfferCase{Aid::Hint, 1.0, false, ""},
                                           OfferCase{Aid::Shuffle, RewardedVideoAd::kLength, true,
                                                     "Player watch ads to refresh"},
                                           OfferCase{Aid::Shuffle, 0.0, false, ""}));

// Declines both offers in turn. Each leaves its own report, in the order of the presses, and the
// game is no longer paused at the end.
TEST_F(MapUIAidsTest, DecliningAnOfferReportsItAndPaysNothing) {
    rig.manager->SetSearchNum(0);
    rig.view->SearchPair();
    popup->No();
    rig.manager->SetShuffeNum(0);
    rig.view->Shuffe();
    popup->No();
    EXPECT_EQ(aidsReports, (std::vector<std::string>{"Player not watch ads to search",
                                                     "Player not watch ads to refresh"}));
    EXPECT_TRUE(rig.Events("hint").empty());
    EXPECT_FALSE(rig.manager->isPause);
}

// The first press uses the last hint and starts the blinking; the second finds the stock empty and
// opens the offer. The video is still reported as watched, but no second hint is traced.
TEST_F(MapUIAidsTest, AWatchedHintWhileOneBlinksGrantsNothingNew) {
    rig.manager->SetSearchNum(1);
    rig.view->SearchPair();
    rig.view->SearchPair();  // none left: the offer
    WatchFor(RewardedVideoAd::kLength);
    EXPECT_EQ(rig.Events("hint").size(), 1u);
    EXPECT_EQ(aidsReports, std::vector<std::string>{"Player watch ads to search"});
}

TEST_F(MapUIAidsTest, TheThemeButtonOpensTheChooserWithTheItemIcon) {
    // Turns on another aid's icon first, so the test shows that opening the chooser also hides an
    // icon left over from before.
    popup->imgHint->SetActive(true);
    rig.view->OnChangeTheme();
    EXPECT_TRUE(popup->imgItem->ActiveSelf());
    EXPECT_FALSE(popup->imgHint->ActiveSelf() || popup->imgRefresh->ActiveSelf());
}

class MapUIFailingAdsTest : public MapUIAidsTest {
  protected:
    // The mode has to go through the base constructor, which initialises the ads; set in this body
    // it would come too late.
    MapUIFailingAdsTest() : MapUIAidsTest(AdNetworkMode::Fail) {}
};

// Without a video the popup still opens, but with other texts, and Yes merely closes it: no hint
// is traced and nothing is reported.
TEST_F(MapUIFailingAdsTest, NoVideoLoadedSaysSoAndGrantsNothing) {
    rig.manager->SetSearchNum(0);
    rig.view->SearchPair();
    ASSERT_TRUE(Offered());
    EXPECT_EQ(popup->title->GetText(), "Ads not load");
    EXPECT_EQ(popup->yesText->GetText(), "Yes");
    popup->Yes();
    EXPECT_FALSE(Offered());
    EXPECT_TRUE(rig.Events("hint").empty());
    EXPECT_TRUE(aidsReports.empty());

    // No is tried as well: it ends the pause, and unlike declining a loaded video it leaves no
    // report.
    rig.view->SearchPair();
    popup->No();
    EXPECT_FALSE(rig.manager->isPause);
    EXPECT_TRUE(aidsReports.empty());
}

}  // namespace
}  // namespace view_test
