// The theme chooser: its entries built from the theme list, choosing a theme and unlocking
// a locked one through a rewarded video on the simulated network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/RewardedVideoAd.h"
#include "chooser/IPopupHost.h"
#include "chooser/ThemeItem.h"
#include "chooser/ThemesView.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/PngSizeTextureStore.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScrollView.h"
#include "engine/render/Text.h"
#include "game/GameManager.h"
#include "game/IBoardView.h"
#include "themes/ThemeResource.h"

namespace {

/// Records the popups an entry opens; answering is left to the test.
struct RecordingPopupHost : IPopupHost {
    // One opened popup, kept whole so that a test can check its texts and then run either action
    // itself.
    struct YesNo {
        std::string yesText, title;
        Action yes, no;
    };
    // Moves everything into the record and calls nothing. An action passed in empty is stored
    // empty, which the test without a loaded video relies on.
    void ShowYesNoPopup(std::string yesText, std::string title, Action actionYes,
                        Action actionNo) override {
        yesNo.push_back(
            {std::move(yesText), std::move(title), std::move(actionYes), std::move(actionNo)});
    }
    void DismissAllFrames() override { ++dismissals; }

    // In the order opened. Answering does not remove a record, so a test can run yes and later no
    // on the same popup.
    std::vector<YesNo> yesNo;
    int dismissals = 0;
};

// A board that ignores every notice except the theme change, which it counts. A test can so tell
// one change from none or from a repeated one.
struct ThemeCountingView : IBoardView {
    void Initialize(std::shared_ptr<Matrix>, GameManager&, GameStrategy) override {}
    void SwapCard(const Cell&, const Cell&) override {}
    void Reshuffled(const Matrix&) override {}
    void Restored(const Matrix&) override {}
    void UpdateCountDownBar(float) override {}
    void UpdateGuideText(const std::string&) override {}
    void ShowLoseDialog() override {}
    void ChangeTheme() override { ++changes; }
    int changes = 0;
};

class ThemeChooserTest : public AdsFixture {
  protected:
    // The chooser is switched off before its ThemesView is added, so no entries are built until
    // Open activates it. By then the template and the parent are both set.
    ThemeChooserTest() {
        ThemeResource::Load(textures).Initialize();
        engine::World& world = loop.GetWorld();
        // The manager reports to the counting view, so a theme applied through it shows up in
        // boardView.changes.
        world.CreateObject("GameManager").AddComponent<GameManager>().mapUI = &boardView;

        engine::GameObject& entry = world.ActiveScene().CreateTemplate("ThemeItem");
        ThemeItem& item = entry.AddComponent<ThemeItem>();
        // These pointers lead to the template's own children. A copy has to point to its own
        // children instead, which the first test checks through the parent of the lock.
        item.lockIcon = &entry.CreateChild("Lock");
        item.avatar = &entry.CreateChild("Avatar").AddComponent<engine::Image>();
        item.title = &entry.CreateChild("Title").AddComponent<engine::Text>();
        // The host lies outside the template, so the copies all share this one and their popups
        // gather in a single list.
        item.popups = &popups;

        engine::GameObject& chooser = world.CreateObject("Chooser");
        chooser.SetActive(false);
        view = &chooser.AddComponent<ThemesView>();
        view->itemTemplate = &entry;
        view->parent = &chooser.CreateChild("Content").GetTransform();
    }

    /// Opens the chooser and lets it build its entries.
    void Open() {
        view->Object().SetActive(true);
        driver.RunFrames(1);
    }
    void Close() {
        view->Object().SetActive(false);
        driver.RunFrames(1);
    }
    // The cast is unchecked and relies on the view holding nothing but ThemeItem entries. Call it
    // after Open, and don't keep the reference past a reopening, which destroys the old entries
    // and builds others.
    ThemeItem& Entry(int index) { return *static_cast<ThemeItem*>(view->Items().at(index)); }
    Theme& ThemeAt(int index) { return *ThemeResource::Instance()[index]; }
    // Needs a video that is already showing, so the popup's yes action must have run. The video is
    // played for the given time and closed, then Settle and one more frame let the result arrive
    // before the test checks it. A failed ASSERT here leaves only this helper, not the calling
    // test.
    void WatchVideo(double seconds) {
        ASSERT_TRUE(network.SharedRewardedVideo()->IsShowing());
        network.SharedRewardedVideo()->Play(seconds);
        network.SharedRewardedVideo()->Close();
        Settle();
        driver.RunFrames(1);
    }

    engine::PngSizeTextureStore textures;
    RecordingPopupHost popups;
    ThemeCountingView boardView;
    ThemesView* view = nullptr;
};

TEST_F(ThemeChooserTest, OpeningBuildsOneEntryPerThemeShowingItsLockAvatarAndName) {
    // With fewer than two themes the loop below would never meet a locked one.
    ASSERT_GE(ThemeResource::Instance().ThemeCount(), 2);
    Open();
    ASSERT_EQ(static_cast<int>(view->Items().size()), ThemeResource::Instance().ThemeCount());
    for (int i = 0; i < ThemeResource::Instance().ThemeCount(); ++i) {
        ThemeItem& entry = Entry(i);
        // Compared by address: the entry must refer to the theme itself, since a copy would miss a
        // later Unlock.
        EXPECT_EQ(entry.theme, &ThemeAt(i));
        EXPECT_EQ(entry.Object().Parent(), &view->parent->Object());
        // A fresh installation: only the first theme is free.
        EXPECT_EQ(entry.lockIcon->ActiveSelf(), i != 0) << i;
        EXPECT_EQ(entry.lockIcon->Parent(), &entry.Object()) << "its own part, not the template's";
        EXPECT_EQ(entry.title->GetText(), ThemeAt(i).name);
        EXPECT_EQ(entry.avatar->GetSprite().texture, ThemeAt(i).avatar.texture);
    }
}

TEST_F(ThemeChooserTest, ReopeningRebuildsTheEntriesWithFreshLocks) {
    Open();
    // A handle turns false once its object is destroyed, so it can still be asked after the
    // rebuild, where a plain reference would dangle.
    const engine::ObjectHandle<ThemeItem> first = engine::HandleOf(Entry(1));
    Close();
    // Unlocked while the chooser is closed, so the hidden lock at the end can only come from
    // reading the theme again on opening.
    ThemeAt(1).Unlock();
    Open();
    EXPECT_FALSE(first) << "the old entries are destroyed";
    EXPECT_EQ(static_cast<int>(view->Items().size()), ThemeResource::Instance().ThemeCount());
    EXPECT_FALSE(Entry(1).lockIcon->ActiveSelf());
}

// The content is placed by its centre, as a scene lays it out, and is taller than the view:
// shown as placed, the list would open at its middle.
TEST_F(ThemeChooserTest, TheListOpensAtItsFirstEntryEveryTime) {
    engine::GameObject& chooser = view->Object();
    chooser.AddComponent<engine::RectTransform>().SetSizeDelta({600.0f, 460.0f});
    auto& content = view->parent->Object().AddComponent<engine::RectTransform>();
    // 1200 of content in a view of 460 leaves 740 to scroll. Centred, 370 of that lies above the
    // view, which is position 0.5, while the first entry needs position 1.
    content.SetSizeDelta({600.0f, 1200.0f});
    auto& scroll = chooser.AddComponent<engine::ScrollView>();
    const engine::RectTransform& viewport = *chooser.GetComponent<engine::RectTransform>();
    // The first round leaves the list at 0.5 before closing, so the second shows that a reopened
    // list returns to the top as well as a new one does.
    for (const float leftAt : {0.5f, 0.0f}) {
        SCOPED_TRACE(leftAt);
        Open();
        EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
        EXPECT_FLOAT_EQ(content.GetScreenRect().y, viewport.GetScreenRect().y);
        scroll.SetVerticalNormalizedPosition(leftAt);
        Close();
    }
}

TEST_F(ThemeChooserTest, ChoosingAnUnlockedThemeAppliesItAndClosesThePopups) {
    // Unlocked before the click, so the entry takes the direct way: it applies the theme and asks
    // nothing.
    ThemeAt(1).Unlock();
    Open();
    Entry(1).OnClick();
    EXPECT_EQ(ThemeResource::Instance().CurrentTheme(), &ThemeAt(1));
    EXPECT_EQ(boardView.changes, 1);
    EXPECT_EQ(popups.dismissals, 1);
    EXPECT_TRUE(popups.yesNo.empty());
}

TEST_F(ThemeChooserTest, AWatchedVideoUnlocksChoosesAndAppliesTheTheme) {
    AddDispatcher();
    // A video has to be loaded before the click, or the entry opens the popup that says there is
    // none.
    InitializeMedia();
    Open();
    Entry(2).OnClick();
    ASSERT_EQ(popups.yesNo.size(), 1u);
    EXPECT_EQ(popups.yesNo[0].yesText, "Watch now");
    EXPECT_EQ(popups.yesNo[0].title, "Watch a short video and get new item skin!");
    EXPECT_FALSE(ThemeAt(2).unlock()) << "nothing before the video";
    popups.yesNo[0].yes();
    Close();  // the entry may be gone by the time the reward arrives
    WatchVideo(RewardedVideoAd::kLength);
    EXPECT_TRUE(ThemeAt(2).unlock());
    EXPECT_EQ(ThemeResource::Instance().CurrentTheme(), &ThemeAt(2));
    // Unlocking, choosing and applying together reach the board as a single change.
    EXPECT_EQ(boardView.changes, 1);
    EXPECT_EQ(popups.dismissals, 1);
}

TEST_F(ThemeChooserTest, AVideoClosedEarlyOrDeclinedChangesNothing) {
    AddDispatcher();
    InitializeMedia();
    // Remembered before anything happens, so the check below doesn't depend on which theme is
    // current at the start.
    Theme* current = ThemeResource::Instance().CurrentTheme();
    Open();
    Entry(2).OnClick();
    ASSERT_EQ(popups.yesNo.size(), 1u);
    popups.yesNo[0].yes();
    // One second short of the full length, so closing the video earns no reward.
    WatchVideo(RewardedVideoAd::kLength - 1.0);
    // Declining is tried on the same popup. The checks below therefore cover both ways out: had
    // either changed something, they would fail.
    popups.yesNo[0].no();
    EXPECT_FALSE(ThemeAt(2).unlock());
    EXPECT_EQ(ThemeResource::Instance().CurrentTheme(), current);
    EXPECT_EQ(boardView.changes, 0);
    EXPECT_EQ(popups.dismissals, 0);
}

TEST_F(ThemeChooserTest, WithNoVideoLoadedALockedThemeOnlySaysSo) {
    // Set before the media starts, so that its very first request for a video already fails.
    network.SetMode(AdNetworkMode::Fail);
    AddDispatcher();
    InitializeMedia();
    ASSERT_FALSE(Media::RewardedLoaded());
    Open();
    Entry(1).OnClick();
    ASSERT_EQ(popups.yesNo.size(), 1u);
    EXPECT_EQ(popups.yesNo[0].yesText, "Yes");
    EXPECT_EQ(popups.yesNo[0].title, "Ads not load");
    EXPECT_FALSE(popups.yesNo[0].yes || popups.yesNo[0].no) << "both buttons only close";
    EXPECT_FALSE(ThemeAt(1).unlock());
    EXPECT_EQ(boardView.changes, 0);
}

}  // namespace
