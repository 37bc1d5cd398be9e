#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Morvane::Platform {

// Children in a row (horizontal) or a column (vertical); the shared work of HorizontalLayout and
// VerticalLayout. Controlling a child's size sets it from the child's min/preferred/flexible sizes;
// force-expand gives every child at least flexible size 1, so spare room is shared.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    LayoutSizes CalculateSizes(int axis) const override;
    void SetChildren(int axis) override;

protected:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}
    LinearLayout(const LinearLayout&) = default;

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    LayoutSizes ChildSizes(Object& child, int axis) const;
    bool vertical_;
};

} // namespace Morvane::Platform
