#pragma once

namespace Morvane::Zandrel {

// Shared by the ads settings, the manager and the handlers.
enum class AdBannerPosition : int {
    Top = 0,
    TopLeft = 1,
    TopRight = 2,
    Bottom = 3,
    BottomLeft = 4,
    BottomRight = 5
};
enum class AdConsentType : int { Unknown = 0, Personalized = 1, NonPersonalized = 2 };

} // namespace Morvane::Zandrel
