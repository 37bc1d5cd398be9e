/*
 * Keeps a value and a handle size, both from 0 to 1, and shows them by setting the handle's
 * anchors along one axis. Setters and drags both end in UpdateVisuals; a drag adds the pointer's
 * travel to the value held when it began.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Morvane::Platform {

namespace {

float Clamp01(float v) {
    // NaN and both infinities become 0, since clamp would let NaN through.
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}
bool Vertical(SlideDirection d) {
    return d == SlideDirection::BottomToTop || d == SlideDirection::TopToBottom;
}
bool Reversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

} // namespace

void Scrollbar::SetValue(float value) {
    Set(value, true);
}
void Scrollbar::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Scrollbar::Set(float value, bool notify) {
    value = Clamp01(value);
    bool changed = value != value_;
    value_ = value;
    // Runs before the event, so listeners find the handle already moved.
    UpdateVisuals();
    if (changed && notify) onValueChanged(value_);
}

void Scrollbar::SetSize(float size) {
    size_ = Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    Object* handle = handleRect.Get();
    if (!handle) return;
    int axis = Vertical(direction) ? 1 : 0;
    // The value spreads over the track the handle leaves free: value 0.25 and size 0.2 start at
    // 0.2, or at 0.6 when reversed.
    float start = value_ * (1 - size_);
    if (Reversed(direction)) start = 1 - start - size_;
    handle->anchorMin[axis] = start;
    handle->anchorMax[axis] = start + size_;
}

void Scrollbar::OnBeginDrag(PointerEvent&) {
    dragStartValue_ = value_;
}

void Scrollbar::OnDrag(PointerEvent& e) {
    Object* handle = handleRect.Get();
    if (!IsInteractable() || !handle || !handle->Parent()) return;
    const Object& track = *handle->Parent();
    int axis = Vertical(direction) ? 1 : 0;
    float travel = track.Rect().Size()[axis] * (1 - size_);
    // A handle that fills the track has nowhere to go, and dividing by its travel would fail. On a
    // 200 track with size 0.2 the travel is 160, so moving 40 adds 0.25.
    if (travel <= 0) return;
    glm::vec2 moved = track.WorldToLocal(e.position) - track.WorldToLocal(e.pressPosition);
    float delta = moved[axis] / travel;
    SetValue(dragStartValue_ + (Reversed(direction) ? -delta : delta));
}

void Scrollbar::RemapReferences(const CloneMap& map) {
    // This override replaces the base's, which remaps the target graphic, so it must be called
    // here.
    Selectable::RemapReferences(map);
    handleRect = map.Map(handleRect);
}

} // namespace Morvane::Platform
