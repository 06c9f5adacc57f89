#include "chooser/View.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/ScrollView.h"
#include "engine/routine/Waits.h"

void View::OnEnable() {
    StartRoutine(Gen());
}

engine::Routine View::Gen() {
    Reset();
    co_await engine::EndOfFrame{};
    if (const std::optional<Data> data = GetData()) {
        Fill(*data);
    }
    // The list opens at its first entry, not where the last visit left it or where its
    // content happened to be placed.
    if (auto* scroll = Object().GetComponent<engine::ScrollView>()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

void View::Reset() {
    for (Item* item : items) {
        engine::GameObject::Destroy(item->Object());
    }
    items = {};
}

void View::Fill(const Data& data) {
    engine::World& world = Object().GetScene()->GetWorld();
    for (const std::any& element : data) {
        engine::GameObject& entry = world.Instantiate(*itemTemplate, &parent->Object());
        Item* item = entry.GetComponent<Item>();
        item->UpdateUI(element);
        entry.SetActive(true);
        items.push_back(item);
    }
}
