#include "ads/AdUnit.h"

#include "engine/log/Log.h"

void AdUnit::Show(Media::Action complete, Media::Action fail) {
    OnComplete = std::move(complete);
    OnFail = std::move(fail);
    if (!IsLoaded()) {
        if (OnFail) {
            OnFail();
        }
        return;
    }
    ShowLoaded();
}

AdSubscription AdUnit::LogOn(AdEvent<>& event, const char* line) {
    return event.Subscribe([line] { engine::Log::Info(line); });
}
