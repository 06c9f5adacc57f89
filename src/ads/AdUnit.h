// The base of the three wrappers that the advertisement facade holds, one per ad unit.
#pragma once

#include <string>

#include "ads/AdEvent.h"
#include "ads/Media.h"

/// Each wrapper creates its network object, asks it to load, handles its events and
/// loads again after the ad was closed. Concrete wrappers call their own Initialize at the
/// end of construction.
class AdUnit {
  public:
    explicit AdUnit(std::string adUnitId) : AdUnitId(std::move(adUnitId)) {}
    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    /// Creates the network object, subscribes the handlers and requests the first ad.
    virtual void Initialize() = 0;
    /// Keeps both actions as OnComplete and OnFail, then shows the ad if it has loaded
    /// and otherwise runs fail at once; what happens after the show is the unit's own.
    void Show(Media::Action complete, Media::Action fail);
    virtual void Destroy() = 0;
    virtual void Request() = 0;
    virtual bool IsLoaded() const = 0;

    const std::string AdUnitId;

    /// Writes the "ad" trace event: what happened to the ad of `type` ("show", "destroy",
    /// "reward").
    static void TraceAd(Media::Type type, const char* action);

    /// The actions of the last Show.
    Media::Action OnComplete;
    Media::Action OnFail;

  protected:
    static constexpr const char* kAdOpened = "HandleAdOpened event received";
    static constexpr const char* kAdLeavingApplication =
        "HandleAdLeavingApplication event received";

    /// Which ad the unit shows, for the trace.
    virtual Media::Type Kind() const = 0;
    /// Puts the loaded ad on the screen, inside Show.
    virtual void ShowLoaded() = 0;

    /// Writes `line` to the log each time `event` is raised.
    static AdSubscription LogOn(AdEvent<>& event, const char* line);
};
