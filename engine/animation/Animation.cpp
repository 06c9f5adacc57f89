#include "engine/animation/Animation.h"

#include <utility>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Twelve ticks of 1/60 s end a 0.2 s clip even though their sum falls a hair short.
constexpr double kEndTolerance = 1e-9;

}  // namespace

Animation::Animation(const Animation& other) : Cloneable<Animation>(other), clips(other.clips) {}

void Animation::AddClip(std::string name, AnimationClip clip) {
    // Assigning keeps the map's node, so a playing clip of that name goes on as the new one.
    clips[std::move(name)] = std::move(clip);
}

void Animation::Play(std::string_view name) {
    const auto found = clips.find(name);
    if (found == clips.end()) {
        Log::Warning("Animation::Play : no clip named " + std::string(name) + " on '" +
                     Object().Name() + "'");
        return;
    }
    playing = &found->second;
    playingName = found->first;
    elapsed = 0.0;
    if (!playing->alpha.Empty()) {
        faded.Gather(Object());
    }
    Apply(0.0);
}

void Animation::Step(double deltaTime) {
    if (!playing || IsDestroyed()) {
        return;
    }
    elapsed += deltaTime;
    const double length = playing->Length();
    if (elapsed < length - kEndTolerance) {
        Apply(elapsed);
        return;
    }
    Apply(length);
    playing = nullptr;
    playingName.clear();
}

void Animation::Awake() {
    loop = GameLoop::Current();
    loop->AddStepper(*this);
}

Animation::~Animation() {
    // The world, which owns every component, goes before its loop.
    if (loop) {
        loop->RemoveStepper(*this);
    }
}

void Animation::Apply(double time) {
    Transform& transform = GetTransform();
    if (!playing->position.Empty()) {
        transform.SetLocalPosition(playing->position.Sample(time));
    }
    if (!playing->scale.Empty()) {
        transform.SetLocalScale(playing->scale.Sample(time));
    }
    if (!playing->alpha.Empty()) {
        faded.Apply(playing->alpha.Sample(time));
    }
}

}  // namespace engine
