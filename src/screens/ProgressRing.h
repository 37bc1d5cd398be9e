#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Morvane::Platform {
class Object;
class Scrollbar;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// The main screen's ring: the carats balance and the fill toward the current meta reward. The scene
// shows it at 0 once its parts are set.
class ProgressRing : public Platform::Component {
public:
    // Set in the scene.
    Platform::Handle<Platform::UIText> metaRewardBalance;
    Platform::Handle<Platform::Object> metaRewardObject;
    Platform::Handle<Platform::UIText> metaRewardLabel;
    Platform::Handle<Platform::Scrollbar> metaRewardIconSlider;

    void SetProgress(int carats);
};

} // namespace Morvane::Zandrel
