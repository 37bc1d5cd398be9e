#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/TextLayout.h"

#include <vector>

namespace Morvane::Platform {

class Object;

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    float Start(int axis) const { return axis == 0 ? left : top; }
};

// Places the object's active children (those without LayoutElement::ignoreLayout). Runs every frame in
// the layout pass and at once through LayoutRebuilder.
class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The group's own sizes along an axis (0 horizontal, 1 vertical), from its children.
    virtual LayoutSizes CalculateSizes(int axis) const = 0;
    // Sets the children's placement along an axis, in the group's current rect.
    virtual void SetChildren(int axis) = 0;

    void OnLayout() override;
    std::vector<Object*> LayoutChildren() const;

    // Puts the child at `pos` from the group rect's left (axis 0) or top (axis 1) edge, `size` long.
    static void SetChildAlongAxis(Object& child, int axis, float pos, std::optional<float> size);
    float AlignmentOnAxis(int axis) const;
    // Offset from the rect's start edge of a block `requiredSpace` long (padding excluded), aligned.
    float StartOffset(int axis, float requiredSpace) const;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& o) : Component(o), padding(o.padding), childAlignment(o.childAlignment) {}
};

} // namespace Morvane::Platform
