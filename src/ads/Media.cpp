/*
 * Picks the identifiers for the running platform, builds the three units with them and passes each
 * call on to the unit of the given type. The vector owns the units, while the raw pointers give
 * access to their concrete types. Initialize must run before the other calls have any effect, and
 * running it again replaces all three units.
 */
#include "ads/Media.h"

#include "ads/AdNetwork.h"
#include "ads/BannerAdUnit.h"
#include "ads/InterstitialAdUnit.h"
#include "ads/RewardedAdUnit.h"
#include "engine/app/Application.h"

std::string Media::AndroidAppId = "pairline-android-app";
std::string Media::IOSAppId;
std::string Media::BannerAndroidAdUnitId = "pairline-android-banner";
std::string Media::BannerIOSAdUnitId;
std::string Media::InterstitialAndroidAdUnitId = "pairline-android-interstitial";
std::string Media::InterstitialIOSAdUnitId;
std::string Media::RewardedAndroidAdUnitId = "pairline-android-rewarded";
std::string Media::RewardedIOSAdUnitId;

BannerAdUnit* Media::bannerUnit = nullptr;
InterstitialAdUnit* Media::interstitialUnit = nullptr;
RewardedAdUnit* Media::rewardedUnit = nullptr;
std::vector<std::shared_ptr<AdUnit>> Media::units;

namespace {

const std::string& ForPlatform(const std::string& android, const std::string& ios) {
    // Static, because the function returns a reference that must stay valid after the return.
    static const std::string none;
    switch (engine::Application::GetPlatform()) {
        case engine::Platform::Android:
            return android;
        case engine::Platform::IOS:
            return ios;
        case engine::Platform::Other:
            break;
    }
    return none;
}

/// The wrapper of `type`; null before Initialize and for a value outside the enumeration.
AdUnit* UnitOf(Media::Type type) {
    switch (type) {
        case Media::Type::Banner:
            return Media::bannerUnit;
        case Media::Type::Interstitial:
            return Media::interstitialUnit;
        case Media::Type::Rewarded:
            return Media::rewardedUnit;
    }
    // Reached when a number outside 0 to 2 was cast to Type, for example 3.
    return nullptr;
}

}  // namespace

std::string Media::AppId() {
    return ForPlatform(AndroidAppId, IOSAppId);
}
std::string Media::BannerAdUnitId() {
    return ForPlatform(BannerAndroidAdUnitId, BannerIOSAdUnitId);
}
std::string Media::InterstitialAdUnitId() {
    return ForPlatform(InterstitialAndroidAdUnitId, InterstitialIOSAdUnitId);
}
std::string Media::RewardedAdUnitId() {
    return ForPlatform(RewardedAndroidAdUnitId, RewardedIOSAdUnitId);
}

bool Media::BannerLoaded() {
    // A banner unit always reports itself loaded, so this is true as soon as Initialize has
    // created one.
    return bannerUnit && bannerUnit->IsLoaded();
}
bool Media::InterstitialLoaded() {
    return interstitialUnit && interstitialUnit->IsLoaded();
}
bool Media::RewardedLoaded() {
    return rewardedUnit && rewardedUnit->IsLoaded();
}

void Media::Initialize() {
    // The network comes first, because the units' constructors already ask for their ads.
    AdNetwork::Instance().Initialize(AppId());
    // The old units go first, so that only the new rewarded unit hears the shared video.
    bannerUnit = nullptr;
    interstitialUnit = nullptr;
    rewardedUnit = nullptr;
    // The raw pointers were cleared above, so none is left pointing at a unit released here.
    units.clear();
    auto banner = std::make_shared<BannerAdUnit>(BannerAdUnitId());
    auto interstitial = std::make_shared<InterstitialAdUnit>(InterstitialAdUnitId());
    auto rewarded = std::make_shared<RewardedAdUnit>(RewardedAdUnitId());
    // The local shared pointers own the units until the vector takes its copies below.
    bannerUnit = banner.get();
    interstitialUnit = interstitial.get();
    rewardedUnit = rewarded.get();
    // This order is also the order in which RequestAll asks.
    units = {banner, interstitial, rewarded};
}

void Media::Show(Type type, Action onComplete, Action onFail) {
    // Without a unit neither action runs, not even onFail.
    if (AdUnit* unit = UnitOf(type)) {
        unit->Show(std::move(onComplete), std::move(onFail));
    }
}

void Media::Destroy(Type type) {
    if (AdUnit* unit = UnitOf(type)) {
        unit->Destroy();
    }
}

void Media::RequestAll() {
    for (const std::shared_ptr<AdUnit>& unit : units) {
        // The banner always counts as loaded and is skipped here. An interstitial whose load was
        // refused is asked again; its own failure handler only writes to the log. One still
        // waiting for its answer also counts as not loaded, so it gets a second request.
        if (!unit->IsLoaded()) {
            unit->Request();
        }
    }
}
