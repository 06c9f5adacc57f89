// The list of card themes, and which one the player chose.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "themes/Theme.h"

namespace engine {
class TextureStore;
}

/// The themes in chooser order; the first is the free default. The current theme is kept
/// per save mode through Settings. Lookups give none (null) rather than failing.
class ThemeResource {
  public:
    std::vector<Theme> themes;

    explicit ThemeResource(std::vector<Theme> themes);

    /// The asset loaded by Load. Used before any Load, it loads the asset without textures
    /// (the cards then show no pictures) and logs a warning.
    static ThemeResource& Instance();
    /// Loads the asset named "ThemeResource", cutting the sprites from textures of the
    /// store, and keeps it as the instance (replacing an earlier one: themes of that are
    /// gone). A missing or broken asset gives an empty list, with an error logged.
    static ThemeResource& Load(engine::TextureStore& textures);

    /// Launch step: unlocks the first theme and numbers every theme with its position.
    void Initialize();

    /// The theme stored as current in this save mode, the first theme when none is stored.
    /// An id that names no theme (one removed since) also gives the first, with a warning.
    Theme* CurrentTheme();
    void SetCurrentTheme(const Theme& theme);

    /// The theme at the position clamped into the list; null only for an empty list.
    Theme* operator[](int position);
    /// The first theme with exactly that id, or null.
    Theme* operator[](std::string_view id);
    /// The position of that very theme object, -1 when it is not in the list.
    int GetIndex(const Theme& theme) const;
    int ThemeCount() const { return static_cast<int>(themes.size()); }
    std::vector<Theme>& Themes() { return themes; }

    /// Gives every theme without an id a new one (an authoring step).
    void GenerateID();

  private:
    static ThemeResource LoadAsset(engine::TextureStore* textures);

    static inline std::unique_ptr<ThemeResource> instance;
};
