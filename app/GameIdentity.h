// Who the game is to the engine, which names no game of its own.
#pragma once

struct GameIdentity {
    static constexpr const char* kTitle = "Pairline";
    static constexpr const char* kPackageIdentifier = "com.pairline.game";
    /// The window's icon, an asset name; the home screen shows the same picture.
    static constexpr const char* kIconAsset = "ui/icon_game.png";

    /// Gives the engine the package identifier and the asset folder (AssetFolder::Locate).
    /// False, after one line on stderr, when there is no asset folder: every run of the game
    /// starts with this, before it opens a window or reads an asset.
    [[nodiscard]] static bool Install();
};
