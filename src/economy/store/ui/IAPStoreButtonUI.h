#pragma once

#include "economy/store/ui/IAPStoreButtonSmallItemUI.h"
#include "platform/core/Clock.h"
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

// One pack of the store popup. The popup fills every field; the button only counts its offer down and
// forwards the click to the store.
class IAPStoreButtonUI : public Platform::Cloneable<IAPStoreButtonUI> {
public:
    template <class T> using Ref = Platform::Handle<T>;
    using Object = Platform::Object;
    using UIImage = Platform::UIImage;
    using UIText = Platform::UIText;

    Ref<UIImage> buttonBackground;
    Ref<UIText> packTitleText;
    Ref<UIImage> coinsGradientIcon;
    Ref<UIImage> packIcon;
    Ref<UIText> coinsAmountText;
    Ref<UIText> coinsExtraAmountText;
    std::vector<Ref<IAPStoreButtonSmallItemUI>> extraItems;
    Ref<UIImage> badgeIconBackground;
    Ref<UIImage> badgeIconLine;
    Ref<UIImage> badgeIconLine2;
    Ref<UIText> badgeText;
    Ref<Platform::Button> button;
    Ref<UIText> priceOldText;
    Ref<UIText> priceText;
    Ref<Object> specialOfferPanel;
    Ref<UIText> specialOfferText;
    Ref<UIText> specialOfferBadgeText;
    Ref<Object> purchasedIndicator;

    const std::string& ProductId() const { return productId_; }
    void SetProductId(std::string id) { productId_ = std::move(id); }
    const std::string& SaleText() const { return saleText_; }
    void SetSaleText(std::string text) { saleText_ = std::move(text); }
    const std::optional<Platform::UtcTime>& SaleTimer() const { return saleTimer_; }
    void SetSaleTimer(std::optional<Platform::UtcTime> end) { saleTimer_ = end; }

    // Bound to the button: asks the store for the pack.
    void OnClicked();
    // The offer's countdown.
    void Update() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::string productId_;
    std::string saleText_;
    std::optional<Platform::UtcTime> saleTimer_;
};

} // namespace Morvane::Zandrel
