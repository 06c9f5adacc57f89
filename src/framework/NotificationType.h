// How a pool tells its clones that they were spawned or despawned.
#pragma once

namespace Zarn::Core {

/// The message "OnSpawn" or "OnDespawn" reaches, by name, the components that handle it;
/// a clone without such a handler is not an error.
enum class NotificationType {
    None = 0,              ///< clones are not told
    SendMessage = 1,       ///< the components of the clone itself
    BroadcastMessage = 2,  ///< the components of the clone and of every object below it
};

}  // namespace Zarn::Core
