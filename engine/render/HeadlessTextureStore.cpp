/*
 * Keeps sized, pixelless textures by path, each in its own allocation.
 */
#include "engine/render/HeadlessTextureStore.h"

#include "engine/log/Log.h"

namespace engine {

void HeadlessTextureStore::Add(std::string path, int width, int height) {
    auto& slot = textures[path];
    // An existing Texture is overwritten in place, so pointers from earlier Load calls stay valid
    // and see the new size.
    if (!slot) {
        slot = std::make_unique<Texture>();
    }
    *slot = Texture{std::move(path), width, height};
}

const Texture* HeadlessTextureStore::Load(std::string_view path) {
    const auto found = textures.find(path);
    if (found == textures.end()) {
        Log::Error("HeadlessTextureStore::Load : no texture '" + std::string(path) + "'");
        return nullptr;
    }
    return found->second.get();
}

bool HeadlessTextureStore::Unload(std::string_view path) {
    const auto found = textures.find(path);
    if (found == textures.end()) {
        return false;
    }
    // Destroys the Texture; pointers Load gave out for it dangle from here on.
    textures.erase(found);
    return true;
}

}  // namespace engine
