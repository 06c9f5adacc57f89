/*
 * Lays out the loaded themes on a canvas of 1280 by 720 reference pixels, three blocks to a row
 * from the top left, with two bars and a sample line to their right. The camera and the line are
 * objects of the scene itself, placed in world units; the blocks and bars are children of the
 * canvas. Positions there count from the parent's bottom-left corner, so anything laid out
 * downwards is subtracted from a height.
 */
#include "scenes/ThemeGalleryScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "themes/ThemeResource.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kReference{1280.0f, 720.0f};
constexpr Vec2 kCard{50.0f, 58.0f};  // the atlas cells' 96 x 112 shape
constexpr int kColumns = 6;
constexpr int kPictures = 30;
// Comes to 324 by 346. The 5 is the number of rows, kPictures / kColumns, and has to change with
// them; the 56 is 48 for the title above the cards and 8 below them.
constexpr Vec2 kBlock{kColumns * kCard.x + 24.0f, 5 * kCard.y + 56.0f};
constexpr Color kBackground{0.13f, 0.2f, 0.29f, 1.0f};

/// A UI element whose bottom-left corner sits at `corner` of its parent, in reference pixels.
engine::RectTransform& Place(GameObject& parent, std::string name, Vec2 corner, Vec2 size) {
    auto& rect = parent.CreateChild(std::move(name)).AddComponent<engine::RectTransform>();
    rect.SetAnchor({0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetAnchoredPosition(corner);
    rect.SetSizeDelta(size);
    return rect;
}

void AddPicture(GameObject& parent, std::string name, Vec2 corner, Vec2 size,
                const engine::Sprite* sprite) {
    auto& image =
        Place(parent, std::move(name), corner, size).Object().AddComponent<engine::Image>();
    // A null sprite leaves the element in its place without a picture.
    if (sprite) {
        image.SetSprite(*sprite);
    }
}

void AddTheme(GameObject& canvas, const Theme& theme, Vec2 corner) {
    GameObject& block = Place(canvas, theme.name, corner, kBlock).Object();
    AddPicture(block, "avatar", {0.0f, kBlock.y - 40.0f}, {40.0f, 40.0f}, &theme.avatar);
    auto& title = Place(block, "name", {48.0f, kBlock.y - 40.0f}, {kBlock.x - 48.0f, 40.0f})
                      .Object()
                      .AddComponent<engine::Text>();
    title.SetText(theme.name);
    title.SetFontSize(22);
    title.SetBold(true);
    title.SetColor(Color::White());
    // Pictures are numbered from 1, columns and rows from 0. Picture 8 falls in column 1 of row 1,
    // with its corner at (50, 182).
    for (int picture = 1; picture <= kPictures; ++picture) {
        const int column = (picture - 1) % kColumns;
        const int row = (picture - 1) / kColumns;
        const Vec2 at{column * kCard.x, kBlock.y - 48.0f - (row + 1) * kCard.y};
        AddPicture(block, "card " + std::to_string(picture), at, kCard, theme.GetSprite(picture));
    }
}

void AddFilledBars(GameObject& canvas) {
    const struct {
        const char* name;
        Vec2 corner;
        Vec2 size;
        engine::FillMethod method;
        Color color;
    } bars[] = {
        {"horizontal fill",
         {1040.0f, 200.0f},
         {220.0f, 28.0f},
         engine::FillMethod::Horizontal,
         {0.3f, 0.8f, 0.35f, 1.0f}},
        {"vertical fill",
         {1040.0f, 250.0f},
         {28.0f, 160.0f},
         engine::FillMethod::Vertical,
         {0.95f, 0.7f, 0.2f, 1.0f}},
    };
    for (const auto& bar : bars) {
        auto& image =
            Place(canvas, bar.name, bar.corner, bar.size).Object().AddComponent<engine::Image>();
        image.SetColor(bar.color);
        image.SetFillMethod(bar.method);
        // Only partly filled, since a full bar looks the same whichever way it fills.
        image.SetFillAmount(0.6f);
    }
}

void AddCamera(engine::Scene& scene) {
    auto& camera = scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
    // The size is half the height in view: 3.6 units above the centre and 3.6 below.
    camera.SetOrthographicSize(kReference.y / 200.0f);  // 100 pixels per unit at 720 high
    camera.SetBackgroundColor(kBackground);
}

/// The connection line as the board draws it: red, a few world units long, two bends.
void AddLineSample(engine::Scene& scene) {
    auto& line = scene.CreateObject("line sample").AddComponent<engine::LineRenderer>();
    // At 100 pixels a unit from the centre, the first point falls on pixel (1040, 640) and the
    // line ends at x 1240, clear of the third column of blocks, which ends at 1004.
    line.SetPoints({{4.4f, 2.8f}, {4.4f, 1.6f}, {6.0f, 1.6f}, {6.0f, 0.6f}});
    line.SetWidth(0.08f);
    line.SetColor(Color::Red());
}

}  // namespace

void ThemeGalleryScene::Build(engine::Scene& scene, const ThemeResource& themes) {
    AddCamera(scene);
    AddLineSample(scene);
    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>().SetReferenceResolution(kReference);
    for (int i = 0; i < static_cast<int>(themes.themes.size()); ++i) {
        // Blocks are 332 apart across and 350 down: theme 4 has its corner at (348, 12). Two rows
        // fill the height, so six themes fit; a seventh would start at -338, below the canvas.
        const Vec2 corner{16.0f + (i % 3) * (kBlock.x + 8.0f),
                          kReference.y - 8.0f - (i / 3 + 1) * (kBlock.y + 4.0f)};
        AddTheme(canvasObject, themes.themes[i], corner);
    }
    AddFilledBars(canvasObject);
}
