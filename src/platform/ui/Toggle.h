#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Morvane::Platform {

class ToggleGroup;

// An on/off switch. `graphic` (the check mark) shows while on. In a group, turning one on turns the
// others off; the last one stays on unless the group allows all off.
class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& o);
    ~Toggle() override;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    Handle<Object> graphic;
    UiEvent<bool> onValueChanged;

    void OnPointerClick(PointerEvent& e) override;
    void OnEnable() override;
    void Start() override { ShowGraphic(); } // references are set after the toggle is added
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

} // namespace Morvane::Platform
