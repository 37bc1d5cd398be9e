#pragma once

#include "platform/scene/Component.h"

namespace Morvane::Platform {

// Makes the pointer-enter area of the object (and its graphics) a circle around its rect centre,
// smaller than the press area, so a diagonal swipe does not graze the neighbours.
// The radius is in the object's own units, so it scales with the object.
class EnterArea : public Cloneable<EnterArea> {
public:
    explicit EnterArea(float r = 0) : radius(r) {}
    float radius;

    WalkRole Role() const final { return WalkRole::EnterArea; }
};

} // namespace Morvane::Platform
