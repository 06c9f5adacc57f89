// How a loaded scene joins the others; the loader always replaces the current scene.
#pragma once

enum class LoadSceneMode {
    Single = 0,
    Additive = 1,
};
