#pragma once

#include "platform/scene/Component.h"

namespace Morvane::Zandrel {

// Popup "freeHint": one hint for a rewarded video when the player cannot afford one. It only reports the
// answer; the hint comes through the video button.
class FreeHintPopUp : public Platform::Component {
public:
    void OnNoButtonClick();
    void OnWatchAdButtonClick();
};

} // namespace Morvane::Zandrel
