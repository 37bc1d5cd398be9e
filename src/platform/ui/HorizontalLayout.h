/*
 * Passes false to its base constructor and adds no state or behaviour of its own.
 */
#pragma once

#include "platform/ui/LinearLayout.h"

namespace Morvane::Platform {

class HorizontalLayout : public Cloneable<HorizontalLayout, LinearLayout> {
public:
    HorizontalLayout() : Cloneable(false) {}
    HorizontalLayout(const HorizontalLayout&) = default;
};

} // namespace Morvane::Platform
