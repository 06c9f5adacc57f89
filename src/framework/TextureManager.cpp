/*
 * Caches sprites by path in two maps, one for single pictures and one for whole sheets.
 * LoadTexture tries the cached singles, then a picture file, then the sheet that the registered
 * description names, loading that sheet on its first use. The unload methods give each sprite back
 * through engine::SpriteAssets::Release before they erase its entry. Changes to either map are
 * followed by UpdateCount, which keeps the name lists in step. RegisterJSON has to run before the
 * load of a path that only a sheet can serve.
 */
#include "framework/TextureManager.h"

#include <stdexcept>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectHandle.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteAssets.h"
#include "framework/DontDestroy.h"

namespace Zarn::Core {
namespace {

// A handle instead of a plain pointer lets Instance notice that the component has been destroyed
// and make a new one.
engine::ObjectHandle<TextureManager>& RememberedInstance() {
    static engine::ObjectHandle<TextureManager> instance;
    return instance;
}

// The next two follow BaseUtils' path rules (GetFilenameWithoutExtension, GetDirname);
// kept here so that the cache needs no more of the helpers than these.

/// The file name between the last "/" and the last "."; an argument error when that "."
/// comes before that "/".
std::string BareName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    // For "a.b/c" the dot is at 1 and the name starts at 4, so the length dot - start below would
    // wrap round to a huge unsigned number.
    if (dot != std::string_view::npos && slash != std::string_view::npos && dot < slash) {
        throw std::invalid_argument("the last '.' of " + std::string(path) +
                                    " comes before its last '/'");
    }
    return std::string(
        path.substr(start, (dot == std::string_view::npos ? path.size() : dot) - start));
}

/// The text before the last "/"; the path itself when it has none.
std::string_view Dirname(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(0, slash);
}

std::string ResourcePath(std::string_view path) {
    return std::string(TextureManager::LANG) + std::string(path);
}

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

}  // namespace

TextureManager& TextureManager::Instance() {
    engine::ObjectHandle<TextureManager>& instance = RememberedInstance();
    if (!instance) {
        engine::GameLoop* loop = engine::GameLoop::Current();
        if (loop == nullptr) {
            throw std::logic_error("TextureManager::Instance : start a game loop first");
        }
        engine::GameObject& holder = loop->GetWorld().CreateObject("TextureManager");
        holder.AddComponent<DontDestroy>();
        instance = engine::HandleOf(holder.AddComponent<TextureManager>());
    }
    return *instance.Get();
}

// Leaves both caches as they are; sheet paths are worked out from the new description from the
// next load on.
void TextureManager::RegisterJSON(nlohmann::ordered_json description) {
    textureJSON = std::move(description);
}

const engine::Sprite* TextureManager::LoadTexture(std::string_view path) {
    const auto cached = AllSprites.find(path);
    return cached != AllSprites.end() ? &cached->second : LoadNewTexture(path);
}

const engine::Sprite* TextureManager::LoadNewTexture(std::string_view path) {
    if (std::optional<engine::Sprite> single = engine::SpriteAssets::Load(ResourcePath(path))) {
        // Map entries stay put while others are added or erased, so the pointer returned below
        // lasts until this entry itself is erased.
        const auto stored = AllSprites.emplace(std::string(path), std::move(*single)).first;
        UpdateCount();
        return &stored->second;
    }
    // Not stored under the path: the next load searches the description again.
    if (const std::string sheetPath = FindSheetPath(path); !sheetPath.empty()) {
        return LoadSpriteFromSpriteSheet(path, sheetPath);
    }
    engine::Log::Error("TextureManager::LoadNewTexture Cannot load texture at " +
                       std::string(path));
    return nullptr;
}

// Matches the folder exactly and the member name without its extension: with {"shop": {"coin.png":
// {"src": "icons.png"}}} the path "shop/coin" gives "shop/icons". A path without "/" has no folder
// to look under and finds nothing.
std::string TextureManager::FindSheetPath(std::string_view path) const {
    const std::size_t slash = path.rfind('/');
    if (!textureJSON.is_object() || slash == std::string_view::npos) {
        return {};
    }
    const std::string_view folder = path.substr(0, slash);
    const std::string_view name = path.substr(slash + 1);
    for (const auto& [folderKey, members] : textureJSON.items()) {
        if (folderKey != folder || !members.is_object()) {
            continue;
        }
        for (const auto& [memberKey, member] : members.items()) {
            const auto source = member.is_object() ? member.find("src") : member.end();
            if (BareName(memberKey) == name && source != member.end() && source->is_string()) {
                return folderKey + "/" + BareName(source->get<std::string>());
            }
        }
    }
    return {};
}

const engine::Sprite* TextureManager::LoadSpriteFromSpriteSheet(std::string_view path,
                                                                const std::string& sheetPath) {
    auto sheet = AllSheets.find(sheetPath);
    if (sheet == AllSheets.end()) {
        // Entered before it is filled, so a sheet that yields no sprites stays as an empty entry
        // and is not read again until it is unloaded.
        sheet = AllSheets.emplace(sheetPath, Sheet{}).first;
        for (engine::Sprite& sprite : engine::SpriteAssets::LoadAll(ResourcePath(sheetPath))) {
            // A later sprite of the same name replaces an earlier one; the earlier one's
            // hold on the texture goes with it.
            const auto [slot, added] = sheet->second.try_emplace(sprite.name, sprite);
            if (!added) {
                engine::SpriteAssets::Release(slot->second);
                slot->second = std::move(sprite);
            }
        }
        UpdateCount();
    }
    // Sprites are kept under the names they have inside the sheet, so the folder is stripped:
    // "shop/coin" is sought as "coin".
    const auto found = sheet->second.find(BareName(path));
    if (found == sheet->second.end()) {
        engine::Log::Error("TextureManager::LoadSpriteFromSpriteSheet Cannot load texture at " +
                           std::string(path));
        return nullptr;
    }
    return &found->second;
}

// Singles are tried first, as in LoadTexture. Otherwise the sheet's folder is cut from the path:
// for the sheet "shop/icons" the path "shop/coin" leaves "coin", and a hit unloads all of
// "shop/icons", which ends the pointers to its other sprites too. An unknown path changes nothing.
void TextureManager::UnloadTexture(std::string_view path) {
    if (const auto single = AllSprites.find(path); single != AllSprites.end()) {
        engine::SpriteAssets::Release(single->second);
        AllSprites.erase(single);
        UpdateCount();
        return;
    }
    for (const auto& [sheetPath, sprites] : AllSheets) {
        const std::string folder = std::string(Dirname(sheetPath)) + "/";
        if (path.starts_with(folder) && sprites.contains(path.substr(folder.size()))) {
            UnloadSheet(std::string(sheetPath));  // a copy: the key goes with the entry
            return;
        }
    }
}

void TextureManager::UnloadSheet(std::string_view sheetName) {
    if (const auto sheet = AllSheets.find(sheetName); sheet != AllSheets.end()) {
        for (const auto& [name, sprite] : sheet->second) {
            engine::SpriteAssets::Release(sprite);
        }
        AllSheets.erase(sheet);
    }
    UpdateCount();
}

void TextureManager::UnloadAllTextures() {
    // KeysOf copies the keys, because unloading erases entries from the very map being emptied.
    for (const std::string& sheet : KeysOf(AllSheets)) {
        UnloadSheet(sheet);
    }
    for (const std::string& path : KeysOf(AllSprites)) {
        UnloadTexture(path);
    }
}

void TextureManager::UpdateCount() {
    spriteNames = KeysOf(AllSprites);
    sheetNames = KeysOf(AllSheets);
}

}  // namespace Zarn::Core
