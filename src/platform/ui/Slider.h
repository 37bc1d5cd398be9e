#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Morvane::Platform {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill rect (stretched from the start to the value)
// and a handle (placed at the value), and set by pressing or dragging along the slider's rect.
class Slider : public Cloneable<Slider, Selectable>, public IDragHandler {
public:
    Slider() { pressedScale = 1; } // a track that shrank under the finger would move its values
    float Value() const { return value_; }
    // Clamped into [MinValue, MaxValue] (and rounded with whole numbers); listeners hear real changes only.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool WholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool whole);
    // The value as 0..1 between minimum and maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    SlideDirection direction = SlideDirection::LeftToRight;
    Handle<Object> fillRect;
    Handle<Object> handleRect;
    UiEvent<float> onValueChanged;

    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEnable() override { UpdateVisuals(); }
    void Start() override { UpdateVisuals(); } // references are set after the control is added
    void RemapReferences(const CloneMap& map) override;
    void UpdateVisuals();

private:
    void Set(float value, bool notify);
    void SetFromPointer(glm::vec2 canvasPosition);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool whole_ = false;
};

} // namespace Morvane::Platform
