// One set of card pictures, and whether the player has unlocked it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

/// Authored data, read only at run time. The unlock flag is not held here: it lives in the
/// preference store under id + "unlock", so every copy of a theme agrees on it.
class Theme {
  public:
    std::string id;
    std::string name;
    engine::Sprite avatar;
    /// sprites[t] is the picture of picture number t; sprites[0] serves the empty cells.
    std::vector<engine::Sprite> sprites;

    /// The position in the theme list, set by ThemeResource::Initialize.
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }

    bool unlock() const;
    void SetUnlock(bool value);
    void Unlock() { SetUnlock(true); }

    /// The sprite at index, or none outside the list.
    const engine::Sprite* GetSprite(int index) const;
    /// The first sprite with that name, or none.
    const engine::Sprite* GetSprite(std::string_view spriteName) const;

    /// Gives the theme a new random id when it has none (an authoring step).
    void GenerateID();

  private:
    std::string UnlockKey() const;

    int index = 0;
};
