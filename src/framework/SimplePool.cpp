/*
 * Recycles clones of a template and keeps a static registry that maps each template path to its
 * pool. A spawn takes the last cached slot or instantiates a new clone; a despawn goes through
 * DespawnSlot, which either caches the clone at once or queues a record that Update counts down.
 * Slots are only ever appended, so the indexes held by the cache and the address map stay valid,
 * while each slot's state decides whether a despawn is accepted.
 */
#include "framework/SimplePool.h"

#include <utility>

#include "engine/core/GameLoop.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "framework/BaseUtilsTemplates.h"
#include "framework/DontDestroy.h"

namespace Zarn::Core {

using engine::GameObject;
using engine::Log;
using engine::Transform;
using engine::Vector3;

namespace {

// Frame steps subtracted in floats leave a hair above zero in the frame whose clock reaches
// the delay; far below any frame's length.
constexpr float kLifeTolerance = 1e-5f;

}  // namespace

SimplePool::SimplePool() {
    SetUpdates(true);
}

SimplePool* SimplePool::GetPool(std::string_view templatePath, int preload, bool persistent) {
    // A pool destroyed in this tick is still registered until it is freed; it does not count.
    if (SimplePool* registered = Registered(templatePath);
        registered && !registered->IsDestroyed()) {
        return registered;
    }
    const GameObject* loaded = BaseUtils::LoadTemplate(templatePath);
    engine::GameLoop* loop = engine::GameLoop::Current();
    if (!loaded || !loop) {
        Log::Error("SimplePool::GetPool : cannot load the template " + std::string(templatePath));
        return nullptr;
    }
    GameObject& holder = loop->GetWorld().CreateObject(std::string(templatePath) + " Pool");
    // The object stays inactive until the pool's fields are filled in, so it is activated with its
    // template and path already set.
    holder.SetActive(false);
    SimplePool& pool = holder.AddComponent<SimplePool>();
    pool.preload = preload;
    pool.template_ = engine::HandleOf(*loaded);
    pool.templatePath = templatePath;
    holder.SetActive(true);
    if (persistent) {
        holder.AddComponent<DontDestroy>();
    }
    pool.TopUp();
    // This also replaces the entry of a pool that is being destroyed. That pool's OnDestroy then
    // finds another pool under the path and leaves the entry alone.
    allPools.insert_or_assign(std::string(templatePath), &pool);
    return &pool;
}

void SimplePool::DestroyPool(std::string_view templatePath) {
    auto entry = allPools.find(templatePath);
    if (entry == allPools.end()) {
        return;
    }
    // The object is fetched before Unregister, because erasing the entry invalidates the iterator.
    GameObject& holder = entry->second->Object();
    Unregister(entry);
    GameObject::Destroy(holder);
}

GameObject* SimplePool::Spawn(std::string_view templatePath) {
    return Spawn(templatePath, Vector3{}, Vector3{}, nullptr);
}

GameObject* SimplePool::Spawn(std::string_view templatePath, Vector3 position, Vector3 rotation,
                              Transform* parent) {
    SimplePool* pool = GetPool(templatePath, 0, false);
    return pool ? pool->FastSpawn(position, rotation, parent) : nullptr;
}

void SimplePool::Despawn(GameObject* clone, float delay) {
    if (!clone || clone->IsDestroyed()) {
        return;
    }
    for (const auto& [path, pool] : allPools) {
        // Cached clones are skipped by FindSpawned, so giving one back a second time through this
        // call ends at the error line below rather than at DespawnSlot's warning.
        if (const CloneSlot* slot = pool->FindSpawned(*clone)) {
            pool->DespawnSlot(*clone, pool->IndexOf(*slot), delay);
            return;
        }
    }
    Log::Error("Attempting to despawn " + clone->Name() + ", but failed to find pool for it!");
}

GameObject* SimplePool::FastSpawn(Vector3 position, Vector3 rotation, Transform* parent) {
    if (!template_.Get()) {
        Log::Error("Attempting to spawn null");
        return nullptr;
    }
    while (!cache.empty()) {
        CloneSlot& slot = slots[cache.back()];
        cache.pop_back();
        GameObject* clone = slot.clone.Get();
        // The handle is empty when a cached clone was destroyed elsewhere. Its index has already
        // been popped, so the loop simply tries the next one.
        if (!clone) {
            Log::Error("The " + Object().Name() + " pool contained a null cache entry");
            continue;
        }
        // State, placement and parent are settled before activation and the message, so an OnSpawn
        // handler sees the clone active and in its final place.
        slot.state = CloneState::Spawned;
        lastSpawned = IndexOf(slot);
        clone->GetTransform().SetLocalPosition(position);
        clone->GetTransform().SetLocalEulerAngles(rotation);
        clone->GetTransform().SetParent(parent, false);
        clone->SetActive(true);
        Notify(*clone, "OnSpawn");
        return clone;
    }
    // Reached only with an empty cache. With a capacity of 2 and both clones out, a third spawn
    // returns null without a log line.
    if (capacity > 0 && total >= capacity) {
        return nullptr;
    }
    GameObject& clone = CreateClone(position, rotation, parent);
    lastSpawned = AddSlot(clone, CloneState::Spawned);
    Notify(clone, "OnSpawn");
    return &clone;
}

void SimplePool::FastDespawn(GameObject* clone, float delay) {
    if (!clone || clone->IsDestroyed()) {
        Log::Warning("Attempting to despawn a null clone");
        return;
    }
    DespawnSlot(*clone, SlotOf(*clone), delay);
}

bool SimplePool::HasSpawned(const GameObject* clone) const {
    return clone && FindSpawned(*clone);
}

void SimplePool::FastPreload() {
    if (!template_.Get()) {
        return;
    }
    GameObject& clone = CreateClone(Vector3{}, Vector3{}, nullptr);
    cache.push_back(AddSlot(clone, CloneState::Cached));
    clone.SetActive(false);
    clone.GetTransform().SetParent(&GetTransform(), false);
}

void SimplePool::OnAwake() {
    allPools.insert_or_assign(templatePath, this);
}

void SimplePool::OnDestroy() {
    auto entry = allPools.find(templatePath);
    if (entry != allPools.end() && entry->second == this) {
        Unregister(entry);
    }
}

SimplePool* SimplePool::Registered(std::string_view templatePath) {
    if (!lastEntry || lastEntry->first != templatePath) {
        auto entry = allPools.find(templatePath);
        if (entry == allPools.end()) {
            return nullptr;
        }
        // Map nodes do not move when other paths are inserted, so this pointer holds until its own
        // entry is erased.
        lastEntry = &*entry;
    }
    return lastEntry->second;
}

void SimplePool::Unregister(PoolMap::iterator entry) {
    if (lastEntry == &*entry) {
        lastEntry = nullptr;
    }
    allPools.erase(entry);
}

void SimplePool::Update() {
    const auto step = static_cast<float>(engine::Time::DeltaTime());
    // By index from the end: a despawn's handler may add records, which wait a frame.
    for (std::size_t i = delayedDestructions.size(); i-- > 0;) {
        DelayedDestruction& record = *delayedDestructions[i];
        GameObject* clone = record.Clone.Get();
        // A clone destroyed while its delay ran skips the countdown; its record is just recycled.
        if (clone) {
            record.Life -= step;
            // A delay of 0.05 s with steps of 0.02 s leaves about 0.03, 0.01 and then -0.01, so
            // the clone is despawned in the third frame.
            if (record.Life > kLifeTolerance) {
                continue;
            }
        }
        record.Clone = {};
        spareRecords.push_back(std::move(delayedDestructions[i]));
        // Erasing shifts down only the records after this one, which the backward loop has already
        // handled. It also happens before FastDespawn, whose handlers may append to the same list.
        delayedDestructions.erase(delayedDestructions.begin() + static_cast<std::ptrdiff_t>(i));
        if (CloneSlot* slot = clone ? Find(*clone) : nullptr) {
            // DespawnSlot refuses a pending clone when the delay is zero, so the state must go
            // back to Spawned first.
            slot->state = CloneState::Spawned;
            FastDespawn(clone, 0.0f);
        }
    }
}

void SimplePool::TopUp() {
    while (template_.Get() && total < preload) {
        FastPreload();
    }
}

GameObject& SimplePool::CreateClone(Vector3 position, Vector3 rotation, Transform* parent) {
    engine::World& world = Object().GetScene()->GetWorld();
    const GameObject& prefab = *template_.Get();
    GameObject& clone = world.Instantiate(prefab, parent ? &parent->Object() : nullptr);
    clone.GetTransform().SetLocalPosition(position);
    clone.GetTransform().SetLocalEulerAngles(rotation);
    // Counted before naming, so the clones of a template named "Coin" become "Coin 1", "Coin 2"
    // and so on.
    ++total;
    clone.SetName(prefab.Name() + " " + std::to_string(total));
    return clone;
}

void SimplePool::Notify(const GameObject& clone, std::string_view message) const {
    switch (notification) {
        case NotificationType::SendMessage:
            clone.SendMessage(message);
            break;
        case NotificationType::BroadcastMessage:
            clone.BroadcastMessage(message);
            break;
        case NotificationType::None:
            break;
    }
}

void SimplePool::DespawnSlot(GameObject& clone, std::size_t slot, float delay) {
    const CloneState state = slots[slot].state;
    // A second despawn would put the clone into the cache twice, to be handed out twice.
    if (state == CloneState::Cached) {
        Log::Warning("SimplePool::FastDespawn : " + clone.Name() + " is already cached");
        return;
    }
    // A delayed request for a pending clone also comes this way, and DelayDespawn silently keeps
    // the first delay. Only an immediate request for a pending clone reaches the warning below.
    if (delay > 0.0f) {
        DelayDespawn(clone, slots[slot], delay);
        return;
    }
    if (state == CloneState::Pending) {
        Log::Warning("SimplePool::FastDespawn : " + clone.Name() +
                     " already has a delayed despawn pending");
        return;
    }
    CacheNow(clone, slot);
}

void SimplePool::CacheNow(GameObject& clone, std::size_t slot) {
    // Marked as cached before the message goes out, so an OnDespawn handler that despawns the same
    // clone again is refused. The handler still runs with the clone active and under its old
    // parent.
    slots[slot].state = CloneState::Cached;
    cache.push_back(slot);
    Notify(clone, "OnDespawn");
    clone.SetActive(false);
    clone.GetTransform().SetParent(&GetTransform(), false);
}

void SimplePool::DelayDespawn(GameObject& clone, CloneSlot& slot, float delay) {
    if (slot.state == CloneState::Pending) {
        return;  // the earlier delay stands
    }
    slot.state = CloneState::Pending;
    std::unique_ptr<DelayedDestruction> record = TakeRecord();
    record->Clone = engine::HandleOf(clone);
    record->Life = delay;
    delayedDestructions.push_back(std::move(record));
}

const SimplePool::CloneSlot* SimplePool::Find(const GameObject& clone) const {
    // The clone given back is most often the one handed out last: no hashing for it.
    if (lastSpawned < slots.size() && slots[lastSpawned].clone.Get() == &clone) {
        return &slots[lastSpawned];
    }
    auto entry = slotByAddress.find(&clone);
    if (entry == slotByAddress.end()) {
        return nullptr;
    }
    const CloneSlot& slot = slots[entry->second];
    // A freed clone's address may be taken by a new object. The map would still lead to the old
    // slot, but its handle no longer yields this object, so the result is null.
    return slot.clone.Get() == &clone ? &slot : nullptr;
}

SimplePool::CloneSlot* SimplePool::Find(const GameObject& clone) {
    return const_cast<CloneSlot*>(std::as_const(*this).Find(clone));
}

const SimplePool::CloneSlot* SimplePool::FindSpawned(const GameObject& clone) const {
    const CloneSlot* slot = Find(clone);
    return slot && slot->state != CloneState::Cached ? slot : nullptr;
}

std::size_t SimplePool::IndexOf(const CloneSlot& slot) const {
    // Works only for a reference into `slots` itself, not a copy, and one taken before AddSlot may
    // dangle once the vector grows.
    return static_cast<std::size_t>(&slot - slots.data());
}

std::size_t SimplePool::SlotOf(GameObject& clone) {
    const CloneSlot* slot = Find(clone);
    // An object this pool did not make is adopted as spawned, so FastDespawn can cache it and a
    // later spawn can hand it out. `total` does not change.
    return slot ? IndexOf(*slot) : AddSlot(clone, CloneState::Spawned);
}

std::size_t SimplePool::AddSlot(GameObject& clone, CloneState state) {
    slots.push_back({engine::HandleOf(clone), state});
    // Assigning rather than inserting lets a new clone at a reused address replace the stale
    // index.
    slotByAddress.insert_or_assign(&clone, slots.size() - 1);
    return slots.size() - 1;
}

std::unique_ptr<DelayedDestruction> SimplePool::TakeRecord() {
    if (spareRecords.empty()) {
        return std::make_unique<DelayedDestruction>();
    }
    // The caller sets both the handle and the remaining life, so nothing from the record's earlier
    // use carries over.
    std::unique_ptr<DelayedDestruction> record = std::move(spareRecords.back());
    spareRecords.pop_back();
    return record;
}

}  // namespace Zarn::Core
