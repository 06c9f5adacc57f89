/*
 * Keeps one shared theme list, read from a JSON asset, and resolves the stored theme id to an
 * entry of it. Load and Instance both build the shared object through LoadAsset; Initialize has to
 * run on the loaded object before theme positions are used. Lookups hand out pointers into the
 * vector, so they stop being valid when the list is replaced or resized.
 */
#include "themes/ThemeResource.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/JsonAsset.h"
#include "settings/Settings.h"
#include "themes/ThemeLoader.h"

ThemeResource::ThemeResource(std::vector<Theme> themeList) : themes(std::move(themeList)) {}

ThemeResource& ThemeResource::Instance() {
    if (!instance) {
        engine::Log::Warning("ThemeResource::Instance : used before Load; themes have no textures");
        // Keeping the result means the warning comes once; a later Load still replaces it.
        instance = std::make_unique<ThemeResource>(LoadAsset(nullptr));
    }
    return *instance;
}

ThemeResource& ThemeResource::Load(engine::TextureStore& textures) {
    instance = std::make_unique<ThemeResource>(LoadAsset(&textures));
    return *instance;
}

ThemeResource ThemeResource::LoadAsset(engine::TextureStore* textures) {
    const std::optional<nlohmann::json> document = engine::JsonAsset::Load("ThemeResource");
    ThemeResource resource(document ? ThemeLoader::FromJson(*document, textures)
                                    : std::vector<Theme>{});
    if (resource.themes.empty()) {
        engine::Log::Error("ThemeResource::Load : the theme list is empty");
    }
    return resource;
}

void ThemeResource::Initialize() {
    if (!themes.empty() && !themes.front().unlock()) {
        themes.front().Unlock();
    }
    for (size_t i = 0; i < themes.size(); ++i) {
        themes[i].SetIndex(static_cast<int>(i));
    }
}

Theme* ThemeResource::CurrentTheme() {
    const std::optional<std::string> id = Settings::CurrentTheme();
    if (!id || id->empty()) {
        return (*this)[0];
    }
    if (Theme* stored = (*this)[std::string_view(*id)]) {
        return stored;
    }
    engine::Log::Warning("ThemeResource::CurrentTheme : no theme " + *id + "; using the first");
    return (*this)[0];
}

void ThemeResource::SetCurrentTheme(const Theme& theme) {
    // Only the id is stored, and it is not checked against the list here; CurrentTheme handles an
    // unknown one.
    Settings::SetCurrentTheme(theme.id);
}

Theme* ThemeResource::operator[](int position) {
    if (themes.empty()) {
        return nullptr;
    }
    // With five themes, 9 gives the last (4) and -3 the first. The empty check must come first,
    // because std::clamp needs its upper bound, here -1, not to lie below 0.
    return &themes[static_cast<size_t>(std::clamp(position, 0, ThemeCount() - 1))];
}

Theme* ThemeResource::operator[](std::string_view id) {
    const auto found =
        std::find_if(themes.begin(), themes.end(), [&](const Theme& t) { return t.id == id; });
    return found != themes.end() ? &*found : nullptr;
}

int ThemeResource::GetIndex(const Theme& theme) const {
    for (size_t i = 0; i < themes.size(); ++i) {
        // Addresses are compared, so a copy with the same id gives -1.
        if (&themes[i] == &theme) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ThemeResource::GenerateID() {
    for (Theme& theme : themes) {
        theme.GenerateID();
    }
}
