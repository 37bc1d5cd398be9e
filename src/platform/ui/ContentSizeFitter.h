#pragma once

#include "platform/scene/Component.h"

namespace Morvane::Platform {

// Sizes its object to its own content: the min or preferred size of its layout group or text.
class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    // Sizes the object along one axis.
    void Apply(int axis);
    void OnLayout() override;
};

} // namespace Morvane::Platform
