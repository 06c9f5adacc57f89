// A loop at 60 ticks a second and the small components the tween tests animate.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"

namespace engine::test {

/// An alpha holder, as a sprite renderer will be.
class Fader : public Component {
  public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

  private:
    float alpha = 1.0f;
};

/// Runs an action in the Update of the first tick.
class FirstUpdate : public Component {
  public:
    explicit FirstUpdate(std::function<void()> action) : action(std::move(action)) {
        SetUpdates(true);
    }

  protected:
    void Update() override {
        if (action) {
            std::exchange(action, nullptr)();
        }
    }

  private:
    std::function<void()> action;
};

// Public members: the routines of the tests reach them through a reference.
class TweenFixture : public ::testing::Test {
  public:
    GameObject& MakeObject(std::string name = "Card") {
        return world.CreateObject(std::move(name));
    }
    void Tick(uint64_t ticks = 1) { driver.RunFrames(ticks); }
    /// Writes "<tick> <what>" into the journal.
    void Note(const std::string& what) {
        journal.push_back(std::to_string(Time::FrameCount()) + " " + what);
    }
    std::function<void()> Noting(std::string what) {
        return [this, what] { Note(what); };
    }

    GameLoop loop;
    World& world = loop.GetWorld();
    HeadlessDriver driver{loop};  // 1/60 s a tick
    std::vector<std::string> journal;
};

}  // namespace engine::test
