#pragma once

#include "platform/scene/Component.h"

namespace Morvane::Zandrel {

// Fits its object's rect to the screen's safe area by its anchors (offsets stay as they are).
class SafeAreaHelper : public Morvane::Platform::Cloneable<SafeAreaHelper> {
public:
    void Awake() override { ManualRun(); }
    void ManualRun();
};

} // namespace Morvane::Zandrel
