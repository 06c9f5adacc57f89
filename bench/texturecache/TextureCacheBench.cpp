// Asking the sprite caches for what they already hold: the common case of a running game.
#include <benchmark/benchmark.h>

#include "engine/core/GameLoop.h"
#include "engine/render/PngSizeTextureStore.h"
#include "engine/render/SpriteAssets.h"
#include "engine/resources/Resources.h"
#include "framework/SpriteCollection.h"
#include "framework/TextureManager.h"

namespace {

/// A loop, the shipped assets and a store that reads only the pictures' sizes.
class CacheRig {
  public:
    CacheRig() {
        engine::Resources::SetAssetDir(PAIRLINE_ASSETS);
        previous = engine::SpriteAssets::SetTextures(&store);
        Zarn::Core::TextureManager::Instance().RegisterJSON(nlohmann::ordered_json::parse(
            engine::Resources::ReadText("lang/ui/textures.json").value_or("null")));
    }
    ~CacheRig() {
        loop.reset();
        engine::SpriteAssets::SetTextures(previous);
    }
    CacheRig(const CacheRig&) = delete;
    CacheRig& operator=(const CacheRig&) = delete;

  private:
    engine::PngSizeTextureStore store;
    engine::TextureStore* previous = nullptr;
    std::unique_ptr<engine::GameLoop> loop = std::make_unique<engine::GameLoop>();
};

// "ui/dot" is a single picture, kept under its path. A sheet's sprite ("ui/moon") is not:
// each load looks for a picture of that path and searches the description again.
void BM_LoadTexture(benchmark::State& state, const char* path) {
    const CacheRig rig;
    Zarn::Core::TextureManager& manager = Zarn::Core::TextureManager::Instance();
    if (manager.LoadTexture(path) == nullptr) {
        state.SkipWithError("the sprite is missing");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.LoadTexture(path));
    }
}
BENCHMARK_CAPTURE(BM_LoadTexture, CachedSingle, "ui/dot");
BENCHMARK_CAPTURE(BM_LoadTexture, FromLoadedSheet, "ui/moon");

void BM_GetCollectionCached(benchmark::State& state) {
    const CacheRig rig;
    if (Zarn::Core::SpriteCollection::GetCollection("Icons") == nullptr) {
        state.SkipWithError("the template Icons is missing");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Zarn::Core::SpriteCollection::GetCollection("Icons"));
    }
}
BENCHMARK(BM_GetCollectionCached);

}  // namespace
