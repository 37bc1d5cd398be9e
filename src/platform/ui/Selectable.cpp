/*
 * Tracks whether a pointer is down and inside, and has UpdateLook bring the scale and colour in
 * line after each change. The look is applied once and undone once, with lookApplied_ recording
 * which state the object is in.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Object.h"

namespace Morvane::Platform {

// The press and look fields are left at their defaults, so a copy of a held control does not count
// as pressed.
Selectable::Selectable(const Selectable& o)
    : Component(o), IPointerDownHandler(), IPointerUpHandler(), IPointerEnterHandler(), IPointerExitHandler(),
      targetGraphic(o.targetGraphic), pressedScale(o.pressedScale), pressedDarken(o.pressedDarken),
      interactable_(o.interactable_) {}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Cleared so that making the control interactable again does not revive the old press.
    if (!interactable) pressed_ = false;
    UpdateLook();
}

bool Selectable::IsInteractable() const {
    return interactable_ && HasObject() && ActiveAndEnabled() && CanvasGroup::Interactable(GetObject());
}

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetObject().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    // A press counts as inside even when no enter event came first.
    inside_ = true;
    UpdateLook();
}

void Selectable::OnPointerUp(PointerEvent&) {
    pressed_ = false;
    UpdateLook();
}

void Selectable::OnPointerEnter(PointerEvent&) {
    inside_ = true;
    UpdateLook();
}

void Selectable::OnPointerExit(PointerEvent&) {
    inside_ = false;
    UpdateLook();
}

void Selectable::OnDisable() {
    pressed_ = false;
    inside_ = false;
    UpdateLook();
}

// The look is put on and taken off relative to what it changed, so a tween that moved the scale or the
// colour meanwhile keeps its value.
void Selectable::UpdateLook() {
    if (!HasObject()) return;
    bool want = IsPressed() && interactable_;
    // Without this, a repeated event would shrink the object again, to 0.95 of 0.95.
    if (want == lookApplied_) return;
    Object& object = GetObject();
    if (want) {
        object.localScale *= pressedScale;
        pressedLocalScale_ = object.localScale;
        if (Graphic* g = Target()) {
            restColor_ = g->color;
            g->color = glm::vec4(glm::vec3(g->color) * pressedDarken, g->color.a);
            pressedColor_ = g->color;
            // Remembers which graphic was darkened, so that one is restored even if targetGraphic
            // changes during the press.
            lookTarget_ = g;
        }
    } else {
        // Undone only if the scale is still the one set above: 2 became 1.9 and returns to 2. A
        // pressedScale of 0 cannot be divided out.
        if (object.localScale == pressedLocalScale_ && pressedScale != 0) object.localScale /= pressedScale;
        if (Graphic* g = lookTarget_.Get(); g && g->color == pressedColor_) g->color = restColor_;
        lookTarget_.Reset();
    }
    lookApplied_ = want;
}

} // namespace Morvane::Platform
