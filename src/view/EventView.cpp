/*
 * Connects a text label to one dispatcher event while the component is enabled. OnEnable and
 * OnDisable must bind the same object and method, and eventType must not change between them, or
 * the removal names another registration.
 */
#include "view/EventView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "events/EventDispatcher.h"
#include "view/BoardTrace.h"

void EventView::OnEnable() {
    EventDispatcher::Instance().AddListener(
        eventType, EventDispatcher::Handler::Bind(this, &EventView::Handle), 0);
}

void EventView::OnDisable() {
    EventDispatcher::Instance().RemoveListener(
        eventType, EventDispatcher::Handler::Bind(this, &EventView::Handle));
}

void EventView::Handle(Vorp::EventType /*eventType*/, const std::any& data) {
    if (text == nullptr) {
        return;
    }
    // The event must carry exactly an int: any_cast throws for another type.
    std::string shown = std::to_string(std::any_cast<int>(data));
    if (shown == "0") {
        shown = zeroConvert;
        text->SetBold(true);
    }
    if (shown != text->GetText()) {
        text->SetText(shown);
        BoardTrace::Label(Object().Name(), shown);
    }
}
