#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Input.h"
#include "platform/ui/UiEvent.h"

namespace Morvane::Platform {

// Scrolls its content inside a viewport (put a RectMask on the viewport to clip): drag with inertia,
// elastic or clamped edges, and the mouse wheel. Positions are the content's anchored position.
class ScrollView : public Cloneable<ScrollView>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IPointerDownHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Handle<Object> content;
    Handle<Object> viewport; // the own object when empty
    bool horizontal = false;
    bool vertical = true;
    Movement movementType = Movement::Elastic;
    float elasticity = 0.1f; // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f; // share of the speed left after one second
    float scrollSensitivity = 60;    // units per wheel notch
    UiEvent<glm::vec2> onValueChanged;

    glm::vec2 Velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 v) { velocity_ = v; }
    bool Dragging() const { return dragging_; }
    void StopMovement() { velocity_ = glm::vec2(0); }

    // 0 is the left/bottom end of the content, 1 the right/top end.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1 + 1, value); }

    // The content's and the viewport's rects in the viewport's own units.
    RectF ContentBounds() const;
    RectF ViewBounds() const;

    void OnPointerDown(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnScroll(PointerEvent& e, glm::vec2 wheel) override;
    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

    // How far the content must move (by `delta` first) to sit inside the allowed range.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    static float RubberDelta(float overStretching, float viewSize);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

private:
    void SetNormalizedPosition(int axisPlusOne, float value);
    const Object* View() const;
    void SetContentPosition(glm::vec2 position);

    glm::vec2 velocity_{0};
    bool dragging_ = false;
    glm::vec2 pointerStartLocal_{0};
    glm::vec2 contentStartPosition_{0};
    glm::vec2 previousPosition_{0};
    bool hasPrevious_ = false;
};

} // namespace Morvane::Platform
