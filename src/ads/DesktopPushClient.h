// The push client of a desktop build, where no push service delivers anything.
#pragma once

#include "ads/PushClient.h"

/// Accepts subscribers and never raises an event.
class DesktopPushClient : public PushClient {};
