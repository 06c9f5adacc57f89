#include "MonkeyScript.h"

#include <array>
#include <string_view>

namespace {

// Every key word a script knows but the back key, which has a kind of its own: on the home
// screen it quits, so it comes rarely.
constexpr std::array<std::string_view, 13> kKeys = {
    "up",   "down",  "left", "right", "confirm",  "hint",      "shuffle",
    "time", "pause", "undo", "next",  "previous", "fullscreen"};

// The kinds of event and their weights: mostly taps, on buttons above all, as a player's.
enum class Kind { ButtonTap, AnyTap, Move, Key, Back, Resize, Focus };
constexpr std::array<int, 7> kWeights = {40, 22, 4, 24, 2, 4, 4};

}  // namespace

MonkeyScript::MonkeyScript(uint64_t seed, int events) : random(seed) {
    for (int i = 0; i < events; ++i) {
        frame += NextGap();
        eventFrames.push_back(frame);
        AddEvent();
    }
    if (focusLost) {
        Line(frame, "focus gained");
    }
    closingFrame = frame + kClosingGap;
    for (int i = 0; i < kClosingBacks; ++i) {
        Line(closingFrame + i * kClosingGap, "back");
    }
}

uint64_t MonkeyScript::NextGap() {
    // Mostly quick, as a monkey's; now and then long enough for an animation to finish.
    const int roll = Below(100);
    if (roll < 30) {
        return 0;
    }
    if (roll < 85) {
        return 1 + Below(3);
    }
    if (roll < 97) {
        return 4 + Below(9);
    }
    return 20 + Below(30);
}

void MonkeyScript::AddEvent() {
    std::discrete_distribution<int> kinds(kWeights.begin(), kWeights.end());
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
    }
}

void MonkeyScript::AddTap(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    Line(frame, "down " + at);
    // A tap or a short hold; the game sees the release a few ticks later at most.
    frame += Below(3);
    Line(frame, "up " + at);
}

void MonkeyScript::Line(uint64_t at, const std::string& command) {
    text += "frame " + std::to_string(at) + " " + command + "\n";
}
