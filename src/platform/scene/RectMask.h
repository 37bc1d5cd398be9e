#pragma once

#include "platform/scene/Component.h"

namespace Morvane::Platform {

// Clips the drawing and the pointer hits of the object's descendants to its rect (scroll views).
class RectMask : public Cloneable<RectMask> {
public:
    WalkRole Role() const final { return WalkRole::Mask; }
};

} // namespace Morvane::Platform
