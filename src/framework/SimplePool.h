// A pool of reusable clones of one template, and the class-wide registry of pools by path.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Vector3.h"
#include "framework/DelayedDestruction.h"
#include "framework/NotificationType.h"

namespace Zarn::Core {

/// Hands out clones of `template_`, reusing the most recently cached one first, and takes
/// them back at once or after a delay of game time. A clone is spawned (active, under the
/// caller's parent), cached (inactive, below the pool's own object) or pending (spawned,
/// with a delayed despawn running). Clones hear "OnSpawn" and "OnDespawn" by name as
/// `notification` says. Main thread only.
class SimplePool : public engine::Component {
  public:
    using PoolMap = std::map<std::string, SimplePool*, std::less<>>;

    SimplePool();

    /// The registered pool of the path; otherwise a new one on an object named the path and
    /// " Pool", holding `preload` clones ready, kept across scene loads when `persistent`.
    /// Null, with an error line, when the path has no template. A registered pool ignores
    /// the other arguments.
    static SimplePool* GetPool(std::string_view templatePath, int preload, bool persistent);
    /// Unregisters the path's pool and destroys its object with the cached clones; clones
    /// spawned elsewhere stay. An unregistered path is ignored.
    static void DestroyPool(std::string_view templatePath);
    /// A clone of the path's template at position zero, rotation zero, without a parent.
    static engine::GameObject* Spawn(std::string_view templatePath);
    /// A clone from the path's pool (made when missing) placed at the local position and
    /// Euler angles under `parent` (world values without one); null when none can be had.
    static engine::GameObject* Spawn(std::string_view templatePath, engine::Vector3 position,
                                     engine::Vector3 rotation, engine::Transform* parent);
    /// Gives the clone back to the registered pool that handed it out, after `delay`
    /// seconds of game time (at once for 0 or less).
    static void Despawn(engine::GameObject* clone, float delay);
    /// Every registered pool by path.
    static const PoolMap& AllPools() { return allPools; }

    /// A cached clone, or a new one while `capacity` allows; null for a full pool.
    engine::GameObject* FastSpawn(engine::Vector3 position, engine::Vector3 rotation,
                                  engine::Transform* parent);
    /// Caches the clone after `delay` seconds of game time (at once for 0 or less). A
    /// clone already cached, or pending and despawned at once, is refused with a warning.
    void FastDespawn(engine::GameObject* clone, float delay);
    /// Whether the clone is out of this pool (spawned or pending).
    bool HasSpawned(const engine::GameObject* clone) const;
    /// Adds one new clone, inactive, to the cache; it does not hear "OnSpawn".
    void FastPreload();
    /// Registers this pool under its `templatePath`, replacing any pool there. A hook for
    /// subclasses; the pool never calls it itself.
    virtual void OnAwake();

    /// Clones this pool has ever made.
    int Total() const { return total; }
    /// Clones in the cache.
    int Cached() const { return static_cast<int>(cache.size()); }

    /// What is cloned: a template of the engine's prefab registry, empty once that
    /// registration is rebuilt or gone.
    engine::ObjectHandle<const engine::GameObject> template_;
    /// The template's resource path: the pool's key.
    std::string templatePath;
    /// Clones the pool holds ready once it is made.
    int preload = 0;
    /// Most clones this pool makes; 0 or less for no limit.
    int capacity = 0;
    NotificationType notification = NotificationType::SendMessage;

  protected:
    /// Leaves the registry, unless another pool has taken this one's path meanwhile.
    void OnDestroy() override;
    /// Counts the delayed despawns down by the frame's game time.
    void Update() override;

  private:
    using CloneHandle = engine::ObjectHandle<engine::GameObject>;
    enum class CloneState { Spawned, Pending, Cached };
    /// A clone this pool made or took in, and where it is now.
    struct CloneSlot {
        CloneHandle clone;
        CloneState state = CloneState::Spawned;
    };

    /// Makes clones while `total` is below `preload`.
    void TopUp();
    engine::GameObject& CreateClone(engine::Vector3 position, engine::Vector3 rotation,
                                    engine::Transform* parent);
    void Notify(const engine::GameObject& clone, std::string_view message) const;
    /// FastDespawn of a clone whose slot is known.
    void DespawnSlot(engine::GameObject& clone, std::size_t slot, float delay);
    void CacheNow(engine::GameObject& clone, std::size_t slot);
    void DelayDespawn(engine::GameObject& clone, CloneSlot& slot, float delay);
    /// The slot of a live clone of this pool, or null.
    const CloneSlot* Find(const engine::GameObject& clone) const;
    CloneSlot* Find(const engine::GameObject& clone);
    /// The slot of a clone of this pool that is out (spawned or pending), or null.
    const CloneSlot* FindSpawned(const engine::GameObject& clone) const;
    std::size_t IndexOf(const CloneSlot& slot) const;
    /// The clone's slot, a new one for an object this pool has not seen.
    std::size_t SlotOf(engine::GameObject& clone);
    std::size_t AddSlot(engine::GameObject& clone, CloneState state);
    std::unique_ptr<DelayedDestruction> TakeRecord();

    /// The registered pool of the path, or null.
    static SimplePool* Registered(std::string_view templatePath);
    static void Unregister(PoolMap::iterator entry);

    static inline PoolMap allPools;
    // The entry Registered found last: spawns mostly repeat a path. Reset when it is erased.
    static inline const PoolMap::value_type* lastEntry = nullptr;

    std::vector<CloneSlot> slots;
    // Keyed by address; the slot's handle tells a live clone from a freed one there.
    std::unordered_map<const engine::GameObject*, std::size_t> slotByAddress;
    std::vector<std::size_t> cache;  // slots, taken from the end
    std::size_t lastSpawned = 0;     // the slot handed out last, checked first by Find
    std::vector<std::unique_ptr<DelayedDestruction>> delayedDestructions;
    std::vector<std::unique_ptr<DelayedDestruction>> spareRecords;  // the recycling store
    int total = 0;
};

}  // namespace Zarn::Core
