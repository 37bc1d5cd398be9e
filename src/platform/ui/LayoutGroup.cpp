/*
 * Chooses which children take part in layout and does the alignment and anchoring arithmetic for
 * subclasses. The layout pass enters through LayoutRebuilder, which calls back into SetChildren
 * one axis at a time.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/Object.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Morvane::Platform {

void LayoutGroup::OnLayout() {
    LayoutRebuilder::RebuildObject(GetObject());
}

std::vector<Object*> LayoutGroup::LayoutChildren() const {
    std::vector<Object*> children;
    for (const auto& child : GetObject().Children()) {
        if (!child->ActiveSelf() || child->DestroyPending()) continue;
        if (auto* e = child->GetComponent<LayoutElement>(); e && e->Enabled() && e->ignoreLayout) continue;
        children.push_back(child.get());
    }
    return children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The value is read row by row, three to a row: 5 gives column 2 and row 1, so 1.0 across and
    // 0.5 down.
    const int a = static_cast<int>(childAlignment);
    const int column = a % 3;
    const int row = a / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    float available = GetObject().Rect().Size()[axis];
    // Negative when the block is too long; centre or end alignment then starts it before the
    // padding. With 100 available, padding 10 + 10 and a block of 40, centred, the offset is 10 +
    // 40 * 0.5 = 30.
    float surplus = available - (requiredSpace + padding.Along(axis));
    return padding.Start(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Object& child, int axis, float pos, std::optional<float> size) {
    float length = size.value_or(child.Rect().Size()[axis]);
    float edge = axis == 0 ? 0.f : 1.f; // anchored to the left or top edge of the group
    child.anchorMin[axis] = edge;
    child.anchorMax[axis] = edge;
    if (size) child.sizeDelta[axis] = *size;
    // Y grows upwards from the top anchor, so a distance down is negative: pos 10, length 40 and
    // pivot 0.5 give -30.
    child.anchoredPosition[axis] =
        axis == 0 ? pos + length * child.pivot[axis] : -pos - length * (1 - child.pivot[axis]);
}

} // namespace Morvane::Platform
