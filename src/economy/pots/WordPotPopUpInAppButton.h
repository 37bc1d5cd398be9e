#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace Morvane::Platform {
class UIText;
}

namespace Morvane::Zandrel {

// A buy button of the word-pot popup: a pack that raises the pot multiplier for good.
class WordPotPopUpInAppButton : public Platform::Component {
public:
    Platform::Handle<Platform::UIText> wordPotPopupPopupInAppButtonPriceText;
    std::string wordPotPopupInAppButtonID;
    int wordPotPopupInAppButtonMultiplier = 1;

    const std::string& WordPotPopupPopupInAppButtonID() const { return wordPotPopupInAppButtonID; }
    void SetWordPotPopupPopupInAppButtonID(std::string id) { wordPotPopupInAppButtonID = std::move(id); }
    int WordPotPopupInAppButtonMultiplier() const { return wordPotPopupInAppButtonMultiplier; }
    void SetWordPotPopupInAppButtonMultiplier(int m) { wordPotPopupInAppButtonMultiplier = m; }

    void Init(const std::string& storeSKU, int multiplier, bool enabled);
    // Bound to the button.
    void OnButtonClicked();
    // Shows the pack's price.
    void OnEnable() override;
};

} // namespace Morvane::Zandrel
