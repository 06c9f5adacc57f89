/*
 * Runs the steps of a show that all units share: keep the caller's actions, test IsLoaded, trace,
 * then hand over to the unit's own ShowLoaded.
 */
#include "ads/AdUnit.h"

#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace {

const char* AdTypeName(Media::Type type) {
    switch (type) {
        case Media::Type::Banner:
            return "Banner";
        case Media::Type::Interstitial:
            return "Interstitial";
        case Media::Type::Rewarded:
            return "Rewarded";
    }
    return "";
}

}  // namespace

void AdUnit::Show(Media::Action complete, Media::Action fail) {
    // Both actions are replaced before the loaded test, so a Show that fails also drops the
    // actions of the one before.
    OnComplete = std::move(complete);
    OnFail = std::move(fail);
    if (!IsLoaded()) {
        if (OnFail) {
            OnFail();
        }
        return;
    }
    TraceAd(Kind(), "show");
    ShowLoaded();
}

void AdUnit::TraceAd(Media::Type type, const char* action) {
    engine::Trace::Emit("ad", {{"type", AdTypeName(type)}, {"action", action}});
}

AdSubscription AdUnit::LogOn(AdEvent<>& event, const char* line) {
    // The handler keeps only the pointer, so the text must outlive the subscription, as a string
    // literal does.
    return event.Subscribe([line] { engine::Log::Info(line); });
}
