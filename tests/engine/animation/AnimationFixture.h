// A loop at 60 ticks a second with an animated object, for the animation tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"

namespace engine::test {

class AnimationFixture : public ::testing::Test {
  public:
    void Tick(uint64_t ticks = 1) { driver.RunFrames(ticks); }
    Vector3 Position() const { return panel.GetTransform().LocalPosition(); }
    Vector3 Scale() const { return panel.GetTransform().LocalScale(); }

    GameLoop loop;
    World& world = loop.GetWorld();
    HeadlessDriver driver{loop};  // 1/60 s a tick
    GameObject& panel = world.CreateObject("Panel");
    Animation& animation = panel.AddComponent<Animation>();
};

}  // namespace engine::test
