/*
 * Keeps a number within a range and shows it by moving the anchors of the fill and the handle
 * along one axis. Every change, whether from a setter, a press or a drag, ends in Set, which
 * limits the value, stores it, redraws and then tells the listeners. Pointer input goes the
 * opposite way to drawing: a position becomes a share of the track, and that share becomes a
 * value.
 */
#include "platform/ui/Slider.h"

#include "platform/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Morvane::Platform {

namespace {

bool Vertical(SlideDirection d) {
    return d == SlideDirection::BottomToTop || d == SlideDirection::TopToBottom;
}
bool Reversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

} // namespace

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float v) {
    // A new bound can push the stored value, so it goes through Set again and listeners hear of it
    // if it moved.
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero below.
    if (max_ == min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.f, 1.f));
}

void Slider::Set(float value, bool notify) {
    if (!std::isfinite(value)) value = min_;
    // The setters accept a minimum above the maximum, and std::clamp needs its bounds in order.
    float lo = std::min(min_, max_);
    float hi = std::max(min_, max_);
    value = std::clamp(value, lo, hi);
    if (whole_) value = std::round(value);
    bool changed = value != value_;
    value_ = value;
    // Drawn before the callback, so listeners find the slider already showing the new value.
    UpdateVisuals();
    if (changed && notify) onValueChanged(value_);
}

void Slider::UpdateVisuals() {
    if (!HasObject()) return;
    float t = NormalizedValue();
    int axis = Vertical(direction) ? 1 : 0;
    if (Object* fill = fillRect.Get()) {
        // Reversed directions grow from the far end: at t = 0.25 the fill covers 0.75 to 1.
        fill->anchorMin[axis] = Reversed(direction) ? 1 - t : 0;
        fill->anchorMax[axis] = Reversed(direction) ? 1 : t;
    }
    if (Object* handle = handleRect.Get()) {
        float at = Reversed(direction) ? 1 - t : t;
        handle->anchorMin[axis] = at;
        handle->anchorMax[axis] = at;
    }
}

void Slider::SetFromPointer(glm::vec2 canvasPosition) {
    // The handle travels over its parent (the usual "handle slide area"), else over the slider's rect.
    const Object* area = &GetObject();
    if (Object* handle = handleRect.Get(); handle && handle->Parent()) area = handle->Parent();
    RectF rect = area->Rect();
    glm::vec2 local = area->WorldToLocal(canvasPosition);
    int axis = Vertical(direction) ? 1 : 0;
    float length = rect.max[axis] - rect.min[axis];
    if (length <= 0) return;
    float t = (local[axis] - rect.min[axis]) / length;
    SetNormalizedValue(Reversed(direction) ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    fillRect = map.Map(fillRect);
    handleRect = map.Map(handleRect);
}

} // namespace Morvane::Platform
