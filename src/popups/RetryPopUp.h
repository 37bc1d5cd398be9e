#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Morvane::Platform {
class Object;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Popup "retry": the board has no solution left; restart it, or solve it with a video.
class RetryPopUp : public Platform::Component {
public:
    Platform::Handle<Platform::Object> popUpPanel;
    int currentLevelID = -1;

    void SetupRetryPopUp();
    // The restart button: restarts the board.
    void OnRetryPopUpClick();
    // Report only.
    void OnRetryButtonClick();
    void OnSolveButtonClick();
};

} // namespace Morvane::Zandrel
