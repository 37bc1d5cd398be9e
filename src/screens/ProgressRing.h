#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Morvane::Platform {
class Object;
class Scrollbar;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// The main screen's ring: the carats balance and the fill toward the current meta reward.
class ProgressRing : public Platform::Component {
public:
    // Set in the scene.
    Platform::Handle<Platform::UIText> metaRewardBalance;
    Platform::Handle<Platform::Object> metaRewardObject;
    Platform::Handle<Platform::UIText> metaRewardLabel;
    Platform::Handle<Platform::Scrollbar> metaRewardIconSlider;

    void Start() override { SetProgress(0); }
    void SetProgress(int carats);
};

} // namespace Morvane::Zandrel
