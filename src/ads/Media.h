// Every advertisement of the game goes through here: a banner, an interstitial and a video.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AdUnit;
class BannerAdUnit;
class InterstitialAdUnit;
class RewardedAdUnit;

/// A class-wide facade over the three ad units. Calls before the first Initialize find no
/// unit and do nothing.
class Media {
  public:
    enum class Type : int {
        Banner = 0,
        Interstitial = 1,
        Rewarded = 2,
    };
    using Action = std::function<void()>;

    // Settings: the ad account's identifiers per platform (the iOS ones are left empty).
    static std::string AndroidAppId;
    static std::string IOSAppId;
    static std::string BannerAndroidAdUnitId;
    static std::string BannerIOSAdUnitId;
    static std::string InterstitialAndroidAdUnitId;
    static std::string InterstitialIOSAdUnitId;
    static std::string RewardedAndroidAdUnitId;
    static std::string RewardedIOSAdUnitId;

    /// The running platform's value; the empty string on a platform other than the phones.
    static std::string AppId();
    static std::string BannerAdUnitId();
    static std::string InterstitialAdUnitId();
    static std::string RewardedAdUnitId();

    static bool BannerLoaded();
    static bool InterstitialLoaded();
    static bool RewardedLoaded();

    /// Starts the ad network and creates three new units, each starting to load; the
    /// previous units are replaced without being destroyed.
    static void Initialize();
    /// Shows the unit of `type`; a value outside the enumeration does nothing.
    static void Show(Type type, Action onComplete = {}, Action onFail = {});
    /// Destroys what the unit of `type` shows (only the banner has anything to destroy).
    static void Destroy(Type type);
    /// Asks every unit that has not loaded to load again, in the order banner,
    /// interstitial, rewarded.
    static void RequestAll();

    // The current units; the first three point into `units`, which owns them.
    static BannerAdUnit* bannerUnit;
    static InterstitialAdUnit* interstitialUnit;
    static RewardedAdUnit* rewardedUnit;
    static std::vector<std::shared_ptr<AdUnit>> units;
};
