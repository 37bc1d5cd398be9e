#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/DrawList.h"

#include <glm/vec4.hpp>

namespace Morvane::Platform {

// Something visible. The engine calls Draw in draw order with the object's placement; the topmost
// raycast target under a pointer receives its events.
class Graphic : public Component {
public:
    glm::vec4 color{1.f};
    bool raycastTarget = true;

    virtual void Draw(DrawContext&) const {}
    // Pointer hit test in the object's own units; the rect by default.
    virtual bool HitTest(glm::vec2 ownPoint) const;
    // For changes the geometry alone does not show (a texture rewritten in place).
    void SetDirty();

    WalkRole Role() const final { return WalkRole::Graphic; }
};

} // namespace Morvane::Platform
