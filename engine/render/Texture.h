// A picture the backend can draw, known to the engine by its name and size.
#pragma once

#include <string>

namespace engine {

/// An opaque handle: the texture store that made it knows what lies behind it (pixels on
/// the graphics card, or only the size in headless runs). Drawing code keeps a
/// `const Texture*` borrowed from the store, which outlives it.
struct Texture {
    /// The resource path it was loaded from.
    std::string name;
    int width = 0;
    int height = 0;
};

}  // namespace engine
