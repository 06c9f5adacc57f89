#include "scenes/SceneCatalog.h"

#include <array>

#include "engine/core/World.h"
#include "scenes/AdTestScene.h"
#include "scenes/ThemeGalleryScene.h"
#include "themes/ThemeResource.h"

namespace {

struct Entry {
    const char* name;
    void (*build)(engine::Scene& scene);
};

constexpr std::array<Entry, 3> kScenes{{
    {SceneCatalog::kEmpty, [](engine::Scene&) {}},
    {ThemeGalleryScene::kName,
     [](engine::Scene& scene) { ThemeGalleryScene::Build(scene, ThemeResource::Instance()); }},
    {AdTestScene::kName, AdTestScene::Build},
}};

}  // namespace

void SceneCatalog::RegisterAll(engine::World& world) {
    for (const Entry& entry : kScenes) {
        world.RegisterScene(entry.name, entry.build);
    }
}

bool SceneCatalog::Has(std::string_view name) {
    for (const Entry& entry : kScenes) {
        if (name == entry.name) {
            return true;
        }
    }
    return false;
}
