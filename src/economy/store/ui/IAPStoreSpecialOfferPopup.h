#pragma once

#include "economy/store/ui/IAPStoreButtonSmallItemUI.h"
#include "platform/core/Clock.h"
#include "platform/core/Events.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <string>
#include <vector>

namespace Morvane::Platform {
class Button;
class Object;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Content of popup "specialoffer": the running single-item offer's pack as a one-time offer with its
// countdown. It closes itself at the first offer-over event after its offer has ended.
class IAPStoreSpecialOfferPopup : public Platform::Component {
public:
    template <class T> using Ref = Platform::Handle<T>;

    Ref<Platform::UIText> packTitle;
    Ref<Platform::UIText> packTimerTitle;
    Ref<Platform::UIImage> imgBigImage;
    Ref<Platform::UIImage> coinsIcon;
    Ref<Platform::UIText> coinsAmountField;
    Ref<Platform::Object> extraItemsPanel;
    Ref<Platform::Object> extraItemsFirstRow;
    Ref<Platform::Object> extraItemsSecondRow;
    std::vector<Ref<IAPStoreButtonSmallItemUI>> extraItems;
    Ref<Platform::UIImage> badgeIconBackground, badgeIconLine, badgeIconLine2;
    Ref<Platform::UIText> badgeText;
    Ref<Platform::Button> button;
    Ref<Platform::UIText> priceOldText;
    Ref<Platform::UIText> priceText;

    const std::string& ProductId() const { return productId_; }
    void SetProductId(std::string id) { productId_ = std::move(id); }
    const std::optional<Platform::UtcTime>& SaleTimer() const { return saleTimer_; }
    const std::string& SaleText() const { return saleText_; }

    // Each time the popup shows.
    void SetupSpecialOfferPopUp();
    // Bound to the buy button.
    void OnClicked();
    void onOfferOver();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Subscribe();

    std::string productId_;
    std::optional<Platform::UtcTime> saleTimer_;
    std::string saleText_;
    Platform::ScopedConnection offerOver_;
};

} // namespace Morvane::Zandrel
