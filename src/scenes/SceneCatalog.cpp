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

std::vector<std::string> SceneCatalog::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : kScenes) {
        names.emplace_back(entry.name);
    }
    return names;
}
