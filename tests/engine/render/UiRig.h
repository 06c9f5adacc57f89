// A loop whose world has a canvas, and a helper to place UI elements in it.
#pragma once

#include <string>

#include "engine/core/GameLoop.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"

namespace engine::test {

/// The screen is twice the reference resolution (400 x 300), so one reference pixel is
/// two screen pixels.
struct UiRig {
    UiRig() {
        Screen::SetSize(800.0f, 600.0f);
        canvas.SetReferenceResolution({400.0f, 300.0f});
    }

    /// A child of `parent` pinned at `anchor`, with its pivot there too.
    RectTransform& AddElement(GameObject& parent, std::string name, Vec2 anchor, Vec2 size,
                              Vec2 position = {}) {
        auto& rect = parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
        rect.SetAnchor(anchor);
        rect.SetPivot(anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    RectTransform& AddElement(std::string name, Vec2 anchor, Vec2 size, Vec2 position = {}) {
        return AddElement(canvas.Object(), std::move(name), anchor, size, position);
    }

    GameLoop loop;
    HeadlessDriver driver{loop};
    World& world = loop.GetWorld();
    Canvas& canvas = world.CreateObject("canvas").AddComponent<Canvas>();
};

inline void ExpectRect(const ScreenRect& actual, const ScreenRect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

}  // namespace engine::test
