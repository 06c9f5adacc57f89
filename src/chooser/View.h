// A list view: one entry, copied from a template, per element of its data.
#pragma once

#include <any>
#include <optional>
#include <vector>

#include "chooser/Item.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// Rebuilds its entries every time it becomes active, so that they show fresh data.
class View : public engine::Component {
  public:
    using Data = std::vector<std::any>;

    /// One element per entry, in order; nothing when there is nothing to show.
    virtual std::optional<Data> GetData() = 0;
    /// Clears the list, waits for the end of the frame, then fills it from GetData.
    virtual engine::Routine Gen();
    /// Destroys every entry's object and starts an empty list.
    virtual void Reset();

    // Settings.
    /// The entry copied for each element; it carries an Item. Borrowed from the scene.
    engine::GameObject* itemTemplate = nullptr;
    /// Where the entries are placed.
    engine::Transform* parent = nullptr;

    /// The entries shown now.
    const std::vector<Item*>& Items() const { return items; }

  protected:
    void OnEnable() override;

  private:
    void Fill(const Data& data);

    std::vector<Item*> items;  // owned by their objects, below `parent`
};
