// One 1280 x 720 frame of 200 card sprites, 50 UI images and 20 texts, drawn in software.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/render/SoftwareCanvas.h"
#include "engine/core/GameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"

namespace engine {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// A board-like frame: a grid of cards from a theme atlas, a strip of UI panels and
/// buttons over it, and labels on them.
class Frame {
  public:
    Frame() {
        world.CreateObject("camera").AddComponent<Camera>().SetBackgroundColor(
            {0.1f, 0.1f, 0.15f, 1.0f});
        AddCards(canvas->Textures().Load("themes/animals/cards.png"));
        Canvas& ui = world.CreateObject("ui").AddComponent<Canvas>();
        ui.SetReferenceResolution({float(kWidth), float(kHeight)});
        AddUi(ui.Object());
    }

    void Draw() { canvas->Render(world); }
    /// Gives every label a new string, so none of them is in the text cache.
    void ChangeTexts() {
        ++generation;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            labels[i]->SetText("Score " + std::to_string(generation * 100 + i));
        }
    }

    /// Gives every card a size it has not had before, as a popping-in animation would.
    void ChangeCardSizes() {
        ++resizes;
        const float scale = 0.8f + 0.02f * float(resizes % 10);  // about a pixel a step
        for (GameObject* card : cards) {
            card->GetTransform().SetLocalScale({scale, scale, 1.0f});
        }
    }

  private:
    void AddCards(const Texture* atlas) {
        for (int i = 0; i < 200; ++i) {
            GameObject& card = world.CreateObject("card");
            cards.push_back(&card);
            card.GetTransform().SetPosition(
                {-8.0f + float(i % 20) * 0.85f, -4.0f + float(i / 20) * 0.85f, 0.0f});
            card.GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
            auto& sprite = card.AddComponent<SpriteRenderer>();
            // The atlas holds 96 x 112 pixel cells, 8 to a row; the first one is empty.
            const int picture = 1 + i % 30;
            const Rect cut{float(picture % 8) * 96.0f, float(picture / 8) * 112.0f, 96.0f, 112.0f};
            sprite.SetSprite({"card", atlas, cut, 112.0f});
        }
    }
    void AddUi(GameObject& root) {
        const Texture* panel = canvas->Textures().Load("ui/panel.png");
        const Texture* button = canvas->Textures().Load("ui/button.png");
        for (int i = 0; i < 50; ++i) {
            auto& rect = root.CreateChild("element").AddComponent<RectTransform>();
            rect.SetAnchor({0.0f, 1.0f});
            rect.SetSizeDelta({120.0f, 48.0f});
            rect.SetAnchoredPosition(
                {70.0f + float(i % 10) * 125.0f, -30.0f - float(i / 10) * 60.0f});
            auto& image = rect.Object().AddComponent<Image>();
            const Texture* texture = i % 2 == 0 ? panel : button;
            image.SetSprite(
                {"ui", texture, {0.0f, 0.0f, float(texture->width), float(texture->height)}});
            if (i < 20) {
                auto& label = rect.Object().CreateChild("label").AddComponent<RectTransform>();
                label.Stretch();
                label.SetSizeDelta({0.0f, 0.0f});
                Text& text = label.Object().AddComponent<Text>();
                text.SetText("Score " + std::to_string(i));
                text.SetFontSize(20);
                text.SetColor({0.2f, 0.2f, 0.3f, 1.0f});
                text.SetAlignment(TextAlignment::Center);
                labels.push_back(&text);
            }
        }
    }

    GameLoop loop;
    World& world = loop.GetWorld();
    std::unique_ptr<SoftwareCanvas> canvas =
        SoftwareCanvas::Create(kWidth, kHeight, PAIRLINE_ASSETS);
    std::vector<Text*> labels;  // owned by their objects in `world`
    std::vector<GameObject*> cards;
    std::size_t generation = 0;
    std::size_t resizes = 0;
};

void BM_FrameWithCachedTexts(benchmark::State& state) {
    Frame frame;
    frame.Draw();  // renders the texts once
    for (auto _ : state) {
        frame.Draw();
    }
}
BENCHMARK(BM_FrameWithCachedTexts)->Unit(benchmark::kMillisecond);

void BM_FrameWithNewTexts(benchmark::State& state) {
    Frame frame;
    for (auto _ : state) {
        frame.ChangeTexts();
        frame.Draw();
    }
}
BENCHMARK(BM_FrameWithNewTexts)->Unit(benchmark::kMillisecond);

void BM_FrameWithCardsResizing(benchmark::State& state) {
    Frame frame;
    frame.Draw();
    for (auto _ : state) {
        frame.ChangeCardSizes();
        frame.Draw();
    }
}
BENCHMARK(BM_FrameWithCardsResizing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
