/*
 * Takes the banner position from the AdMob settings, so both networks can share one setting.
 */
#include "services/ads/IronsourceNetworkHandler.h"

#include "services/ads/MobileAdsSettings.h"

namespace Morvane::Zandrel {

AdBannerPosition IronsourceNetworkHandler::DoGetBannerPosition() {
    return MobileAdsSettings::Instance().adMobConfig.BannerPosition();
}

} // namespace Morvane::Zandrel
