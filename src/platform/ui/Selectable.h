#pragma once

#include "platform/scene/Graphic.h"
#include "platform/scene/Input.h"

namespace Morvane::Platform {

// Base of the controls: interactable state and the pressed look (a slight shrink and darkening of the
// target graphic while a pointer holds it).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable here and in every enclosing canvas group, and active.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_ && inside_; }

    // Darkened while pressed; the first graphic of the object when none is set.
    Handle<Graphic> targetGraphic;
    float pressedScale = 0.95f;
    float pressedDarken = 0.85f;

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerEnter(PointerEvent& e) override;
    void OnPointerExit(PointerEvent& e) override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override { targetGraphic = map.Map(targetGraphic); }

protected:
    Selectable() = default;
    Selectable(const Selectable& o);

private:
    void UpdateLook();
    Graphic* Target() const;

    bool interactable_ = true;
    bool pressed_ = false;
    bool inside_ = false;
    bool lookApplied_ = false;
    glm::vec2 pressedLocalScale_{1.f};
    glm::vec4 pressedColor_{1.f};
    glm::vec4 restColor_{1.f};
    Handle<Graphic> lookTarget_;
};

} // namespace Morvane::Platform
