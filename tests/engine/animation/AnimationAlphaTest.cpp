// An alpha track fades every graphic under the animated object, each from its own alpha.
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"

namespace engine {
namespace {

using test::AnimationFixture;

AnimationClip FadeTo(float from, float to) {
    AnimationClip clip;
    clip.alpha = {{0.0, from}, {0.5, to}};
    return clip;
}

// Panel (image) > Card (sprite) > Label (text), and a hidden, half-transparent Shade.
class AnimationAlpha : public AnimationFixture {
  public:
    AnimationAlpha() {
        shade.Object().SetActive(false);
        shade.SetAlpha(0.5f);
        animation.AddClip("FadeOut", FadeTo(1.0f, 0.0f));
        animation.AddClip("FadeIn", FadeTo(0.0f, 1.0f));
    }

    GameObject& card = panel.CreateChild("Card");
    Image& background = panel.AddComponent<Image>();
    SpriteRenderer& sprite = card.AddComponent<SpriteRenderer>();
    Text& label = card.CreateChild("Label").AddComponent<Text>();
    Image& shade = panel.CreateChild("Shade").AddComponent<Image>();
};

TEST_F(AnimationAlpha, ReachesEveryGraphicUnderTheObjectScaledByItsOwnAlpha) {
    animation.Play("FadeOut");
    Tick(15);  // half way: 0.5
    EXPECT_NEAR(background.Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(sprite.Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(label.Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(shade.Alpha(), 0.25f, 1e-4f) << "inactive, and half as opaque as the rest";
    Tick(15);
    for (float alpha : {background.Alpha(), sprite.Alpha(), label.Alpha(), shade.Alpha()}) {
        EXPECT_EQ(alpha, 0.0f);
    }

    // Faded in again, each comes back to its authored alpha, not to the 0 it was left at.
    animation.Play("FadeIn");
    Tick(30);
    EXPECT_EQ(background.Alpha(), 1.0f);
    EXPECT_EQ(label.Alpha(), 1.0f);
    EXPECT_EQ(shade.Alpha(), 0.5f);
}

TEST_F(AnimationAlpha, TakesInGraphicsAddedBeforeAPlayAndSkipsDestroyedOnes) {
    animation.Play("FadeOut");
    Tick(30);
    Image& late = panel.CreateChild("Badge").AddComponent<Image>();
    GameObject::Destroy(label.Object());
    Tick(1);  // frees the label
    animation.Play("FadeOut");
    Tick(15);
    EXPECT_NEAR(late.Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(sprite.Alpha(), 0.5f, 1e-4f);
}

TEST_F(AnimationAlpha, AClipWithoutAlphaKeysLeavesTheGraphicsAlone) {
    AnimationClip move;
    move.position = {{0.0, {}}, {0.2, {0, 10, 0}}};
    animation.AddClip("Move", move);
    background.SetAlpha(0.3f);
    animation.Play("Move");
    Tick(12);
    EXPECT_EQ(background.Alpha(), 0.3f);
    EXPECT_EQ(shade.Alpha(), 0.5f);
}

}  // namespace
}  // namespace engine
