// A list's entries stacked from the top, hidden ones left out, the content as tall as them.
#include "scenes/ColumnLayout.h"

#include <gtest/gtest.h>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/render/RectTransform.h"

namespace {

// Ticks a ColumnLayout over three entries of different heights and compares their positions and
// the content's size with sums worked out by hand. It does so twice, first with the middle entry
// inactive, then with it active again. A frame runs after each change, before the results are
// read.
TEST(ColumnLayout, StacksTheActiveEntriesFromTheTopAndSizesTheContent) {
    engine::GameLoop loop;
    engine::HeadlessDriver driver{loop};
    engine::GameObject& content = loop.GetWorld().CreateObject("Content");
    auto& contentRect = content.AddComponent<engine::RectTransform>();
    contentRect.SetSizeDelta({600.0f, 100.0f});
    auto& layout = content.AddComponent<ColumnLayout>();
    layout.spacing = 10.0f;
    engine::RectTransform* entries[3];
    const float heights[] = {100.0f, 50.0f, 80.0f};
    for (int i = 0; i < 3; ++i) {
        entries[i] = &content.CreateChild("Entry").AddComponent<engine::RectTransform>();
        entries[i]->SetSizeDelta({560.0f, heights[i]});
    }
    entries[1]->Object().SetActive(false);

    driver.RunFrames(1);
    EXPECT_EQ(entries[0]->AnchoredPosition().y, 0.0f);
    // 100 for the first entry plus a spacing of 10; offsets down from the top are negative.
    EXPECT_EQ(entries[2]->AnchoredPosition().y, -110.0f) << "the hidden entry took room";
    EXPECT_EQ(entries[2]->Pivot().y, 1.0f);
    // Spacing follows the last entry too: (100 + 10) + (80 + 10) = 200. The width stays as set.
    EXPECT_EQ(contentRect.SizeDelta(), (engine::Vec2{600.0f, 200.0f}));

    entries[1]->Object().SetActive(true);
    driver.RunFrames(1);
    // (100 + 10) + (50 + 10) = 170, now that the middle entry counts.
    EXPECT_EQ(entries[2]->AnchoredPosition().y, -170.0f);
    EXPECT_EQ(contentRect.SizeDelta().y, 260.0f);
}

}  // namespace
