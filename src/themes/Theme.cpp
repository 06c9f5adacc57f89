/*
 * Finds a theme's pictures by number or name, and keeps its unlock flag in Settings under a key
 * built from the id. The id must be in place before the flag is used; a theme whose id changes no
 * longer finds its old flag.
 */
#include "themes/Theme.h"

#include <algorithm>

#include "settings/Settings.h"
#include "themes/Uuid.h"

bool Theme::unlock() const {
    return Settings::GetBool(UnlockKey());
}

void Theme::SetUnlock(bool value) {
    Settings::SetBool(UnlockKey(), value);
}

const engine::Sprite* Theme::GetSprite(int spriteIndex) const {
    if (spriteIndex < 0 || static_cast<size_t>(spriteIndex) >= sprites.size()) {
        return nullptr;
    }
    // Points into the theme's own list, so it holds only while the theme lives and the list is
    // unchanged.
    return &sprites[static_cast<size_t>(spriteIndex)];
}

const engine::Sprite* Theme::GetSprite(std::string_view spriteName) const {
    const auto found = std::find_if(sprites.begin(), sprites.end(),
                                    [&](const engine::Sprite& s) { return s.name == spriteName; });
    return found != sprites.end() ? &*found : nullptr;
}

void Theme::GenerateID() {
    // An existing id is kept, since the stored unlock flag hangs on it.
    if (id.empty()) {
        id = Uuid::NewVersion4();
    }
}

std::string Theme::UnlockKey() const {
    // Carries no save mode, so a theme unlocked in one saved game is unlocked in the other.
    return id + std::string(Settings::UNLOCK);
}
