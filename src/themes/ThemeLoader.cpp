/*
 * Turns the theme document into Theme values, one list entry at a time: the fields are read and
 * the grid checked first, then the textures are loaded and the sprites cut. Trouble in an entry
 * travels as an exception up to FromJson, which logs it and goes on with the next entry. The
 * sprites borrow the texture pointers the store returned, so those textures must outlive the
 * themes' drawing.
 */
#include "themes/ThemeLoader.h"

#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/TextureStore.h"

namespace {

// Where a theme's cards are in its atlas.
struct AtlasGrid {
    int cellWidth;
    int cellHeight;
    int columns;
    int count;
};

const engine::Texture* LoadTexture(engine::TextureStore* textures, const std::string& path) {
    return textures != nullptr ? textures->Load(path) : nullptr;
}

engine::Sprite WholeTexture(std::string name, const engine::Texture* texture) {
    engine::Sprite sprite;
    sprite.name = std::move(name);
    sprite.texture = texture;
    // Without a texture there is no size to take, so the rectangle stays as the sprite was
    // created.
    if (texture != nullptr) {
        sprite.rect = {0.0f, 0.0f, static_cast<float>(texture->width),
                       static_cast<float>(texture->height)};
    }
    return sprite;
}

std::vector<engine::Sprite> CutCells(const std::string& id, const engine::Texture* atlas,
                                     const AtlasGrid& grid) {
    std::vector<engine::Sprite> sprites;
    sprites.reserve(static_cast<size_t>(grid.count));
    for (int i = 0; i < grid.count; ++i) {
        engine::Sprite& sprite = sprites.emplace_back();
        sprite.name = id + "_" + std::to_string(i);
        sprite.texture = atlas;
        // Cells lie edge to edge. With 10 columns of 80 by 100 cells, i = 23 is column 3 of row 2,
        // so its corner is at x = 240, y = 200.
        sprite.rect = {static_cast<float>(i % grid.columns * grid.cellWidth),
                       static_cast<float>(i / grid.columns * grid.cellHeight),
                       static_cast<float>(grid.cellWidth), static_cast<float>(grid.cellHeight)};
    }
    return sprites;
}

AtlasGrid ReadGrid(const nlohmann::json& entry) {
    // The values must stay in the order of AtlasGrid's fields. A missing field or one that is not
    // a number throws here.
    const AtlasGrid grid{entry.at("cellWidth").get<int>(), entry.at("cellHeight").get<int>(),
                         entry.at("columns").get<int>(), entry.at("count").get<int>()};
    // count >= 1: the empty cells need sprite 0.
    if (grid.cellWidth <= 0 || grid.cellHeight <= 0 || grid.columns <= 0 || grid.count < 1) {
        throw std::invalid_argument("cell sizes, columns and count must be positive");
    }
    return grid;
}

Theme ReadTheme(const nlohmann::json& entry, engine::TextureStore* textures) {
    Theme theme;
    theme.id = entry.at("id").get<std::string>();
    theme.name = entry.at("name").get<std::string>();
    const AtlasGrid grid = ReadGrid(entry);
    // Both paths are read before either texture is loaded, so an entry lacking one of them costs
    // no load.
    const std::string avatarPath = entry.at("avatar").get<std::string>();
    const std::string atlasPath = entry.at("atlas").get<std::string>();
    theme.avatar = WholeTexture(theme.id + "_avatar", LoadTexture(textures, avatarPath));
    theme.sprites = CutCells(theme.id, LoadTexture(textures, atlasPath), grid);
    return theme;
}

}  // namespace

std::vector<Theme> ThemeLoader::FromJson(const nlohmann::json& document,
                                         engine::TextureStore* textures) {
    std::vector<Theme> themes;
    const auto list = document.find("themes");
    // A document that is not an object also ends up here, as find then returns end(). That test
    // must come first, because end() may not be dereferenced.
    if (list == document.end() || !list->is_array()) {
        engine::Log::Error("ThemeLoader::FromJson : no \"themes\" list");
        return themes;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        // The try sits inside the loop so that one bad entry does not cost the others, and a theme
        // is added only once ReadTheme has finished it. Later themes move up: if entry 1 of three
        // is skipped, entry 2 becomes themes[1], while the log still gives document positions.
        try {
            themes.push_back(ReadTheme((*list)[i], textures));
        } catch (const std::exception& error) {
            engine::Log::Error("ThemeLoader::FromJson : theme " + std::to_string(i) +
                               " skipped: " + error.what());
        }
    }
    return themes;
}
