#include "ads/AdUnit.h"

#include "engine/log/Log.h"

AdSubscription AdUnit::LogOn(AdEvent<>& event, const char* line) {
    return event.Subscribe([line] { engine::Log::Info(line); });
}
