// The two clips of a buy dialog: it slides up into place fading in, and back down out.
#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class Animation;
}

inline constexpr const char* kOpenBuyDialog = "OpenBuyDialog";
inline constexpr const char* kCloseBuyDialog = "CloseBuyDialog";
/// Seconds each way: quick enough not to hold up a purchase.
inline constexpr double kBuyDialogSeconds = 0.25;
/// How far below its place (reference pixels, y up) the dialog starts and ends.
inline constexpr float kBuyDialogDrop = 60.0f;

/// Adds "OpenBuyDialog" and "CloseBuyDialog" to the dialog's animation; `shown` is the
/// dialog's local position when open. Build the dialog open and inactive, add the clips,
/// then play "OpenBuyDialog" on the first click and "CloseBuyDialog" on the next.
void AddBuyDialogClips(engine::Animation& dialog, engine::Vector3 shown);
