/*
 * Turns the screen's safe area into anchor fractions for its object, which must sit somewhere
 * under the canvas; otherwise it logs an error and leaves the anchors alone.
 */
#include "screens/utilities/SafeAreaHelper.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/ui/Screen.h"

namespace Morvane::Zandrel {

using namespace Morvane::Platform;

void SafeAreaHelper::ManualRun() {
    Object& object = GetObject();
    const Object& canvas = object.GetEngine().Canvas();
    bool underCanvas = object.Parent() && (object.Parent() == &canvas || object.IsChildOf(canvas));
    if (!underCanvas) {
        Log::Error("SafeAreaHelper: no canvas found above {}", object.Name());
        return;
    }
    glm::vec2 window = glm::vec2(object.GetEngine().WindowSize());
    RectF safe = Screen::SafeArea();
    // With a window 1000 high and a safe area from 50 to 950, the vertical anchors become 0.05 and
    // 0.95.
    object.anchorMin = safe.min / window;
    object.anchorMax = safe.max / window;
}

} // namespace Morvane::Zandrel
