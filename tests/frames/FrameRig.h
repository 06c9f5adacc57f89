// A host with its overlay and three frames A, B and C on a 320 x 240 canvas, recording
// what the frames are asked to do and what the host hears back.
#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "frames/HUD.h"
#include "frames/MonoFrame.h"
#include "frames/SuperImage.h"

namespace frames_test {

using Log = std::vector<std::string>;

/// Writes "A.Show", "A.Dismiss", ... to the log, then does what a MonoFrame does.
class RecordingFrame : public MonoFrame {
  public:
    explicit RecordingFrame(Log& log) : log(&log) {}

    void Show(std::any data, bool animated) override {
        Write("Show");
        MonoFrame::Show(std::move(data), animated);
    }
    void Dismiss(bool animated) override {
        Write("Dismiss");
        MonoFrame::Dismiss(animated);
    }
    void Pause(bool animated) override {
        Write("Pause");
        MonoFrame::Pause(animated);
    }
    void Resume(bool animated) override {
        Write("Resume");
        MonoFrame::Resume(animated);
    }
    void OnCloseButtonClicked() override {
        Write("Close");
        MonoFrame::OnCloseButtonClicked();
    }

  private:
    void Write(const char* operation) { log->push_back(Object().Name() + "." + operation); }

    Log* log;  // the rig's, which outlives the frame
};

/// Counts its hooks: OnAwake (and whether the overlay was found by then) and, per tick,
/// the stack's size as OnUpdate sees it.
class ProbeHud : public HUD {
  public:
    int awakeCalls = 0;
    bool imageAtAwake = false;
    std::vector<std::size_t> stackSizeAtUpdate;

  protected:
    void OnAwake() override {
        ++awakeCalls;
        imageAtAwake = image != nullptr;
    }
    void OnUpdate() override { stackSizeAtUpdate.push_back(GetFrames().size()); }
};

inline const char* FrameEventName(FrameEvent event) {
    switch (event) {
        case FrameEvent::Shown:
            return "OnShown";
        case FrameEvent::Dismissed:
            return "OnDismissed";
        case FrameEvent::Paused:
            return "OnPaused";
        case FrameEvent::Resumed:
            return "OnResumed";
    }
    return "?";
}

struct FrameRig {
    static constexpr float kWidth = 320.0f;
    static constexpr float kHeight = 240.0f;

    FrameRig() {
        engine::Screen::SetSize(kWidth, kHeight);
        loop.SetInput(&input);
        canvas.SetReferenceResolution({kWidth, kHeight});
        auto& host = canvas.Object().CreateChild("hud");
        auto& whole = host.AddComponent<engine::RectTransform>();
        whole.Stretch();
        whole.SetSizeDelta({});
        overlay = &host.AddComponent<SuperImage>();
        overlay->SetColor(engine::Color::Black().WithAlpha(0.5f));
        overlay->SetEnabled(false);
        hud = &host.AddComponent<ProbeHud>();
        hud->onFrameEvent = [this](MonoFrame& frame, FrameEvent event) {
            log.push_back(std::string(FrameEventName(event)) + " " + frame.Object().Name());
        };
        // Panels of different sizes, centred, so that each hole tells its frame.
        frames = {AddFrame("A", {100.0f, 60.0f}), AddFrame("B", {120.0f, 80.0f}),
                  AddFrame("C", {140.0f, 100.0f})};
    }

    RecordingFrame& Frame(char name) { return *frames.at(static_cast<std::size_t>(name - 'A')); }

    /// "Hidden", "Shown", "Covered" or "Paused"; anything else spelt out.
    std::string StateOf(char name) {
        RecordingFrame& frame = Frame(name);
        const auto& stack = hud->GetFrames();
        const bool onStack = std::find(stack.begin(), stack.end(), &frame) != stack.end();
        const bool top = hud->Current() == &frame;
        const bool active = frame.Object().ActiveSelf();
        const bool hosted = frame.Listener() == hud;
        if (!active && !onStack && !frame.Listener()) {
            return "Hidden";
        }
        if (active && top && hosted) {
            return "Shown";
        }
        if (active && onStack && !top && hosted) {
            return "Covered";
        }
        if (!active && onStack && !top && hosted) {
            return "Paused";
        }
        return std::string("odd(active=") + (active ? "1" : "0") +
               " onStack=" + (onStack ? "1" : "0") + " top=" + (top ? "1" : "0") +
               " hosted=" + (hosted ? "1" : "0") + ")";
    }
    /// "A:Shown B:Paused C:Hidden".
    std::string States() {
        return std::string("A:") + StateOf('A') + " B:" + StateOf('B') + " C:" + StateOf('C');
    }
    /// "off", "whole" (the whole screen dimmed) or "hole X" around frame X's panel.
    std::string Overlay() const {
        if (!overlay->Enabled()) {
            return "off";
        }
        for (const RecordingFrame* frame : frames) {
            if (overlay->Hole() == frame->solidZone) {
                return "hole " + frame->Object().Name();
            }
        }
        return overlay->Hole() ? "hole ?" : "whole";
    }

    engine::GameLoop loop;
    engine::Input input;
    engine::HeadlessDriver driver{loop};
    engine::World& world = loop.GetWorld();
    engine::Canvas& canvas = world.CreateObject("ui").AddComponent<engine::Canvas>();
    SuperImage* overlay = nullptr;
    ProbeHud* hud = nullptr;
    std::array<RecordingFrame*, 3> frames{};
    Log log;

  private:
    RecordingFrame* AddFrame(const char* name, engine::Vec2 size) {
        auto& object = hud->Object().CreateChild(name);
        auto& zone = object.AddComponent<engine::RectTransform>();
        zone.SetSizeDelta(size);
        auto& frame = object.AddComponent<RecordingFrame>(log);
        frame.solidZone = &zone;
        object.SetActive(false);
        return &frame;
    }
};

}  // namespace frames_test
