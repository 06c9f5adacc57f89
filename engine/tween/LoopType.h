// How a looping tween starts its next round.
#pragma once

namespace engine {

enum class LoopType {
    Restart,  // jumps back to the start value and plays forward again
    Yoyo,     // plays backwards to the start value, then forwards, and so on
};

}  // namespace engine
