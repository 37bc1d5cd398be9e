#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Morvane::Platform {
class Object;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Popup "freeCoins": a one-time gift of coins early in the game. The coins fly from the picture to the
// balance, and the game manager closes the popup when they land.
class FreeCoinsPopUp : public Platform::Component {
public:
    Platform::Handle<Platform::Object> coinsIcon;
    Platform::Handle<Platform::UIText> coinsAmount;
    bool isClicked = false; // never cleared: the gift is collected once per scene

    void SetupFreeCoinsPopUp();
    void OnGetCoinsButtonClick();
};

} // namespace Morvane::Zandrel
