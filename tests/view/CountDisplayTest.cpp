// The count label and the filled image: what each shows of the dispatcher's events, and
// that each listens only while it should.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "events/EventDispatcher.h"
#include "view/EventView.h"
#include "view/ShowProcess.h"

namespace view_test {
namespace {

using Vorp::EventType;

// Wraps the count in std::any as an int and sends it through the dispatcher's single shared
// instance, so it reaches whatever listens for that type at that moment, not only this test's
// view.
void PublishCount(EventType type, int value) {
    EventDispatcher::Instance().Dispatch(type, std::any(value));
}

// One published sequence and what the label must show after the last value.
struct CountCase {
    std::string zeroConvert;
    std::vector<int> values;  // published in order
    std::string shown;
    // Bold outlasts the zero that set it: after 0 and then 3 the label reads "3" and is still
    // bold.
    bool bold;
};

class EventViewTest : public ::testing::TestWithParam<CountCase> {
  protected:
    EventViewTest() {
        // Settings are wired before the label is shown, as a scene does.
        engine::GameObject& object = loop.GetWorld().CreateObject("SearchCount");
        object.SetActive(false);
        label = &object.AddComponent<engine::Text>();
        // The "?" marks a label that no event has written to yet; the hidden-label test relies on
        // it.
        label->SetText("?");
        view = &object.AddComponent<EventView>();
        view->eventType = EventType::SEARCH_CHANGE;
        view->text = label;
        object.SetActive(true);
    }

    // Declared before the driver, which is built on it; members are destroyed in reverse order, so
    // the driver goes first.
    engine::GameLoop loop;
    engine::HeadlessDriver driver{loop};
    engine::Text* label = nullptr;
    EventView* view = nullptr;
};

TEST_P(EventViewTest, ShowsTheLastCountAndZeroAsItsStandIn) {
    const CountCase& test = GetParam();
    view->zeroConvert = test.zeroConvert;
    for (const int value : test.values) {
        PublishCount(EventType::SEARCH_CHANGE, value);
    }
    PublishCount(EventType::SHUFFE_CHANGE, 9);  // another count's event
    EXPECT_EQ(label->GetText(), test.shown);
    EXPECT_EQ(label->Bold(), test.bold);
}

INSTANTIATE_TEST_SUITE_P(Counts, EventViewTest,
                         ::testing::Values(CountCase{"+", {3}, "3", false},
                                           CountCase{"+", {0}, "+", true},
                                           CountCase{"0", {0}, "0", true},
                                           CountCase{"+", {0, 3}, "3", true},
                                           CountCase{"+", {12, 5}, "5", false}));

// The 4 must leave the "?" alone, and the 6 shows that activating the object registers the view
// again.
TEST_F(EventViewTest, AHiddenLabelIgnoresCountsAndListensAgainWhenShown) {
    view->Object().SetActive(false);
    PublishCount(EventType::SEARCH_CHANGE, 4);
    EXPECT_EQ(label->GetText(), "?");
    view->Object().SetActive(true);
    PublishCount(EventType::SEARCH_CHANGE, 6);
    EXPECT_EQ(label->GetText(), "6");
}

class ShowProcessTest : public ::testing::Test {
  protected:
    ShowProcessTest() {
        engine::GameObject& object = loop.GetWorld().CreateObject("Progress");
        image = &object.AddComponent<engine::Image>();
        // 0.1 is the untouched fill: as long as it can be read back, no share has reached the
        // image.
        image->SetFillAmount(0.1f);
        shower = &object.AddComponent<ShowProcess>();
        // Set before any frame has run, because the component registers for this event type in its
        // first run.
        shower->eventDispatcher = EventType::TIME_CHANGE;
    }

    // The std::any keeps the exact type of the argument, so the caller's literal decides what the
    // listener gets: 0.4f is a float, 0.5 a double and 1 an int.
    void PublishShare(std::any share) {
        EventDispatcher::Instance().Dispatch(EventType::TIME_CHANGE, share);
    }

    engine::GameLoop loop;
    engine::HeadlessDriver driver{loop};
    engine::Image* image = nullptr;
    ShowProcess* shower = nullptr;
};

TEST_F(ShowProcessTest, FillsFromItsFirstRunUntilDestroyed) {
    PublishShare(0.4f);  // not run yet: not registered
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.1f);
    driver.RunFrames(1);
    // The test never sets this field, so the component has found the image on its own object by
    // now.
    EXPECT_EQ(shower->process, image);
    PublishShare(0.75f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);

    // One frame passes between the destroy and the next publish; after it the fill must stay at
    // 0.75 although 0.2 is sent.
    engine::GameObject::Destroy(*shower);
    driver.RunFrames(1);
    PublishShare(0.2f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);
}

// any_cast converts nothing, so an int or a double fails where a float is expected. The exception
// passes through Dispatch to the publisher, and the fill keeps its old value.
TEST_F(ShowProcessTest, AValueOtherThanAFloatIsAnError) {
    driver.RunFrames(1);
    EXPECT_THROW(PublishShare(1), std::bad_any_cast);
    EXPECT_THROW(PublishShare(0.5), std::bad_any_cast);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.1f);
}

}  // namespace
}  // namespace view_test
