#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Morvane::Platform {

// A push button: onClick when a press is released over it (not after a drag), while interactable.
class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    UiEvent<> onClick;
    void OnPointerClick(PointerEvent& e) override;
};

} // namespace Morvane::Platform
