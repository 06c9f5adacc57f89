// What an ad unit asks the network for when it loads.
#pragma once

/// A default request: the game asks for no targeting, so it carries nothing yet; it is
/// kept as a type so units build and store one per load as the network expects.
struct AdRequest {};
