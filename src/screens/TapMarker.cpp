/*
 * Puts the marker at a window point, sizes it against the camera's view and restarts its fade. The
 * checks come before the first change, so a call that cannot draw leaves the marker as it was.
 */
#include "screens/TapMarker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kShownAlpha = 0.85f;

}  // namespace

void TapMarker::ShowAt(engine::ScreenPoint point) {
    const engine::Camera* camera = engine::Camera::Main(Object().GetScene()->GetWorld());
    auto* renderer = Object().GetComponent<engine::SpriteRenderer>();
    // A missing renderer counts as height 0, so the test below also guards the later uses of the
    // pointer.
    const float pictureSide = renderer ? renderer->GetSprite().WorldSize().y : 0.0f;
    if (camera == nullptr || pictureSide <= 0.0f) {
        return;
    }
    engine::Transform& transform = Object().GetTransform();
    engine::Vector3 position = camera->ScreenToWorld(point);
    // The marker keeps its own depth; only x and y follow the tap.
    position.z = transform.Position().z;
    transform.SetPosition(position);
    // The view is twice OrthographicSize high: with size 6 and a picture 2 units tall, 12 / 24 / 2
    // gives a scale of 0.25.
    const float scale = 2.0f * camera->OrthographicSize() * kScreenFraction / pictureSide;
    transform.SetLocalScale({scale, scale, 1.0f});
    renderer->SetOrderInLayer(kOrderInLayer);
    Object().SetActive(true);
    // A fade still running from an earlier tap would go on changing the alpha set next.
    engine::KillTweensOf(*renderer);
    renderer->SetAlpha(kShownAlpha);
    engine::TweenAlpha(*renderer, 0.0f, kFadeSeconds);
}
