/*
 * Measures an object's content through LayoutRebuilder and writes the result back as its size, one
 * axis at a time.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/Object.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Morvane::Platform {

// Axis 0 reads horizontalFit and any other value verticalFit. An unconstrained axis keeps the size
// it has, so one axis can be fitted alone.
void ContentSizeFitter::Apply(int axis) {
    Fit fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == Fit::Unconstrained || !Enabled()) return;
    Object& object = GetObject();
    float size = fit == Fit::MinSize ? LayoutRebuilder::MinSize(object, axis)
                                     : LayoutRebuilder::PreferredSize(object, axis);
    LayoutRebuilder::SetSizeAlongAxis(object, axis, size);
}

void ContentSizeFitter::OnLayout() {
    // With a group on the same object the group's pass sizes the object first.
    for (LayoutGroup* group : GetObject().GetComponents<LayoutGroup>())
        if (group->Enabled()) return;
    LayoutRebuilder::RebuildObject(GetObject());
}

} // namespace Morvane::Platform
