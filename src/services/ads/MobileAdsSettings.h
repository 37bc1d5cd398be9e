/*
 * Holds the ads configuration as plain fields with defaults, which ReadAsset overwrites, and
 * offers a read side that answers for the running platform. Each network has its own block with an
 * Android half, an iOS half and values common to both. The AdMob and Ironsource accessors pick the
 * half through ReturnPlatformValue, whereas the network queries per format read androidSettings
 * directly. A change of platform therefore has to touch both paths.
 */
#pragma once

#include "platform/scene/SingletonScriptableObject.h"
#include "services/ads/MobileAdsTypes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Zandrel {

// The shipped ads configuration ("MobileAdsSettings"): the master switch, the network of each format and
// each network's identifiers. Only the Android values reach the game; the game never writes it.
class MobileAdsSettings : public Platform::SingletonScriptableObject<MobileAdsSettings> {
public:
    using BannerPosition = AdBannerPosition;
    enum class ConsentSetting : int { NotRequired = 0, RequireOnlyInEEA = 1, RequireAll = 2 };

    // Ids are compared exactly, capitals included: "none" in the asset would count as a network.
    // The Are functions treat an empty id like this one.
    static constexpr std::string_view DisabledNetworkId = "None";
    static constexpr std::string_view AdMobNetworkId = "AdMob";
    static constexpr std::string_view IronsourceNetworkId = "Ironsource";
    static constexpr std::string_view TulvexAdsNetworkId = "TulvexAds";
    static constexpr std::array<std::string_view, 4> NetworkIds{DisabledNetworkId, AdMobNetworkId,
                                                                IronsourceNetworkId, TulvexAdsNetworkId};

    // One id per format, so the formats can come from different networks, for example banners from
    // "AdMob" and rewards from "TulvexAds".
    struct PlatformSettings {
        std::string bannerNetworkId;
        std::string interstitialNetworkId;
        std::string rewardNetworkId;
    };

    struct AdMobConfig {
        struct Config {
            // The asset stores these numbers, so each must keep its meaning; a new size needs a
            // new number.
            enum class BannerSize : int {
                Banner = 0,
                MediumRectangle = 1,
                IABBanner = 2,
                Leaderboard = 3,
                SmartBanner = 4
            };
            std::string appId, bannerUnitId, interstitialUnitId, rewardUnitId;
            bool showBannerOnStart = false;
            std::vector<std::string> deviceTestIds;
            BannerSize bannerSize = BannerSize::Banner;
            AdBannerPosition bannerPosition = AdBannerPosition::Top;
        };
        Config androidConfig, iosConfig;
        bool isChildDirected = false;

        // The accessors for strings and lists return references into this object, so a caller that
        // needs a value beyond the next ReadAsset has to copy it.
        const std::string& AppId() const { return ReturnPlatformValue(androidConfig, iosConfig).appId; }
        const std::string& BannerPlacementId() const {
            return ReturnPlatformValue(androidConfig, iosConfig).bannerUnitId;
        }
        const std::string& InterstitialPlacementId() const {
            return ReturnPlatformValue(androidConfig, iosConfig).interstitialUnitId;
        }
        const std::string& RewardPlacementId() const {
            return ReturnPlatformValue(androidConfig, iosConfig).rewardUnitId;
        }
        bool ShowBannerOnStart() const {
            return ReturnPlatformValue(androidConfig, iosConfig).showBannerOnStart;
        }
        Config::BannerSize BannerSize() const {
            return ReturnPlatformValue(androidConfig, iosConfig).bannerSize;
        }
        const std::vector<std::string>& DeviceTestIds() const {
            return ReturnPlatformValue(androidConfig, iosConfig).deviceTestIds;
        }
        AdBannerPosition BannerPosition() const {
            return ReturnPlatformValue(androidConfig, iosConfig).bannerPosition;
        }
    };

    struct IronsourceConfig {
        struct Config {
            std::string appKey;
            bool showBannerOnStart = false;
            // A bare number taken from the asset unchanged; it is not AdMob's BannerSize, and the
            // two must not be mixed.
            int bannerSize = 0;
            BannerPosition bannerPosition = BannerPosition::Top;
        };
        Config androidConfig, iosConfig;
        bool isChildDirected = false;
        const std::string& AppKey() const { return ReturnPlatformValue(androidConfig, iosConfig).appKey; }
    };

    struct TulvexAdsConfig {
        struct Config {
            std::string gameId, bannerPlacement, interstitialPlacement, rewardPlacement;
            bool showBannerOnAppStart = false;
            BannerPosition bannerPosition = BannerPosition::Top;
        };
        Config androidConfig, iosConfig;
        bool enableTestAds = false;
        // Stays 50 unless the asset gives a "bannerHeight".
        float bannerHeight = 50.f;
    };

    bool adsEnabled = false;
    ConsentSetting consentSetting = ConsentSetting::NotRequired;
    // Without a value when the asset has no such block, which differs from a block whose ids are
    // empty.
    std::optional<PlatformSettings> androidSettings;
    std::optional<PlatformSettings> iosSettings;
    AdMobConfig adMobConfig;
    IronsourceConfig ironsourceConfig;
    TulvexAdsConfig tulvexAdsConfig;

    // The Android settings; none when the asset is missing, and then no format has a network.
    const std::optional<PlatformSettings>& CurrentPlatformSettings() const { return androidSettings; }
    // Returns "None" when androidSettings has no value, but the stored text otherwise, which may
    // be empty. Comparing the result with DisabledNetworkId is thus not enough to tell that a
    // format is off; AreBannerAdsEnabled covers both cases.
    std::string SelectedBannerAdNetworkId() const;
    std::string SelectedInterstitialAdNetworkId() const;
    std::string SelectedRewardAdNetworkId() const;
    bool AreBannerAdsEnabled() const;
    bool AreInterstitialAdsEnabled() const;
    bool AreRewardAdsEnabled() const;

    // The one place that chooses between the two platform values; this build is Android.
    template <class T> static const T& ReturnPlatformValue(const T& androidValue, const T& /*iosValue*/) {
        // Hands back the argument itself and not a copy, so pass objects that outlive the result;
        // a temporary would leave a dangling reference.
        return androidValue;
    }

    // Reads the asset's JSON text; throws when it does not fit.
    void ReadAsset(const std::string& text) override;
};

} // namespace Morvane::Zandrel
