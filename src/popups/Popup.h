#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace Morvane::Platform {
class PanelAnimation;
}

namespace Morvane::Zandrel {

// A popup panel addressed by id. Content never shows or hides it directly: it asks the screen controller
// (ShowPopup / HidePopup), which shows one popup at a time and calls Show and Hide here.
class Popup : public Platform::Component {
public:
    // Set in the scene.
    std::string id;
    bool hideContent = false; // the shared dimming background sits behind it while it shows
    bool useCurtain = false;  // the shared curtain sits behind it while it shows
    Platform::Handle<Platform::PanelAnimation> uiElement;
    bool isShowing = false;

    bool HideContent() const { return hideContent; }
    void SetHideContent(bool value) { hideContent = value; }
    bool UseCurtain() const { return useCurtain; }
    void SetUseCurtain(bool value) { useCurtain = value; }

    // Both return at once (the animations run on) and leave an open popup open, a closed one closed.
    void Show(bool instantAction);
    void Hide(bool instantAction);

    // Bound to buttons in the scene.
    void OnOpenClicked(bool instantAction);
    void OnCloseClicked(bool instantAction);

    // Hooks on the element's show and hide animations.
    void OnInAnimationStarted();
    void OnInAnimationFinished();
    void OnOutAnimationStarted();
    void OnOutAnimationFinished();

    void Start() override;

private:
    // Subscribes the hooks and hides the element at once; runs once, at start or at the first Show or Hide
    // that comes earlier.
    void EnsureStarted();
    void SetUpContent();
    void CleanStoreContent();
    void SetUpStoreContent();
    void SetUpSpecialOfferContent();
    void SetUpDailyRewardContent();
    bool started_ = false;
};

} // namespace Morvane::Zandrel
