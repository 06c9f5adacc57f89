/*
 * Feeds the float from one dispatcher event into an image's fill, with Start and OnDestroy binding
 * the same handler so that registration and removal match.
 */
#include "view/ShowProcess.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "events/EventDispatcher.h"

void ShowProcess::Start() {
    EventDispatcher::Instance().AddListener(
        eventDispatcher, EventDispatcher::Handler::Bind(this, &ShowProcess::Handle), 0);
    process = Object().GetComponent<engine::Image>();
}

void ShowProcess::OnDestroy() {
    EventDispatcher::Instance().RemoveListener(
        eventDispatcher, EventDispatcher::Handler::Bind(this, &ShowProcess::Handle));
}

void ShowProcess::Handle(Vorp::EventType /*e*/, const std::any& data) {
    // The cast comes first, so a wrong payload throws even without an image.
    const float amount = std::any_cast<float>(data);
    if (process != nullptr) {
        process->SetFillAmount(amount);
    }
}
