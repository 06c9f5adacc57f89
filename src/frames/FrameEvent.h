// The four reports a frame host receives, named for observers.
#pragma once

enum class FrameEvent { Shown, Dismissed, Paused, Resumed };
