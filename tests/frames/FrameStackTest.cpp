// The frame stack's transitions: which frames end shown, covered, paused or hidden, what
// they were asked to do and what the host heard, in order, and what the overlay dims.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameRig.h"
#include "engine/log/Log.h"

namespace frames_test {
namespace {

// Drives the host through show, pop, close and dismiss-all calls and compares the frames' states,
// the recorded log and the overlay with what is expected. A table case is a list of steps that
// RunStep turns into calls on a fresh FrameRig. Requests to a frame ("A.Show") and reports to the
// observer ("OnShown A") land in one log, so their relative order is checked too. The tests after
// the table cover what it cannot express: the overlay at the moment of a report, calls made
// straight on a frame, the awake hook and a host without an overlay.
enum class Op { Show, Pop, DismissAll, Close, NotDismissable, TopOnly };

// The defaults let a step name only its operation: {Op::NotDismissable} acts on frame A. Pop and
// DismissAll make no use of the frame, but RunStep looks it up regardless, so it must stay within
// 'A' to 'C'.
struct Step {
    Op op;
    char frame = 'A';
    bool dismissCurrent = false;
    bool pauseCurrent = false;
};

// With both flags set, dismissal comes first and pausing is the fallback for a current frame that
// is not dismissable, as the table's fifth case shows.
Step ShowStep(char frame, bool dismissCurrent = false, bool pauseCurrent = false) {
    return {Op::Show, frame, dismissCurrent, pauseCurrent};
}
Step ShowPausing(char frame) {
    return ShowStep(frame, false, true);
}
Step ShowDismissing(char frame) {
    return ShowStep(frame, true, false);
}
const Step kPop{Op::Pop};
const Step kDismissAll{Op::DismissAll};

// Show, Pop and DismissAll go through the host, while Close is called on the frame itself and has
// to reach the host from there. The two setter steps write nothing to the log, and must precede
// the step they are meant to influence.
void RunStep(FrameRig& rig, const Step& step) {
    RecordingFrame& frame = rig.Frame(step.frame);
    switch (step.op) {
        case Op::Show:
            rig.hud->Show(frame, true, {}, step.dismissCurrent, step.pauseCurrent);
            break;
        case Op::Pop:
            rig.hud->Pop();
            break;
        case Op::DismissAll:
            rig.hud->DismissAllFrames();
            break;
        case Op::Close:
            frame.OnCloseButtonClicked();
            break;
        case Op::NotDismissable:
            frame.SetDismissable(false);
            break;
        case Op::TopOnly:
            frame.SetIsTopFrame(true);
            break;
    }
}

// The states and overlay strings use the wording of FrameRig's States() and Overlay(), and are
// compared as whole strings. The log must match in full, so an extra line fails a case just as a
// lost one does.
struct StackCase {
    const char* name;
    std::vector<Step> steps;
    const char* states;
    std::vector<std::string> log;
    const char* overlay;
};

const std::vector<std::string> kShowA{"A.Show", "OnShown A"};
// The current frame is paused, and the pause reported, before the new frame is asked to show.
const std::vector<std::string> kShowAPauseForB{"A.Show",     "OnShown A", "A.Pause",
                                               "OnPaused A", "B.Show",    "OnShown B"};

// Takes the first list by value, so appending to it leaves the shared constants unchanged for the
// other cases.
std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// In the pop case, A and B are shown with A paused, then B goes: B.Dismiss and OnDismissed B come
// before A.Resume and OnResumed A, and the hole returns to A. If A was only covered, it is still
// active, so A.Resume brings no OnResumed and the overlay stays whole. A frame dismissed by
// another's show gets its Dismiss line but no OnDismissed.
TEST(FrameStack, TransitionsFollowTheStateTable) {
    const StackCase cases[] = {
        {"nothing shown", {kPop}, "A:Hidden B:Hidden C:Hidden", {}, "off"},
        {"a first frame", {ShowStep('A')}, "A:Shown B:Hidden C:Hidden", kShowA, "hole A"},
        {"pausing the current frame",
         {ShowStep('A'), ShowPausing('B')},
         "A:Paused B:Shown C:Hidden",
         kShowAPauseForB,
         "hole B"},
        {"dismissing the current frame, unreported",
         {ShowStep('A'), ShowDismissing('B')},
         "A:Hidden B:Shown C:Hidden",
         Then(kShowA, {"A.Dismiss", "B.Show", "OnShown B"}),
         "hole B"},
        {"a non-dismissable current frame falls back to pausing",
         {{Op::NotDismissable}, ShowStep('A'), ShowStep('B', true, true)},
         "A:Paused B:Shown C:Hidden",
         kShowAPauseForB,
         "hole B"},
        {"a non-dismissable current frame without pausing stays covered",
         {{Op::NotDismissable}, ShowStep('A'), ShowDismissing('B')},
         "A:Covered B:Shown C:Hidden",
         Then(kShowA, {"B.Show", "OnShown B"}),
         "hole B"},
        {"neither flag leaves the current frame covered",
         {ShowStep('A'), ShowStep('B')},
         "A:Covered B:Shown C:Hidden",
         Then(kShowA, {"B.Show", "OnShown B"}),
         "hole B"},
        {"pop resumes the paused frame beneath",
         {ShowStep('A'), ShowPausing('B'), kPop},
         "A:Shown B:Hidden C:Hidden",
         Then(kShowAPauseForB, {"B.Dismiss", "OnDismissed B", "A.Resume", "OnResumed A"}),
         "hole A"},
        {"the close button closes as pop does",
         {ShowStep('A'), ShowPausing('B'), {Op::Close, 'B'}},
         "A:Shown B:Hidden C:Hidden",
         Then(kShowAPauseForB,
              {"B.Close", "B.Dismiss", "OnDismissed B", "A.Resume", "OnResumed A"}),
         "hole A"},
        {"a covered frame on top again is not resumed and gets no hole",
         {ShowStep('A'), ShowStep('B'), kPop},
         "A:Shown B:Hidden C:Hidden",
         Then(kShowA, {"B.Show", "OnShown B", "B.Dismiss", "OnDismissed B", "A.Resume"}),
         "whole"},
        {"popping the last frame turns the overlay off",
         {ShowStep('A'), kPop},
         "A:Hidden B:Hidden C:Hidden",
         Then(kShowA, {"A.Dismiss", "OnDismissed A"}),
         "off"},
        {"pop leaves a non-dismissable frame",
         {{Op::NotDismissable}, ShowStep('A'), kPop},
         "A:Shown B:Hidden C:Hidden",
         kShowA,
         "hole A"},
        {"a top-only frame refuses others silently",
         {{Op::TopOnly}, ShowStep('A'), ShowPausing('B')},
         "A:Shown B:Hidden C:Hidden",
         kShowA,
         "hole A"},
        {"dismiss all empties the stack, the observer hearing each frame leave",
         {ShowStep('A'), ShowPausing('B'), ShowStep('C'), kDismissAll},
         "A:Hidden B:Hidden C:Hidden",
         Then(kShowAPauseForB, {"C.Show", "OnShown C", "C.Dismiss", "OnDismissed C", "B.Dismiss",
                                "OnDismissed B", "A.Dismiss", "OnDismissed A"}),
         "off"},
        {"a frame dismissed by a show leaves the one beneath paused until the show ends",
         {ShowStep('A'), ShowPausing('B'), ShowDismissing('C'), kPop},
         "A:Shown B:Hidden C:Hidden",
         Then(kShowAPauseForB, {"B.Dismiss", "C.Show", "OnShown C", "C.Dismiss", "OnDismissed C",
                                "A.Resume", "OnResumed A"}),
         "hole A"},
        {"after dismiss all any frame may be shown again",
         {ShowStep('A'), ShowPausing('B'), kDismissAll, ShowStep('B')},
         "A:Hidden B:Shown C:Hidden",
         Then(kShowAPauseForB,
              {"B.Dismiss", "OnDismissed B", "A.Dismiss", "OnDismissed A", "B.Show", "OnShown B"}),
         "hole B"},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case keeps the stack, the log and settings such as NotDismissable
        // from leaking into the next one.
        FrameRig rig;
        for (const Step& step : c.steps) {
            RunStep(rig, step);
        }
        // Everything happens within the calls; the routines' later ticks change nothing.
        for (int tick = 0; tick < 2; ++tick) {
            // The first pass compares before any tick has run, the second after one tick.
            EXPECT_EQ(rig.States(), c.states);
            EXPECT_EQ(rig.log, c.log);
            EXPECT_EQ(rig.Overlay(), c.overlay);
            rig.driver.RunFrames(1);
        }
    }
}

TEST(FrameStack, TheOverlayIsDimmedWholeWhileTheFrameIsBeingShown) {
    FrameRig rig;
    std::vector<std::string> overlayAtReport;
    // Replaces the rig's logging observer, so the overlay is sampled inside each report and no
    // "On..." lines reach the log here.
    rig.hud->onFrameEvent = [&](MonoFrame&, FrameEvent) {
        overlayAtReport.push_back(rig.Overlay());
    };
    rig.hud->Show(rig.Frame('A'), true, {}, false, false);
    rig.hud->Show(rig.Frame('B'), true, {}, false, true);
    // A is paused after B's show began and before B reports: the whole screen is dimmed.
    EXPECT_EQ(overlayAtReport, (std::vector<std::string>{"whole", "whole", "whole"}));
    // The hole around B appears only once its report has been made, by the time Show returns.
    EXPECT_EQ(rig.Overlay(), "hole B");
}

TEST(FrameStack, AnimatedHidingReportsWhileActivePlainHidingAfter) {
    struct Case {
        const char* name;
        // Dismiss and Pause are virtual, so calling through this pointer still reaches
        // RecordingFrame's overrides.
        void (MonoFrame::*hide)(bool);
        bool animated;
        bool activeAtReport;
    };
    const Case cases[] = {
        {"animated dismissal", &MonoFrame::Dismiss, true, true},
        {"plain dismissal", &MonoFrame::Dismiss, false, false},
        {"animated pause", &MonoFrame::Pause, true, true},
        {"plain pause", &MonoFrame::Pause, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameRig rig;
        RecordingFrame& frame = rig.Frame('A');
        rig.hud->Show(frame, false, {}, false, false);
        std::vector<bool> activeAtReport;
        // Set after the show, so that only the hiding is recorded.
        rig.hud->onFrameEvent = [&](MonoFrame& reported, FrameEvent) {
            activeAtReport.push_back(reported.Object().ActiveSelf());
        };
        (frame.*c.hide)(c.animated);
        // Comparing with a one-element list also checks that hiding reports exactly once.
        EXPECT_EQ(activeAtReport, std::vector<bool>{c.activeAtReport});
        EXPECT_FALSE(frame.Object().ActiveSelf());
    }
}

// RecordingFrame logs before it passes the call on, hence the two A.Resume lines. The absence of
// OnResumed shows that the host was told nothing, whether animated or not.
TEST(FrameStack, ResumingAnActiveFrameDoesNothing) {
    FrameRig rig;
    RecordingFrame& frame = rig.Frame('A');
    rig.hud->Show(frame, true, {}, false, false);
    rig.log.clear();
    frame.Resume(true);
    frame.Resume(false);
    EXPECT_EQ(rig.log, (Log{"A.Resume", "A.Resume"}));
    EXPECT_EQ(rig.States(), "A:Shown B:Hidden C:Hidden");
}

// A is covered, not paused, when it is dismissed directly. It loses its listener but keeps its
// place in the stack, a mix for which StateOf has no word: it would give "odd(active=0 onStack=1
// top=0 hosted=0)".
TEST(FrameStack, AFrameDismissedFromBeneathTheTopStaysOnTheStack) {
    FrameRig rig;
    rig.hud->Show(rig.Frame('A'), true, {}, false, false);
    rig.hud->Show(rig.Frame('B'), true, {}, false, false);
    rig.Frame('A').Dismiss(false);
    EXPECT_EQ(rig.hud->GetFrames().size(), 2u);
    EXPECT_EQ(rig.Frame('A').Listener(), nullptr);
    EXPECT_EQ(rig.hud->Current(), &rig.Frame('B'));
    // B is on top and active, so its Resume does nothing and the hole stays cleared.
    EXPECT_EQ(rig.Overlay(), "whole");
}

// FrameRig adds the overlay to the host object before the ProbeHud. No tick is run here, so the
// hook has already been called when the rig's constructor ends.
TEST(FrameStack, TheHostFindsItsOverlayBeforeItsAwakeHook) {
    FrameRig rig;
    EXPECT_EQ(rig.hud->awakeCalls, 1);
    EXPECT_TRUE(rig.hud->imageAtAwake);
}

TEST(FrameStack, DismissAllWithoutAnOverlayStillEmptiesTheStack) {
    FrameRig rig;
    // This object carries a HUD and no SuperImage, so showing and dismissing must both work with
    // no overlay to dim. The frame still belongs to the rig, whose own host takes no part.
    auto& bare = rig.world.CreateObject("bare host").AddComponent<HUD>();
    bare.Show(rig.Frame('A'), true, {}, false, false);
    bare.DismissAllFrames();
    EXPECT_TRUE(bare.GetFrames().empty());
    EXPECT_FALSE(rig.Frame('A').Object().ActiveSelf());
}

}  // namespace
}  // namespace frames_test
