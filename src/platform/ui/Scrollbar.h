#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiEvent.h"

namespace Morvane::Platform {

// A bar whose handle covers `Size` (0..1) of its track at `Value` (0..1). The game also uses it as a fill
// bar: the handle's size is the fill ratio.
class Scrollbar : public Cloneable<Scrollbar, Selectable>, public IBeginDragHandler, public IDragHandler {
public:
    Scrollbar() { pressedScale = 1; } // a track that shrank under the finger would move its values
    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return size_; }
    void SetSize(float size);

    SlideDirection direction = SlideDirection::LeftToRight;
    Handle<Object> handleRect;
    UiEvent<float> onValueChanged;

    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEnable() override { UpdateVisuals(); }
    void Start() override { UpdateVisuals(); } // references are set after the control is added
    void RemapReferences(const CloneMap& map) override;
    void UpdateVisuals();

private:
    void Set(float value, bool notify);
    float dragStartValue_ = 0;
    float value_ = 0;
    float size_ = 0.2f;
};

} // namespace Morvane::Platform
