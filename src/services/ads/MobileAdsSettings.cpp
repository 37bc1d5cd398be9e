/*
 * Fills the ads settings from their JSON text and answers which network serves each format. An
 * absent key leaves its field at the default from the class, so a short asset is valid. The
 * queries look at androidSettings alone: the Selected functions hand out the raw network id, while
 * the Are functions also rule out an empty id and "None".
 */
#include "services/ads/MobileAdsSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Morvane::Zandrel {

namespace {

using Json = nlohmann::json;

// An absent key, or a j that is not an object, leaves out untouched, so the caller's default
// stands. A key that is present with the wrong type, null included, makes get throw.
template <class T> void Take(const Json& j, const char* key, T& out) {
    if (j.is_object() && j.contains(key)) out = j.at(key).get<T>();
}

// Enums are stored as their numbers: a "bannerPosition" of 3 becomes AdBannerPosition::Bottom.
template <class E> void TakeEnum(const Json& j, const char* key, E& out) {
    if (j.is_object() && j.contains(key)) out = static_cast<E>(j.at(key).get<int>());
}

MobileAdsSettings::PlatformSettings ReadPlatform(const Json& j) {
    MobileAdsSettings::PlatformSettings s;
    Take(j, "bannerNetworkId", s.bannerNetworkId);
    Take(j, "interstitialNetworkId", s.interstitialNetworkId);
    Take(j, "rewardNetworkId", s.rewardNetworkId);
    return s;
}

MobileAdsSettings::AdMobConfig::Config ReadAdMob(const Json& j) {
    MobileAdsSettings::AdMobConfig::Config c;
    Take(j, "appId", c.appId);
    Take(j, "bannerUnitId", c.bannerUnitId);
    Take(j, "interstitialUnitId", c.interstitialUnitId);
    Take(j, "rewardUnitId", c.rewardUnitId);
    Take(j, "showBannerOnStart", c.showBannerOnStart);
    Take(j, "deviceTestIds", c.deviceTestIds);
    TakeEnum(j, "bannerSize", c.bannerSize);
    TakeEnum(j, "bannerPosition", c.bannerPosition);
    return c;
}

// The member pointer lets one test serve all three formats. The ids "AdMob", "" and "None" give
// true, false and false; without settings the result is false before the field is touched.
bool Serves(const std::optional<MobileAdsSettings::PlatformSettings>& s,
            std::string MobileAdsSettings::PlatformSettings::*field) {
    return s && !((*s).*field).empty() && (*s).*field != MobileAdsSettings::DisabledNetworkId;
}

} // namespace

std::string MobileAdsSettings::SelectedBannerAdNetworkId() const {
    return androidSettings ? androidSettings->bannerNetworkId : std::string(DisabledNetworkId);
}
std::string MobileAdsSettings::SelectedInterstitialAdNetworkId() const {
    return androidSettings ? androidSettings->interstitialNetworkId : std::string(DisabledNetworkId);
}
std::string MobileAdsSettings::SelectedRewardAdNetworkId() const {
    return androidSettings ? androidSettings->rewardNetworkId : std::string(DisabledNetworkId);
}
// Looks at the network id only: adsEnabled is not consulted, so a caller that needs the master
// switch must test it as well.
bool MobileAdsSettings::AreBannerAdsEnabled() const {
    return Serves(androidSettings, &PlatformSettings::bannerNetworkId);
}
bool MobileAdsSettings::AreInterstitialAdsEnabled() const {
    return Serves(androidSettings, &PlatformSettings::interstitialNetworkId);
}
bool MobileAdsSettings::AreRewardAdsEnabled() const {
    return Serves(androidSettings, &PlatformSettings::rewardNetworkId);
}

void MobileAdsSettings::ReadAsset(const std::string& text) {
    const Json j = Json::parse(text);
    // An array or a number is valid JSON too, and the contains calls below would just return false
    // on it, leaving the defaults in place without a word.
    if (!j.is_object()) throw std::runtime_error("the ads settings are not a JSON object");
    Take(j, "adsEnabled", adsEnabled);
    TakeEnum(j, "consentSetting", consentSetting);
    // The block is built afresh and replaces the old one, so a network id missing from it ends up
    // empty, which Serves counts as no network.
    if (j.contains("androidSettings")) androidSettings = ReadPlatform(j.at("androidSettings"));
    if (j.contains("iosSettings")) iosSettings = ReadPlatform(j.at("iosSettings"));
    if (j.contains("adMobConfig")) {
        const Json& a = j.at("adMobConfig");
        if (a.contains("androidConfig")) adMobConfig.androidConfig = ReadAdMob(a.at("androidConfig"));
        if (a.contains("iosConfig")) adMobConfig.iosConfig = ReadAdMob(a.at("iosConfig"));
        Take(a, "isChildDirected", adMobConfig.isChildDirected);
    }
    if (j.contains("ironsourceConfig")) {
        const Json& s = j.at("ironsourceConfig");
        if (s.contains("androidConfig")) {
            const Json& c = s.at("androidConfig");
            Take(c, "appKey", ironsourceConfig.androidConfig.appKey);
            Take(c, "showBannerOnStart", ironsourceConfig.androidConfig.showBannerOnStart);
            Take(c, "bannerSize", ironsourceConfig.androidConfig.bannerSize);
            TakeEnum(c, "bannerPosition", ironsourceConfig.androidConfig.bannerPosition);
        }
        Take(s, "isChildDirected", ironsourceConfig.isChildDirected);
    }
    if (j.contains("tulvexAdsConfig")) {
        const Json& t = j.at("tulvexAdsConfig");
        Take(t, "enableTestAds", tulvexAdsConfig.enableTestAds);
        Take(t, "bannerHeight", tulvexAdsConfig.bannerHeight);
    }
}

} // namespace Morvane::Zandrel
