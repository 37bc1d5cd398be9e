/*
 * Specialises LinearLayout as a cloneable type whose default constructor passes true to its base.
 */
#pragma once

#include "platform/ui/LinearLayout.h"

namespace Morvane::Platform {

class VerticalLayout : public Cloneable<VerticalLayout, LinearLayout> {
public:
    VerticalLayout() : Cloneable(true) {}
    VerticalLayout(const VerticalLayout&) = default;
};

} // namespace Morvane::Platform
