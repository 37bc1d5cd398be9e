/*
 * Turns a pointer click into onClick; drags and non-interactable states are dropped.
 */
#include "platform/ui/Button.h"

namespace Morvane::Platform {

void Button::OnPointerClick(PointerEvent& e) {
    if (e.dragging || !IsInteractable()) return;
    onClick();
}

} // namespace Morvane::Platform
