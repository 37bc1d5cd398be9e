#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace Morvane::Platform {
class UIText;
}

namespace Morvane::Zandrel {

// A buy button of the hidden-coins popup: a pack that raises the pot's capacity.
class BoardHiddenCoinPotPopUpInAppButton : public Platform::Component {
public:
    Platform::Handle<Platform::UIText> hiddenCoinPopupInAppButtonCapacityText;
    Platform::Handle<Platform::UIText> hiddenCoinPopupInAppButtonPriceText;
    std::string hiddenCoinPopupInAppButtonID;

    const std::string& HiddenCoinPopupInAppButtonID() const { return hiddenCoinPopupInAppButtonID; }
    void SetHiddenCoinPopupInAppButtonID(std::string id) { hiddenCoinPopupInAppButtonID = std::move(id); }

    void Init(const std::string& storeSKU, bool enabled);
    // Bound to the button.
    void OnButtonClicked();
    // Shows the pack's capacity and price.
    void OnEnable() override;
};

} // namespace Morvane::Zandrel
