/*
 * Lays children out one after another along the main axis and aligns each by itself on the other
 * axis. Both CalculateSizes and SetChildren take their figures from ChildSizes, so the totals
 * match the sizes then handed out. Asking for sizes can change a child, because one that is not
 * controlled but has a fitter is rebuilt first.
 */
#include "platform/ui/LinearLayout.h"

#include "platform/scene/Object.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>

namespace Morvane::Platform {

LayoutSizes LinearLayout::ChildSizes(Object& child, int axis) const {
    LayoutSizes s;
    if (!Controls(axis)) {
        // An uncontrolled child keeps its own size, which its own fitter may have to set first.
        if (child.GetComponent<ContentSizeFitter>()) LayoutRebuilder::RebuildObject(child);
        // Equal min and preferred sizes keep the child's cell from shrinking below the child.
        s.min = s.preferred = child.Rect().Size()[axis];
    } else {
        s = LayoutRebuilder::Sizes(child, axis);
    }
    if (Expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutSizes LinearLayout::CalculateSizes(int axis) const {
    float pad = padding.Along(axis);
    LayoutSizes total{pad, pad, 0};
    // True when the axis is not the one children follow each other on: axis 0 for a column, axis 1
    // for a row.
    bool across = vertical_ != (axis == 1);
    std::vector<Object*> children = LayoutChildren();
    for (Object* child : children) {
        LayoutSizes s = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    if (!across && !children.empty()) {
        // The loop adds a gap after the last child too. Three children of 50 with spacing 10 and
        // padding 5 + 5 come to 190, less 10 is 180.
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void LinearLayout::SetChildren(int axis) {
    float size = GetObject().Rect().Size()[axis];
    float alignment = AlignmentOnAxis(axis);
    bool across = vertical_ != (axis == 1);
    std::vector<Object*> children = LayoutChildren();
    if (across) {
        float inner = size - padding.Along(axis);
        for (Object* child : children) {
            LayoutSizes s = ChildSizes(*child, axis);
            // With size 200 and padding 10 + 10, a child preferring 120 gets 120, or 180 if
            // flexible. A minimum of 190 wins over the inner 180 and overflows. The upper bound is
            // never below s.min, which std::clamp requires.
            float required = std::clamp(
                inner, s.min, s.flexible > 0 ? std::max(size, s.min) : std::max(s.preferred, s.min));
            float start = StartOffset(axis, required);
            if (Controls(axis)) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float inCell = (required - child->Rect().Size()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + inCell, std::nullopt);
            }
        }
        return;
    }
    // These totals include the padding, so they compare directly with size; StartOffset adds
    // padding itself and needs it taken off.
    LayoutSizes total = CalculateSizes(axis);
    float pos = padding.Start(axis);
    float flexibleShare = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0)
            pos = StartOffset(axis, total.preferred - padding.Along(axis));
        else
            flexibleShare = surplus / total.flexible;
    }
    float minToPreferred = 0;
    // Equal totals would divide by zero. Otherwise this is how far children grow from min to
    // preferred: totals of 100 and 200 in a size of 150 give 0.5. Below the total minimum it stays
    // 0 and the children overflow.
    if (total.min != total.preferred)
        minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.f, 1.f);
    for (Object* child : children) {
        LayoutSizes s = ChildSizes(*child, axis);
        // Preferred sizes 50 and 100 with flexible 1 and 3 and a surplus of 80 have a share of 20,
        // giving 70 and 160.
        float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleShare;
        if (Controls(axis)) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float inCell = (childSize - child->Rect().Size()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + inCell, std::nullopt);
        }
        // Advances by the cell, not the child's own length, so an uncontrolled child still takes
        // up its share of the spare room.
        pos += childSize + spacing;
    }
}

} // namespace Morvane::Platform
