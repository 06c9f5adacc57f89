/*
 * Looks templates up by path, with a map of preloaded ones in front of the world's registry.
 * PreloadTemplatesByPath fills the map, LoadTemplate and through it Instantiate consult it first,
 * and UnloadTemplates empties it. The other loaders go straight to the registry. The map owns no
 * template; it keeps a pointer together with a token that tells whether the pointer may still be
 * used.
 */
#include "framework/BaseUtilsTemplates.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/BasePath.h"
#include "framework/SimplePool.h"

namespace Zarn::Core::BaseUtils {
namespace {

struct Preloaded {
    const engine::GameObject* prefab;
    std::weak_ptr<const bool> liveness;  // expires when its registration rebuilds or goes
};

// Built on first use and kept until the program ends, so entries can outlast the world they came
// from. The std::less<> comparator lets find take a string_view without building a string.
std::map<std::string, Preloaded, std::less<>>& PreloadedTemplates() {
    static std::map<std::string, Preloaded, std::less<>> preloadedTemplates;
    return preloadedTemplates;
}

const engine::GameObject* Registered(std::string_view path) {
    engine::GameLoop* loop = engine::GameLoop::Current();
    return loop ? loop->GetWorld().Prefabs().Load(path) : nullptr;
}

const engine::GameObject* PreloadedAt(std::string_view path) {
    auto& preloaded = PreloadedTemplates();
    const auto found = preloaded.find(path);
    if (found == preloaded.end()) {
        return nullptr;
    }
    // The pointer may dangle once the token has expired, so the entry is dropped unread.
    // LoadTemplate then falls back to the registry, which may hold a rebuilt template.
    if (found->second.liveness.expired()) {
        preloaded.erase(found);
        return nullptr;
    }
    return found->second.prefab;
}

}  // namespace

const engine::GameObject* LoadTemplate(std::string_view path) {
    const engine::GameObject* preloaded = PreloadedAt(path);
    return preloaded ? preloaded : Registered(path);
}

const engine::GameObject* FastLoadTemplate(std::string_view path) {
    return Registered("Templates/" + std::string(path));
}

const engine::GameObject* LoadCommonTemplate(std::string_view path) {
    return Registered(BasePath::GetTemplateBasePath() + std::string(path));
}

engine::GameObject* Instantiate(std::string_view path, engine::Vector3 position,
                                engine::Vector3 rotation) {
    const engine::GameObject* prefab = LoadTemplate(path);
    engine::GameLoop* loop = engine::GameLoop::Current();
    // The loop is checked as well, because the preload map can answer without one.
    if (!prefab || !loop) {
        return nullptr;
    }
    engine::GameObject& clone = loop->GetWorld().Instantiate(*prefab);
    clone.GetTransform().SetPosition(position);
    clone.GetTransform().SetLocalEulerAngles(rotation);
    return &clone;
}

engine::GameObject* SpawnTemplateByName(std::string_view name) {
    return SimplePool::Spawn(name);
}

void PreloadTemplatesByPath(std::string_view path) {
    engine::GameLoop* loop = engine::GameLoop::Current();
    if (!loop) {
        return;
    }
    engine::PrefabRegistry& prefabs = loop->GetWorld().Prefabs();
    for (const std::string& registered : prefabs.PathsIn(path)) {
        const engine::GameObject* prefab = prefabs.Load(registered);
        // No separator is added, so the folder must end in a slash:
        // "lang/common/Templates/Projectiles/" and a template named "Arrow" give
        // "lang/common/Templates/Projectiles/Arrow". The key uses the object's name, so two
        // templates of one name in a folder share an entry and the later one stays.
        std::string key = std::string(path) + prefab->Name();
        engine::Log::Info(key);
        PreloadedTemplates().insert_or_assign(std::move(key),
                                              Preloaded{prefab, prefab->Liveness()});
    }
}

void PreloadTemplates() {
    PreloadTemplatesByPath(BasePath::GetBattleEffectPath(""));
    PreloadTemplatesByPath(BasePath::GetProjectilePath(""));
}

void UnloadTemplates() {
    // Only the entries go; the templates stay registered and LoadTemplate still finds them there.
    PreloadedTemplates().clear();
}

}  // namespace Zarn::Core::BaseUtils
