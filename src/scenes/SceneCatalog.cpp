/*
 * Keeps one table of scene names and build functions, from which both the registration with the
 * world and the list of names are made. Registering only hands over a closure for each name; the
 * building happens when that closure is called with a scene. The demo scene is registered apart
 * from the table, so the list of names leaves it out.
 */
#include "scenes/SceneCatalog.h"

#include <array>

#include "engine/core/World.h"
#include "engine/render/Text.h"
#include "scenes/AdTestScene.h"
#include "scenes/DemoScene.h"
#include "scenes/GameModeScene.h"
#include "scenes/HomeScreenScene.h"
#include "scenes/ThemeGalleryScene.h"
#include "screens/DemoPlayer.h"
#include "settings/ComfortSettings.h"
#include "themes/ThemeResource.h"

namespace {

struct Entry {
    const char* name;
    void (*build)(engine::Scene& scene, engine::TextureStore* textures);
};

// The mode is a template argument because the table holds plain function pointers, which cannot
// capture one.
template <GameMode mode>
void BuildGameScene(engine::Scene& scene, engine::TextureStore* textures) {
    GameModeScene::Build(scene, mode, textures);
}

// The count must match the entries: a ninth does not compile, while a missing one leaves a null
// name and a null builder at the end.
constexpr std::array<Entry, 8> kScenes{{
    {SceneCatalog::kEmpty, [](engine::Scene&, engine::TextureStore*) {}},
    {ThemeGalleryScene::kName,
     [](engine::Scene& scene, engine::TextureStore*) {
         ThemeGalleryScene::Build(scene, ThemeResource::Instance());
     }},
    {AdTestScene::kName,
     [](engine::Scene& scene, engine::TextureStore*) { AdTestScene::Build(scene); }},
    {HomeScreenScene::kName, HomeScreenScene::Build},
    {GameModeScene::kNames[0], BuildGameScene<GameMode::Leisure>},
    {GameModeScene::kNames[1], BuildGameScene<GameMode::Time>},
    {GameModeScene::kNames[2], BuildGameScene<GameMode::Challenge>},
    {GameModeScene::kNames[3], BuildGameScene<GameMode::Survival>},
}};

}  // namespace

void SceneCatalog::RegisterAll(engine::World& world, engine::TextureStore* textures) {
    for (const Entry& entry : kScenes) {
        world.RegisterScene(entry.name, [build = entry.build, textures](engine::Scene& scene) {
            // Each scene is built at the text size chosen last.
            engine::Text::SetSizeScale(ComfortSettings::TextScale());
            build(scene, textures);
        });
    }
    // Opened from the home screen only, through the loader: not a scene of --scene.
    world.RegisterScene(DemoPlayer::kSceneName,
                        [textures](engine::Scene& scene) { DemoScene::Build(scene, textures); });
}

std::vector<std::string> SceneCatalog::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : kScenes) {
        names.emplace_back(entry.name);
    }
    return names;
}
