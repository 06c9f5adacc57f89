// The home screen's two panels: the settings with the music and sound switches, and the
// privacy statement.
#pragma once

#include <string>

#include "engine/render/Vec2.h"

namespace engine {
class GameObject;
class TextureStore;
}  // namespace engine

class HomeScene;
class PrivacyStatement;

class HomeDialogs {
  public:
    /// A dimmed, tap-blocking layer over the screen named `name`, holding a panel named
    /// "Panel"; inactive from the start.
    static engine::GameObject& AddDimmedPanel(engine::GameObject& canvas,
                                              engine::TextureStore* textures,
                                              const std::string& name, engine::Vec2 size,
                                              const std::string& title);
    static engine::GameObject& PanelOf(engine::GameObject& dialog);

    /// The address of the privacy page shipped with the game, as a file address.
    static std::string PrivacyPageLink();

    /// The settings dialog over a dimmed screen, inactive; it becomes the screen's Setting.
    static engine::GameObject& BuildSettings(engine::GameObject& canvas,
                                             engine::TextureStore* textures, HomeScene& screen);
    /// The statement's panel over a dimmed screen, wired into `statement` with its text and
    /// link. `menu` is what the panel hides: the panel starts shown and the menu hidden, until
    /// the statement's start-up finds it accepted.
    static void BuildPrivacy(engine::GameObject& canvas, engine::TextureStore* textures,
                             PrivacyStatement& statement, engine::GameObject& menu);
};
