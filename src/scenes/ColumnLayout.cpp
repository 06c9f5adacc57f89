/*
 * Restacks the list from scratch each tick, so entries that were added, hidden or resized need no
 * call here.
 */
#include "scenes/ColumnLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"

void ColumnLayout::LateUpdate() {
    auto* content = Object().GetComponent<engine::RectTransform>();
    if (content == nullptr) {
        return;
    }
    const engine::Transform& transform = Object().GetTransform();
    float top = 0.0f;
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        engine::GameObject& child = transform.GetChild(i).Object();
        auto* entry = child.GetComponent<engine::RectTransform>();
        if (entry == nullptr || !child.ActiveSelf()) {
            continue;
        }
        // Anchor and pivot at the top centre make y the distance down from the content's top edge,
        // hence the minus sign below.
        entry->SetAnchor({0.5f, 1.0f});
        entry->SetPivot({0.5f, 1.0f});
        entry->SetAnchoredPosition({0.0f, -top});
        top += entry->SizeDelta().y + spacing;
    }
    // Two entries of 100 with a spacing of 12 sit at 0 and -112 and give a height of 224, the last
    // gap included; an empty list gives 0.
    content->SetSizeDelta({content->SizeDelta().x, top});
}
