/*
 * Default hit area and redraw request for graphics.
 */
#include "platform/scene/Graphic.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

namespace Morvane::Platform {

bool Graphic::HitTest(glm::vec2 ownPoint) const {
    return GetObject().Rect().Contains(ownPoint);
}

void Graphic::SetDirty() {
    // Without an object there is no engine to reach, so nothing happens.
    if (HasObject()) GetObject().GetEngine().MarkDirty();
}

} // namespace Morvane::Platform
