#include "MonkeyScript.h"

#include <array>
#include <string_view>

namespace {

// Every key word a script knows but the back key, which has a kind of its own.
constexpr std::array<std::string_view, 13> kKeys = {
    "up",   "down",  "left", "right", "confirm",  "hint",      "shuffle",
    "time", "pause", "undo", "next",  "previous", "fullscreen"};

// The kinds of event and their weights: mostly taps, on buttons above all, as a player's. The
// back key quits on the home screen, ending the session, and every session costs a start of
// the game: it comes rarely here, and after every session.
enum class Kind { ButtonTap, AnyTap, Move, Key, Back, Resize, Focus, Pause };
constexpr std::array<int, 8> kWeights = {400, 220, 40, 250, 3, 30, 30, 20};

}  // namespace

MonkeyScript::MonkeyScript(uint64_t seed, int events)
    : random(seed), kinds(kWeights.begin(), kWeights.end()) {
    for (int i = 0; i < events; ++i) {
        frame += NextGap();
        eventFrames.push_back(frame);
        AddEvent();
    }
    // The closing keys reach a game in the foreground.
    if (focusLost) {
        Line(frame, "focus gained");
    }
    if (appPaused) {
        Line(frame, "app resumed");
    }
    closingFrame = frame + kClosingGap;
    for (int i = 0; i < kClosingBacks; ++i) {
        Line(closingFrame + i * kClosingGap, "back");
    }
}

uint64_t MonkeyScript::NextGap() {
    // Mostly quick, as a monkey's (and a tick under the sanitizers is dear); now and then long
    // enough for an animation to finish.
    const int roll = Below(100);
    if (roll < 50) {
        return 0;
    }
    if (roll < 90) {
        return 1;
    }
    if (roll < 99) {
        return 2 + Below(9);
    }
    return 15 + Below(26);
}

void MonkeyScript::AddEvent() {
    // No player reaches a game in the background: the next event brings it back.
    if (appPaused) {
        Line(frame, "app resumed");
        appPaused = false;
        return;
    }
    switch (static_cast<Kind>(kinds(random))) {
        case Kind::ButtonTap:
            Line(frame, "tap " + std::to_string(Below(1 << 20)));
            break;
        case Kind::AnyTap:
            AddTap(Below(width), Below(height));
            break;
        case Kind::Move:
            Line(frame,
                 "move " + std::to_string(Below(width)) + " " + std::to_string(Below(height)));
            break;
        case Kind::Key:
            Line(frame, "key " + std::string(kKeys[Below(static_cast<int>(kKeys.size()))]));
            break;
        case Kind::Back:
            Line(frame, "back");
            break;
        case Kind::Resize:
            width = 320 + Below(1600);
            height = 240 + Below(960);
            Line(frame, "resize " + std::to_string(width) + " " + std::to_string(height));
            break;
        case Kind::Focus:
            Line(frame, focusLost ? "focus gained" : "focus lost");
            focusLost = !focusLost;
            break;
        case Kind::Pause:
            Line(frame, "app paused");
            appPaused = true;
            break;
    }
}

void MonkeyScript::AddTap(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    Line(frame, "down " + at);
    // A tap or a short hold.
    frame += Below(2);
    Line(frame, "up " + at);
}

void MonkeyScript::Line(uint64_t at, const std::string& command) {
    text += "frame " + std::to_string(at) + " " + command + "\n";
}
